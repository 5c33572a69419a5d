#include <gtest/gtest.h>

#include "engine/platform/Json.h"
#include "net/HttpText.h"

TEST(HttpText, PercentEncodesByteByByte) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"aZ09-._~()*", "aZ09-._~()*"},
        {" ", "%20"},
        {"{\"a\":1}", "%7b%22a%22%3a1%7d"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"\x01\x1f\x7f", "%01%1f%7f"},
        {"\xe5\x91\xa8", "%e5%91%a8"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpText::PercentEncode(c.in), c.out) << c.in;
}

TEST(HttpText, ChineseTextIsEscapedByTheWriterThenEncoded) {
    eng::Json body;
    body["t"] = "周";
    EXPECT_EQ(HttpText::PercentEncode(eng::JsonWrite(body)), "%7b%22t%22%3a%22%5cu5468%22%7d");
}

TEST(HttpText, JoinsUrlsLikeFilePaths) {
    struct Case {
        const char* base;
        const char* path;
        const char* out;
    };
    const Case cases[] = {
        {"https://game.test", "rank", "https://game.test/rank"},
        {"https://game.test/", "rank", "https://game.test/rank"},
        {"https://game.test/api", "login", "https://game.test/api/login"},
        {"https://game.test", "/rank", "/rank"},
        {"https://game.test", "a\\b", "https://game.test/a/b"},
        {"https:\\\\game.test", "rank", "https://game.test/rank"},
        {"https://game.test", "", "https://game.test"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpText::JoinUrl(c.base, c.path), c.out) << c.base << " + " << c.path;
}
