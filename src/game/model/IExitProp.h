#pragma once
// What a door kind adds to a door. The door asks its main kind and every
// one-cell barrier before it lets a box out and passes every board event on.
#include <memory>

#include "game/model/BoardTypes.h"

class BoardBox;
class BoardExit;

class IExitProp {
  public:
    virtual ~IExitProp() = default;
    virtual LevelExitProp PropType() const = 0;
    virtual void Init(BoardExit& exit, int propValue) = 0;
    virtual void OnOtherBoxExit(BoardBox& /*box*/, bool /*isRealExit*/, bool /*isExit*/) {}
    virtual void OnOtherBoxExitAnimeEnd(GameColor /*color*/, bool /*isExit*/) {}
    virtual void OnBoxExitAnimeEnd() {}
    virtual void OnItem4End(GameColor /*color*/) {}
    virtual bool CanExit(BoardBox& /*box*/) { return true; }
    virtual void OnGameRevive(GameFailType /*type*/) {}

    // Answers only some kinds give.
    virtual int GetObsIndex() const { return -1; }                        // one-cell barriers
    virtual bool CheckColor(GameColor /*color*/) const { return false; }  // two-colour doors
    virtual int Width() const { return 0; }                               // size-changing doors

    // The template number ("ExitProp{n}").
    virtual int Kind() const = 0;

    // A copy for a copied board (null: this kind cannot be copied); the
    // board gives it its door.
    virtual std::unique_ptr<IExitProp> Clone() const { return nullptr; }
    void SetExit(BoardExit& exit) { exit_ = &exit; }

  protected:
    BoardExit* exit_ = nullptr;  // the door it stands on, set by Init
};

template <class T, class Base = IExitProp>
class ExitPropOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<IExitProp> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};
