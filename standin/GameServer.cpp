/*
 * Answers named JSON requests from a SQL database. Handle picks the method by name; the method
 * reads its fields, checks them through ReadPlayer, runs its queries and returns a coded Reply.
 * Read errors gather in the JsonReader, so a method chains its reads and tests once, before it
 * touches the database. Scores, weekly passes, invites and award claims pass from one request to
 * the next through the tables: Pass and Upload feed the scores that Board ranks, and RankAward
 * takes its place from Board.
 */
#include "standin/GameServer.h"

#include <map>

#include "engine/platform/Clock.h"

namespace standin {

namespace {

// Used for a player who has no row yet; it is text because addData travels as a JSON string.
constexpr const char* kDefaultAddData = R"({"headIconId":1,"headBorderId":1})";

// The members every game-server body names the player by.
bool ReadPlayer(const eng::JsonReader& body, std::string& openId) {
    std::string platform;
    body.Req("openid", openId).Req("platform", platform);
    // Tested only when the reads succeeded, so a missing openid is not reported as an empty one.
    if (body.ok() && openId.empty()) body.Fail("openid is empty");
    return body.ok();
}

// Call it after a failed read or body.Fail, since the message sent back is the reader's own error
// text.
Reply Bad(const eng::JsonReader& body) {
    return Reply::Of(GameServer::Code(GameServer::kBadRequest, body.error()));
}

}  // namespace

eng::Json GameServer::Code(int code, const std::string& msg) {
    eng::Json j;
    j["code"] = code;
    // An empty message leaves the member out, so a plain success carries only the code.
    if (!msg.empty()) j["msg"] = msg;
    return j;
}

// This number keys the weekly and rank_awards rows, and last week is simply one less.
int64_t GameServer::Week() const {
    return eng::LocalWeekIndex(ctx_.Now());
}

Reply GameServer::Handle(const std::string& name, const eng::JsonReader& body) {
    using Path = Reply (GameServer::*)(const eng::JsonReader&);
    // Built on the first call and shared by later ones; a new request needs an entry here to be
    // reachable.
    static const std::map<std::string, Path> kPaths = {
        {"login", &GameServer::Login},
        {"upload", &GameServer::Upload},
        {"pass", &GameServer::Pass},
        {"rank", &GameServer::ThisWeekRank},
        {"rankHistory", &GameServer::LastWeekRank},
        {"rankAward", &GameServer::RankAward},
        {"wxuser", &GameServer::User},
        {"wxshare", &GameServer::Share},
        {"getShareFriends", &GameServer::ShareFriends},
    };
    auto it = kPaths.find(name);
    // An unknown name returns a default Reply without a code, and is settled before the body is
    // looked at.
    if (it == kPaths.end()) return {};
    if (!body.IsObject()) {
        body.Fail("body is not a JSON object");
        return Bad(body);
    }
    return (this->*it->second)(body);
}

bool GameServer::PlayerExists(const std::string& openId) {
    auto q = ctx_.db.Prepare("SELECT 1 FROM players WHERE openid = ?1");
    return q.Bind(openId).Step();
}

// Leaves an existing row untouched, so callers may run it on every request; a new row takes the
// table's defaults for the other columns.
void GameServer::EnsurePlayer(const std::string& openId) {
    ctx_.db.Prepare("INSERT OR IGNORE INTO players (openid) VALUES (?1)").Bind(openId).Run();
}

// Only ever raises the score. With 12 stored, 9 and 12 change nothing and 13 replaces it. Leaving
// an equal score alone also keeps its older scoreAt, which Board uses to put whoever got there
// first ahead.
void GameServer::RaiseScore(const std::string& openId, int score) {
    ctx_.db.Prepare("UPDATE players SET score = ?2, scoreAt = ?3 WHERE openid = ?1 AND score < ?2")
        .Bind(openId, score, ctx_.Now())
        .Run();
}

Reply GameServer::Login(const eng::JsonReader& body) {
    std::string openId, code;
    body.Req("code", code);
    if (!ReadPlayer(body, openId)) return Bad(body);
    // Comes before the SELECT so that a first login finds a row and gets the default save.
    EnsurePlayer(openId);
    auto q = ctx_.db.Prepare(
        "SELECT dataVersion, gameData, nickName, avatarUrl FROM players WHERE openid = ?1");
    if (!q.Bind(openId).Step()) return Reply::Of(Code(kUnknownPlayer, "no such player"));
    eng::Json reply = Code(kSuccess);
    eng::Json& data = reply["dbData"];
    data["openid"] = openId;
    data["dataVersion"] = q.Int(0);
    data["gameData"] = q.Text(1);
    data["session_key"] = eng::Random::SecureHex(16);
    data["nickName"] = q.Text(2);
    data["avatarUrl"] = q.Text(3);
    // A player counts as authorised once User has stored a nickname.
    data["isAuth"] = q.Text(2).empty() ? 0 : 1;
    return Reply::Of(reply);
}

Reply GameServer::Upload(const eng::JsonReader& body) {
    std::string openId, gameData;
    int version = 0, score = 0;
    body.Req("dataVersion", version).Req("gameData", gameData).Req("score", score);
    if (!ReadPlayer(body, openId)) return Bad(body);
    // A save that does not read would break the next login that takes it.
    if (!eng::JsonReader::Parse(gameData).IsObject()) {
        body.Fail("gameData is not a JSON object");
        return Bad(body);
    }
    // Row creation, save and score are committed together.
    ctx_.db.Begin();
    EnsurePlayer(openId);
    // The version test sits inside the UPDATE, so comparing and writing are one step. With version
    // 5 stored, an upload of 5 or 6 is written and 4 matches no row.
    auto q = ctx_.db.Prepare(
        "UPDATE players SET dataVersion = ?2, gameData = ?3 WHERE openid = ?1 AND dataVersion <= "
        "?2");
    q.Bind(openId, version, gameData).Run();
    // Has to be read before RaiseScore, whose own UPDATE would replace the count.
    bool stored = ctx_.db.Changes() > 0;
    // A stale upload leaves the score alone too.
    if (stored) RaiseScore(openId, score);
    ctx_.db.Commit();
    // An older copy never replaces a newer one.
    return Reply::Of(stored ? Code(kSuccess) : Code(kStaleVersion, "server copy is newer"));
}

Reply GameServer::Pass(const eng::JsonReader& body) {
    std::string openId;
    int score = 0, level = 0, step = 0;
    body.Req("score", score);
    auto info = body.Child("levelInfo");
    info.Req("level", level).Req("step", step);
    if (!ReadPlayer(body, openId)) return Bad(body);
    const int64_t week = Week();
    ctx_.db.Begin();
    EnsurePlayer(openId);
    RaiseScore(openId, score);
    // The first pass of a week inserts a count of 1 and later ones add 1, whatever score was sent.
    // The time moves with each pass, so among equal counts the player who reached the count first
    // ranks higher. The upsert depends on (openid, week) being unique.
    ctx_.db
        .Prepare(
            "INSERT INTO weekly (openid, week, score, at) VALUES (?1, ?2, 1, ?3) "
            "ON CONFLICT(openid, week) DO UPDATE SET score = score + 1, at = excluded.at")
        .Bind(openId, week, ctx_.Now())
        .Run();
    ctx_.db.Commit();
    return Reply::Of(Code(kSuccess));
}

// Builds the ranking rows, the caller's place and the caller's own figures. Both queries return
// the same six columns in the same order, so one loop reads either. Ties go to the earlier time
// and then to openid, which keeps the order the same from one call to the next.
eng::Json GameServer::Board(const std::string& openId, const std::string& kind,
                            const std::string& province, int64_t week) {
    const bool weekly = kind == "week";
    // Only the all-time board can span the country; a weekly one always filters by province.
    const bool everywhere = !weekly && province == kWholeCountry;
    // Weekly boards rank this week's passes, the all-time board the level reached.
    auto q =
        weekly
            ? ctx_.db.Prepare(
                  "SELECT p.openid, p.nickName, p.avatarUrl, p.addData, p.score, w.score "
                  "FROM weekly w JOIN players p ON p.openid = w.openid "
                  "WHERE w.week = ?1 AND p.province = ?2 "
                  "ORDER BY w.score DESC, w.at ASC, p.openid ASC")
            : ctx_.db.Prepare(
                  "SELECT p.openid, p.nickName, p.avatarUrl, p.addData, p.score, "
                  "COALESCE((SELECT score FROM weekly WHERE openid = p.openid AND week = ?1), 0) "
                  "FROM players p WHERE p.score > 0 AND (?3 OR p.province = ?2) "
                  "ORDER BY p.score DESC, p.scoreAt ASC, p.openid ASC");
    // The weekly query has two parameters and the all-time query three, so the bindings differ.
    if (weekly)
        q.Bind(week, province);
    else
        q.Bind(week, province, everywhere ? 1 : 0);

    eng::Json reply = Code(kSuccess);
    eng::Json rows = eng::Json::array();
    int place = 0, selfRank = 0;
    while (q.Step()) {
        ++place;
        // Compared before the row limit is applied, so a caller below the listed rows still learns
        // their place.
        if (q.Text(0) == openId) selfRank = place;
        if (place > kRankRows) {
            // Past the limit the loop only looks for the caller: it stops at once if they were
            // already found, and otherwise reads on to their row or the end, where selfRank stays
            // 0.
            if (selfRank) break;
            continue;
        }
        eng::Json row;
        row["nickName"] = q.Text(1);
        row["avatarUrl"] = q.Text(2);
        row["addData"] = q.Text(3);
        row["score"] = q.Int(4);
        row["weekScore"] = q.Int(5);
        rows.push_back(std::move(row));
    }

    eng::Json self;
    self["score"] = 0;
    self["weekScore"] = 0;
    self["addData"] = kDefaultAddData;
    // Read apart from the board, because the caller may be missing from it, for example with
    // another province or no passes that week.
    auto me = ctx_.db.Prepare(
        "SELECT p.score, p.addData, "
        "COALESCE((SELECT score FROM weekly WHERE openid = p.openid AND week = ?2), 0) "
        "FROM players p WHERE p.openid = ?1");
    if (me.Bind(openId, week).Step()) {
        self["score"] = me.Int(0);
        self["addData"] = me.Text(1);
        self["weekScore"] = me.Int(2);
    }
    reply["selfRank"] = selfRank;
    reply["selfData"] = self;
    reply["rank"] = rows;
    return reply;
}

Reply GameServer::Rank(const eng::JsonReader& body, bool lastWeek) {
    std::string openId, kind, province;
    body.Req("rank", kind).Req("province", province);
    if (!ReadPlayer(body, openId)) return Bad(body);
    // Last week can only be ranked by passes: they are stored per week, while players holds just
    // the current best score.
    if (kind != "week" && (kind != "score" || lastWeek)) {
        body.Fail("rank must be " + std::string(lastWeek ? "week" : "week or score"));
        return Bad(body);
    }
    return Reply::Of(Board(openId, kind, province, Week() - (lastWeek ? 1 : 0)));
}

Reply GameServer::ThisWeekRank(const eng::JsonReader& body) {
    return Rank(body, false);
}
Reply GameServer::LastWeekRank(const eng::JsonReader& body) {
    return Rank(body, true);
}

Reply GameServer::RankAward(const eng::JsonReader& body) {
    std::string openId;
    if (!ReadPlayer(body, openId)) return Bad(body);
    std::string province;
    auto q = ctx_.db.Prepare("SELECT province FROM players WHERE openid = ?1");
    // The province comes from the stored row, not the request. Without one the rank stays 0 and no
    // claim is recorded.
    if (q.Bind(openId).Step()) province = q.Text(0);
    const int64_t lastWeek = Week() - 1;
    int rank = 0;
    if (!province.empty()) {
        // Reusing Board gives the same place LastWeekRank reports for that province, even below
        // the listed rows.
        eng::Json board = Board(openId, "week", province, lastWeek);
        rank = board["selfRank"].get<int>();
    }
    // Last week's place pays once: the first ask after it closed says so.
    bool waiting = false;
    if (rank > 0) {
        ctx_.db.Prepare("INSERT OR IGNORE INTO rank_awards (openid, week) VALUES (?1, ?2)")
            .Bind(openId, lastWeek)
            .Run();
        // One changed row means the claim is new. A repeat is ignored and changes none, so value
        // falls to 0 while rank is still reported.
        waiting = ctx_.db.Changes() > 0;
    }
    eng::Json reply = Code(kSuccess);
    eng::Json& week = reply["award"]["week"];
    week["value"] = waiting ? 1 : 0;
    week["rank"] = rank;
    week["time"] = eng::LocalWeekStartMs(ctx_.Now()) - eng::kMsPerWeek;  // last week's Monday
    return Reply::Of(reply);
}

Reply GameServer::User(const eng::JsonReader& body) {
    std::string openId, nickName, avatarUrl, province, addData;
    body.Opt("nickName", nickName).Opt("avatarUrl", avatarUrl).Opt("province", province);
    body.Opt("addData", addData);
    if (!ReadPlayer(body, openId)) return Bad(body);
    // Checked only when sent, and before the transaction opens, so a bad record leaves the other
    // fields unwritten as well.
    if (body.Has("addData")) {
        auto add = eng::JsonReader::Parse(addData);
        // The numbers are read only to check their type; the text itself is what gets stored.
        int icon = 1, border = 1;
        add.Opt("headIconId", icon).Opt("headBorderId", border);
        if (!add.ok() || !add.IsObject()) {
            body.Fail("addData is not the avatar record");
            return Bad(body);
        }
    }
    ctx_.db.Begin();
    EnsurePlayer(openId);
    auto set = [&](const char* sql, const std::string& value) {
        ctx_.db.Prepare(sql).Bind(openId, value).Run();
    };
    // An empty value means no change, so a stored field can be replaced but not cleared.
    if (!nickName.empty()) set("UPDATE players SET nickName = ?2 WHERE openid = ?1", nickName);
    if (!avatarUrl.empty()) set("UPDATE players SET avatarUrl = ?2 WHERE openid = ?1", avatarUrl);
    if (!province.empty()) set("UPDATE players SET province = ?2 WHERE openid = ?1", province);
    if (!addData.empty()) set("UPDATE players SET addData = ?2 WHERE openid = ?1", addData);
    ctx_.db.Commit();
    return Reply::Of(Code(kSuccess));
}

// The caller is the invited player and shareOpenid names the one who gets the credit. A repeat
// also answers success, though the first invite stands.
Reply GameServer::Share(const eng::JsonReader& body) {
    std::string openId, sharer;
    body.Req("shareOpenid", sharer);
    if (!ReadPlayer(body, openId)) return Bad(body);
    if (sharer.empty() || sharer == openId) {
        body.Fail("shareOpenid must name another player");
        return Bad(body);
    }
    // Unlike the caller, the sharer must already have a row, so invented ids collect no invites.
    if (!PlayerExists(sharer)) return Reply::Of(Code(kUnknownPlayer, "no such sharer"));
    // A player is brought in once: the first sharer keeps the credit.
    ctx_.db.Prepare("INSERT OR IGNORE INTO invites (invitee, sharer) VALUES (?1, ?2)")
        .Bind(openId, sharer)
        .Run();
    return Reply::Of(Code(kSuccess));
}

Reply GameServer::ShareFriends(const eng::JsonReader& body) {
    std::string openId;
    if (!ReadPlayer(body, openId)) return Bad(body);
    auto q = ctx_.db.Prepare("SELECT COUNT(*) FROM invites WHERE sharer = ?1");
    // COUNT(*) yields one row even when nothing matches, so the result of Step needs no test and a
    // player without invites gets 0.
    q.Bind(openId).Step();
    eng::Json reply = Code(kSuccess);
    reply["friends"] = q.Int(0);
    return Reply::Of(reply);
}

}  // namespace standin
