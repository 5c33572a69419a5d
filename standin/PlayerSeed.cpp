/*
 * Gives each player, once, the starting mails and invited friends described in a JSON file. The
 * constructor reads the file a single time, so edits need a restart, and a null seed_ turns
 * seeding off. Welcome may be called on every request: the seeded_players table remembers who has
 * been served. The mark, mails and invites are written in one transaction.
 */
#include "standin/PlayerSeed.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace standin {

namespace {
constexpr int64_t kMsPerHour = 3'600'000;
constexpr int kMaxFriends = 100;
}  // namespace

PlayerSeed::PlayerSeed(ServiceContext context, MailService& mail) : ctx_(context), mail_(mail) {
    ctx_.db.Exec("CREATE TABLE IF NOT EXISTS seeded_players (openid TEXT PRIMARY KEY NOT NULL)");
    if (ctx_.config.playerSeedFile.empty()) return;
    std::ifstream in(ctx_.config.playerSeedFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    seed_ = eng::Json::parse(text.str(), nullptr, false);
    // A file that does not open or does not hold a JSON object is logged, and the server goes on
    // without seeding.
    if (!in || !seed_.is_object()) {
        eng::Log::Error("===>services: no player seed at " + ctx_.config.playerSeedFile);
        seed_ = nullptr;
    }
}

void PlayerSeed::Welcome(const std::string& openId) {
    if (seed_.is_null() || openId.empty()) return;
    // Most requests come from players seeded long ago: a read settles them.
    if (ctx_.db.Prepare("SELECT 1 FROM seeded_players WHERE openid = ?1").Bind(openId).Step())
        return;
    ctx_.db.Begin();
    // The insert settles the matter if the player was marked after the read above. The early exit
    // still commits, so no transaction is left open.
    ctx_.db.Prepare("INSERT OR IGNORE INTO seeded_players (openid) VALUES (?1)").Bind(openId).Run();
    if (ctx_.db.Changes() == 0) {
        ctx_.db.Commit();
        return;
    }
    auto seed = eng::JsonReader::Of(seed_);
    for (const auto& m : seed.Items("mails")) {
        std::string title, content, expire;
        int ageHours = 0;
        // The empty list is the default for a mail without "rewards", and Add accepts it.
        eng::Json rewards = eng::Json::array();
        m.Req("title", title).Req("content", content).Req("expireTime", expire);
        m.Opt("ageHours", ageHours).Opt("rewards", rewards);
        // An age of 5 hours puts the creation time 18,000,000 ms back. Once the seed has an error
        // no further mail is added.
        if (seed.ok())
            mail_.Add(openId, MailService::kUserMail, title, content, expire, rewards,
                      ctx_.Now() - ageHours * kMsPerHour);
    }
    int friends = 0;
    seed.Opt("invitedFriends", friends);
    // Friends of the stand-in: open ids no real player has.
    for (int i = 1; i <= std::min(friends, kMaxFriends); ++i)
        ctx_.db.Prepare("INSERT OR IGNORE INTO invites (invitee, sharer) VALUES (?1, ?2)")
            .Bind("standin-friend:" + openId + ":" + std::to_string(i), openId)
            .Run();
    ctx_.db.Commit();
    // The commit has already happened, so a seed with an error still leaves the player marked and
    // is not tried again for them.
    if (!seed.ok()) eng::Log::Error("===>services: player seed: " + seed.error());
}

}  // namespace standin
