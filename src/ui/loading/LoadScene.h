#pragma once

#include <optional>
#include <string>

#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace ui {

/// The launch: reads the tables and the saved state, and leads to the terms or to the home screen.
class LoadScene : public engine::Component {
public:
    /// The song lists are built in, so this is never set.
    static inline engine::PerRun<bool> IsLoadSonglistOnline;

protected:
    void OnCreate() override;

private:
    /// Asks the common server where the songs are. An answer that comes after the start scene is gone is lost.
    engine::Routine getDownloadUrl();
};

/// The answer's "data"."url", if the answer is valid and that is a web address.
std::optional<std::string> AssetAddressIn(const std::string& answer);

}  // namespace ui
