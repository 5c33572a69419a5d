#pragma once
// Joining an endpoint path onto a service's base address. (The body's
// percent-encoding is eng::UrlEncodeBody.)
#include <string>
#include <string_view>

class HttpText {
  public:
    // One "/" between base and path (none when the base already ends with
    // one); a path that begins with "/" stands alone; backslashes become "/".
    static std::string JoinUrl(std::string_view base, std::string_view path);
};
