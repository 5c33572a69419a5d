#!/usr/bin/env python3
"""Writes the layouts of the booster screens (the prepare dialog, its card,
tutorial and help, the booster animation panel, the tutorial dialog and the
first-level guide) under content/prefabs/ui. Run from the repository root:
python3 tools/ui/make_booster_layouts.py"""
from layout import BROWN, DIM, at, node, stretch, write

# Images and texts as these layouts were first written (an image's fields in another order,
# "bold" only where a text is bold), so that they stay apart from layout's.


def image(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c["raycastTarget"] = raycast
    c.update(extra)
    return c


def text(t, size=32, color="#FFFFFF", align="MiddleCenter", bold=False, rich=False):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["bold"] = True
    if rich:
        c["richText"] = True
    return c


def button(name, rect, sprite, method, label=None, label_size=44, children=()):
    kids = list(children)
    if label is not None:
        kids.append(node("Label", stretch(b=8), [text(label, label_size, bold=True)]))
    return node(name, rect, [image(sprite, raycast=True), {"type": "Button", "onClick": method}], kids)


def title(t, y):
    return node("Title", at(0, y, 520, 120), [image("sprites/ui/title_ribbon")],
                [node("Text", stretch(b=14), [text(t, 50, bold=True)])])


def panel_root(name, component, children, group=True):
    comps = ([{"type": "CanvasGroup"}] if group else []) + [component]
    return node(name, stretch(), comps, children)


# ---------------------------------------------------------------- prepare ----

def prepare_item():
    """The booster card shared by the prepare dialog and the fail screen."""
    return node("PrepareItem", at(0, 0, 180, 180), [
        image("sprites/ui/item_unselected", raycast=True),
        {"type": "Button", "onClick": "Btn_Click"},
        {"type": "UI_PrepareItem", "_imgSelf": "", "_spUnSelect": "sprites/ui/item_unselected",
         "_spSelected": "sprites/ui/item_selected", "_lbCount": "Finity/NumInfo/Count",
         "_lbRestTime": "Infinite/RestTime", "_objInfinite": "Infinite", "_objFinity": "Finity",
         "_objGou": "Gou", "_objNumInfo": "Finity/NumInfo", "_imgIcon": "Icon"},
    ], [
        node("Icon", at(0, 6, 124, 124), [image("sprites/icons/prop_sandglass")]),
        node("Finity", stretch(), children=[
            node("NumInfo", at(64, -62, 64, 64), [image("sprites/ui/circle_white", color="#FF5A5F")],
                 [node("Count", stretch(), [text("0", 34, bold=True)])]),
        ]),
        node("Gou", at(64, -62, 64, 64), [image("sprites/icons/check")], active=False),
        node("Infinite", at(0, -70, 170, 48), [image("sprites/ui/toast_bg")], [
            node("Infinity", at(-56, 0, 44, 44), [image("sprites/icons/timer")]),
            node("RestTime", at(20, 0, 110, 44), [text("15:00", 28, bold=True)]),
        ], active=False),
    ])


def prepare_dialog():
    streak = [f"sprites/prepare/win_streak_{n}" for n in range(6)]
    comp = {"type": "UI_PrepareDialog", "_spWinStreakArray": streak,
            "_imgWinStreak": "Panel/WinStreak/Picture", "_imgProgress": "Panel/WinStreak/Bar/Fill",
            "_rtContainer": "Panel/Container", "_pfItem": "prefabs/ui/prepare/PrepareItem",
            "_itemSpacing": 220, "_lbTitle": "Panel/Title/Text", "_rtBtnPlay": "Panel/Btn_Play",
            "_objLockedState": "Panel/WinStreak/Locked",
            "_lbWinStreakOpenText": "Panel/WinStreak/Locked/Text"}
    steps = [node(f"Step{k}", at(-136 + k * 68, 0, 8, 40), [image("sprites/ui/white", color="#FFFFFF99")])
             for k in range(1, 5)]
    win_streak = node("WinStreak", at(0, 170, 580, 250), [image("sprites/ui/panel_inner", imageType="Sliced")], [
        node("Caption", at(70, 80, 380, 50), [text("连胜奖励", 34, "#8A4B12", bold=True)]),
        node("Picture", at(-196, 0, 160, 160), [image(streak[0])]),
        node("Bar", at(70, 0, 340, 40), [image("sprites/ui/progress_bg")], [
            node("Fill", stretch(), [image("sprites/ui/progress_fill_yellow", imageType="Filled",
                                           fillMethod="Horizontal", fillAmount=0)]),
            *steps,
        ]),
        node("Hint", at(70, -70, 380, 44), [text("连胜越多，开局奖励越多", 26, BROWN)]),
        node("Locked", stretch(), [image("sprites/ui/round_white", color="#F7EEDFF7", imageType="Sliced")], [
            node("Lock", at(-60, 10, 80, 80), [image("sprites/icons/lock")]),
            node("Caption", at(60, 30, 240, 50), [text("连胜奖励", 32, "#8A4B12", bold=True)]),
            node("Text", at(60, -20, 240, 44), [text("(66关解锁)", 28, BROWN)]),
        ], active=False),
    ])
    panel = node("Panel", at(0, 10, 640, 860), [image("sprites/ui/panel", imageType="Sliced")], [
        title("关卡 1", 410),
        win_streak,
        node("Choose", at(0, 10, 560, 50), [text("选择开局道具", 32, BROWN, bold=True)]),
        node("Container", at(0, -120, 460, 180)),
        button("Btn_Play", at(0, -320, 360, 120), "sprites/ui/btn_green", "Btn_Play", "开始游戏"),
        button("Btn_Help", at(-270, 400, 80, 80), "sprites/icons/help", "Btn_Help"),
        button("Btn_Close", at(276, 400, 88, 88), "sprites/icons/close", "Btn_Close"),
    ])
    return panel_root("UI_PrepareDialog", comp, [node("Dim", stretch(), [image(color=DIM, raycast=True)]), panel])


def prepare_tutorial():
    comp = {"type": "UI_PrepareTutorial", "_rtHand": "Hand", "_rtTextInfo": "TextInfo",
            "_lbText": "TextInfo/Text", "_rtUnMask": "UnMask", "_rtBtnUnMask": "Btn_UnMask"}
    return panel_root("UI_PrepareTutorial", comp, [
        node("UnMask", at(0, 0, 200, 200)),
        node("Mask", stretch(), [{"type": "CutoutMask", "color": "#000000A6", "target": "UnMask",
                                  "raycastTarget": True}]),
        node("Btn_UnMask", at(0, 0, 200, 200), [image(color="#FFFFFF00", raycast=True),
                                                 {"type": "Button", "onClick": "Btn_Click"}]),
        node("TextInfo", at(0, -200, 600, 120), [image("sprites/ui/panel_inner", imageType="Sliced")], [
            node("Text", stretch(24, 10, 24, 10), [text("", 32, BROWN, "MiddleLeft", rich=True)]),
        ]),
        node("Hand", at(100, -70, 120, 120), [image("sprites/icons/hand")]),
    ], group=False)


def help_row(y, icon, name, desc):
    return node(name, at(0, y, 560, 150), [image("sprites/ui/panel_inner", imageType="Sliced")], [
        node("Icon", at(-200, 0, 120, 120), [image(icon)]),
        node("Text", at(70, 0, 380, 130), [text(desc, 28, BROWN, "MiddleLeft")]),
    ])


def prepare_help():
    panel = node("Panel", at(0, 0, 640, 800), [image("sprites/ui/panel", imageType="Sliced")], [
        title("道具说明", 380),
        help_row(200, "sprites/icons/prop_sandglass", "Sandglass", "沙漏：开局增加10秒游戏时间"),
        help_row(30, "sprites/icons/prop_flying_thunder", "FlyingThunder", "飞雷：开局飞向棋盘，炸掉单个方块"),
        help_row(-140, "sprites/prepare/win_streak_5", "WinStreak", "连胜：连续通关，开局额外获得沙漏和飞雷，失败后连胜清零"),
        button("Btn_Ok", at(0, -310, 300, 110), "sprites/ui/btn_green", "Btn_Close", "知道了"),
        button("Btn_Close", at(276, 370, 88, 88), "sprites/icons/close", "Btn_Close"),
    ])
    return panel_root("UI_PrepareHelp", {"type": "UI_PrepareHelp"},
                      [node("Dim", stretch(), [image(color=DIM, raycast=True)]), panel])


# ------------------------------------------------------------- in a level ----

def puff():
    return node("Puff", at(0, 0, 220, 220), [image("sprites/ui/glow", color="#FFFFFFFF")])


POINTS = {"ParachutePoint": (0, 230), "MidPoint": (0, -40), "MidStartPoint": (0, -760),
          "LeftPoint": (-150, -40), "LeftStartPoint": (-420, -760), "LeftCenterPoint": (-330, -380),
          "RightPoint": (150, -40), "RightStartPoint": (420, -760), "RightCenterPoint": (330, -380)}


def game_prepare_anim():
    comp = {"type": "UI_GamePrepareAnim", "m_Parachute": "Parachute", "m_Hourglass": "Hourglass",
            "m_FlyingThunder": "FlyingThunder", "m_ParachutePoint": "Points/ParachutePoint",
            "m_MidMpoint": "Points/MidPoint", "m_MindStartPoint": "Points/MidStartPoint",
            "m_LeftPoint": "Points/LeftPoint", "m_LeftStartPoint": "Points/LeftStartPoint",
            "m_LeftCenterPoint": "Points/LeftCenterPoint", "m_RightPoint": "Points/RightPoint",
            "m_RightStartPoint": "Points/RightStartPoint", "m_RightCenterPoint": "Points/RightCenterPoint",
            "m_SmokeObj": "prefabs/ui/game/Puff", "m_LS": [f"Parachute/Streak/LS{n}" for n in range(1, 6)]}
    labels = [node(f"LS{n}", stretch(), [text(f"{n}连胜", 34, bold=True)], active=False) for n in range(1, 6)]
    return panel_root("UI_GamePrepareAnim", comp, [
        node("Points", stretch(), children=[node(k, at(x, y, 10, 10)) for k, (x, y) in POINTS.items()]),
        node("Parachute", at(0, 800, 256, 280), [image("sprites/prepare/parachute")], [
            node("Streak", at(0, -150, 180, 56), [image("sprites/ui/toast_bg")], labels),
        ], active=False),
        node("Hourglass", at(0, -760, 160, 160), [image("sprites/icons/prop_sandglass")], active=False),
        node("FlyingThunder", at(0, -760, 160, 160), [image("sprites/icons/prop_flying_thunder")], active=False),
    ], group=False)


TUTORIAL_PICTURES = [
    ("_arFrozenTime", "frozen_time"), ("_arBomb", "bomb"), ("_arHammer", "hammer"), ("_arVacuum", "vacuum"),
    ("_arArrow", "arrow"), ("_arDoubleDeck", "double_deck"), ("_arFrozen", "frozen"), ("_arStar", "star"),
    ("_arChain", "chain"), ("_arCombine", "combine"), ("_arGate", "gate"), ("_arTimeBomb", "time_bomb"),
    ("_arRope", "rope"), ("_arColorObstacle", "color_obstacle"), ("_arFrozenDoor", "frozen_door"),
    ("_arMoveableDoor", "moveable_door"), ("_arWood", "wood"), ("_arGray", "gray"), ("_arPinned", "pinned"),
    ("_arColorDoor", "color_door"), ("_arChainDoor", "chain_door"), ("_arSizeDoor", "size_door"),
    ("_arComboChain", "combo_chain"), ("_arHide", "hide"), ("_arBomb2", "bomb2"), ("_arCurtain", "curtain"),
    ("_arMoveWood", "move_wood"), ("_arLoopDoor", "loop_door"), ("_arAddTime", "add_time"),
    ("_arColorChange", "color_change"), ("_arMoveDoor2", "move_door2"), ("_arColorSizeDoor", "color_size_door"),
]
PROP_ICONS = ["prop_frozen_time", "prop_bomb", "prop_hammer", "prop_vacuum"]
PROP_X = [-252, -84, 84, 252]  # the playing screen's prop buttons


def tutorial_dialog():
    comp = {"type": "UI_TutorialDialog", "_lbTitle": "Panel/Title/Text", "_rimgIcon": "Panel/Picture/Image",
            "_lbName": "Panel/Name", "_lbDescArray": ["Panel/Desc0", "Panel/Desc1"],
            "_lbBtnText": "Panel/Btn_Click/Label", "_panel": "Panel", "_bg": "Bg", "_itemRoot": "ItemRoot",
            "_itemObjs": [f"ItemRoot/Item{k + 1}" for k in range(4)], "_hand": "Hand"}
    comp.update({field: f"sprites/tutorial/{name}" for field, name in TUTORIAL_PICTURES})
    panel = node("Panel", at(0, 20, 640, 900), [image("sprites/ui/panel", imageType="Sliced")], [
        title("解锁新玩法", 420),
        node("Picture", at(0, 150, 480, 370), [image("sprites/ui/panel_inner", imageType="Sliced")], [
            node("Image", at(0, 0, 440, 330), [image()]),
        ]),
        node("Name", at(0, -80, 560, 60), [text("您已解锁", 40, BROWN, bold=True, rich=True)]),
        node("Desc0", at(0, -150, 580, 50), [text("", 30, "#8A4B12")]),
        node("Desc1", at(0, -200, 580, 50), [text("", 30, "#8A4B12")]),
        button("Btn_Click", at(0, -330, 340, 120), "sprites/ui/btn_green", "Btn_Click", "继续"),
    ])
    items = [node(f"Item{k + 1}", at(PROP_X[k], 110, 140, 140, (0.5, 0)),
                  [image("sprites/play/prop_slot_normal", raycast=True), {"type": "Button", "onClick": "Btn_Hand"}],
                  [node("Icon", at(0, 4, 104, 104), [image(f"sprites/icons/{PROP_ICONS[k]}")])], active=False)
             for k in range(4)]
    hand = node("Hand", at(0, 0, 10, 10), [], [
        node("Image", at(40, -34, 120, 120), [image("sprites/icons/hand", raycast=True),
                                              {"type": "Button", "onClick": "Btn_Hand"}]),
    ], active=False)
    return panel_root("UI_TutorialDialog", comp, [
        node("Bg", stretch(), [image("sprites/ui/white", color=DIM, raycast=True)]),
        panel,
        node("ItemRoot", stretch(), children=items, active=False),
        hand,
    ])


def guide_dialog():
    # Nothing here takes a touch: the drag it shows must reach the board.
    return panel_root("UI_GuideDialog", {"type": "UI_GuideDialog", "_hand": "Hand"}, [
        node("Panel", stretch(), children=[
            node("Hint", at(0, 380, 600, 100), [image("sprites/ui/toast_bg")], [
                node("Text", stretch(20, 0, 20, 0), [text("拖动方块，让它从同色的门离开", 32, bold=True)]),
            ]),
        ]),
        node("Hand", at(0, 0, 10, 10), children=[node("Image", at(44, -56, 120, 120), [image("sprites/icons/hand")])]),
    ])


PARTS = {
    "UI_PrepareDialog": prepare_dialog,
    "prepare/PrepareItem": prepare_item,
    "UI_PrepareTutorial": prepare_tutorial,
    "UI_PrepareHelp": prepare_help,
    "UI_GamePrepareAnim": game_prepare_anim,
    "game/Puff": puff,
    "UI_TutorialDialog": tutorial_dialog,
    "UI_GuideDialog": guide_dialog,
}

if __name__ == "__main__":
    for rel, make in PARTS.items():
        write(rel, make())
