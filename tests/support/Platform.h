#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "engine/assets/Assets.h"
#include "host/headless/Headless.h"
#include "host/headless/TemporaryFolder.h"

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) { return engine::ReadFile(file, 1 << 30); }

/// The same bytes for the same size, with no pattern that would hide a piece out of place.
inline std::string Noise(size_t size) {
    std::string bytes(size, '\0');
    std::mt19937 random(1);
    for (char& byte : bytes) byte = char(random());
    return bytes;
}

/// Matches a call that throws an error whose message has this text.
inline auto ThrowsAbout(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

/// Runs frames until the condition holds; false when the time ran out first.
template <class Condition>
bool StepUntil(host::Headless& host, Condition condition, double seconds = 20) {
    for (const double end = host.Elapsed() + seconds; !condition(); host.Step())
        if (host.Elapsed() > end) return false;
    return true;
}
