/*
 * Encrypts text to Base64 and decrypts it again, and makes random keys. Both directions share one
 * routine that fits key and vector to size and runs OpenSSL's init, update and final steps; Base64
 * is put on after encrypting and taken off before decrypting. The last random key lives in a
 * string that the next call overwrites.
 */
#include "toolkit/net/AESUtils.h"

#include <openssl/evp.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "toolkit/net/Base64.h"

namespace BrevantTools {

namespace {

constexpr int kKeyBytes = 32, kBlockBytes = 16;
// Small l and capital O are left out, which leaves 60 characters.
constexpr std::string_view kKeyAlphabet = "abcdefghijkmnopqrstuvwxyzABCDEFGHIJKLMNPQRSTUVWXYZ0123456789";

engine::PerRun<std::string> randomKey;

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Cipher(const std::string& input, std::string key, std::string vector, bool encrypt) {
    // OpenSSL reads exactly 32 and 16 bytes through these pointers, so the sizes must be right
    // first: a 5-byte key gets 27 spaces.
    key.resize(kKeyBytes, ' ');
    vector.resize(kBlockBytes, ' ');
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32; one spare block is enough.
    std::vector<unsigned char> output(input.size() + kBlockBytes);
    int body = 0, tail = 0;
    if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), Bytes(key), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, Bytes(input), int(input.size())) ||
        !EVP_CipherFinal(context.get(), output.data() + body, &tail))
        throw engine::Error("the text does not fit the key");
    return {output.data(), output.data() + body + tail};
}

}  // namespace

std::string AESUtils::AESEncrypt(const std::string& Data, const std::string& Key, const std::string& Vector) {
    return ToBase64(Cipher(Data, Key, Vector, true));
}

std::string AESUtils::AESDecrypt(const std::string& Data, const std::string& Key, const std::string& Vector) {
    return Cipher(FromBase64(Data), Key, Vector, false);
}

const std::string& AESUtils::GetRandomKey(int n) {
    // A generator seeded with the clock would give keys that can be guessed.
    std::random_device entropy;
    // Both ends are included, hence the minus one.
    std::uniform_int_distribution<size_t> pick(0, kKeyAlphabet.size() - 1);
    randomKey->clear();
    for (int i = 0; i < n; ++i) *randomKey += kKeyAlphabet[pick(entropy)];
    return *randomKey;
}

}  // namespace BrevantTools
