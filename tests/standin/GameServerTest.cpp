/*
 * Drives the game server's login, save, board, profile and invitation calls through the services'
 * request handler and checks the JSON that comes back. The tests write state with one call and
 * read it back with another, for example an upload followed by a login. Refusals come as a code
 * inside the reply body, while an unknown path or method shows in the HTTP status. The week boards
 * depend on the fixture's clock, which a test moves by setting now.
 */
#include "standin/GameServer.h"

#include "ServicesFixture.h"

namespace {

using eng::Json;

TEST_F(ServicesTest, LoginGivesANewPlayerAnEmptySaveAndLaterTheUploadedOne) {
    Json first = Login("desk_a");
    ASSERT_EQ(first["code"], 100);
    EXPECT_EQ(first["dbData"]["openid"], "desk_a");
    EXPECT_EQ(first["dbData"]["dataVersion"], 0);
    EXPECT_EQ(first["dbData"]["gameData"], "{}");
    EXPECT_EQ(first["dbData"]["isAuth"], 0);
    EXPECT_EQ(first["dbData"]["session_key"].get<std::string>().size(), 32u);

    // The save travels as a string inside the JSON and is compared as text, so the server must
    // hand back the same characters, not a reformatted copy.
    const std::string save = R"({"level":7,"name":"周"})";
    EXPECT_EQ(Upload("desk_a", 5, save, 7)["code"], 100);
    Json again = Login("desk_a");
    EXPECT_EQ(again["dbData"]["dataVersion"], 5);
    EXPECT_EQ(again["dbData"]["gameData"], save);

    // An older copy never replaces a newer one; the same version may.
    EXPECT_EQ(Upload("desk_a", 4, R"({"level":1})", 1)["code"], 409);
    EXPECT_EQ(Upload("desk_a", 5, R"({"level":8})", 8)["code"], 100);
    EXPECT_EQ(Login("desk_a")["dbData"]["gameData"], R"({"level":8})");
}

TEST_F(ServicesTest, BadBodiesGetCode400AndChangeNothing) {
    // Version 3 is the baseline. The bad uploads below claim version 9, which is newer, so one
    // that slipped through would replace this save and show in the login at the end.
    Upload("desk_a", 3, R"({"level":3})", 3);
    struct Case {
        const char* path;
        std::string bytes;  // as sent, before any encoding of ours
        // False sends the bytes untouched, which the empty body and the broken percent escapes
        // need; encoding them first would turn them into well-formed text.
        bool encode;
    };
    // The cases go from text that cannot be read, through members that are absent, empty or of the
    // wrong type, to values with no meaning here, such as an unknown board, an unknown mail
    // command or a player who names himself as the sharer. In the wxuser case the fault sits one
    // level deeper, in the JSON text held by addData.
    const Case cases[] = {
        {"login", "", false},
        {"login", "%7b%22openid", false},
        {"login", "%zz", false},
        {"login", "[1,2]", true},
        {"login", R"({"code":"","platform":"aw679"})", true},
        {"login", R"({"code":"","openid":"","platform":"aw679"})", true},
        {"login", R"({"code":"","openid":7,"platform":"aw679"})", true},
        {"upload",
         R"({"dataVersion":"9","openid":"desk_a","platform":"aw679","gameData":"{}","score":1})",
         true},
        {"upload",
         R"({"dataVersion":9,"openid":"desk_a","platform":"aw679","gameData":"not json","score":1})",
         true},
        {"upload",
         R"({"dataVersion":9,"openid":"desk_a","platform":"aw679","gameData":{},"score":1})", true},
        {"pass", R"({"openid":"desk_a","score":4,"platform":"aw679"})", true},
        {"pass",
         R"({"openid":"desk_a","score":4,"platform":"aw679","levelInfo":{"level":"3","step":1}})",
         true},
        {"rank", R"({"openid":"desk_a","rank":"month","platform":"aw679","province":"广东"})",
         true},
        {"rankHistory",
         R"({"openid":"desk_a","rank":"score","platform":"aw679","province":"广东"})", true},
        {"rankAward", R"({"openid":null,"platform":"aw679"})", true},
        {"wxuser", R"({"openid":"desk_a","platform":"aw679","addData":"{\"headIconId\":\"3\"}"})",
         true},
        {"wxshare", R"({"openid":"desk_a","shareOpenid":"desk_a","platform":"aw679"})", true},
        {"getShareFriends", R"({"platform":"aw679"})", true},
        {"EmailApi", R"({"cmd":"load","gameName":"Vorn_kyt"})", true},
        {"EmailApi", R"({"cmd":"burn","gameName":"Vorn_kyt","openid":"desk_a"})", true},
        {"EmailApi", R"({"cmd":"read","gameName":"Vorn_kyt","openid":"desk_a","readMailIds":[1]})",
         true},
    };
    for (const Case& c : cases) {
        std::string bytes = c.encode ? eng::UrlEncodeBody(c.bytes) : c.bytes;
        Json reply = GameRaw(c.path, bytes);
        EXPECT_EQ(reply["code"], 400) << c.path << " " << c.bytes;
        EXPECT_TRUE(reply["msg"].is_string()) << c.path;
    }
    Json kept = Login("desk_a");
    EXPECT_EQ(kept["dbData"]["dataVersion"], 3);
    EXPECT_EQ(kept["dbData"]["gameData"], R"({"level":3})");

    // A body the client did not encode is the same JSON text, so it reads too.
    EXPECT_EQ(GameRaw("login", R"({"code":"","openid":"desk_a","platform":"aw679"})")["code"], 100);
    // Unknown paths and other methods are the HTTP layer's errors.
    EXPECT_EQ(services->Handle({"POST", "/game/feedback", {}, "%7b%7d"}).status, 404);
    // The path exists but takes no GET, so this is 405, where the unknown path above gives 404.
    EXPECT_EQ(services->Handle({"GET", "/game/login", {}, ""}).status, 405);
}

// The week board counts passes and the all-time board takes the level reached, so the same players
// can stand in a different order on each.
TEST_F(ServicesTest, WeeklyBoardsRankPassesByProvinceAndAllTimeByLevel) {
    Profile("gd1", "广东", 3);
    Profile("gd2", "广东");
    Profile("bj1", "北京");
    // gd1 passes levels 10, 11 and 12, which gives a week score of 3 and a level of 12. gd2 passes
    // 4 to 8, which gives 5 and 8. So gd2 leads the week in their province and gd1 leads it by
    // level.
    for (int i = 0; i < 3; ++i) Pass("gd1", 10 + i);
    for (int i = 0; i < 5; ++i) Pass("gd2", 4 + i);
    Pass("bj1", 30);

    Json week = Rank("rank", "gd1", "week", "广东");
    ASSERT_EQ(week["code"], 100);
    EXPECT_EQ(week["selfRank"], 2);
    EXPECT_EQ(week["selfData"]["weekScore"], 3);
    EXPECT_EQ(week["selfData"]["addData"], R"({"headIconId":3,"headBorderId":2})");
    ASSERT_EQ(week["rank"].size(), 2u);
    EXPECT_EQ(week["rank"][0]["weekScore"], 5);
    EXPECT_EQ(week["rank"][1]["weekScore"], 3);
    EXPECT_TRUE(week["rank"][1]["addData"].is_string());

    // Another province's board: the player is not on it.
    Json beijing = Rank("rank", "gd1", "week", "北京");
    // Rank 0 means not on this board; places start at 1.
    EXPECT_EQ(beijing["selfRank"], 0);
    EXPECT_EQ(beijing["rank"].size(), 1u);

    Json world = Rank("rank", "gd1", "score", standin::GameServer::kWholeCountry);
    ASSERT_EQ(world["rank"].size(), 3u);
    EXPECT_EQ(world["rank"][0]["score"], 30);
    EXPECT_EQ(world["rank"][1]["score"], 12);
    // Across the country the levels are 30, 12 and 8, so gd1 is second. In the province alone bj1
    // drops out and gd1 is first.
    EXPECT_EQ(world["selfRank"], 2);
    EXPECT_EQ(Rank("rank", "gd1", "score", "广东")["selfRank"], 1);

    // Next Monday: a new week starts empty; last week's board and award remain.
    now = eng::LocalWeekStartMs(now) + eng::kMsPerWeek;
    EXPECT_TRUE(Rank("rank", "gd1", "week", "广东")["rank"].empty());
    Json last = Rank("rankHistory", "gd1", "week", "广东");
    EXPECT_EQ(last["selfRank"], 2);
    EXPECT_EQ(last["rank"].size(), 2u);
    Json award = Game("rankAward", Player("gd2"));
    EXPECT_EQ(award["code"], 100);
    EXPECT_EQ(award["award"]["week"]["value"], 1);
    EXPECT_EQ(award["award"]["week"]["rank"], 1);
    // The award is stamped with the start of the week it was won in, which is one week before the
    // current week's start.
    EXPECT_EQ(award["award"]["week"]["time"], eng::LocalWeekStartMs(now) - eng::kMsPerWeek);
    // A player who never passed a level still gets a well-formed award, with zeros in place of a
    // rank.
    Json none = Game("rankAward", Player("nobody"));
    EXPECT_EQ(none["award"]["week"]["value"], 0);
    EXPECT_EQ(none["award"]["week"]["rank"], 0);
}

TEST_F(ServicesTest, ProfilesCarryEscapedTextToTheBoards) {
    Json user = Player("gd1");
    // The quote must be escaped in JSON and the emoji lies outside the basic Unicode plane, so
    // both would show a fault in escaping or in UTF-8 handling on the way to the board.
    user["nickName"] = "小明\"😀";
    user["avatarUrl"] = "https://img.example/a.png";
    ASSERT_EQ(Game("wxuser", user)["code"], 100);
    Profile("gd1", "广东");
    Pass("gd1", 2);
    Json board = Rank("rank", "gd1", "week", "广东");
    ASSERT_EQ(board["rank"].size(), 1u);
    EXPECT_EQ(board["rank"][0]["nickName"], "小明\"😀");
    EXPECT_EQ(board["rank"][0]["avatarUrl"], "https://img.example/a.png");
    Json login = Login("gd1");
    EXPECT_EQ(login["dbData"]["nickName"], "小明\"😀");
    // A new player's login reports 0 here; after the profile calls it is 1.
    EXPECT_EQ(login["dbData"]["isAuth"], 1);
}

TEST_F(ServicesTest, InvitationsCountEachNewPlayerOnce) {
    Login("sharer");
    auto share = [&](const std::string& self, const std::string& sharer) {
        Json j;
        j["openid"] = self;
        j["shareOpenid"] = sharer;
        j["platform"] = "aw679";
        return Game("wxshare", j)["code"].get<int>();
    };
    EXPECT_EQ(share("friend1", "sharer"), 100);
    // The repeat is answered as a success but not counted: friend1 twice and friend2 once make 2
    // friends below.
    EXPECT_EQ(share("friend1", "sharer"), 100);
    EXPECT_EQ(share("friend2", "sharer"), 100);
    // Nobody called ghost has logged in, so there is no sharer to credit and the call is refused.
    EXPECT_EQ(share("friend3", "ghost"), 404);
    Json friends = Game("getShareFriends", Player("sharer"));
    EXPECT_EQ(friends["code"], 100);
    EXPECT_EQ(friends["friends"], 2);
    EXPECT_EQ(Game("getShareFriends", Player("friend1"))["friends"], 0);
}

TEST_F(ServicesTest, DataSurvivesARestartAndTheSeedIsTakenOnce) {
    Upload("desk_a", 2, R"({"level":2})", 2);
    Profile("desk_a", "广东");
    Pass("desk_a", 3);
    Reopen();
    EXPECT_EQ(Login("desk_a")["dbData"]["dataVersion"], 2);
    EXPECT_EQ(Rank("rank", "desk_a", "week", "广东")["selfRank"], 1);
    Json mails = Game("EmailApi", Json{{"cmd", "load"}, {"gameName", "Vorn_kyt"}, {"openid", "x"}});
    // One global mail, not two: opening the services again on the same data must not add the
    // seed's mail a second time.
    EXPECT_EQ(mails["GMail"].size(), 1u);
}

}  // namespace
