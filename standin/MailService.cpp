/*
 * Keeps the players' mails in the database and answers the commands that load, mark and add them.
 * Handle reads the fields the commands share and passes control to Load, Mark or AddFromRequest. A
 * mail is one row in mails, with an empty owner when it goes to every player, while a player's
 * read or deleted state sits apart in mail_status. Requests and the player seeding both store
 * mails through Add, which opens no transaction itself, so a caller can wrap several calls in one.
 */
#include "standin/MailService.h"

#include <cstdio>

#include "engine/platform/Clock.h"
#include "standin/GameServer.h"

namespace standin {

namespace {

// ISO 8601 with the server's zone offset, e.g. 2025-06-01T10:00:00+08:00.
std::string IsoTime(int64_t localMs) {
    eng::LocalDateTime t = eng::ToLocalDateTime(localMs);
    // The sign is kept apart from the digits because the hour part loses it below one hour: -30
    // minutes splits into 0 and 30 and must print as -00:30, while 480 minutes prints as +08:00.
    int64_t offsetMin = eng::WallClock::LocalOffsetMs(localMs) / 60000;
    char sign = offsetMin < 0 ? '-' : '+';
    if (offsetMin < 0) offsetMin = -offsetMin;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, sign, static_cast<int>(offsetMin / 60),
                  static_cast<int>(offsetMin % 60));
    return text;
}

Reply Bad(const eng::JsonReader& body) {
    return Reply::Of(GameServer::Code(GameServer::kBadRequest, body.error()));
}

// An empty list passes, so a mail may carry no rewards. One entry without a readable name and
// value refuses the whole list.
bool ValidRewards(const eng::Json& rewards) {
    if (!rewards.is_array()) return false;
    for (const auto& r : rewards) {
        auto reader = eng::JsonReader::Of(r);
        int name = 0, value = 0;
        reader.Req("name", name).Req("value", value);
        if (!reader.ok()) return false;
    }
    return true;
}

}  // namespace

bool MailService::Add(const std::string& owner, int type, const std::string& title,
                      const std::string& content, const std::string& expireTime,
                      const eng::Json& rewards, int64_t createdMs) {
    // Refused rewards leave the table untouched. Accepted ones are stored as JSON text, which Load
    // parses back.
    if (!ValidRewards(rewards)) return false;
    return ctx_.db
        .Prepare(
            "INSERT INTO mails (owner, emailType, title, content, createdMs, expireTime, rewards) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(owner, type, title, content, createdMs < 0 ? ctx_.Now() : createdMs, expireTime,
              rewards.dump())
        .Run();
}

Reply MailService::Handle(const eng::JsonReader& body) {
    std::string cmd, gameName, openId;
    body.Req("cmd", cmd).Req("gameName", gameName).Req("openid", openId);
    if (body.ok() && (gameName.empty() || openId.empty()))
        body.Fail("gameName and openid are needed");
    if (!body.ok()) return Bad(body);
    if (cmd == "load") return Load(openId);
    if (cmd == "read") return Mark(body, openId, kRead);
    if (cmd == "del") return Mark(body, openId, kDeleted);
    if (cmd == "add") return AddFromRequest(body, openId);
    body.Fail("unknown cmd");
    return Bad(body);
}

Reply MailService::Load(const std::string& openId) {
    // A player who has not touched a mail has no mail_status row for it, so COALESCE reads the
    // missing status as 1, unread. The openid test belongs in the ON clause: in WHERE it would
    // drop those untouched mails. Status 0, deleted, is filtered out.
    auto q = ctx_.db.Prepare(
        "SELECT m.id, m.owner, m.emailType, m.title, m.content, m.createdMs, m.rewards, "
        "COALESCE(s.status, 1) FROM mails m "
        "LEFT JOIN mail_status s ON s.mailId = m.id AND s.openid = ?1 "
        "WHERE (m.owner = ?1 OR m.owner = '') AND COALESCE(s.status, 1) != 0 ORDER BY m.id");
    q.Bind(openId);
    eng::Json reply = GameServer::Code(GameServer::kSuccess);
    reply["UMail"] = eng::Json::array();
    reply["GMail"] = eng::Json::array();
    while (q.Step()) {
        eng::Json mail;
        mail["emailID"] = std::to_string(q.Int(0));
        mail["emailType"] = q.Int(2);
        // A mail to every player has no owner stored, so the asking player's id is filled in.
        mail["openid"] = q.Text(1).empty() ? openId : q.Text(1);
        mail["emailTitle"] = q.Text(3);
        mail["emailContent"] = q.Text(4);
        mail["serverTimeStamp"] = IsoTime(q.Int(5));
        mail["status"] = q.Int(7);
        // Parsing without exceptions gives a discarded value for unreadable text. It becomes an
        // empty list, so one bad row does not stop the whole load.
        mail["rewards"] = eng::Json::parse(q.Text(6), nullptr, false);
        if (mail["rewards"].is_discarded()) mail["rewards"] = eng::Json::array();
        reply[q.Text(1).empty() ? "GMail" : "UMail"].push_back(std::move(mail));
    }
    return Reply::Of(reply);
}

// Ids are compared as text, in the form Load sends them: "7" matches mail 7, "07" matches none.
// The first mark inserts a status row and later ones update it, so read then del goes from 2 to 0,
// and another read leaves 0. The reply is success even when no id matched.
Reply MailService::Mark(const eng::JsonReader& body, const std::string& openId, int status) {
    std::vector<std::string> ids;
    body.Req("readMailIds", ids);
    if (!body.ok()) return Bad(body);
    ctx_.db.Begin();
    for (const std::string& id : ids) {
        // Only a mail this player can see changes; a deleted one stays deleted.
        ctx_.db
            .Prepare(
                "INSERT INTO mail_status (mailId, openid, status) "
                "SELECT id, ?2, ?3 FROM mails WHERE CAST(id AS TEXT) = ?1 AND (owner = ?2 OR owner "
                "= '') "
                "ON CONFLICT(mailId, openid) DO UPDATE SET status = excluded.status "
                "WHERE mail_status.status != 0")
            .Bind(id, openId, status)
            .Run();
    }
    ctx_.db.Commit();
    return Reply::Of(GameServer::Code(GameServer::kSuccess));
}

Reply MailService::AddFromRequest(const eng::JsonReader& body, const std::string& sender) {
    std::string type, title, content, expire;
    std::vector<std::string> to;
    eng::Json rewards;
    body.Req("emailType", type).Req("openIdArray", to).Req("emailTitle", title);
    body.Req("emailContent", content).Req("expireTime", expire).Req("rewards", rewards);
    if (body.ok() && type != "user") body.Fail("emailType must be user");
    // Rewards are checked here so that bad ones get an error reply; the loop below does not look
    // at what Add returns.
    if (body.ok() && (to.empty() || !ValidRewards(rewards)))
        body.Fail("no receivers or bad rewards");
    // A player's client mails rewards to that player only, never to others.
    for (const std::string& receiver : to)
        if (body.ok() && receiver != sender) body.Fail("a player mails only itself");
    // Past this point each receiver is the sender, since one foreign id refuses the whole request
    // before anything is written. An id listed twice gets two mails.
    if (!body.ok()) return Bad(body);
    ctx_.db.Begin();
    for (const std::string& receiver : to)
        Add(receiver, kUserMail, title, content, expire, rewards);
    ctx_.db.Commit();
    // The inner quotes are part of the body, which makes it a JSON string and not a bare word.
    return {200, "\"success\""};
}

}  // namespace standin
