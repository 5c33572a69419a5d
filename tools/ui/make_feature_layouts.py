#!/usr/bin/env python3
"""Writes the layouts of the feature screens under content/prefabs/ui: the
badge pass (the pass panel with its grade cell, the VIP tiers, the purchase
result, the extra-box notice and the help page, and the pass button on the
home page) and the saving pot. Run from the repository root:
python3 tools/ui/make_feature_layouts.py"""
from layout import (BROWN, at, button, close_button, image, label, node, panel, read, root, stretch, text,
                    title, write)

GOLD = "#F6C343"
TOP = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0]}


def filled(sprite):
    return {"type": "Image", "sprite": sprite, "raycastTarget": False, "imageType": "Filled",
            "fillMethod": "Horizontal", "fillAmount": 0}


def top_row(name, height, components=(), children=(), active=True):
    return node(name, dict(TOP, size=[0, height]), components, children, active)


def bar(name, x, y, w, h, fill_sprite="sprites/ui/progress_fill"):
    return node(name, at(x, y, w, h), [image("sprites/ui/progress_bg", sliced=True)], [
        node("Fill", stretch(), [filled(fill_sprite)]),
        node("Text", stretch(), [text("0/0", 26)]),
    ])


def reward_slot(name, x):
    # The preview of a locked box opens above it, towards the middle of the row.
    tip_x = 110 if x < 0 else -110
    return node(name, at(x, 0, 200, 200), [image("sprites/ui/panel_inner", sliced=True),
                                           {"type": "BadgeRewardItem", "_imgIcon": f"{name}/Icon",
                                            "_lbCount": f"{name}/Count", "_objTick": f"{name}/Tick",
                                            "_objClaim": f"{name}/Btn_Claim",
                                            "_objLock": f"{name}/Lock", "_rtTip": f"{name}/Tip"}], [
        node("Icon", at(0, 20, 120, 120), [image("sprites/icons/coin", raycast=True),
                                           {"type": "Button", "onClick": "Btn_Tip"}]),
        node("Tip", at(tip_x, 80, 4, 4)),
        label("Count", 0, -45, 180, 40, "X0", 30),
        node("Tick", at(60, 60, 60, 60), [image("sprites/icons/tick")], active=False),
        node("Lock", at(60, 60, 56, 56), [image("sprites/icons/lock")], active=False),
        button("Btn_Claim", 0, -100, 150, 56, "sprites/ui/btn_green", "Btn_Claim", "领取", 28),
    ])


def badge_cell():
    cell = top_row("UI_BadgeCell", 250, [{
        "type": "UI_BadgeCell", "_lbGrade": "NumBg/Text", "_objHighlight": "Highlight",
        "_objLine": "Line", "_objProgress": "Progress", "_imgNumBg": "NumBg",
        "_spFinished": "sprites/badge/grade_reached", "_spUnFinish": "sprites/badge/grade_unreached",
        "_freeItem": "Free", "_vipItem": "Vip"}], [
        node("Highlight", stretch(10, 8, 10, 8), [image("sprites/ui/item_selected", sliced=True)],
             active=False),
        node("Line", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pos": [0, 1], "size": [-60, 2]},
             [image("sprites/ui/white", color="#FFFFFF60")]),
        node("Progress", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pos": [0, 0], "size": [16, 0]},
             [image("sprites/ui/progress_fill_yellow", sliced=True)]),
        node("NumBg", at(0, 0, 90, 90), [image("sprites/badge/grade_unreached")],
             [node("Text", stretch(), [text("0", 36)])]),
        reward_slot("Free", -190),
        reward_slot("Vip", 190),
    ])
    write("badge/UI_BadgeCell", cell)


def preview(name, slots):
    """A box's contents: a plate with one icon and count per reward, its
    bottom edge at the box's tip anchor."""
    path = f"Panel/Tips/{name}"
    step = 104
    x0 = -step * (slots - 1) / 2
    kids = [node(f"Slot{i}", at(x0 + step * i, 8, 100, 120),
                 [{"type": "SpriteWithText", "_imgIcon": f"{path}/Slot{i}/Icon",
                   "_lbText": f"{path}/Slot{i}/Text"}],
                 [node("Icon", at(0, 16, 76, 76), [image("sprites/icons/coin")]),
                  node("Text", at(0, -40, 110, 36), [text("X1", 26, BROWN)])])
            for i in range(slots)]
    rect = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0], "pos": [0, 0],
            "size": [step * slots + 24, 150]}
    return node(name, rect, [image("sprites/ui/panel_inner", sliced=True),
                             {"type": "BadgePreview", "_slots": [f"{path}/Slot{i}"
                                                                 for i in range(slots)]}],
                kids, active=False)


def tips():
    """The previews over the list; a tap anywhere on it hides them."""
    return node("Tips", stretch(), [image(color="#00000000", raycast=True),
                                    {"type": "Button", "onClick": "Btn_HideTips"}],
                [preview("Preview2", 2), preview("Preview34", 4)], active=False)


def badge_panel():
    header = top_row("Header", 110, [{"type": "UI_BadgeHeaderCell"}], [
        label("Free", -190, 0, 240, 60, "免费奖励", 34, "#FFFFFF"),
        label("Vip", 190, 0, 240, 60, "VIP奖励", 34, GOLD),
    ], active=False)
    foot = "Panel/SV/Content/Footer"
    footer = top_row("Footer", 350, [{
        "type": "UI_BadgeFooterCell", "_imgFill": f"{foot}/Bar/Fill", "_lbProgress": f"{foot}/Bar/Text",
        "_objLock": f"{foot}/Lock", "_objTick": f"{foot}/Tick", "_objGlow": f"{foot}/Glow"}], [
        label("Title", 0, 130, 600, 50, "额外宝箱", 36, GOLD),
        node("Glow", at(0, 30, 220, 220), [image("sprites/ui/glow")], active=False),
        node("Box", at(0, 30, 150, 150), [image("sprites/badge/vip_box_3")]),
        node("Lock", at(70, 80, 60, 60), [image("sprites/icons/lock")], active=False),
        node("Tick", at(70, 80, 60, 60), [image("sprites/icons/tick")], active=False),
        bar("Bar", 0, -80, 460, 44, "sprites/ui/progress_fill_yellow"),
        button("Btn_Claim", 0, -145, 220, 70, "sprites/ui/btn_green", "Btn_Claim", "领取", 32),
    ], active=False)
    content = node("Content", dict(TOP, size=[0, 0]), children=[header, footer])
    sv = node("SV", at(0, -140, 700, 920), [
        image(color="#00000030", raycast=True), {"type": "RectMask"},
        {"type": "UI_BadgeScrollView", "content": "Panel/SV/Content", "horizontal": False,
         "vertical": True},
        {"type": "BadgeSVController", "m_rtContent": "Panel/SV/Content",
         "m_rtItemParent": "Panel/SV/Content", "_pfCell": "prefabs/ui/badge/UI_BadgeCell",
         "_objHeader": "Panel/SV/Content/Header", "_objFooter": "Panel/SV/Content/Footer"}],
        [content])
    top = node("Top", at(0, 420, 700, 180), [image("sprites/ui/panel_inner", sliced=True)], [
        label("RestTime", 0, 60, 600, 40, "", 26, BROWN),
        node("Grade", at(-270, -15, 110, 110), [image("sprites/badge/grade_reached")],
             [node("Text", stretch(), [text("1", 44)])]),
        bar("Bar", -20, -15, 340, 44),
        node("Btn_Active", at(240, -15, 190, 80), [image("sprites/ui/btn_orange", raycast=True),
                                                   {"type": "Button", "onClick": "Btn_Active"}],
             [node("Label", stretch(b=6), [text("激活VIP", 28)])]),
    ])
    p = node("Panel", stretch(), [image("sprites/ui/panel_wide", sliced=True)], [
        title("VIP通行证", 580, 44, h=110),
        button("Btn_Back", -300, 580, 88, 88, "sprites/icons/back", "Btn_Back"),
        button("Btn_Help", 300, 580, 88, 88, "sprites/icons/help", "Btn_Help"),
        top, sv, tips(),
    ])
    write("UI_Badge", root("UI_Badge", p, {
        "_svController": "Panel/SV", "_lbRestTime": "Panel/Top/RestTime",
        "_lbGrade": "Panel/Top/Grade/Text", "_lbProgress": "Panel/Top/Bar/Text",
        "_imgFill": "Panel/Top/Bar/Fill", "_lbActive": "Panel/Top/Btn_Active/Label",
        "_imgActive": "Panel/Top/Btn_Active", "_rtActive": "Panel/Top/Btn_Active",
        "_scrollRect": "Panel/SV", "_objTips": "Panel/Tips", "_preview2": "Panel/Tips/Preview2",
        "_preview34": "Panel/Tips/Preview34"}))


def tier(name, y, caption, desc, price, method):
    return node(name, at(0, y, 540, 150), [image("sprites/ui/panel_inner", sliced=True),
                                           {"type": "UI_StateControl"}], [
        node("NotActive", stretch(), children=[
            label("Name", -110, 30, 300, 50, caption, 34, BROWN, "MiddleLeft"),
            label("Desc", -110, -25, 300, 40, desc, 24, BROWN, "MiddleLeft"),
            button("Btn_Buy", 170, 0, 170, 80, "sprites/ui/btn_green", method, price, 32),
        ]),
        node("Active", stretch(), active=False, children=[
            label("Name", -110, 30, 300, 50, caption, 34, BROWN, "MiddleLeft"),
            label("Desc", -110, -25, 300, 40, desc, 24, BROWN, "MiddleLeft"),
            label("Done", 170, 0, 170, 80, "已激活", 32, "#3A9A3A"),
        ]),
    ])


def vip_dialog():
    p = panel(620, 820, [
        title("激活VIP", 380),
        label("RestTime", 0, 270, 540, 40, "", 26),
        tier("GJ", 150, "高级VIP", "领取全部VIP奖励", "30元", "Btn_Buy4001"),
        tier("CJ", -20, "超级VIP", "直升25级", "68元", "Btn_Buy4003"),
        tier("ZZ", -190, "至尊VIP", "直接满级并装满额外宝箱", "128元", "Btn_Buy4004"),
        close_button(270, 350),
    ])
    write("UI_VipDialog", root("UI_VipDialog", p, {
        "_lbRestTime": "Panel/RestTime", "_gjStateCtrl": "Panel/GJ", "_cjStateCtrl": "Panel/CJ",
        "_zzStateCtrl": "Panel/ZZ"}))


def vip_result_dialog():
    faces = [node(f"Tier{t}", at(0, 60, 200, 200), [image(s)])
             for t, s in ((1, "sprites/badge/vip_box_1"), (2, "sprites/badge/vip_box_2"),
                          (3, "sprites/badge/vip_box_3"))]
    p = panel(620, 600, [
        title("", 270, 40, w=540),
        node("Faces", at(0, 0, 600, 300), [{"type": "UI_StateControl"}], faces),
        button("Btn_Go", 0, -200, 360, 100, "sprites/ui/btn_green", "Btn_Go", "前往领取", 40),
    ])
    write("UI_VipResultDialog", root("UI_VipResultDialog", p, {
        "_lbTitle": "Panel/Title/Text", "_stateCtrl": "Panel/Faces"}))


def extra_dialog():
    p = panel(620, 600, [
        title("额外宝箱", 270),
        label("Desc", 0, 150, 540, 50, "上月额外宝箱奖励已发放", 30),
        node("Coin", at(0, 20, 150, 150), [image("sprites/icons/coin")]),
        label("Count", 0, -90, 400, 60, "X0", 44),
        button("Btn_OK", 0, -200, 320, 100, "sprites/ui/btn_green", "Btn_OK", "确定", 40),
    ])
    write("UI_BadgeExtraDialog", root("UI_BadgeExtraDialog", p, {"_lbCount": "Panel/Count"}))


def badge_help():
    lines = ["通关35关后开启VIP通行证", "每通过一关获得徽章，徽章越多等级越高",
             "每个等级可领取免费奖励", "激活VIP后还可领取VIP奖励", "满级后的徽章会装进额外宝箱",
             "通行证每月重置"]
    kids = [label(f"Line{i}", 0, 200 - i * 70, 540, 60, t, 28) for i, t in enumerate(lines)]
    p = panel(620, 760, [
        title("玩法说明", 350),
        *kids, close_button(270, 320)])
    write("UI_BadgeHelp", root("UI_BadgeHelp", p, {}))


def home_badge_pack():
    """Puts the pass button on the home page under the right-hand column."""
    page = read("home/HomePage")
    pack = node("BadgePack", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pos": [-78, -932],
                              "size": [136, 136]},
                [image(color="#00000000", raycast=True), {"type": "Button", "onClick": "Btn_Click"},
                 {"type": "BadgePack", "_lbText": "BadgePack/Caption/Text", "_imgFill": "BadgePack/Bar/Fill",
                  "_objRedPoint": "BadgePack/RedPoint", "_lbRedPoint": "BadgePack/RedPoint/Text"}], [
        node("Icon", at(0, 20, 92, 92), [image("sprites/icons/badge")]),
        node("Bar", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pos": [0, 44], "size": [110, 14]},
             [image("sprites/ui/progress_bg", sliced=True)],
             [node("Fill", stretch(), [filled("sprites/ui/progress_fill_yellow")])]),
        node("Caption", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pos": [0, 6], "size": [136, 36]},
             [image("sprites/ui/round_white", color="#1F4F8FC0", sliced=True)],
             [node("Text", stretch(), [text("VIP通行证", 22)])]),
        node("RedPoint", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pos": [-16, -14], "size": [34, 34]},
             [image("sprites/icons/red_point")], [node("Text", stretch(), [text("0", 20)])],
             active=False),
    ])
    page["children"] = [c for c in page["children"] if c["name"] != "BadgePack"] + [pack]
    write("home/HomePage", page)


def stage(i, x):
    n = f"Stage{i + 1}"
    return node(n, at(x, 0, 130, 150), children=[
        node("Effect", at(0, 20, 150, 150), [image("sprites/ui/glow")], active=False),
        node("Coin", at(0, 20, 80, 80), [image("sprites/icons/coin")]),
        node("Tick", at(40, 50, 50, 50), [image("sprites/icons/tick")], active=False),
        label("Text", 0, -50, 130, 40, "0", 28),
    ])


def saving_pot():
    xs = [-225, -75, 75, 225]
    faces = [
        button("Goto", 0, 0, 360, 110, "sprites/ui/btn_blue", "Btn_Goto", "去收集", 40),
        *[button(f"Buy{n}", 0, 0, 360, 110, "sprites/ui/btn_green", f"Btn_Buy{n}",
                 ["6元打开", "12元打开", "18元打开", "30元打开"][n - 1], 40) for n in range(1, 5)],
        button("Done", 0, 0, 360, 110, "sprites/ui/btn_grey", None, "已完成", 40),
    ]
    faces = [dict(f, active=False) if i else f for i, f in enumerate(faces)]
    p = panel(660, 900, [
        title("存钱罐", 420),
        label("Time", 0, 320, 560, 40, "", 26),
        node("Pot", at(0, 190, 200, 200), [image("sprites/icons/saving_pot")]),
        label("Coin", 0, 60, 400, 60, "0", 48, "#E07B00"),
        node("Bar", at(0, -120, 560, 30), [image("sprites/ui/progress_bg", sliced=True)], [
            node("Fill", stretch(), [filled("sprites/ui/progress_fill_yellow")]),
            node("Begin", at(-280, 0, 4, 30)), node("End", at(280, 0, 4, 30)),
            node("Indicator", at(-280, 30, 40, 40), [image("sprites/icons/coin")]),
        ]),
        node("Stages", at(0, -10, 600, 160), children=[stage(i, x) for i, x in enumerate(xs)]),
        node("Desc", at(0, -210, 580, 60), [dict(text("", 28, BROWN), richText=True)]),
        node("Buttons", at(0, -330, 360, 110), [{"type": "UI_StateControl"}], faces),
        close_button(290, 390),
    ])
    write("UI_SavingPot", root("UI_SavingPot", p, {
        "_lbCoin": "Panel/Coin", "_lbDesc": "Panel/Desc", "_lbTime": "Panel/Time",
        "_lbStages": [f"Panel/Stages/Stage{i}/Text" for i in range(1, 5)],
        "_imgFill": "Panel/Bar/Fill", "_stateCtrl": "Panel/Buttons",
        "_rtBegin": "Panel/Bar/Begin", "_rtEnd": "Panel/Bar/End", "_rtIndicator": "Panel/Bar/Indicator",
        "_objTicks": [f"Panel/Stages/Stage{i}/Tick" for i in range(1, 5)],
        "_objEffects": [f"Panel/Stages/Stage{i}/Effect" for i in range(1, 5)]}))


if __name__ == "__main__":
    badge_cell()
    badge_panel()
    vip_dialog()
    vip_result_dialog()
    extra_dialog()
    badge_help()
    home_badge_pack()
    saving_pot()
