#pragma once

#include <string>
#include <string_view>

namespace BrevantTools {

std::string ToBase64(std::string_view bytes);
/// White space is ignored; throws when the text is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace BrevantTools
