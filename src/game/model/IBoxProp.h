#pragma once
// What a box kind adds to a box: every question the board asks a box is
// passed on to its components in order. A component with nothing to say keeps
// the neutral answers below.
#include <memory>
#include <string>
#include <vector>

#include "game/model/BoardTypes.h"

class BoardBox;
class BoardCopy;

// A component that carries something another kind can take when its box
// leaves (keys for chains, scissors for ropes).
class IKeyHolder {
  public:
    virtual ~IKeyHolder() = default;
    virtual bool CanGetKey() const = 0;
    virtual void GiveKey() = 0;                                     // clears CanGetKey
    virtual GameColor KeyColor() const { return GameColor::NONE; }  // scissors' colour
};

class IBoxProp {
  public:
    virtual ~IBoxProp() = default;
    virtual void Init(BoardBox& box, const std::vector<int>& propValue) = 0;
    virtual void OnUnlock() {}
    virtual void OnOtherBoxExit(BoardBox& /*box*/, bool /*realExit*/, bool /*isExit*/) {}
    virtual bool CanItem2Applied() { return true; }
    virtual bool OnItem2Applied() { return true; }
    virtual bool CanItem3Applied() { return true; }
    virtual bool OnItem3Applied() { return true; }
    virtual bool CanItem4Applied() { return true; }
    virtual bool OnItem4Applied() { return true; }
    virtual void OnBoxExit(bool /*isRealExit*/) {}
    virtual bool CanXMove() { return true; }
    virtual bool CanYMove() { return true; }
    virtual bool CanExit() { return true; }
    virtual bool TrySelect() { return true; }
    virtual int PropCount() { return 0; }
    virtual void OnGameRevive(GameFailType /*type*/) {}

    // Runs every frame the level runs, before its countdown (time bombs).
    virtual void OnFrame(float /*dt*/) {}

    // The template number of this component ("BoxProp{n}"), 0 when it has none.
    virtual int Component() const = 0;
    // What the board draws for it: whether its mark is still on the box, and
    // the count on its label ("" for none).
    virtual bool MarkShown() const { return true; }
    virtual std::string Label() const { return ""; }
    virtual IKeyHolder* AsKey() { return nullptr; }
    virtual IKeyHolder* AsScissors() { return nullptr; }

    // A copy for the same box on a copied board (null: this component cannot
    // be copied). The board sets the copy's box; Rebind then turns the other
    // pointers into the old board into the copy's.
    virtual std::unique_ptr<IBoxProp> Clone() const { return nullptr; }
    virtual void Rebind(const BoardCopy& /*copy*/) {}
    void SetBox(BoardBox& box) { box_ = &box; }

  protected:
    BoardBox* box_ = nullptr;  // set by Init
};

// The copy of a component of type T: every kind derives through this.
template <class T, class Base = IBoxProp>
class BoxPropOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<IBoxProp> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};
