#pragma once
// Answers that belong to the app shell and the remote config, reached by the
// services below them. The shell and the remote config install them at boot;
// until then the features read as closed and the lists as empty.
#include <functional>
#include <vector>

class AppGates {
  public:
    static inline std::function<bool()> sIsWinStreakOpen;
    static inline std::function<std::vector<int>()> sNXCoinsReward;

    static bool IsWinStreakOpen() { return sIsWinStreakOpen && sIsWinStreakOpen(); }
    static std::vector<int> NXCoinsReward() {
        return sNXCoinsReward ? sNXCoinsReward() : std::vector<int>{};
    }
    static void Reset() {
        sIsWinStreakOpen = nullptr;
        sNXCoinsReward = nullptr;
    }
};
