#pragma once
// Believable boards for the stand-in game server: ranked players in every
// province, each with a name, an avatar and a frame from the game's
// collection, a level reached and passes in this week and the last. The
// players are made once; every start gives them passes for the current and
// the previous week (derived from their open id and the week, so a restart
// changes nothing). They never sign in, and a real player's requests never
// touch them.
#include <cstdint>
#include <string>

namespace standin {

class ServicesDb;

class RankSeed {
  public:
    static constexpr const char* kOpenIdPrefix = "seed_rank_";
    static constexpr int kMinPerProvince = 30;
    static constexpr int kMaxPerProvince = 120;

    // Makes the players when missing and their passes of `week` and the week before.
    static void Ensure(ServicesDb& db, int64_t week, int64_t weekStartMs);
    // A seeded player's name (stable for its number).
    static std::string NickName(uint64_t n);
};

}  // namespace standin
