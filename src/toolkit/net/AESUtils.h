#pragma once

#include <string>

#include "core/Config.h"

namespace BrevantTools {

/// AES-256-CBC between UTF-8 and Base64. Key and vector are padded with spaces or cut to size.
class AESUtils {
public:
    static std::string AESEncrypt(const std::string& Data, const std::string& Key,
                                  const std::string& Vector = core::Config::Current().cipherVector);
    /// Throws when the text does not decrypt with that key.
    static std::string AESDecrypt(const std::string& Data, const std::string& Key,
                                  const std::string& Vector = core::Config::Current().cipherVector);
    /// A key of `n` random characters, kept until the next call. Main thread only.
    static const std::string& GetRandomKey(int n);
};

}  // namespace BrevantTools
