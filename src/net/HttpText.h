#pragma once
// The two text transforms every game-server request goes through: joining
// an endpoint path onto the server's base address, and the byte-wise
// percent-encoding of the JSON body.
#include <string>
#include <string_view>

class HttpText {
  public:
    // One "/" between base and path (none when the base already ends with
    // one); a path that begins with "/" stands alone; backslashes become "/".
    static std::string JoinUrl(std::string_view base, std::string_view path);

    // Letters, digits and - . _ ~ ( ) * pass; a space is "%20"; every other
    // byte is "%" and two lower-case hex digits.
    static std::string PercentEncode(std::string_view bytes);
};
