#!/usr/bin/env python3
"""Writes the layouts of the shop, the energy dialogs, the week card, the
offers and the subscription pages (content/prefabs/ui/...).

    python3 tools/ui/make_shop_layouts.py

The output is committed; the game never runs this. Coordinates are canvas
units with y up, relative to the parent's centre unless a node stretches."""
import layout

WHITE = "#FFFFFF"
BROWN = "#5D4631"
GREEN = "#3E8E2F"


def node(name, pos=(0, 0), size=(100, 100), comps=(), children=(), anchor=(0.5, 0.5),
         pivot=None, active=True):
    rect = layout.at(*pos, *size, anchor)
    if pivot:
        rect["pivot"] = list(pivot)
    return layout.node(name, rect, comps, children, active)


def stretch(name, comps=(), children=(), inset=(0, 0, 0, 0), active=True):
    return layout.node(name, layout.stretch(*inset), comps, children, active)


def img(sprite=None, color=None, ray=False, sliced=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c["raycastTarget"] = ray
    if sliced:
        c["imageType"] = "Sliced"
    return c


def txt(text, size=32, color=WHITE, align="MiddleCenter", bold=True, rich=False):
    c = {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "bold": bold}
    if rich:
        c["richText"] = True
    return c


def label(name, text, pos=(0, 0), size=(500, 60), font=32, color=BROWN, align="MiddleCenter",
          rich=False, active=True):
    return node(name, pos, size, [txt(text, font, color, align, rich=rich)], active=active)


def button(name, pos, size, text, method, sprite="sprites/ui/btn_green", font=40, children=()):
    kids = [stretch("Label", [txt(text, font)], inset=(0, 8, 0, 0))] if text else []
    return node(name, pos, size, [img(sprite, ray=True), {"type": "Button", "onClick": method}],
                kids + list(children))


def close_button(pos, method="Btn_Close"):
    return node("Btn_Close", pos, (88, 88),
                [img("sprites/icons/close", ray=True), {"type": "Button", "onClick": method}])


def title(text, y, width=520, name="Title"):
    return node(name, (0, y), (width, 120), [img("sprites/ui/title_ribbon")],
                [stretch("Text", [txt(text, 48)], inset=(0, 14, 0, 0))])


def slot(name, pos=(0, 0), size=(130, 150), active=True, extra=False):
    """A reward icon with its count (SpriteWithText)."""
    kids = [node("Icon", (0, 16), (96, 96), [img("sprites/icons/coin")]),
            node("Text", (0, -52), (size[0] + 20, 44), [txt("X1", 30, BROWN)])]
    comp = {"type": "SpriteWithText", "_imgIcon": "./Icon", "_lbText": "./Text"}
    if extra:  # the check mark its owner attaches
        kids.append(node("gou", (34, -30), (56, 56), [img("sprites/icons/check")], active=False))
    return node(name, pos, size, [img("sprites/ui/panel_inner", sliced=True), comp], kids,
                active=active)


def dialog(name, panel_comp, panel_size, children, dim="#0B1A33B8", panel_sprite="sprites/ui/panel"):
    """A Pop-layer dialog: a dim layer and the "Panel" that the opening animation grows."""
    return stretch(name, [{"type": "CanvasGroup"}, panel_comp],
                   [stretch("Dim", [img(color=dim, ray=True)]),
                    node("Panel", (0, 0), panel_size, [img(panel_sprite, sliced=True)], children)])


def prefix(path, fields):
    return {k: (path + "/" + v if isinstance(v, str) and not v.startswith("prefabs/")
                and not v.startswith("sprites/") else v) for k, v in fields.items()}


def resolve(n, path=""):
    """Fields written "./x" name a node below their own: made root-relative."""
    def fix(v):
        if isinstance(v, str) and v.startswith("./"):
            return (path + "/" + v[2:]) if path else v[2:]
        if isinstance(v, list):
            return [fix(x) for x in v]
        return v
    for c in n.get("components", []):
        for k in list(c):
            c[k] = fix(c[k])
    for child in n.get("children", []):
        resolve(child, (path + "/" if path else "") + child["name"])


def write(rel, tree):
    resolve(tree)
    layout.write(rel, tree)


# ---- Purchases ---------------------------------------------------------------

def pay_sheet():
    comp = {"type": "UI_PaySheet", "_lbName": "Panel/Name", "_lbPrice": "Panel/Price"}
    return dialog("UI_PaySheet", comp, (600, 560), [
        title("支付", 250),
        node("Icon", (0, 110), (130, 130), [img("sprites/icons/coin")]),
        label("Name", "商品", (0, 10), (520, 60), 36),
        label("Price", "6元", (0, -60), (520, 80), 56, "#E0552B"),
        button("Btn_Cancel", (-140, -190), (230, 100), "取消", "Btn_Cancel", "sprites/ui/btn_grey"),
        button("Btn_Pay", (140, -190), (230, 100), "支付", "Btn_Pay", "sprites/ui/btn_green"),
    ])


def send_goods():
    rows, paths = two_rows(110, -60, x0=-225)
    comp = {"type": "UI_SendGoodResultDialog", "_lbTitle": "Panel/Title/Text",
            "_objRow0": "Panel/Row0", "_objRow1": "Panel/Row1", "_stArray": paths}
    return dialog("UI_SendGoodResultDialog", comp, (660, 640), [
        node("Glow", (0, 80), (600, 600), [img("sprites/ui/glow", "#FFFFFF80")]),
        title("购买成功", 280),
        *rows,
        button("Btn_OK", (0, -230), (300, 110), "确定", "Btn_OK", "sprites/ui/btn_orange"),
    ])


# ---- Shop ----------------------------------------------------------------------

def coin_item():
    return node("CoinItem", (0, 0), (660, 110),
                [img("sprites/ui/panel_inner", sliced=True),
                 {"type": "CoinItem", "_lbCount": "Count", "_lbRMB": "Btn_Buy/Label",
                  "_imgIcon": "Icon"}],
                [node("Icon", (-250, 0), (120, 96), [img("sprites/shop/coin_pack_1")]),
                 node("Count", (-40, 0), (260, 60), [txt("1200", 40, BROWN, "MiddleLeft")]),
                 button("Btn_Buy", (220, 0), (190, 84), "6元", "Btn_Buy", "sprites/ui/btn_green",
                        36)])


def sub_item():
    return slot("SubItem", (0, 0), (120, 140))


def bundle_item():
    return node("BundleItem", (0, 0), (660, 290),
                [img("sprites/shop/bundle_bg_1", sliced=False),
                 {"type": "BundleItem", "_pfSubItem": "prefabs/ui/shop/SubItem",
                  "_lbName": "Name", "_lbRMB": "Btn_Buy/Label", "_imgCoin": "Coin",
                  "_lbCoinCount": "Coin/Count", "_objRewardOne": "RewardOne",
                  "_objRewardMore": "RewardMore", "_imgDiscount": "Discount",
                  }],
                [node("Name", (-150, 110), (320, 56), [txt("礼包", 38, WHITE, "MiddleLeft")]),
                 node("Discount", (270, 110), (96, 96), [img("sprites/shop/discount_1")]),
                 node("Coin", (-220, 10), (150, 120), [img("sprites/shop/bundle_coin_1")],
                      [node("Count", (0, -72), (220, 44), [txt("1000", 32, WHITE)])]),
                 node("RewardOne", (90, 10), (360, 150), children=[slot("Reward", (0, 0))]),
                 node("RewardMore", (80, 24), (460, 180)),
                 button("Btn_Buy", (200, -100), (200, 80), "6元", "Btn_Buy",
                        "sprites/ui/btn_orange", 36)])


def shop_content():
    vip = node("PartBadgeBundle", (0, 0), (700, 410), anchor=(0.5, 1), pivot=(0.5, 1),
               comps=[img("sprites/ui/panel_inner", "#FFF2D6", sliced=True)], children=[
                   node("Header", (0, 165), (660, 70), [txt("VIP 特权", 40, BROWN)]),
                   node("Crown", (0, 40), (150, 150), [img("sprites/icons/crown")]),
                   label("Desc", "解锁战令全部奖励,畅享更多福利", (0, -60), (620, 50), 28),
                   button("Btn_BuyBadge", (-140, -140), (240, 90), "激活VIP", "Btn_BuyBadge",
                          "sprites/ui/btn_purple", 34),
                   button("Btn_HelpToBadge", (140, -140), (240, 90), "查看战令", "Btn_HelpToBadge",
                          "sprites/ui/btn_blue", 34)])
    free = node("CoinFreeItem", (0, 0), (660, 110),
                [img("sprites/ui/panel_inner", "#E9FFE0", sliced=True),
                 {"type": "CoinFreeItem", "objRedPoint": "./Btn_Claim/RedPoint",
                  "objBtnClaim": "./Btn_Claim", "objClaimed": "./Claimed"}],
                [node("Icon", (-250, 0), (110, 96), [img("sprites/icons/coin")]),
                 node("Count", (-40, 0), (260, 60), [txt("200 免费", 38, BROWN, "MiddleLeft")]),
                 button("Btn_Claim", (220, 0), (190, 84), "领取", "Btn_Claim",
                        "sprites/ui/btn_yellow", 36,
                        [node("RedPoint", (86, 34), (36, 36), [img("sprites/icons/red_point")])]),
                 node("Claimed", (220, 0), (190, 84), [txt("明日再来", 32, "#8A7A66")],
                      active=False)])
    coin = node("PartCoin", (0, -410), (700, 950), anchor=(0.5, 1), pivot=(0.5, 1),
                comps=[img("sprites/ui/panel_inner", "#FFF8EA", sliced=True)],
                children=[node("Header", (0, -10), (660, 90), [txt("金币", 42, BROWN)],
                               anchor=(0.5, 1), pivot=(0.5, 1)), free])
    bundle = node("PartBundle", (0, -1360), (700, 1310), anchor=(0.5, 1), pivot=(0.5, 1),
                  comps=[img("sprites/ui/panel_inner", "#FFF8EA", sliced=True)],
                  children=[node("Header", (0, -10), (660, 90), [txt("超值礼包", 42, BROWN)],
                                 anchor=(0.5, 1), pivot=(0.5, 1))])
    content = node("Content", (0, 0), (720, 2700), anchor=(0.5, 1), pivot=(0.5, 1),
                   children=[vip, coin, bundle])
    return {"name": "ShopContent",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                     "offsetMax": [0, 0]},
            "components": [
                {"type": "RectMask"},
                {"type": "ScrollRect", "content": "Content", "horizontal": False,
                 "vertical": True},
                {"type": "ShopContent", "pfCoinItem": "prefabs/ui/shop/CoinItem",
                 "pfBundleItem": "prefabs/ui/shop/BundleItem", "_rtContent": "Content",
                 "_rtPartBadgeBundle": "Content/PartBadgeBundle",
                 "_lbBadgeBtnText": "Content/PartBadgeBundle/Btn_BuyBadge/Label",
                 "_rtPartCoin": "Content/PartCoin", "_rtPartBundle": "Content/PartBundle",
                 "_coinFreeItem": "Content/PartCoin/CoinFreeItem", "_scrollRect": ""}],
            "children": [stretch("Hit", [img(color="#00000000", ray=True)]), content]}


def shop_page():
    return {"name": "ShopPage",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                     "offsetMax": [0, 0]},
            "components": [{"type": "ShopPage", "_pfShopContent": "prefabs/ui/shop/ShopContent",
                            "_rtContainer": "Container"}],
            "children": [stretch("Bg", [img(color="#BFE6FF")]),
                         stretch("Container", inset=(0, 0, 0, 10))]}


def shop_dialog():
    comp = {"type": "UI_ShopDialog", "_pfShopContent": "prefabs/ui/shop/ShopContent",
            "_rtContent": "Panel/Content"}
    return dialog("UI_ShopDialog", comp, (720, 1160), [
        title("商店", 560),
        stretch("Content", inset=(0, 20, 0, 110)),
        close_button((300, 560)),
    ], panel_sprite="sprites/ui/panel_wide")


def free_coin_tip():
    return {"name": "UI_FreeCoinInShopTip",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                     "offsetMax": [0, 0]},
            "components": [{"type": "CanvasGroup"},
                           {"type": "UI_FreeCoinInShopTip", "_rtHole": "Hole",
                            "_rtHand": "Hand"}],
            "children": [
                stretch("Dim", [img(color="#0B1A3399", ray=True),
                                {"type": "Button", "onClick": "Btn_Click"}]),
                node("Hole", (0, 0), (210, 100), [img("sprites/ui/round_white", "#FFFFFF40",
                                                       sliced=True)]),
                node("Hand", (40, -10), (110, 110), [img("sprites/icons/hand")]),
                node("Tip", (0, 200), (600, 60), [txt("每天可免费领取200金币!", 36)])]}


# ---- Energy ----------------------------------------------------------------------

def power_dialog():
    comp = {"type": "UI_PowerDialog", "m_lbPower": "Panel/Content/Power/Count",
            "m_objFull": "Panel/Content/Full", "m_objUnFill": "Panel/Content/UnFill",
            "m_lbTime": "Panel/Content/UnFill/Time",
            "_lbRestFreePower": "Panel/Content/Btn_Video/Rest",
            "_btnFreePower": "Panel/Content/Btn_Video", "_rtContent": "Panel/Content",
            "_powerBundleItem": "Panel/Bundle"}
    content = node("Content", (0, 100), (640, 620), children=[
        title("体力", 250),
        node("Power", (0, 110), (150, 150), [img("sprites/icons/power")],
             [node("Count", (0, 0), (150, 80), [txt("0", 60)])]),
        node("Full", (0, 0), (560, 60), [txt("体力已满", 34, GREEN)], active=False),
        node("UnFill", (0, 0), (560, 60), children=[
            node("Tip", (-90, 0), (300, 60), [txt("下一点体力:", 32, BROWN, "MiddleRight")]),
            node("Time", (130, 0), (140, 60), [txt("30:00", 34, "#E0552B", "MiddleLeft")])]),
        button("Btn_Video", (-150, -130), (260, 110), "免费体力+1", "Btn_Video",
               "sprites/ui/btn_green", 32,
               [node("Rest", (0, -80), (320, 40), [txt("今天剩余视频次数10/10", 24, BROWN)])]),
        button("Btn_Buy", (150, -130), (260, 110), "", "Btn_Buy", "sprites/ui/btn_orange",
               children=[node("Coin", (-80, 4), (56, 56), [img("sprites/icons/coin")]),
                         node("Label", (24, 6), (160, 60), [txt("900", 38)]),
                         node("Desc", (0, -80), (300, 40), [txt("补满体力", 24, BROWN)])]),
        close_button((276, 250)),
    ])
    bundle = bundle_item()
    bundle["name"] = "Bundle"
    bundle["rect"]["pos"] = [0, -320]
    bundle["components"][1] = {"type": "BundleItem", "_lbName": "./Name",
                               "_lbRMB": "./Btn_Buy/Label"}
    bundle["children"] = [
        node("Icon", (-240, 10), (120, 120), [img("sprites/icons/infinite_power")]),
        node("Name", (30, 60), (360, 56), [txt("体力礼包", 38, WHITE, "MiddleLeft")]),
        label("Desc", "2小时无限体力、5点体力和500金币", (60, 0), (420, 50), 26, WHITE,
              "MiddleLeft"),
        button("Btn_Buy", (220, -80), (200, 80), "6元", "Btn_Buy", "sprites/ui/btn_orange", 36)]
    bundle["rect"]["size"] = [640, 240]
    content["children"].insert(0, stretch("Bg", [img("sprites/ui/panel", sliced=True)]))
    return {"name": "UI_PowerDialog",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                     "offsetMax": [0, 0]},
            "components": [{"type": "CanvasGroup"}, comp],
            "children": [stretch("Dim", [img(color="#0B1A33B8", ray=True)]),
                         node("Panel", (0, 0), (680, 1000), children=[content, bundle])]}


def ignore_video_card():
    comp = {"type": "UI_IgnoreVideoCard", "_lbText": "Panel/Count", "_tg": "Panel/Toggle"}
    return dialog("UI_IgnoreVideoCard", comp, (600, 560), [
        title("免广告卡", 250),
        node("Icon", (0, 110), (130, 130), [img("sprites/icons/ignore_video_card")]),
        label("Count", "免广告卡:0", (0, 10), (520, 60), 36),
        node("Toggle", (0, -60), (420, 60), [img(color="#00000000", ray=True),
                                             {"type": "Toggle", "graphic": "Panel/Toggle/On",
                                              "offGraphic": "Panel/Toggle/Off"}],
             [node("Off", (-180, 0), (50, 50), [img("sprites/ui/item_unselected")]),
              node("On", (-180, 0), (50, 50), [img("sprites/ui/item_selected")], active=False),
              node("Text", (30, 0), (360, 50), [txt("以后直接使用,不再询问", 28, BROWN,
                                                    "MiddleLeft")])]),
        button("Btn_ViewVideo", (-140, -190), (230, 100), "看视频", "Btn_ViewVideo",
               "sprites/ui/btn_blue", 36),
        button("Btn_Use", (140, -190), (230, 100), "使用", "Btn_Use", "sprites/ui/btn_green"),
        close_button((250, 250)),
    ])


def help_dialog(name, heading, icon, desc, text):
    comp = {"type": name, "_lbDesc": "Panel/Desc"}
    return dialog(name, comp, (600, 520), [
        title(heading, 230),
        node("Icon", (0, 90), (130, 130), [img(icon)]),
        label("Text", text, (0, -30), (520, 100), 28),
        label("Desc", "", (0, -120), (520, 60), 34, GREEN),
        close_button((250, 230)),
    ])


# ---- Stand-in video ----------------------------------------------------------------

def video_player():
    return {"name": "UI_VideoPlayer",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0],
                     "offsetMax": [0, 0]},
            "components": [{"type": "UI_VideoPlayer", "_lbLeft": "Left", "_rtBar": "Bar/Fill"}],
            "children": [stretch("Dim", [img(color="#000000F0", ray=True)]),
                         node("Icon", (0, 80), (220, 220), [img("sprites/icons/play")]),
                         node("Title", (0, -80), (600, 60), [txt("广告视频播放中", 38)]),
                         node("Left", (0, -150), (600, 50), [txt("3", 34, "#FFE27A")]),
                         node("Bar", (0, -220), (500, 24), [img("sprites/ui/progress_bg",
                                                                  sliced=True)],
                              [node("Fill", (-250, 0), (0, 24),
                                    [img("sprites/ui/progress_fill", sliced=True)],
                                    anchor=(0.5, 0.5), pivot=(0, 0.5))])]}


# ---- Week card and offers -------------------------------------------------------------

def slot_row(prefix_path, count, y, step=150, first_index=0, extra=False, x0=None):
    """A row of COUNT slots centred on the row (x0: the first one's x) and their paths."""
    names = ["Slot%d" % (first_index + i) for i in range(count)]
    if x0 is None:
        x0 = -step * (count - 1) / 2
    kids = [slot(n, (x0 + step * i, 0), extra=extra) for i, n in enumerate(names)]
    return kids, [prefix_path + "/" + n for n in names]


def two_rows(y0, y1, x0=None):
    """Panel/Row0 with Slot0 to Slot3 and Panel/Row1 with Slot4 to Slot7, and the slots' paths."""
    row0, paths0 = slot_row("Panel/Row0", 4, 0, x0=x0)
    row1, paths1 = slot_row("Panel/Row1", 4, 0, first_index=4, x0=x0)
    return [node("Row0", (0, y0), (640, 160), children=row0),
            node("Row1", (0, y1), (640, 160), children=row1)], paths0 + paths1


def week_card():
    slots, paths = slot_row("Panel/Rewards", 4, 0)
    comp = {"type": "UI_WeekCard", "_objClaimed": "Panel/Claimed",
            "_objUnClaimed": "Panel/UnClaimed", "_lbDesc": "Panel/Desc",
            "_objRenew": "Panel/Renew", "_stArray": paths}
    return dialog("UI_WeekCard", comp, (680, 960), [
        title("周卡", 420),
        label("Daily", "每日可领", (0, 300), (600, 50), 32),
        node("Rewards", (0, 180), (640, 160), children=slots),
        node("Limit", (-150, 30), (260, 90), [img("sprites/ui/panel_inner", sliced=True)],
             [node("Icon", (-80, 0), (70, 70), [img("sprites/icons/power_limit")]),
              label("Text", "体力上限8", (30, 0), (160, 50), 28),
              node("Btn_PowerLimitHelp", (110, 30), (50, 50),
                   [img("sprites/icons/help", ray=True),
                    {"type": "Button", "onClick": "Btn_PowerLimitHelp"}])]),
        node("Card", (150, 30), (260, 90), [img("sprites/ui/panel_inner", sliced=True)],
             [node("Icon", (-80, 0), (70, 70), [img("sprites/icons/ignore_video_card")]),
              label("Text", "免广告卡", (30, 0), (160, 50), 28),
              node("Btn_IgnoreVideoHelp", (110, 30), (50, 50),
                   [img("sprites/icons/help", ray=True),
                    {"type": "Button", "onClick": "Btn_IgnoreVideoHelp"}])]),
        label("Desc", "购买后立即生效,持续<color=#00ff00>7日</color>,可累计购买", (0, -80),
              (620, 60), 28, rich=True),
        node("UnClaimed", (0, -190), (600, 110), active=False, children=[
            button("Btn_ClaimWCDaily", (0, 0), (300, 100), "领取今日奖励", "Btn_ClaimWCDaily",
                   "sprites/ui/btn_yellow", 34)]),
        node("Claimed", (0, -190), (600, 110), [txt("今日奖励已领取", 34, GREEN)], active=False),
        button("Btn_Buy", (0, -330), (320, 110), "18元", "Btn_Buy", "sprites/ui/btn_orange"),
        label("Renew", "续费可累计时长", (0, -410), (600, 44), 26, active=False),
        close_button((296, 420)),
    ])


def week_card_daily():
    slots, paths = slot_row("Panel/Rewards", 4, 0)
    comp = {"type": "UI_WeekCardDaily", "_stArray": paths}
    return dialog("UI_WeekCardDaily", comp, (660, 600), [
        title("周卡每日奖励", 260, 560),
        node("Rewards", (0, 70), (640, 160), children=slots),
        button("Btn_LateOn", (-150, -170), (250, 100), "稍后", "Btn_LateOn", "sprites/ui/btn_grey"),
        button("Btn_Claim", (150, -170), (250, 100), "领取", "Btn_Claim", "sprites/ui/btn_yellow"),
    ])


def week_card_expires():
    comp = {"type": "UI_WeekCardExpires", "_lbTime": "Panel/Time"}
    return dialog("UI_WeekCardExpires", comp, (600, 500), [
        title("周卡即将到期", 220),
        node("Icon", (0, 70), (130, 130), [img("sprites/icons/power_limit")]),
        label("Time", "周卡剩余时间:", (0, -40), (540, 60), 32, rich=True),
        button("Btn_Go", (0, -160), (280, 100), "去续费", "Btn_Go", "sprites/ui/btn_orange"),
        close_button((250, 220)),
    ])


def gift_pack(name, heading, product_rows, price):
    kids, paths = [], []
    y = 150
    index = 0
    for count in product_rows:
        row_kids, row_paths = slot_row("Panel/Row%d" % len(kids), count, 0, first_index=index)
        kids.append(node("Row%d" % len(kids), (0, y), (660, 160), children=row_kids))
        paths += row_paths
        index += count
        y -= 180
    comp = {"type": name, "_stArray": paths, "_lbRMB": "Panel/Btn_Buy/Label"}
    return dialog(name, comp, (680, 760), [
        title(heading, 330),
        *kids,
        button("Btn_Buy", (0, -290), (320, 110), price, "Btn_Buy", "sprites/ui/btn_orange"),
        close_button((296, 330)),
    ])


def first_charge():
    comp = {"type": "UI_FirstCharge", "_pfIcon": "prefabs/ui/shop/SubItem",
            "_tRow0": "Panel/Row0", "_tRow1": "Panel/Row1", "_lbCoin": "Panel/Coin/Count",
            "_lbRMB": "Panel/Btn_Buy/Label"}
    return dialog("UI_FirstCharge", comp, (680, 820), [
        title("首充礼包", 360),
        label("Tip", "首次购买超值回馈", (0, 260), (600, 50), 32),
        node("Coin", (0, 150), (200, 140), [img("sprites/shop/bundle_coin_3")],
             [node("Count", (0, -80), (240, 44), [txt("X3000", 34, BROWN)])]),
        node("Row0", (0, -20), (640, 150)),
        node("Row1", (0, -180), (640, 150)),
        button("Btn_Buy", (0, -320), (320, 110), "6元", "Btn_Buy", "sprites/ui/btn_orange"),
        close_button((296, 360)),
    ])


def return_gift():
    rows, paths = two_rows(90, -80)
    comp = {"type": "UI_ReturnGift", "_spArr": paths}
    return dialog("UI_ReturnGift", comp, (680, 720), [
        title("回归礼包", 310),
        label("Tip", "欢迎回来!送你一份回归礼物", (0, 210), (600, 50), 32),
        *rows,
        button("Btn_Claim", (0, -260), (300, 110), "领取", "Btn_Claim", "sprites/ui/btn_yellow"),
    ])


def version_subscribe():
    slots, paths = slot_row("Panel/Content/Rewards", 3, 0, extra=True)
    comp = {"type": "UI_VersionSubscribe", "_stArray": paths, "_objContent": "Panel/Content",
            "_objFinished": "Panel/Content/Finished", "_objUnfinished": "Panel/Content/Unfinished",
            "_rtFakeBtn": "Panel/Content/Unfinished/FakeBtn", "_objTip": "Panel/Tip",
            "_lbTip": "Panel/Tip/Text"}
    return dialog("UI_VersionSubscribe", comp, (680, 760), [
        title("版本更新提醒", 330),
        node("Content", (0, 0), (680, 560), children=[
            label("Desc", "订阅版本更新提醒\n新版本上线时第一时间通知你", (0, 190), (600, 90), 30),
            node("Rewards", (0, 40), (640, 160), children=slots),
            node("Unfinished", (0, -150), (320, 110), children=[
                node("Face", (0, 0), (320, 110), [img("sprites/ui/btn_yellow")],
                     [stretch("Text", [txt("立即订阅", 40)])]),
                # The platform's own subscribe button lies over this area; it
                # reports the touch point, which the panel tests against it.
                node("FakeBtn", (0, 0), (320, 110), [img(color="#00000000")])]),
            node("Finished", (0, -150), (320, 110), [txt("已订阅", 38, GREEN)]),
        ]),
        node("Tip", (0, -20), (600, 360), [img("sprites/ui/panel_inner", sliced=True)],
             [stretch("Text", [txt("", 30, BROWN, "MiddleLeft")], inset=(30, 20, 30, 20))]),
        close_button((296, 330)),
    ])


# ---- Subscriptions -------------------------------------------------------------------

def subscribe_cell():
    return node("SubscribeCell", (0, 0), (600, 130),
                [img("sprites/ui/panel_inner", sliced=True),
                 {"type": "UI_SubscribeCell", "_lbTitle": "Title", "_lbDesc": "Desc",
                  "_uiToggle": "Toggle"}],
                [node("Title", (-70, 24), (420, 50), [txt("体力提醒", 34, BROWN, "MiddleLeft")]),
                 node("Desc", (-70, -26), (420, 44), [txt("您会在体力已满时收到通知", 24,
                                                         "#8A7A66", "MiddleLeft")]),
                 node("Toggle", (220, 0), (120, 64),
                      [img(color="#00000000", ray=True),
                       {"type": "MyUIToggle", "_objOn": "Toggle/On", "_objOff": "Toggle/Off"}],
                      [node("Off", (0, 0), (120, 64), [img("sprites/ui/btn_grey")],
                            [stretch("Text", [txt("关", 28)])]),
                       node("On", (0, 0), (120, 64), [img("sprites/ui/btn_green")],
                            [stretch("Text", [txt("开", 28)])], active=False)])])


def subscribe():
    slots, paths = slot_row("Panel/Rewards", 3, 0, extra=True)
    comp = {"type": "UI_Subscribe", "_pfItem": "prefabs/ui/subscribe/SubscribeCell",
            "_rtContainer": "Panel/Cells", "_rtFakeBtnAll": "Panel/State",
            "_btnStateControl": "Panel/State", "_stArray": paths}
    return dialog("UI_Subscribe", comp, (680, 980), [
        title("订阅消息", 430),
        label("Tip", "开启全部提醒即可领取奖励", (0, 330), (600, 50), 32),
        node("Cells", (0, 250), (620, 450)),
        node("Rewards", (0, -215), (640, 160), children=slots),
        node("State", (0, -365), (320, 110), [{"type": "UI_StateControl"}], [
            button("Btn_All", (0, 0), (320, 110), "全部开启", "OnBtnAllClick",
                   "sprites/ui/btn_grey"),
            button("Btn_Claim", (0, 0), (320, 110), "领取", "Btn_Claim", "sprites/ui/btn_yellow"),
            node("Claimed", (0, 0), (320, 110), [txt("已领取", 38, GREEN)])]),
        close_button((296, 430)),
    ])


def subscribe_help():
    return dialog("UI_SubscribeHelp", {"type": "UI_SubscribeHelp"}, (600, 480), [
        title("如何订阅", 210),
        label("Text", "在提醒弹窗中选择\"总是保持以上选择\",\n即可一次开启全部提醒", (0, 20),
              (520, 140), 28),
        close_button((250, 210)),
    ])


def main():
    write("UI_PaySheet", pay_sheet())
    write("UI_SendGoodResultDialog", send_goods())
    write("shop/CoinItem", coin_item())
    write("shop/SubItem", sub_item())
    write("shop/BundleItem", bundle_item())
    write("shop/ShopContent", shop_content())
    write("home/ShopPage", shop_page())
    write("UI_ShopDialog", shop_dialog())
    write("UI_FreeCoinInShopTip", free_coin_tip())
    write("UI_PowerDialog", power_dialog())
    write("UI_IgnoreVideoCard", ignore_video_card())
    write("UI_IgnoreVideoHelp", help_dialog("UI_IgnoreVideoHelp", "免广告卡",
                                            "sprites/icons/ignore_video_card",
                                            "", "每张免广告卡可跳过一次视频广告,\n直接获得奖励"))
    write("UI_PowerLimitHelp", help_dialog("UI_PowerLimitHelp", "体力上限",
                                           "sprites/icons/power_limit", "",
                                           "周卡期间体力上限提升到8点"))
    write("UI_VideoPlayer", video_player())
    write("UI_WeekCard", week_card())
    write("UI_WeekCardDaily", week_card_daily())
    write("UI_WeekCardExpires", week_card_expires())
    write("UI_XinYunLiBaoDialog", gift_pack("UI_XinYunLiBaoDialog", "幸运礼包", [3, 3], "30元"))
    write("UI_ZhiZunLiBaoDialog", gift_pack("UI_ZhiZunLiBaoDialog", "至尊礼包", [4, 4], "128元"))
    write("UI_FirstCharge", first_charge())
    write("UI_ReturnGift", return_gift())
    write("UI_VersionSubscribe", version_subscribe())
    write("subscribe/SubscribeCell", subscribe_cell())
    write("UI_Subscribe", subscribe())
    write("UI_SubscribeHelp", subscribe_help())


if __name__ == "__main__":
    main()
