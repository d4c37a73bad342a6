/*
 * Changes the case of a copy of the text, byte by byte.
 */
#pragma once

#include <cctype>
#include <string>

namespace core {

/// These two change ASCII letters only.
inline std::string UpperCase(std::string text) {
    // toupper is undefined for a negative char, so each byte goes through unsigned char first.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

inline std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace core
