#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace host {

/// A new folder that goes, with all that is in it, when this does.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zav3d-XXXXXX";
        if (!mkdtemp(pattern.data())) throw engine::Error("cannot make a folder like {}", pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace host
