#!/usr/bin/env python3
"""Writes the layouts of the ranking screens under content/prefabs/ui: the
ranking dialog with its weekly and all-time pages, the two row templates,
the reward tip, and the reward help with its item template. Run from the
repository root: python3 tools/ui/make_rank_layouts.py"""
from layout import (BROWN, at, button, close_button, image, label, node, panel, root, stretch, text, title,
                    write)

GOLD = "#F6C343"
TOP = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0]}
ROW_W = 640
BUCKETS = ["第1名", "第2名", "第3名", "第4-10名", "第11-30名", "第31-50名", "第51-70名", "第71名起"]


def head(name, x, y, size):
    """An avatar with its frame drawn over it."""
    return node(name, at(x, y, size + 16, size + 16), children=[
        node("Head", at(0, 0, size, size), [image("Assets/Res/textures_remote/headIcon/tx1.png")]),
        node("Border", stretch(), [image("Assets/Res/textures_remote/headBorder/txk_1.png")]),
    ])


def row(kind):
    """The row template of a board; the weekly one has its reward box."""
    weekly = kind == "Week"
    fields = {"type": f"UI_RankItem{kind}", "_imgBg": "Bg", "_imgFlag": "Flag",
              "_spFlags": [f"sprites/rank/rank_top_{i}" for i in (1, 2, 3)],
              "_objMarker": "Marker", "_lbName": "Name", "_lbScore": "Score",
              "_lbRank": "Marker/Text", "_imgHead": "Avatar/Head", "_imgBorder": "Avatar/Border"}
    kids = [
        node("Bg", stretch(10, 6, 10, 6), [image("sprites/ui/round_white", sliced=True)]),
        node("Flag", at(-262, 0, 76, 84), [image("sprites/rank/rank_top_1")], active=False),
        node("Marker", at(-262, 0, 64, 64), [image("sprites/ui/circle_white", color="#E9DCC8")],
             [node("Text", stretch(), [text("4", 28, BROWN)])]),
        head("Avatar", -172, 0, 80),
    ]
    if weekly:
        fields.update({"_imgBox": "Btn_RewardBox",
                       "_spBoxArray": [f"sprites/rank/rank_box_{i}" for i in range(1, 9)]})
        kids += [
            label("Name", -10, 0, 190, 50, "", 28, BROWN, "MiddleLeft"),
            label("Score", 145, 0, 110, 50, "0关", 28, "#D2691E"),
            button("Btn_RewardBox", 255, 0, 84, 72, "sprites/rank/rank_box_1", "Btn_RewardBox"),
        ]
    else:
        kids += [
            label("Name", 10, 0, 270, 50, "", 28, BROWN, "MiddleLeft"),
            label("Score", 230, 0, 140, 50, "0关", 28, "#D2691E"),
        ]
    cell = node(f"UI_RankItem{kind}", dict(TOP, size=[0, 120]), [fields], kids)
    write(f"rank/UI_RankItem{kind}", cell)


def me_row(path):
    return node("Me", at(0, -355, ROW_W + 10, 130), [image("sprites/ui/panel_inner", sliced=True)], [
        label("Place", -215, 0, 210, 50, "未上榜", 26, "#D2691E"),
        head("Avatar", -60, 0, 84),
        label("Name", 100, 0, 180, 50, "", 28, BROWN, "MiddleLeft"),
        label("Score", 260, 0, 110, 50, "0关", 28, "#D2691E"),
    ], active=False)


def faces(path):
    return [
        label("Loading", 0, 40, 400, 60, "加载中...", 32, BROWN),
        node("Failed", at(0, 40, 400, 220), children=[
            label("Text", 0, 50, 400, 60, "加载失败,请重试", 32, BROWN),
            button("Btn_Retry", 0, -50, 220, 80, "sprites/ui/btn_green", "Btn_Retry", "重试", 34),
        ], active=False),
    ]


def board(kind, path):
    """The list, its faces and the own row; the page component sits on the page node."""
    sv = node("SV", at(0, 40, ROW_W + 20, 620), [
        image(color="#00000018", raycast=True), {"type": "RectMask"},
        {"type": "ScrollRect", "content": f"{path}/Success/SV/Content", "horizontal": False,
         "vertical": True},
        {"type": f"{kind}SVController", "m_rtContent": f"{path}/Success/SV/Content",
         "m_rtItemParent": f"{path}/Success/SV/Content", "_pfCell": f"prefabs/ui/rank/UI_RankItem{kind}"}],
        [node("Content", dict(TOP, size=[0, 0]))])
    success = node("Success", stretch(), children=[
        sv, label("NoData", 0, 40, 400, 60, "暂无数据", 32, BROWN, active=False)], active=False)
    fields = {"type": f"{kind}Rank", "_objLoading": f"{path}/Loading",
              "_objSuccess": f"{path}/Success", "_objFailed": f"{path}/Failed",
              "_objNoData": f"{path}/Success/NoData", "m_ObjMe": f"{path}/Me",
              "_lbProvince": f"{path}/Btn_Province/Label", "_lbMeRank": f"{path}/Me/Place",
              "_lbMeName": f"{path}/Me/Name", "_lbMeScore": f"{path}/Me/Score",
              "_imgMeHead": f"{path}/Me/Avatar/Head", "_imgMeBorder": f"{path}/Me/Avatar/Border",
              "_svController": f"{path}/Success/SV"}
    return fields, [success, *faces(path), me_row(path)]


def province_button(x, w, caption):
    return button("Btn_Province", x, 405, w, 70, "sprites/ui/btn_blue", "Btn_Province", caption, 30)


def week_page(path):
    fields, kids = board("Week", path)
    fields.update({"_lbToggle": f"{path}/Btn_ToggleRank/Label", "_lbRestTime": f"{path}/RestTime"})
    kids = [
        province_button(-220, 200, "北京"),
        label("RestCaption", 5, 425, 200, 30, "本周剩余", 22, BROWN),
        label("RestTime", 5, 390, 220, 40, "", 28, "#D2691E"),
        button("Btn_ToggleRank", 220, 405, 200, 70, "sprites/ui/btn_orange", "Btn_ToggleRank",
               "查看上周排行", 26),
        *kids,
    ]
    return node("Week", at(0, -40, 680, 900), [fields], kids, active=False)


def world_page(path):
    fields, kids = board("World", path)
    fields["_objLocked"] = f"{path}/Locked"
    kids = [
        province_button(-220, 200, "总榜"),
        label("Caption", 110, 405, 400, 50, "全国及各省历史最高关卡", 24, BROWN),
        *kids,
        node("Locked", stretch(), [image(color="#00000000", raycast=True)], [
            node("Lock", at(0, 120, 140, 140), [image("sprites/icons/lock")]),
            label("Text", 0, -10, 560, 60, "通过第50关后开启总排行", 34, BROWN),
        ], active=False),
    ]
    return node("World", at(0, -40, 680, 900), [fields], kids, active=False)


def tab(name, x, caption, method):
    return node(name, at(x, 0, 270, 80), [image("sprites/ui/btn_grey", raycast=True),
                                          {"type": "Button", "onClick": method}], [
        node("On", stretch(), [image("sprites/ui/btn_blue")], active=False),
        node("Label", stretch(b=8), [text(caption, 34)]),
    ])


def tips():
    """The bubble over a reward box: four slots in the first row, three in the second."""
    def slot(path, name, x):
        return node(name, at(x, 0, 80, 90), [{"type": "SpriteWithText",
                                              "_imgIcon": f"{path}/{name}/Icon",
                                              "_lbText": f"{path}/{name}/Text"}], [
            node("Icon", at(0, 10, 60, 60), [image("sprites/icons/coin")]),
            node("Text", at(0, -32, 90, 28), [text("X1", 20)]),
        ])
    base = "Panel/Tips"
    row0 = [slot(f"{base}/Row0", f"S{i}", x) for i, x in enumerate((-126, -42, 42, 126))]
    row1 = [slot(f"{base}/Row1", f"S{i + 4}", x) for i, x in enumerate((-84, 0, 84))]
    slots = [f"{base}/Row0/S{i}" for i in range(4)] + [f"{base}/Row1/S{i}" for i in range(4, 7)]
    rect = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.88, -0.2],
            "pos": [0, 0], "size": [370, 210]}
    return node("Tips", rect, [image("sprites/ui/round_white", color="#3B2A1CE8", sliced=True),
                             {"type": "RankRewardTips", "_stArray": slots,
                              "_objRow0": f"{base}/Row0", "_objRow1": f"{base}/Row1"}], [
        node("Row0", at(0, 50, 350, 95), children=row0),
        node("Row1", at(0, -50, 350, 95), children=row1),
    ], active=False)


def rank_dialog():
    left = node("LeftBtns", stretch(), children=[
        button("Btn_Help", -300, 580, 80, 80, "sprites/icons/help", "Btn_Help")])
    right = node("RightBtns", stretch(), children=[
        button("Btn_Help", 215, 580, 76, 76, "sprites/icons/help", "Btn_Help")], active=False)
    p = node("Panel", at(0, 0, 700, 1180), [image("sprites/ui/panel_wide", sliced=True)], [
        title("排行榜", 580, 44, w=360, h=110),
        left, right,
        close_button(300, 580),
        node("Tabs", at(0, 470, 560, 80), children=[
            tab("Tab0", -140, "周排行", "Btn_TabWeek"),
            tab("Tab1", 140, "总排行", "Btn_TabWorld"),
        ]),
        week_page("Panel/Week"),
        world_page("Panel/World"),
        node("FakeBtn", at(0, -395, 660, 130)),
        button("Btn_ShowOff", 0, -530, 300, 84, "sprites/ui/btn_green", "Btn_ShowOff", "炫耀一下", 36),
        tips(),
    ])
    write("UI_RankDialog", root("UI_RankDialog", p, {
        "_objContents": ["Panel/Week", "Panel/World"],
        "_objTabOn": ["Panel/Tabs/Tab0/On", "Panel/Tabs/Tab1/On"],
        "_objLeftBtn": "Panel/LeftBtns", "_objRightBtn": "Panel/RightBtns",
        "_objFakeBtn": "Panel/FakeBtn", "_rewardTips": "Panel/Tips"}))


def help_item():
    item = node("RankRewardItem", at(0, 0, 72, 96), [
        {"type": "SpriteWithText", "_imgIcon": "Icon", "_lbText": "Text"}], [
        node("Icon", at(0, 12, 62, 62), [image("sprites/icons/coin")]),
        node("Text", at(0, -32, 90, 28), [text("X1", 20, BROWN)]),
    ])
    write("rank/RankRewardItem", item)


def rank_help():
    rows = []
    for i, caption in enumerate(BUCKETS):
        y = 380 - i * 118
        rows.append(node(f"Row{i}", at(0, y, 640, 108), [image("sprites/ui/panel_inner", sliced=True)], [
            node("Box", at(-265, 12, 64, 56), [image(f"sprites/rank/rank_box_{i + 1}")]),
            label("Caption", -265, -32, 120, 30, caption, 20, BROWN),
            node("Items", at(45, 0, 510, 100)),
        ]))
    p = panel(680, 1140, [
        title("排行奖励", 550, 44, w=420, h=110),
        label("Desc", 0, 462, 600, 40, "每周一结算上周省内排名,按名次发放奖励", 24, BROWN),
        *rows,
        close_button(300, 530),
    ])
    write("UI_RankHelp", root("UI_RankHelp", p, {
        "_tRowArray": [f"Panel/Row{i}/Items" for i in range(len(BUCKETS))],
        "_pfItem": "prefabs/ui/rank/RankRewardItem"}))


if __name__ == "__main__":
    row("Week")
    row("World")
    rank_dialog()
    help_item()
    rank_help()
