#pragma once
// Percent-encoding of request bodies as the game server expects them: the
// space byte as %20; letters, digits and - . _ ~ ( ) * unchanged; every other
// byte (controls, non-ASCII, and the 25 punctuation characters
// @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `) as % and two lower-case
// hexadecimal digits. So {"a":1} becomes %7b%22a%22%3a1%7d.
#include <string>
#include <string_view>

namespace eng {

std::string UrlEncodeBody(std::string_view bytes);
// The inverse for any percent-encoding ('+' stays '+'); false on a broken escape.
bool UrlDecode(std::string_view text, std::string& out);

}  // namespace eng
