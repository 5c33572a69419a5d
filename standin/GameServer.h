#pragma once
// The game server's paths under /game/: login and save copies by open id with
// their data versions, level results feeding the weekly (by province) and
// all-time rankings, profiles and invitations. Bodies arrive as JSON text
// percent-encoded by the client; every reply is a JSON object whose "code" is
// 100 on success and 400 for a body that does not read.
#include <string>

#include "standin/ServiceTypes.h"

namespace standin {

class GameServer {
  public:
    static constexpr int kSuccess = 100;
    static constexpr int kBadRequest = 400;
    static constexpr int kUnknownPlayer = 404;
    static constexpr int kStaleVersion = 409;
    static constexpr int kRankRows = 100;
    // The whole-country board's name in a ranking request.
    static constexpr const char* kWholeCountry = "总榜";

    explicit GameServer(ServiceContext context) : ctx_(context) {}

    // `name` is the path after /game/; empty reply body when no such path.
    Reply Handle(const std::string& name, const eng::JsonReader& body);

    static eng::Json Code(int code, const std::string& msg = "");

  private:
    Reply Login(const eng::JsonReader& body);
    Reply Upload(const eng::JsonReader& body);
    Reply Pass(const eng::JsonReader& body);
    Reply Rank(const eng::JsonReader& body, bool lastWeek);
    Reply ThisWeekRank(const eng::JsonReader& body);
    Reply LastWeekRank(const eng::JsonReader& body);
    Reply RankAward(const eng::JsonReader& body);
    Reply User(const eng::JsonReader& body);
    Reply Share(const eng::JsonReader& body);
    Reply ShareFriends(const eng::JsonReader& body);

    bool PlayerExists(const std::string& openId);
    void EnsurePlayer(const std::string& openId);
    void RaiseScore(const std::string& openId, int score);
    int64_t Week() const;
    eng::Json Board(const std::string& openId, const std::string& kind, const std::string& province,
                    int64_t week);

    ServiceContext ctx_;
};

}  // namespace standin
