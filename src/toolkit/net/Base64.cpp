/*
 * Converts between raw bytes and Base64 with OpenSSL's block functions.
 */
#include "toolkit/net/Base64.h"

#include <openssl/evp.h>

#include <vector>

#include "engine/Log.h"

namespace BrevantTools {

std::string ToBase64(std::string_view bytes) {
    // Room for the closing zero that OpenSSL writes too: 4 bytes become 8 characters and the zero,
    // and this gives 9.
    std::vector<unsigned char> text(bytes.size() / 3 * 4 + 5);
    const int size = EVP_EncodeBlock(text.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return {text.data(), text.data() + size};
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char letter) { return std::isspace(letter); });
    std::vector<unsigned char> bytes(packed.size() + 1);
    const int padded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<unsigned char*>(packed.data()), packed.size());
    if (padded < 0) throw engine::Error("the text is not Base64");
    // The decoder counts each "=" as a zero byte. "TQ==" gives 3 bytes, and both tests hold, which
    // leaves 1.
    return {bytes.data(), bytes.data() + padded - packed.ends_with("=") - packed.ends_with("==")};
}

}  // namespace BrevantTools
