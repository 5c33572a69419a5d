/*
 * Checks the two steps every request depends on: escaping and encoding the body, and joining the
 * base address with a path.
 */
#include <gtest/gtest.h>

#include "engine/platform/Json.h"
#include "engine/platform/UrlEncoding.h"
#include "net/HttpText.h"

TEST(HttpText, ChineseTextIsEscapedByTheWriterThenEncoded) {
    eng::Json body;
    body["t"] = "周";
    EXPECT_EQ(eng::UrlEncodeBody(eng::JsonWrite(body)), "%7b%22t%22%3a%22%5cu5468%22%7d");
}

TEST(HttpText, JoinsUrlsLikeFilePaths) {
    struct Case {
        const char* base;
        const char* path;
        const char* out;
    };
    // A leading slash makes the path absolute and drops the base, host included, so endpoint paths
    // must start without one. Backslashes become slashes on both sides.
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
