#pragma once
// The simple door kinds: star door, automatic shutter, iced door, chained door.
#include "game/model/IExitProp.h"

class ExitStar : public ExitPropOf<ExitStar> {
  public:
    LevelExitProp PropType() const override { return LevelExitProp::Star; }
    void Init(BoardExit& exit, int propValue) override;
    int Kind() const override { return 1; }
};

// Opens and shuts on every real departure; the shutter shows the change when
// the next leaving animation ends.
class ExitAutomatic : public ExitPropOf<ExitAutomatic> {
  public:
    explicit ExitAutomatic(bool star = false) : star_(star) {}
    LevelExitProp PropType() const override {
        return star_ ? LevelExitProp::AutomaticStar : LevelExitProp::Automatic;
    }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    void OnOtherBoxExitAnimeEnd(GameColor color, bool isExit) override;
    void OnItem4End(GameColor color) override;
    bool CanExit(BoardBox&) override { return isOpen_; }
    void OnGameRevive(GameFailType type) override;
    int Kind() const override { return star_ ? 8 : 2; }

    bool IsOpen() const { return isOpen_; }
    bool ShowIsOpen() const { return showIsOpen_; }

  private:
    void ShowStep();
    bool star_;
    bool isOpen_ = false;
    bool showIsOpen_ = false;
    int showCount_ = 0;
};

// Iced until a number of real departures; the star variant reports Star.
class ExitFrozen : public ExitPropOf<ExitFrozen> {
  public:
    explicit ExitFrozen(bool star = false) : star_(star) {}
    LevelExitProp PropType() const override {
        return star_ ? LevelExitProp::Star : LevelExitProp::Frozen;
    }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    bool CanExit(BoardBox&) override { return isRemove_; }
    int Kind() const override { return star_ ? 5 : 3; }

    int FrozenCount() const { return frozenCount_; }
    bool IsRemoved() const { return isRemove_; }

  private:
    bool star_;
    int frozenCount_ = 0;
    bool isRemove_ = false;
};

// Chained until enough keys have left the board; once open it counts as plain.
class ExitChain : public ExitPropOf<ExitChain> {
  public:
    LevelExitProp PropType() const override {
        return isRemove_ ? LevelExitProp::Normal : LevelExitProp::Chain;
    }
    void Init(BoardExit& exit, int propValue) override;
    void OnOtherBoxExit(BoardBox& box, bool isRealExit, bool isExit) override;
    bool CanExit(BoardBox&) override { return isRemove_; }
    int Kind() const override { return 7; }

    // The view calls this when a taken key has been shown arriving.
    void KeyShown();
    int ChainCount() const { return chainCount_; }
    int ShowCount() const { return showCount_; }
    bool IsOpen() const { return isRemove_; }

  private:
    int chainCount_ = 0;
    int showCount_ = 0;
    bool isRemove_ = false;
};
