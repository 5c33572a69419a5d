/*
 * Holds the fixed list of tutorials, each row giving an id, the level it belongs to, a name and
 * its description lines. The constructor adds the title and button text from the id, so the rows
 * don't carry them.
 */
#include "game/screens/TutorialInfo.h"

TutorialInfo::TutorialInfo(TutorialId id, int pLevel, std::string pName,
                           std::vector<std::string> descs)
    : tutorialId(id), level(pLevel), name(std::move(pName)), descList(std::move(descs)) {
    // The enumerator's numeric value picks the wording: below 4 gives the prop title and button, 4
    // and up the pair for new gameplay. Renumbering TutorialId can therefore change the texts
    // without touching the table.
    const bool prop = static_cast<int>(id) < 4;
    title = prop ? "解锁道具" : "解锁新玩法";
    btnText = prop ? "领取" : "继续";
}

const std::vector<TutorialInfo>& TutorialTable() {
    using T = TutorialId;
    // Built on the first call and kept until the program ends, so references to rows stay valid.
    // Rows are not in level order: the props at 6, 8, 12 and 16 come before the arrow box at 7, so
    // a search by level must not stop at the first higher one.
    static const std::vector<TutorialInfo> table = {
        {T::Prop_FrozenTime, 6, "冻结器", {"冻结时间10秒"}},
        {T::Prop_Bomb, 8, "飞弹", {"炸掉选中的单个方块"}},
        {T::Prop_Hammer, 12, "锤子", {"清除1个方块或者移除1层障碍物"}},
        {T::Prop_Vacuum, 16, "吸尘器", {"清除所有指定颜色的方块"}},
        {T::El_Arrow, 7, "箭头方块", {"只能朝箭头指定方向移动!"}},
        {T::El_DoubleDeck, 15, "双层方块", {"需要优先消除下面一层哦!"}},
        {T::El_Frozen, 25, "冰方块", {"移除方块以打破冰方块!"}},
        {T::El_Star, 35, "星星方块", {"星星方块只能从星门通过!", "提示:普通方块也能从星门通过!"}},
        {T::El_Chain, 44, "锁链方块", {"通过取出钥匙解锁锁链!!"}},
        {T::El_Combine, 52, "组合方块", {"移出其中1个即可分开它们!"}},
        {T::El_Gate, 61, "门", {"每移除1个方块后打开或关闭门!"}},
        {T::El_TimeBomb, 70, "定时炸弹", {"在倒计时结束前将其移除!"}},
        {T::El_Rope, 85, "绳索块", {"通过移出相同颜色的剪刀来剪断绳子!"}},
        {T::El_ColorObstacle, 120, "多彩之路", {"只有相同颜色的方块才能通关!"}},
        {T::El_FrozenDoor, 170, "冰之门", {"通过移除方块来打破冰之门!"}},
        {T::El_MoveableDoor, 220, "移动门", {"门会沿着箭头方向跳跃!"}},
        {T::EL_Wood, 270, "木盒块", {"移除木盒即可显示隐藏的方块!"}},
        {T::EL_Gray, 272, "障碍块", {"这些方块可以移动但是不能被移除!"}},
        {T::EL_Pinned, 323, "固定障碍块", {"这些块不可移动!"}},
        {T::EL_ColorDoor, 403, "变色门", {"每移除1个方块出口将改变颜色!"}},
        {T::EL_ChainDoor, 482, "锁链门", {"通过取出钥匙解锁锁链!"}},
        {T::EL_SizeDoor, 580, "可变尺寸门", {"每次消除都将改变出口的尺寸!"}},
        {T::EL_ComboChain, 641, "组合锁", {"消除对应数量方块即可分开它们!"}},
        {T::EL_Hide, 701, "隐藏方块", {"消除对应数量方块即可显示真正方块!"}},
        {T::EL_Bomb2, 752, "炸药方块", {"按照数字顺序移除它,否则它会爆炸!"}},
        {T::EL_Curtain, 812, "窗帘方块", {"可以移动,只有打开状态时才能消除它们!"}},
        {T::EL_MoveWood, 874, "移动木盒块", {"可以移动,移除木盒即可显示隐藏内容!"}},
        {T::EL_LoopDoor, 1008, "循环门", {"每次移除方块后,门将切换颜色!"}},
        {T::EL_AddTime, 1132, "加时方块", {"移除方块后增加额外游戏时间!"}},
        {T::EL_ColorChange, 1184, "变色方块", {"每次消除都将改变方块颜色!"}},
        {T::EL_MoveDoor2, 1244, "单格移动门", {"门会沿着箭头方向跳跃一格!"}},
        {T::EL_ColorSizeDoor, 1311, "变色变形门", {"每次消除都将改变出口的尺寸和颜色!"}},
    };
    return table;
}
