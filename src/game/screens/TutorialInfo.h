#pragma once
// The fixed table of tutorials: the four props and the board's elements, each
// with the player level that introduces it, its name and its lines.
#include <string>
#include <vector>

enum class TutorialId : int {
    Prop_FrozenTime = 0,
    Prop_Bomb = 1,
    Prop_Hammer = 2,
    Prop_Vacuum = 3,
    El_Arrow = 4,
    El_DoubleDeck = 5,
    El_Frozen = 6,
    El_Star = 7,
    El_Chain = 8,
    El_Combine = 9,
    El_Gate = 10,
    El_TimeBomb = 11,
    El_Rope = 12,
    El_ColorObstacle = 13,
    El_FrozenDoor = 14,
    El_MoveableDoor = 15,
    EL_Wood = 16,
    EL_Gray = 17,
    EL_Pinned = 18,
    EL_ColorDoor = 19,
    EL_ChainDoor = 20,
    EL_SizeDoor = 21,
    EL_ComboChain = 22,
    EL_Hide = 23,
    EL_Bomb2 = 24,
    EL_Curtain = 25,
    EL_MoveWood = 26,
    EL_LoopDoor = 27,
    EL_AddTime = 28,
    EL_ColorChange = 29,
    EL_MoveDoor2 = 30,
    EL_ColorSizeDoor = 31,
};
constexpr int kTutorialCount = 32;

struct TutorialInfo {
    TutorialInfo() = default;
    TutorialInfo(TutorialId id, int pLevel, std::string pName, std::vector<std::string> descs);

    TutorialId tutorialId = TutorialId::Prop_FrozenTime;
    int level = 0;
    std::string name;
    std::vector<std::string> descList;
    std::string title;    // "解锁道具" for the props, "解锁新玩法" for the elements
    std::string btnText;  // "领取" for the props, "继续" for the elements

    bool IsProp() const { return static_cast<int>(tutorialId) < 4; }
};

// The table in its fixed order (built on first use, kept for the run).
const std::vector<TutorialInfo>& TutorialTable();
