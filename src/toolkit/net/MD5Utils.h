#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace BrevantTools {

/// MD5 digests; hexadecimal is lower case. Any thread.
class MD5Utils {
public:
    static constexpr size_t Md5ReadLen = 16384;

    static std::string BytesToHex(std::string_view bytes);
    static std::string BytesToBase64(std::string_view bytes);
    /// "" for a file that cannot be read.
    static std::string FileToHex(const std::filesystem::path& file);
    /// The digest folded into an int.
    static int TextToInt(std::string_view text);
    /// The same of the object's JSON text, in decimal; "" for null.
    static std::string ObjectToText(const nlohmann::ordered_json& object);
};

}  // namespace BrevantTools
