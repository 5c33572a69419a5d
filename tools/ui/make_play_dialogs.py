#!/usr/bin/env python3
"""Writes the layouts of the in-level dialogs (pause, leave, prop purchase,
revive) under content/prefabs/ui. Run from the repository root:
python3 tools/ui/make_play_dialogs.py"""
from layout import (BROWN, RED, at, button, close_button, image, label, node, panel, read, root,
                    setting_row, stretch, text, title, write)


def streak_row(name, y, icon, caption):
    return node(name, at(0, y, 460, 70), [image("sprites/ui/panel_inner", sliced=True)], [
        node("Icon", at(-180, 0, 60, 60), [image(icon)]),
        label("Caption", -20, 0, 220, 60, caption, 30),
        label("Value", 150, 0, 140, 60, "0连胜", 32, RED),
    ])


def slider(name, y):
    return node(name, at(0, y, 420, 40), [image("sprites/ui/progress_bg", sliced=True, raycast=True),
                                          {"type": "Slider", "value": 0,
                                           "fillRect": f"Panel/Debug/{name}/Fill",
                                           "handleRect": f"Panel/Debug/{name}/Handle"}], [
        node("Fill", stretch(), [image("sprites/ui/progress_fill", sliced=True)]),
        node("Handle", at(0, 0, 40, 40), [image("sprites/ui/circle_white")]),
    ])


def pause_dialog():
    debug = node("Debug", at(0, -520, 620, 300), [image("sprites/ui/panel_small", sliced=True)], [
        label("Level", 0, 110, 300, 50, "1", 36),
        slider("Slider1", 50),
        slider("Slider2", -10),
        button("Btn_LastLevel", -200, -90, 170, 70, "sprites/ui/btn_blue", "Btn_LastLevel", "上一关", 30),
        button("Btn_ToLevel", 0, -90, 170, 70, "sprites/ui/btn_green", "Btn_ToLevel", "跳转", 30),
        button("Btn_NextLevel", 200, -90, 170, 70, "sprites/ui/btn_blue", "Btn_NextLevel", "下一关", 30),
    ], active=False)
    p = panel(620, 720, [
        title("暂停", 340),
        setting_row("Music", 190, "音乐"),
        setting_row("Sound", 85, "音效"),
        setting_row("Vibrate", -20, "震动"),
        button("Btn_Replay", 0, -150, 400, 110, "sprites/ui/btn_blue", "Btn_Replay", "重新开始"),
        button("Btn_Home", 0, -275, 400, 110, "sprites/ui/btn_orange", "Btn_Home", "返回主页"),
        close_button(270, 310),
        debug,
    ])
    p["rect"]["pos"] = [0, 130]
    write("UI_PauseDialog", root("UI_PauseDialog", p, {
        "m_Music": "Panel/Music", "m_Sound": "Panel/Sound", "m_Vibrate": "Panel/Vibrate",
        "m_debug": "Panel/Debug", "_sliderLevel1": "Panel/Debug/Slider1",
        "_sliderLevel2": "Panel/Debug/Slider2", "_txtLevel": "Panel/Debug/Level"}))


def exit_dialog():
    p = panel(620, 640, [
        title("重新开始", 300),
        label("Warn", 0, 170, 520, 80, "离开关卡将失去连胜奖励", 32),
        streak_row("PrepareStreak", 70, "sprites/icons/prop_flying_thunder", "闯关连胜"),
        streak_row("RacingStreak", -20, "sprites/icons/racing", "竞速连胜"),
        button("Btn_Execute", 0, -200, 400, 110, "sprites/ui/btn_orange", "Btn_Execute", "重新开始"),
        close_button(270, 270),
    ])
    write("UI_ExitDialog", root("UI_ExitDialog", p, {
        "_lbTitle": "Panel/Title/Text", "_lbBtnText": "Panel/Btn_Execute/Label",
        "_objPrepareWinningStreak": "Panel/PrepareStreak", "_lbPrepare": "Panel/PrepareStreak/Value",
        "_objRacingWinningStreak": "Panel/RacingStreak", "_lbRacing": "Panel/RacingStreak/Value"}))


def prop_dialog():
    p = panel(620, 700, [
        title("", 330),
        node("IconBg", at(0, 140, 220, 220), [image("sprites/ui/panel_inner", sliced=True)],
             [node("Icon", at(0, 0, 170, 170), [image("sprites/icons/prop_bomb")]),
              label("Count", 70, -80, 80, 50, "x3", 36, BROWN)]),
        label("Name", 0, -5, 520, 50, "", 36),
        label("Desc", 0, -70, 540, 70, "", 28),
        button("Btn_Buy", 0, -220, 360, 110, "sprites/ui/btn_green", "Btn_Buy", children=[
            node("Coin", at(-90, 4, 70, 70), [image("sprites/icons/coin")]),
            node("Price", at(30, 4, 200, 80), [text("X0", 40)]),
        ]),
        close_button(270, 300),
    ])
    write("UI_PropDialog", root("UI_PropDialog", p, {
        "_lbTitle": "Panel/Title/Text", "_lbPropName": "Panel/Name", "_lbPropDesc": "Panel/Desc",
        "_lbPropPrice": "Panel/Btn_Buy/Price", "_imgProp": "Panel/IconBg/Icon"}))


def bundle_card(name, x, method, tips):
    return node(name, at(x, -280, 280, 290), [image("sprites/ui/panel_inner", sliced=True)], [
        node("Icon", at(0, 50, 130, 130), [image("sprites/shop/bundle_coin_2")]),
        label("Name", 0, -40, 260, 50, "", 28),
        node("Badge", at(100, 120, 96, 96), [image("sprites/ui/round_white", color=RED)],
             [node("Discount", stretch(), [text("", 26)])]),
        button("Btn_Buy", 0, -105, 220, 80, "sprites/ui/btn_orange", method, children=[
            node("Price", stretch(b=6), [text("", 34)])]),
        node("Tips", at(0, 150, 200, 50), [image("sprites/ui/toast_bg", sliced=True)],
             [node("Text", stretch(), [text(tips, 24)])]),
    ])


def revive_dialog():
    first = node("First", stretch(), children=[
        node("Picture", at(0, 250, 260, 260), [image("sprites/fail/out_of_time")]),
        label("Desc", 0, 90, 540, 60, "", 32),
        button("Btn_Buy", 0, -10, 400, 110, "sprites/ui/btn_green", "Btn_Buy", children=[
            node("Label", at(-60, 4, 160, 80), [text("复活", 40)]),
            node("Coin", at(40, 4, 60, 60), [image("sprites/icons/coin")]),
            node("Price", at(130, 4, 140, 80), [text("X900", 36)]),
        ]),
        bundle_card("Bundle", -150, "Btn_Bundle", "超值复活"),
        bundle_card("SuperBundle", 150, "Btn_SuperBundle", "超级复活"),
    ])
    second = node("Second", stretch(), active=False, children=[
        label("Warn", 0, 170, 540, 80, "放弃复活将失去以下连胜奖励", 32),
        streak_row("PrepareStreak", 60, "sprites/icons/prop_flying_thunder", "闯关连胜"),
        streak_row("RacingStreak", -30, "sprites/icons/racing", "竞速连胜"),
    ])
    p = panel(640, 1080, [
        title("", 520, 44),
        first, second,
        button("Btn_GiveUp", 0, -480, 300, 90, "sprites/ui/btn_grey", "Btn_Close", "放弃", 36),
        close_button(280, 490),
    ])
    sprites = {
        "_spOutOfTime": "out_of_time", "_spBombExploded": "bomb_exploded", "_spGateFail": "gate_fail",
        "_spDoorLockFail": "door_lock_fail", "_spChangeSizeFail": "change_size_fail",
        "_spBombExploded2": "bomb_exploded2", "_spCurtain": "curtain", "_spLoopDoor": "loop_door",
        "_spMoveDoor2Fail": "move_door2_fail", "_spChangeColorSize": "change_color_size"}
    fields = {k: "sprites/fail/" + v for k, v in sprites.items()}
    fields.update({
        "_lbTitle": "Panel/Title/Text", "_lbDesc": "Panel/First/Desc",
        "_lbCoin": "Panel/First/Btn_Buy/Price", "_lbDiscount": "Panel/First/Bundle/Badge/Discount",
        "_lbSuperDiscount": "Panel/First/SuperBundle/Badge/Discount",
        "_rimgIcon": "Panel/First/Picture",
        "_bundleItem": "Panel/First/Bundle", "_superReviveItem": "Panel/First/SuperBundle",
        "_lbBundleName": "Panel/First/Bundle/Name", "_lbBundlePrice": "Panel/First/Bundle/Btn_Buy/Price",
        "_lbSuperName": "Panel/First/SuperBundle/Name",
        "_lbSuperPrice": "Panel/First/SuperBundle/Btn_Buy/Price",
        "_rtTips": "Panel/First/Bundle/Tips", "_rtSuperTips": "Panel/First/SuperBundle/Tips",
        "_objTips": ["Panel/First/Bundle/Tips", "Panel/First/SuperBundle/Tips"],
        "_objFirst": "Panel/First", "_objSecond": "Panel/Second",
        "_objPrepareWinningStreak": "Panel/Second/PrepareStreak",
        "_lbPrepare": "Panel/Second/PrepareStreak/Value",
        "_objRacingWinningStreak": "Panel/Second/RacingStreak",
        "_lbRacing": "Panel/Second/RacingStreak/Value"})
    write("UI_ReviveDialog", root("UI_ReviveDialog", p, fields))


def gm_overlay():
    """Adds the debug overlay (shown to debug ids only) to the playing screen."""
    panel_data = read("UI_GamePanel")

    def gm(name, x, y, w, caption, method):
        return node(name, {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [x, y],
                           "size": [w, 50]},
                    [image("sprites/ui/white", color="#202020C8", raycast=True),
                     {"type": "Button", "onClick": method}],
                    [node("Label", stretch(), [text(caption, 26, bold=False)])])

    row = [("Coin", 150, "+2000 Coin", "Btn_GmCoin"), ("Time", 123, "+1000s", "Btn_GmTime"),
           ("Last", 150, "Last Level", "Btn_GmLastLevel"), ("Next", 150, "Next Level", "Btn_GmNextLevel"),
           ("Level6501", 123, "6501", "Btn_GmLevel6501")]
    kids, x = [], 2
    for name, w, caption, method in row:
        kids.append(gm("Btn_" + name, x, 0, w, caption, method))
        x += w + 2
    kids.append(gm("Btn_SavingPot", 2, -54, 150, "存钱罐+200", "Btn_GmSavingPot"))
    overlay = node("GM", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -236],
                          "size": [0, 110]}, children=kids, active=False)
    panel_data["children"] = [c for c in panel_data["children"] if c["name"] != "GM"] + [overlay]
    panel_data["components"][0]["_gmOverlay"] = "GM"
    write("UI_GamePanel", panel_data)


if __name__ == "__main__":
    gm_overlay()
    pause_dialog()
    exit_dialog()
    prop_dialog()
    revive_dialog()
