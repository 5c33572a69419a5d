#!/usr/bin/env python3
"""Writes the layouts of the daily reward, the endless treasure (the panel,
its card and the rising reward icon) and the two entry-reward pages under
content/prefabs/ui. Run from the repository root:
python3 tools/ui/make_reward_layouts.py

Fields written "./x" name a node below the component's own node (see
make_shop_layouts.resolve)."""
from make_shop_layouts import (BROWN, GREEN, WHITE, button, close_button, dialog, img, label, node,
                               slot, stretch, title, txt, write)

GOLD = "#F6C343"


def icon_text(name, pos, size, icon=96, font=30, color=BROWN, active=True):
    """A reward icon with its count below it (SpriteWithText), no plate."""
    w, h = size
    return node(name, pos, size, [{"type": "SpriteWithText", "_imgIcon": "./Icon",
                                   "_lbText": "./Text"}], [
        node("Icon", (0, h / 2 - icon / 2 - 4), (icon, icon), [img("sprites/icons/coin")]),
        node("Text", (0, -h / 2 + 20), (w + 20, 40), [txt("X1", font, color)]),
    ], active=active)


def icon_beside(name, pos):
    """A small reward icon with its count to its right, for the two-row cards."""
    return node(name, pos, (140, 64), [{"type": "SpriteWithText", "_imgIcon": "./Icon",
                                        "_lbText": "./Text"}], [
        node("Icon", (-42, 0), (56, 56), [img("sprites/icons/coin")]),
        node("Text", (28, 0), (84, 44), [txt("X1", 24, BROWN, "MiddleLeft")]),
    ])


# ---- Daily reward --------------------------------------------------------------

def daily_reward_item():
    return icon_text("DailyRewardItem", (0, 0), (120, 130), 84, 28)


def daily_cell(i, pos):
    p = "./State"
    faces = [
        # UnFinish: tapping says to claim the step before.
        node("Locked", (0, 0), (170, 64), children=[
            button("Btn_CannotClaim", (0, 0), (170, 64), "未解锁", "Btn_CannotClaim",
                   "sprites/ui/btn_grey", 28,
                   children=[node("Lock", (-66, 26), (36, 36), [img("sprites/icons/lock")])])]),
        node("Claimable", (0, 0), (170, 64), active=False, children=[
            button("Btn_FreeClaim", (0, 0), (170, 64), "免费领取", "Btn_FreeClaim",
                   "sprites/ui/btn_green", 28),
            button("Btn_Video", (0, 0), (170, 64), "看视频领取", "Btn_Video",
                   "sprites/ui/btn_orange", 26),
        ]),
        node("Claimed", (0, 0), (170, 64), [img("sprites/ui/round_white", "#FFFFFFC0", sliced=True)],
             active=False, children=[
            node("Tick", (-50, 0), (50, 50), [img("sprites/icons/tick")]),
            node("Text", (20, 0), (110, 50), [txt("已领取", 28, GREEN)]),
        ]),
    ]
    return node(f"Cell{i}", pos, (190, 250),
                [img("sprites/ui/daily_cell_default", ray=False),
                 {"type": "UI_DailyRewardCell", "_imgBg": f"Panel/Cells/Cell{i}", "_stateCtrl": p,
                  "_objFreeBtn": p + "/Claimable/Btn_FreeClaim",
                  "_objVideoBtn": p + "/Claimable/Btn_Video", "_rtRewardParent": "./Rewards",
                  "_spCur": "sprites/ui/daily_cell_cur",
                  "_spDefault": "sprites/ui/daily_cell_default"}], [
        node("Step", (0, 96), (170, 44), [txt(f"第{i + 1}档", 30, WHITE)]),
        node("Rewards", (0, 8), (120, 130)),
        node("State", (0, -86), (170, 64), [{"type": "UI_StateControl"}], faces),
    ])


def daily_reward():
    spots = [(-200, 120), (0, 120), (200, 120), (-100, -150), (100, -150)]
    cells = [daily_cell(i, pos) for i, pos in enumerate(spots)]
    comp = {"type": "UI_DailyReward", "pfRewardItem": "prefabs/ui/daily/DailyRewardItem",
            "_uiCellArray": [f"Panel/Cells/Cell{i}" for i in range(5)]}
    return dialog("UI_DailyReward", comp, (660, 900), [
        title("每日奖励", 390),
        label("Desc", "每天5档奖励依次领取,次日重置", (0, 300), (600, 50), 30),
        node("Cells", (0, 0), (640, 560), children=cells),
        label("Hint", "第2档起观看视频或使用免广告卡领取", (0, -360), (600, 44), 26),
        close_button((296, 390)),
    ])


# ---- Endless treasure ------------------------------------------------------------

CARD_W, CARD_H, SLOT_STEP = 640, 158, 168


def endless_item():
    xs = (-140, 0, 140)
    layout1 = node("Layout1", (-90, 0), (440, 150),
                   children=[icon_text(f"Slot{i}", (x, 0), (120, 140), 84, 26)
                             for i, x in enumerate(xs)])
    layout2 = node("Layout2", (-90, 0), (440, 150), active=False, children=[
        node("row_1", (0, 36), (440, 70), children=[icon_beside(f"Slot{i}", (x, 0))
                                                     for i, x in enumerate(xs)]),
        node("row_2", (0, -36), (440, 70), children=[icon_beside(f"Slot{i}", (x, 0))
                                                      for i, x in enumerate(xs)]),
    ])
    return node("UI_EndlessItem", (0, 0), (CARD_W, CARD_H),
                [img("sprites/ui/panel_inner", sliced=True),
                 {"type": "UI_EndlessItem", "_lbBtn": "Btn/Label", "_objLayout1": "Layout1",
                  "_objLayout2": "Layout2", "_rtBtn": "Btn", "_rtTick": "Tick", "_rtFx": "Fx",
                  "_rtFlash": "Flash"}], [
        node("Flash", (215, 0), (170, 170), [img("sprites/ui/flash", "#FFFFFF90")]),
        node("Divider", (120, 0), (4, 130), [img("sprites/ui/white", "#C9B48F")]),
        layout1, layout2,
        node("Fx", (215, 0), (220, 220), [img("sprites/ui/glow")], active=False),
        button("Btn", (215, 0), (170, 80), "免费领取", "Btn_Click", "sprites/ui/btn_green", 30),
        node("Tick", (215, 0), (80, 80), [img("sprites/icons/tick")], active=False),
    ])


def endless_reward_icon():
    return icon_text("RewardIcon", (0, 0), (110, 120), 84, 28)


def endless_treasure():
    ys = [370 - SLOT_STEP * k for k in range(6)]
    tags = [node(f"Tag{k}", (0, y), (CARD_W, CARD_H)) for k, y in enumerate(ys)]
    born = node("TagBorn", (0, ys[-1] - 90), (CARD_W, CARD_H))
    comp = {"type": "UI_EndlessTreasure", "_pfItem": "prefabs/ui/endless/UI_EndlessItem",
            "_pfRewardIcon": "prefabs/ui/endless/RewardIcon", "_rtItemParent": "Panel/Items",
            "_tagList": [f"Panel/Items/Tag{k}" for k in range(6)],
            "_rtTagBorn": "Panel/Items/TagBorn", "_lbRestTime": "Panel/RestTime/Text"}
    return dialog("UI_EndlessTreasure", comp, (700, 1240), [
        title("无尽宝藏", 560),
        node("RestTime", (0, 485), (420, 46), [img("sprites/ui/round_white", "#00000030",
                                                   sliced=True)],
             [node("Icon", (-180, 0), (40, 40), [img("sprites/icons/timer")]),
              node("Text", (20, 0), (340, 46), [txt("", 28, BROWN)])]),
        node("Items", (0, 0), (CARD_W, 1240), children=tags + [born]),
        close_button((316, 560)),
    ], panel_sprite="sprites/ui/panel_wide")


# ---- Entry rewards -------------------------------------------------------------

def entry_page(name, heading, steps):
    slots = [slot(f"Slot{i}", (-150 + 150 * i, 0), extra=True) for i in range(3)]
    lines = [label(f"Step{i}", t, (0, 78 - 52 * i), (540, 48), 28, BROWN, "MiddleLeft")
             for i, t in enumerate(steps)]
    comp = {"type": name, "_stateCtrl": "Panel/State",
            "_stArray": [f"Panel/Rewards/Slot{i}" for i in range(3)]}
    return dialog(name, comp, (640, 820), [
        title(heading, 370, 560),
        node("Guide", (0, 160), (600, 240), [img("sprites/ui/panel_inner", sliced=True)], lines),
        label("RewardTitle", "奖励", (0, -10), (300, 50), 32),
        node("Rewards", (0, -120), (600, 160), children=slots),
        node("State", (0, -300), (320, 110), [{"type": "UI_StateControl"}], [
            button("Btn_OK", (0, 0), (320, 110), "我知道了", "Btn_OK", "sprites/ui/btn_blue"),
            button("Btn_Claim", (0, 0), (320, 110), "领取", "Btn_Claim", "sprites/ui/btn_yellow"),
            node("Claimed", (0, 0), (320, 110), [txt("已领取", 38, GREEN)]),
        ]),
        close_button((286, 370)),
    ])


def entry_pages():
    write("UI_AddToDesktop", entry_page("UI_AddToDesktop", "添加到桌面", [
        "1. 点击右上角「···」按钮", "2. 选择「添加到桌面」",
        "3. 从桌面图标进入游戏", "4. 回到这里领取奖励"]))
    write("UI_AddToMyApp", entry_page("UI_AddToMyApp", "添加到我的小程序", [
        "1. 点击右上角「···」按钮", "2. 选择「添加到我的小程序」",
        "3. 从「我的小程序」进入游戏", "4. 回到这里领取奖励"]))


def main():
    write("daily/DailyRewardItem", daily_reward_item())
    write("UI_DailyReward", daily_reward())
    write("endless/UI_EndlessItem", endless_item())
    write("endless/RewardIcon", endless_reward_icon())
    write("UI_EndlessTreasure", endless_treasure())
    entry_pages()


if __name__ == "__main__":
    main()
