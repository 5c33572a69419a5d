#pragma once
// The state of one claimable reward (a grade's slot, a chain step, a card):
// most screens show one face per state.
enum class RewardState : int {
    UnFinish = 0,         // locked
    FinishUnClaimed = 1,  // claimable
    Claimed = 2,
};

inline const char* RewardStateName(RewardState s) {
    switch (s) {
        case RewardState::UnFinish:
            return "UnFinish";
        case RewardState::FinishUnClaimed:
            return "FinishUnClaimed";
        case RewardState::Claimed:
            return "Claimed";
    }
    return "?";
}
