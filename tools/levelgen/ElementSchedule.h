#pragma once
// The board elements in the order the tutorials introduce them, and which of
// them this build of the board model can play.
#include <string>
#include <vector>

#include "game/model/BoardTypes.h"

enum class Element {
    Arrow,
    Double,
    Frozen,
    Star,
    Chain,
    Link,
    AutomaticDoor,
    TimeBomb,
    Rope,
    Gate,
    FrozenDoor,
    MoveDoor,
    Wood,
    Gray,
    Pinned,
    ColorDoor,
    ChainDoor,
    SizeDoor,
    CountedLink,
    Hide,
    CountingBomb,
    Curtain,
    MoveWood,
    LoopDoor,
    AddTime,
    ColorChange,
    MoveBarrier,
};

struct ElementInfo {
    Element element;
    int firstLevel;  // the level whose tutorial introduces it
    const char* name;
    std::vector<LevelBoxProp> boxKinds;  // every kind it needs built
    std::vector<LevelExitProp> doorKinds;
};

class ElementSchedule {
  public:
    // The schedule of the board model this program is linked with.
    static const ElementSchedule& Current();
    // A schedule that offers only the given elements (tests).
    explicit ElementSchedule(std::vector<Element> supported);

    const std::vector<ElementInfo>& All() const;
    const ElementInfo& Info(Element e) const;
    bool Supported(Element e) const;
    // Elements a level may use: introduced at or before it and supported.
    std::vector<Element> Available(int level) const;
    // The element whose tutorial is this level, when it is supported.
    const ElementInfo* IntroducedAt(int level) const;

  private:
    ElementSchedule();
    std::vector<bool> supported_;
};
