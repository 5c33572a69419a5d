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
    ColorSizeDoor,
    // Kinds that join two elements: no tutorial of their own, they come once
    // both parts have been taught.
    FrozenStarDoor,
    AutomaticStarDoor,
    DoubleFrozen,
    ArrowFrozen,
    ArrowStar,
    DoubleChain,
    ArrowKey,
    ArrowBomb,
    ArrowScissors,
    DoubleRope,
    ArrowGray,
    RopeGray,
    ChainGray,
    ArrowHide,
    ArrowCountingBomb,
    AddTimeRope,
    AddTimeChain,
};

struct ElementInfo {
    Element element;
    // The player level whose tutorial introduces it; for a joined kind, the
    // first level after both parts were taught.
    int firstLevel;
    const char* name;
    std::vector<LevelBoxProp> boxKinds;  // every kind it needs built
    std::vector<LevelExitProp> doorKinds;
    std::vector<Element> parts;  // the taught elements a joined kind is made of
    // The stored level file the tutorial level plays: the level itself up to
    // the last stored level, the mapped file above it (1311 plays lv_320).
    int boardLevel = 0;

    bool Taught() const { return parts.empty(); }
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
    // Elements a stored level may use: introduced at or before it and supported.
    std::vector<Element> Available(int level) const;
    // The element whose tutorial plays this stored level, when it is supported.
    const ElementInfo* IntroducedAt(int level) const;

  private:
    ElementSchedule();
    std::vector<bool> supported_;
};
