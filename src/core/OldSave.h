#pragma once

#include <string_view>

#include "core/SaveData.h"

// What older releases left behind.
namespace core {

/// The record in a save file's content: JSON within gzip within Base64. An absent or null member leaves its field at
/// the default. Throws when the content is anything else.
SaveData DecodeOldSave(std::string_view content);

/// A date in any of the formats that a device may have written it in; `kSaveEpoch` when it is none.
engine::LocalTime ParseOldDate(std::string_view text);

}  // namespace core
