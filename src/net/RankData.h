#pragma once
// Records the game server's ranking and rank-award replies are read into.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/BaseSVData.h"

// The avatar and frame of a ranking row. Travels as JSON text inside the
// string member "addData".
struct AddData {
    int headIconId = 1;
    int headBorderId = 1;
};

// One row of a board; every row of a ranking list is 120 high.
struct RankItemData : BaseSVData {
    std::string avatarUrl;
    std::string name;
    int rank = 0;  // 1-based place
    int score = 0;
    int headIconId = 1;
    int headBorderId = 1;

    RankItemData() = default;
    RankItemData(std::string avatarUrl_, std::string name_, int rank_, int score_, int headIconId_,
                 int headBorderId_)
        : avatarUrl(std::move(avatarUrl_)),
          name(std::move(name_)),
          rank(rank_),
          score(score_),
          headIconId(headIconId_),
          headBorderId(headBorderId_) {}

    static constexpr float kRowHeight = 120;
    float height() const override { return kRowHeight; }
};

struct RankData {
    RankItemData myRankItemData;
    std::vector<RankItemData> rankList;
};

// Last week's award: value 1 means one is waiting.
struct RankAwardVO {
    int64_t timeMs = 0;
    int value = 0;
    int rank = 0;
};

// A message for a platform's friend-ranking view; nothing sends one here.
struct MyOpenDataMsg {
    std::string type;
    std::string openId;
};

using RankDataPtr = std::shared_ptr<RankData>;
using RankAwardPtr = std::shared_ptr<RankAwardVO>;
