/*
 * Pins down the JSON writer, the JSON reader and the URL body codec by comparing results with
 * literal text. Writer tests compare whole strings, so escapes, member order and spacing all
 * count. Reader tests parse a document, chain reads on it and then look at ok(), which goes false
 * with the first failed read and stays so, even when the failure came from a child. The last tests
 * send text through the writer and then the URL encoder, and check that the decoder undoes the
 * encoder for all 256 byte values.
 */
#include <gtest/gtest.h>

#include "engine/platform/Json.h"

namespace {

using eng::Json;

TEST(JsonWrite, EscapesToPlainAscii) {
    struct Case {
        std::string in, out;
    };
    // The emoji lies above U+FFFF, so it must come out as a surrogate pair: 0x1F600 - 0x10000 =
    // 0xF600, whose upper ten bits (0x3D) give D83D and lower ten (0x200) give DE00. The NUL input
    // is built by length, since a plain literal would end at it. Broken UTF-8 gives one
    // replacement character for each bad byte, hence two for the cut-off pair.
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001F")"},
        {std::string(1, '\0'), R"("\u0000")"},
        {"\x7f", R"("\u007F")"},
        {" ~", "\" ~\""},
        {"周", R"("\u5468")"},
        {"é", R"("\u00E9")"},
        {"😀", R"("\uD83D\uDE00")"},
        {"\xff", R"("\uFFFD")"},            // a stray byte
        {"\xe5\x91", R"("\uFFFD\uFFFD")"},  // a cut-off sequence
    };
    for (const Case& c : cases) EXPECT_EQ(eng::JsonWrite(Json(c.in)), c.out) << c.in;
}

TEST(JsonWrite, IsCompactInMemberOrder) {
    Json body;
    body["openid"] = "o1";
    body["rank"] = "week";
    body["platform"] = "aw679";
    // Indexing a missing member creates it, so levelInfo becomes an object here and the next line
    // adds to that same object.
    body["levelInfo"]["level"] = 12;
    body["levelInfo"]["step"] = -3;
    body["ok"] = true;
    body["ids"] = Json::array({"1", "2"});
    body["none"] = nullptr;
    EXPECT_EQ(
        eng::JsonWrite(body),
        R"({"openid":"o1","rank":"week","platform":"aw679","levelInfo":{"level":12,"step":-3},)"
        R"("ok":true,"ids":["1","2"],"none":null})");
    EXPECT_EQ(eng::JsonWrite(Json::object()), "{}");
    EXPECT_EQ(eng::JsonWrite(Json(1.5)), "1.5");
    // A key is a string like any other.
    Json k;
    k["名"] = 1;
    EXPECT_EQ(eng::JsonWrite(k), R"({"\u540D":1})");
}

// One member of each JSON type, read as each C++ kind.
TEST(JsonReader, TypeTable) {
    const char* doc =
        R"({"i":7,"neg":-2,"big":4294967296,"f":1.5,"b":true,"s":"x","n":null,"a":[1,2],"o":{}})";
    // Integers may be read as double, but nothing is narrowed: 4294967296 is 2^32, too big for int
    // yet fine for int64, and 1.5 is refused by both integer kinds. A bool is not a number, and
    // null reads as none of the five kinds.
    struct Row {
        const char* key;
        bool asInt, asInt64, asDouble, asBool, asString;
    };
    const Row rows[] = {
        {"i", true, true, true, false, false},    {"neg", true, true, true, false, false},
        {"big", false, true, true, false, false}, {"f", false, false, true, false, false},
        {"b", false, false, false, true, false},  {"s", false, false, false, false, true},
        {"n", false, false, false, false, false}, {"a", false, false, false, false, false},
        {"o", false, false, false, false, false},
    };
    for (const Row& row : rows) {
        // The value passed in only picks the C++ type under test; what is read into it is not
        // looked at.
        auto check = [&](auto value, bool want, const char* kind) {
            // Parsed anew for each check, because a failed read sticks and would spoil the checks
            // after it.
            auto r = eng::JsonReader::Parse(doc);
            r.Req(row.key, value);
            EXPECT_EQ(r.ok(), want) << row.key << " as " << kind << ": " << r.error();
        };
        check(int{}, row.asInt, "int");
        check(int64_t{}, row.asInt64, "int64");
        check(double{}, row.asDouble, "double");
        check(bool{}, row.asBool, "bool");
        check(std::string{}, row.asString, "string");
    }
}

TEST(JsonReader, MissingOptionalKeepsDefaultAndWrongTypeFailsTheWhole) {
    int start = 100, racing = 80;
    std::string name = "wx_Lumoro";
    auto r = eng::JsonReader::Parse(R"({"waterRacingStartLevel":50})");
    r.Opt("endlessTeasureStartLv", start)
        .Opt("waterRacingStartLevel", racing)
        .Opt("gameName", name);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(start, 100);
    EXPECT_EQ(racing, 50);
    EXPECT_EQ(name, "wx_Lumoro");

    int weekly = 25;
    auto bad = eng::JsonReader::Parse(R"({"weeklyCardStartLevel":"30","piggyBankID":0})");
    int piggy = 1;
    // The text "30" is not converted to a number, so the first read fails. The piggyBankID of 0 is
    // valid and differs from the starting 1, so a read that still went through would show.
    bad.Opt("weeklyCardStartLevel", weekly).Opt("piggyBankID", piggy);
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("weeklyCardStartLevel"), std::string::npos);
    EXPECT_EQ(weekly, 25);
    EXPECT_EQ(piggy, 1);  // nothing after the failure is taken
}

TEST(JsonReader, FailuresInsideChildrenFailTheRoot) {
    auto r = eng::JsonReader::Parse(R"({"code":100,"dbData":{"openid":"o","dataVersion":"7"}})");
    int code = 0, version = 0;
    r.Req("code", code);
    // dataVersion is text here, so reading it as an int fails in the child; the caller needs to
    // ask only the root.
    r.Child("dbData").Req("dataVersion", version);
    EXPECT_FALSE(r.ok());

    auto rows = eng::JsonReader::Parse(R"({"rank":[{"score":3},{"score":4}]})");
    int total = 0;
    for (auto& row : rows.Items("rank")) {
        int s = 0;
        row.Req("score", s);
        total += s;
    }
    EXPECT_TRUE(rows.ok());
    EXPECT_EQ(total, 7);

    auto noArray = eng::JsonReader::Parse(R"({"rank":{}})");
    // An object where an array is wanted gives an empty list, so a loop over it runs zero times,
    // and the failure shows only in ok().
    EXPECT_TRUE(noArray.Items("rank").empty());
    EXPECT_FALSE(noArray.ok());
}

TEST(JsonReader, TextThatIsNotJsonNeverThrows) {
    for (const char* text : {"", "{", "nope", "{\"a\":}", "[1,2", "\"unterminated"}) {
        auto r = eng::JsonReader::Parse(text);
        int a = 0;
        r.Opt("a", a);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_TRUE(r.Items().empty());
        EXPECT_EQ(a, 0);
    }
    auto arr = eng::JsonReader::Parse("[1]");
    int a = 0;
    arr.Opt("a", a);  // not an object
    EXPECT_FALSE(arr.ok());

    std::vector<int> list;
    auto mixed = eng::JsonReader::Parse(R"({"l":[1,"2"]})");
    mixed.Req("l", list);
    // The first element would fit, but the list is filled as a whole or not at all: it stays empty
    // instead of holding just the 1.
    EXPECT_FALSE(mixed.ok());
    EXPECT_TRUE(list.empty());
}

}  // namespace

#include "engine/platform/UrlEncoding.h"

namespace {

TEST(UrlEncodeBody, EncodesEveryByteTheServerExpects) {
    EXPECT_EQ(eng::UrlEncodeBody(R"({"a":1})"), "%7b%22a%22%3a1%7d");
    // The 25 punctuation characters, the space and what stays as it is.
    EXPECT_EQ(eng::UrlEncodeBody("@&;:<>=?\"'/\\!#%+$,{}|^[]`"),
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
    // A space becomes %20, not a plus sign.
    EXPECT_EQ(eng::UrlEncodeBody(" -._~()*aZ09"), "%20-._~()*aZ09");
    // The length is given because the text starts with a NUL. The byte 0xe5 is negative where char
    // is signed, so it has to be taken as unsigned to give just two digits.
    EXPECT_EQ(eng::UrlEncodeBody(std::string("\x00\x1f\x7f\xe5", 4)), "%00%1f%7f%e5");
    // The Chinese text 周 leaves the JSON writer as \u5468, then the backslash is encoded.
    EXPECT_EQ(eng::UrlEncodeBody(eng::JsonWrite(eng::Json("周"))), "%22%5cu5468%22");
    EXPECT_EQ(eng::UrlEncodeBody(""), "");
}

TEST(UrlDecode, InvertsAndRefusesBrokenEscapes) {
    std::string out;
    const std::string all = [] {
        std::string s;
        for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
        return s;
    }();
    ASSERT_TRUE(eng::UrlDecode(eng::UrlEncodeBody(all), out));
    EXPECT_EQ(out, all);
    // A plus stays a plus when decoding, and hex digits are accepted in either case.
    EXPECT_TRUE(eng::UrlDecode("a+b%2B%2b", out));
    EXPECT_EQ(out, "a+b++");
    // In turn: no digit after the percent sign, only one, two that are not hex, and one cut short
    // after good text.
    for (const char* bad : {"%", "%2", "%zz", "abc%4"})
        EXPECT_FALSE(eng::UrlDecode(bad, out)) << bad;
}

}  // namespace
