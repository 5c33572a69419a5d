#pragma once
// One dialog's share of the running level's pause count. A dialog shown
// again while it is open holds the level once, and gives it back once.
class DravelinGame;

class LevelPauseHold {
  public:
    // Pauses the running level unless this dialog holds it already.
    void Hold();
    // Resumes the level this dialog paused (nothing when it holds none, or
    // when that level is gone).
    void Release();
    bool Held() const { return game_ != nullptr; }

  private:
    DravelinGame* game_ = nullptr;
};
