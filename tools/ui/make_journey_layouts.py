#!/usr/bin/env python3
"""Writes the journey map's layouts (the page, its reward and background
rows) and the home page's arrival effects (the reward jump label and the
badge flight) under content/prefabs/ui, and gives the home page its jump
template. Run from the repository root:
python3 tools/ui/make_journey_layouts.py

Coordinates are canvas units with y up, relative to the parent's centre
unless a node stretches or hangs from its parent's top edge."""
from layout import BROWN, at, button, image, label, node, read, stretch, text, write

PATH_X = -270          # the progress path, 90 from the left edge
ROW, BG_ROW = 200, 450  # row heights the code fixes
TRACK = "#8FA9BF"
PLATE_X, PLATE_W = 60, 560  # plates from 140 to 700
FILL = "#FFB31A"


def top(x, y, w, h):
    """Hangs from the parent's top edge; y is negative going down."""
    return {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pos": [x, y], "size": [w, h]}


def row_rect(height):
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0],
            "size": [0, height]}


def path(height, node_y):
    """The track with its vertical fill and the dot of this row's milestone."""
    fill = {"type": "Image", "color": FILL, "raycastTarget": False, "imageType": "Filled",
            "fillMethod": "Vertical", "fillAmount": 0, "fillOrigin": 0}
    return [
        node("Track", at(PATH_X, 0, 26, height), [image(color=TRACK)]),
        node("Fill", at(PATH_X, 0, 16, height), [fill]),
        node("Dot", at(PATH_X, node_y, 46, 46), [image("sprites/ui/circle_white", color="#FFFFFF")],
             [node("Inner", at(0, 0, 26, 26), [image("sprites/ui/circle_white", color=FILL)])]),
    ]


def slot(i, x):
    n = f"Plate/Slot{i}"
    return node(f"Slot{i}", at(x, 4, 112, 130),
                [{"type": "SpriteWithText", "_imgIcon": f"{n}/Icon", "_lbText": f"{n}/Count"}], [
        node("ic_flash", at(0, 12, 150, 150), [image("sprites/ui/flash")], active=False),
        node("Icon", at(0, 12, 86, 86), [image("sprites/icons/coin")]),
        label("Count", 0, -46, 120, 36, "X0", 28, BROWN),
        node("gou", at(32, -20, 54, 54), [image("sprites/icons/tick")], active=False),
    ])


def reward_cell():
    plate = node("Plate", at(PLATE_X, 0, PLATE_W, 172),
                 [image("sprites/ui/cell_unfinished", raycast=True, sliced=True),
                  {"type": "Button", "onClick": "Btn_Click"}], [
        label("Level", -190, 4, 150, 70, "5关", 40, BROWN),
        *[slot(i, x) for i, x in enumerate((-30, 95, 220))],
        node("RedPoint", at(262, 68, 36, 36), [image("sprites/icons/red_point")], active=False),
    ])
    cell = node("UI_JourneyCell", row_rect(ROW), [{
        "type": "UI_JourneyCell", "_spUnFinish": "sprites/ui/cell_unfinished",
        "_spFinished": "sprites/ui/cell_finished", "_imgContent": "Plate", "_lbLevel": "Plate/Level",
        "_stArray": ["Plate/Slot0", "Plate/Slot1", "Plate/Slot2"], "_imgFgProgress": "Fill",
        "_rtMeTag": "MeTag", "_objRedPoint": "Plate/RedPoint"}],
        [*path(ROW, 0), node("MeTag", top(PATH_X, -ROW / 2, 10, 10)), plate])
    write("journey/UI_JourneyCell", cell)


def bg_cell():
    # The thumbnails' lowest sixth is empty: the clip shows the picture above it.
    thumb = node("Clip", at(-150, 0, 210, 234), [{"type": "RectMask"}], [
        node("Thumb", top(0, -140, 210, 280), [image(color="#FFFFFF")]),
        node("Mask", stretch(), [image(color="#1B2B3CA0")], active=False),
        node("Locker", at(0, 0, 88, 88), [image("sprites/icons/lock")], active=False),
    ])
    used = node("AlreadyUsed", at(120, -95, 220, 80), [image("sprites/ui/btn_grey")],
                [node("Label", stretch(b=8), [text("使用中", 36)])], active=False)
    use = button("Btn_Use", 120, -95, 220, 80, "sprites/ui/btn_green", "Btn_Click", "使用", 36)
    use["active"] = False
    plate = node("Plate", at(PLATE_X, 0, PLATE_W, 420),
                 [image("sprites/ui/cell_unfinished", sliced=True)], [
        node("Frame", at(-150, 0, 226, 250), [image("sprites/ui/round_white", color="#C77A00", sliced=True)]),
        thumb,
        label("Caption", 120, 145, 300, 40, "家园背景", 26, "#8A6D4E"),
        label("Name", 120, 85, 300, 60, "", 40, BROWN),
        label("Desc", 120, -95, 320, 44, "", 28, "#C0392B"),
        use, used,
    ])
    cell = node("UI_JourneyBgCell", row_rect(BG_ROW), [{
        "type": "UI_JourneyBgCell", "_spUnFinish": "sprites/ui/cell_unfinished",
        "_spFinished": "sprites/ui/cell_finished", "_imgContent": "Plate",
        "_lbName": "Plate/Name", "_lbDesc": "Plate/Desc", "_rawImage": "Plate/Clip/Thumb",
        "_objBtnUse": "Plate/Btn_Use", "_objBtnAlreadyUsed": "Plate/AlreadyUsed",
        "_objLocker": "Plate/Clip/Locker", "_objImgMask": "Plate/Clip/Mask",
        "_imgFgProgress": "Fill", "_rtUpTag": "UpTag", "_rtDownTag": "DownTag", "_rtMeTag": "MeTag"}],
        [*path(BG_ROW, BG_ROW / 2 - 300), node("UpTag", top(PATH_X, -150, 10, 10)),
         node("DownTag", top(PATH_X, -300, 10, 10)), node("MeTag", top(PATH_X, -300, 10, 10)),
         plate])
    write("journey/UI_JourneyBgCell", cell)


def journey_page():
    me = node("Me", top(PATH_X, 0, 96, 96), [], [
        node("Pin", at(0, 40, 96, 96), [image("sprites/ui/me_marker")]),
        label("Level", 0, 54, 60, 40, "1", 26, "#B8323A"),
    ])
    content = node("Content", row_rect(0), children=[node("Items", stretch()), me])
    sv = node("SV", stretch(), [
        image(color="#00000000", raycast=True), {"type": "RectMask"},
        {"type": "JourneyScrollView", "content": "SV/Content", "horizontal": False, "vertical": True},
        {"type": "JourneySVController", "m_rtContent": "SV/Content", "m_rtItemParent": "SV/Content/Items",
         "pf_NormalCell": "prefabs/ui/journey/UI_JourneyCell",
         "pf_BgRewardCell": "prefabs/ui/journey/UI_JourneyBgCell"}], [content])
    page = node("JourneyPage", stretch(), [
        {"type": "HorMoveInput"},
        {"type": "JourneyPage", "_svController": "SV", "_scrollRect": "SV", "_rtMe": "SV/Content/Me",
         "_lbMeLevel": "SV/Content/Me/Level"}], [
        node("Bg", stretch(), [image(color="#BFE3F2", raycast=True)]),
        sv,
    ])
    write("home/JourneyPage", page)


def box_effect():
    # Narrow enough to land on a button of the left column inside the canvas.
    fx = node("BoxEffect", at(0, 0, 150, 64), [
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "HomeBoxEffect", "m_imgIcon": "Icon", "m_lbCount": "Count", "m_cg0": "."}], [
        node("Pill", stretch(), [image("sprites/ui/round_white", color="#3A2A1AA0", sliced=True)]),
        node("Icon", at(-46, 0, 50, 50), [image("sprites/icons/coin")]),
        node("Count", at(20, 0, 100, 56), [text("+200", 34, "#FFE066")]),
    ])
    write("home/BoxEffect", fx)


def badge_fly():
    spots = [(-150, 40), (-60, 120), (40, 60), (130, 130), (-110, -70), (0, -20), (110, -60)]
    kids = [node(f"Badge{i}", at(x, y, 96, 96), [image("sprites/icons/badge")])
            for i, (x, y) in enumerate(spots)]
    write("UI_BadgeFlyAnim", node("UI_BadgeFlyAnim", stretch(), [{"type": "UI_BadgeFlyAnim"}], kids))


def home_page_template():
    """Hands the home page its jump template and puts the badge flight's
    target on the pass button."""
    page = read("home/HomePage")
    for c in page["components"]:
        if c["type"] == "HomePage":
            c["_pfBoxEffect"] = "prefabs/ui/home/BoxEffect"
    pack = next(c for c in page["children"] if c["name"] == "BadgePack")
    tag = next(c for c in page["children"] if c["name"] == "BadgeTag")
    tag["rect"] = dict(pack["rect"], pos=[pack["rect"]["pos"][0], pack["rect"]["pos"][1] + 20],
                       size=[10, 10])
    write("home/HomePage", page)


if __name__ == "__main__":
    reward_cell()
    bg_cell()
    journey_page()
    box_effect()
    badge_fly()
    home_page_template()
