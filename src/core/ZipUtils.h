#pragma once

#include <string>
#include <string_view>

namespace core {

/// gzip, and gzip within Base64. Decompressing throws on damaged input, and on more output than `kMostBytes`.
struct ZipUtils {
    static constexpr size_t kMostBytes = 16 << 20;

    static std::string CompressBytes(std::string_view bytes);
    static std::string DecompressBytes(std::string_view bytes);
    static std::string CompressString(std::string_view text);
    static std::string DecompressString(std::string_view text);
};

}  // namespace core
