#!/usr/bin/env python3
"""Writes the layouts of the race screens under content/prefabs/ui: the
invitation, the matching screen, the race board with its eleven steps, the
prize, the cool-down, the finished notice and the help page, and the racer's
head and the splash templates under prefabs/ui/race. Run from the
repository root: python3 tools/ui/make_race_layouts.py"""
from layout import (BROWN, RED, at, button, close_button, image, label, node, panel, root, stretch, text,
                    title, write)

GOLD = "#F6C343"
WATER_INK = "#0E4F86"
# The steps from the start (0) to the finish (10) in the board's water, as a
# winding lane up the screen, and where a racer that drops out lands.
STEPS = [(0, -335), (-190, -268), (0, -201), (190, -134), (0, -67), (-190, 0), (0, 67),
         (190, 134), (0, 201), (-190, 268), (0, 335)]
FALLS = [(-100, -46), (0, -62), (100, -46)]
# Heads around the start pad: two rows, the player in front.
OPPONENTS = [(-66, 44), (-22, 48), (22, 48), (66, 44), (-48, 12), (48, 12)]
PLAYER = (0, 10)


def head(name, x, y, size, base, active=True):
    """A racer: the avatar inside its frame. `base` is the node's path from the template root."""
    p = f"{base}/{name}" if base else ""
    pre = f"{p}/" if p else ""
    return node(name, at(x, y, size, size),
                [{"type": "RaceHead", "_imgHead": f"{pre}Avatar", "_imgBorder": f"{pre}Border"}], [
        node("Avatar", at(0, 0, size * 0.8, size * 0.8), [image(color="#FFFFFF00")]),
        node("Border", stretch(), [image("sprites/race/race_border_1")]),
    ], active)


def opening_clip(method):
    """The panel's own opening: Panel grows with an overshoot, then `method` is called."""
    return [{"type": "Animation", "clips": [{"name": "open", "tracks": [
        {"path": "Panel", "scale": [[0, [0.5, 0.5, 1]], [0.25, [1.06, 1.06, 1]], [0.4, [1, 1, 1]]]}]}]},
        {"type": "ClipEndCall", "method": method}]


def tap_anywhere(method):
    return node("Btn_Tap", stretch(), [image(color="#00000000", raycast=True),
                                       {"type": "Button", "onClick": method}])


def with_components(tree, extra):
    tree["components"] = tree["components"] + extra
    return tree


def race_head_template():
    write("race/RaceHead", head("RaceHead", 0, 0, 92, ""))


def dismiss_template():
    frames = [f"sprites/race/splash_{i}" for i in range(1, 5)]
    write("race/RaceDismiss", node("RaceDismiss", at(0, 0, 128, 128), [
        image(frames[0]), {"type": "UIFrameAnim", "_spArray": frames, "_img": "", "_duration": 0.06}]))


def racing_reset():
    rules = ["连续通过10关即可完成竞速", "完成的玩家一起瓜分10000金币", "中途失败需等待30分钟再参加"]
    p = panel(620, 780, [
        title("竞速赛", 350),
        node("Icon", at(0, 170, 180, 180), [image("sprites/icons/racing")]),
        *[label(f"Rule{i}", 0, 20 - i * 60, 540, 50, t, 30) for i, t in enumerate(rules)],
        button("Btn_Join", 0, -270, 360, 110, "sprites/ui/btn_green", "Btn_Join", "立即参加", 40),
        close_button(270, 320),
    ])
    write("UI_RacingReset", root("UI_RacingReset", p, {}))


def race_match():
    base = "Panel/Opponents"
    heads = [head(f"Head{r * 5 + c + 1}", (c - 2) * 112, (1.5 - r) * 112, 96, base, active=False)
             for r in range(4) for c in range(5)]
    p = panel(660, 1000, [
        title("匹配对手", 440),
        label("Count", 0, 330, 400, 70, "0/100", 56),
        head("Player", 0, 190, 130, "Panel", active=False),
        node("Opponents", at(0, -110, 600, 460), children=heads),
        label("Continue", 0, -420, 540, 60, "点击屏幕继续", 36, RED, active=False),
    ])
    tree = root("UI_RaceMatch", p, {
        "_lbCount": "Panel/Count", "_playerHead": "Panel/Player",
        "_rtOpponentParent": "Panel/Opponents", "_objContinue": "Panel/Continue"},
        [tap_anywhere("Btn_Continue")])
    write("UI_RaceMatch", with_components(tree, opening_clip("OnAnimEnd")))


def step_pad(k, x, y):
    kids = [node(f"fall_{i}", at(fx, fy, 10, 10)) for i, (fx, fy) in enumerate(FALLS)]
    face = "sprites/race/pad_finish" if k == 10 else "sprites/race/pad"
    caption = "起点" if k == 0 else ("终点" if k == 10 else str(k))
    kids.insert(0, node("Num", at(0, -30, 80, 30), [text(caption, 22, WATER_INK)]))
    if k == 10:
        kids.insert(0, node("Flag", at(56, 40, 70, 70), [image("sprites/race/flag")]))
    return node(f"Step{k}", at(x, y, 150, 64), [image(face)], kids)


def racing_under_way():
    lane = node("Track", at(0, -100, 680, 840), [image("sprites/race/water")],
                [step_pad(k, x, y) for k, (x, y) in enumerate(STEPS)])
    sx, sy = STEPS[0]
    heads = node("Heads", at(0, -100, 680, 840), children=[
        node("Opponents", stretch(), children=[
            head(f"Head{i + 1}", sx + x, sy + y, 60, "Panel/Heads/Opponents")
            for i, (x, y) in enumerate(OPPONENTS)]),
        head("Player", sx + PLAYER[0], sy + PLAYER[1], 68, "Panel/Heads"),
    ])
    normal = node("NormalTop", at(0, 470, 660, 90), [image("sprites/ui/panel_inner", sliced=True)], [
        label("Caption", -90, 0, 300, 60, "今日剩余时间", 30, BROWN),
        label("Time", 130, 0, 220, 60, "", 32, RED),
    ])
    fail = node("FailTop", at(0, 470, 660, 90), [image("sprites/ui/panel_inner", sliced=True)], [
        label("Caption", 0, 0, 600, 60, "挑战失败,本次竞速结束", 32, RED),
    ], active=False)
    stats = node("Stats", at(0, 370, 660, 80), children=[
        node("Steps", at(-165, 0, 310, 70), [image("sprites/ui/panel_inner", sliced=True)], [
            label("Caption", -60, 0, 150, 60, "进度", 28, BROWN),
            label("Value", 60, 0, 140, 60, "0/10", 32, "#1F4F8F"),
        ]),
        node("Racers", at(165, 0, 310, 70), [image("sprites/ui/panel_inner", sliced=True)], [
            label("Caption", -60, 0, 150, 60, "剩余玩家", 28, BROWN),
            label("Value", 70, 0, 140, 60, "100/100", 32, "#1F4F8F"),
        ]),
    ])
    p = node("Panel", stretch(), [image("sprites/ui/panel_wide", sliced=True)], [
        title("竞速赛", 580, 44, h=110),
        button("Btn_Help", -300, 580, 88, 88, "sprites/icons/help", "Btn_Help"),
        close_button(300, 580),
        normal, fail, stats, lane, heads,
    ])
    begin = button("Btn_Begin", 0, -583, 360, 100, "sprites/ui/btn_green", "Btn_Begin", "开始挑战", 40)
    begin["active"] = False
    tree = root("UI_RacingUnderWay", p, {
        "_pfDismiss": "prefabs/ui/race/RaceDismiss",
        "_rtLevelArray": [f"Panel/Track/Step{k}" for k in range(len(STEPS))],
        "_rtOpponentParent": "Panel/Heads/Opponents", "_playerHead": "Panel/Heads/Player",
        "_rtBegin": "Btn_Begin", "_objNormalTop": "Panel/NormalTop", "_objFailTop": "Panel/FailTop",
        "_lbSteps": "Panel/Stats/Steps/Value", "_lbRacers": "Panel/Stats/Racers/Value",
        "_lbTime": "Panel/NormalTop/Time"}, [begin])
    write("UI_RacingUnderWay", tree)


def racing_win():
    p = panel(660, 980, [
        title("恭喜完成竞速", 450),
        node("Coin", at(-70, 320, 100, 100), [image("sprites/icons/coin")]),
        label("CoinCount", 80, 320, 200, 80, "0", 56, "#E07B00", "MiddleLeft"),
        label("Desc", 0, 230, 580, 50, "", 30),
        node("Heads", at(0, -40, 560, 440), children=[head("Player", 0, 0, 92, "Panel/Heads")]),
        button("Btn_OK", 0, -380, 320, 100, "sprites/ui/btn_green", "Btn_Close", "确定", 40),
        close_button(290, 420),
    ])
    write("UI_RacingWin", root("UI_RacingWin", p, {
        "_pfHead": "prefabs/ui/race/RaceHead", "_rtHeadParent": "Panel/Heads",
        "_lbCoin": "Panel/CoinCount", "_lbDesc": "Panel/Desc", "_playerHead": "Panel/Heads/Player"}))


def racing_cd():
    p = panel(620, 620, [
        title("竞速赛", 280),
        node("Icon", at(0, 130, 120, 120), [image("sprites/icons/timer")]),
        label("Caption", 0, 20, 540, 50, "挑战失败,稍后可再次参加", 30),
        label("Time", 0, -50, 400, 70, "", 48, RED),
        button("Btn_OK", 0, -190, 320, 100, "sprites/ui/btn_green", "Btn_Close", "知道了", 40),
        close_button(270, 250),
    ])
    write("UI_RacingCD", root("UI_RacingCD", p, {"_lbTime": "Panel/Time"}))


def racing_finish():
    p = panel(620, 620, [
        title("竞速赛", 280),
        node("Icon", at(0, 110, 140, 140), [image("sprites/race/flag")]),
        label("Desc", 0, -30, 560, 60, "", 30),
        button("Btn_OK", 0, -190, 320, 100, "sprites/ui/btn_green", "Btn_Close", "确定", 40),
        close_button(270, 250),
    ])
    write("UI_RacingFinish", root("UI_RacingFinish", p, {"_lbDesc": "Panel/Desc"}))


def race_help():
    lines = ["每天可参加竞速赛,100名玩家同场竞技", "每通过一关前进一步,共10步",
             "每一步都会有玩家掉队", "到达终点的玩家一起瓜分10000金币",
             "闯关失败则本次竞速结束", "30分钟后可重新参加,每天0点重置"]
    p = panel(640, 860, [
        title("玩法说明", 390),
        *[label(f"Line{i}", 0, 230 - i * 80, 580, 60, t, 28) for i, t in enumerate(lines)],
        label("Continue", 0, -340, 540, 60, "点击屏幕继续", 36, RED, active=False),
    ])
    tree = root("UI_RaceHelp", p, {"_objContinue": "Panel/Continue"}, [tap_anywhere("Btn_Close")])
    write("UI_RaceHelp", with_components(tree, opening_clip("On_AnimEnd")))


if __name__ == "__main__":
    race_head_template()
    dismiss_template()
    racing_reset()
    race_match()
    racing_under_way()
    racing_win()
    racing_cd()
    racing_finish()
    race_help()
