#pragma once
// A guard against double taps: each dialog that needs one keeps its own.
// Counts game time, so a closed dialog's guard still runs out on time.
class PQDC {
  public:
    static PQDC Default() { return PQDC(); }
    // true: ignore this tap (another one came within `time` seconds of game time).
    bool PreventQuickTwiceClick(float time);

  private:
    bool _loading = false;
    double _until = 0;
};
