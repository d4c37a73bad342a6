#pragma once

#include <string>
#include <string_view>

namespace BrevantTools::Utils {

/// Between a text's 16-bit units and their bytes, the low one first.
struct StringBytesConverter {
    static std::string ConvertToBytes(std::u16string_view text) {
        std::string bytes;
        for (const char16_t unit : text) bytes += {char(unit & 0xFF), char(unit >> 8)};
        return bytes;
    }
    static std::u16string ConvertToString(std::string_view bytes) {
        std::u16string text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += char16_t((bytes[i] & 0xFF) | (bytes[i + 1] & 0xFF) << 8);
        return text;
    }
};

}  // namespace BrevantTools::Utils
