#pragma once
// Energy of the save (`GameData.powerInfo`).
#include <cstdint>

struct PowerInfo {
    int power = 5;  // may exceed the cap through rewards
    bool isInfinite = false;
    int64_t infiniteEndTimeMs = 0;
    int64_t autoRecoveryBeginTimeMs = 0;  // start of the recovery interval now running

    template <class V>
    void Fields(V& v) {
        v("power", power);
        v("isInfinite", isInfinite);
        v("infiniteEndTimeMs", infiniteEndTimeMs);
        v("autoRecoveryBeginTimeMs", autoRecoveryBeginTimeMs);
    }
};
