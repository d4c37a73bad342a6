/*
 * Computes MD5 digests of bytes, files and JSON objects, and gives them as hexadecimal, Base64 or
 * a number. All go through one digest over a stream, so that a large file takes only one block of
 * memory at a time.
 */
#include "toolkit/net/MD5Utils.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "toolkit/net/Base64.h"

namespace BrevantTools {

namespace {

std::string Digest(std::istream&& input) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // A file that did not open gives an empty digest and so an empty text; an empty file that did
    // open still gets a full digest.
    if (!input || !EVP_DigestInit(context.get(), EVP_md5())) return "";
    // A short last read puts the stream in a failed state, so the loop goes by gcount: 20000 bytes
    // come as 16384, 3616 and then 0.
    for (char block[MD5Utils::Md5ReadLen]; input.read(block, sizeof block).gcount() > 0;)
        EVP_DigestUpdate(context.get(), block, input.gcount());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal(context.get(), digest, &size);
    return {digest, digest + size};
}

std::string Digest(std::string_view bytes) { return Digest(std::istringstream(std::string(bytes))); }

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::string MD5Utils::BytesToHex(std::string_view bytes) { return Hex(Digest(bytes)); }

std::string MD5Utils::BytesToBase64(std::string_view bytes) { return ToBase64(Digest(bytes)); }

std::string MD5Utils::FileToHex(const std::filesystem::path& file) {
    return Hex(Digest(std::ifstream(file, std::ios::binary)));
}

int MD5Utils::TextToInt(std::string_view text) {
    unsigned folded = 0, index = 0;
    // XORs the 16 bytes as four words, low byte first: bytes 0, 4, 8 and 12 meet in the lowest
    // eight bits.
    for (const unsigned char byte : Digest(text)) folded ^= unsigned(byte) << (index++ % 4 * 8);
    return int(folded);
}

std::string MD5Utils::ObjectToText(const nlohmann::ordered_json& object) {
    // The JSON type keeps the order of insertion, so the same members in another order give
    // another text to digest.
    if (!object.is_null()) return std::to_string(TextToInt(object.dump()));
    engine::LogError("obj is Null !");
    return "";
}

}  // namespace BrevantTools
