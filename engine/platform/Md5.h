#pragma once
// MD5 digests as the services expect them: 32 lower-case hexadecimal digits.
#include <string>
#include <string_view>

namespace eng {

std::string Md5Hex(std::string_view bytes);

}  // namespace eng
