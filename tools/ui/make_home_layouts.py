#!/usr/bin/env python3
"""Writes the layouts of the home screen's own dialogs under content/prefabs/ui:
the side menu, the settings with the agreement viewer, the profile with its
avatar and frame grids, and the province picker. Run from the repository
root: python3 tools/ui/make_home_layouts.py"""
from layout import (BROWN, at, button, close_button, image, label, node, panel, root, setting_row,
                    stretch, text, title, write)

TOP = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5]}


def top_item(name, w, h, components=(), children=()):
    """A grid item placed by its panel below the container's top edge."""
    return node(name, dict(TOP, pos=[0, 0], size=[w, h]), components, children)


def scroll(name, x, y, w, h, content):
    """A vertical scroll view whose content grows down from its top edge."""
    return node(name, at(x, y, w, h), [image(color="#00000018", raycast=True), {"type": "RectMask"},
                                       {"type": "ScrollRect", "content": content,
                                        "horizontal": False, "vertical": True}],
                [node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "pos": [0, 0], "size": [0, 0]})])


def province_item():
    item = top_item("ProvinceItem", 184, 80, [
        image("sprites/ui/province_unselected", raycast=True),
        {"type": "Button", "onClick": "Btn_Click"},
        {"type": "UI_ProvinceItem", "_lbName": "Name", "_imgBg": ".",
         "_spSelected": "sprites/ui/province_selected",
         "_spUnselected": "sprites/ui/province_unselected"}],
        [node("Name", stretch(b=4), [text("", 32, BROWN)])])
    write("profile/ProvinceItem", item)


def select_province():
    p = panel(660, 1040, [
        title("选择地区", 490),
        scroll("SV", 0, 20, 620, 780, "Panel/SV/Content"),
        button("Btn_Save", 0, -430, 300, 100, "sprites/ui/btn_green", "Btn_Save", "保存", 40),
        close_button(290, 480),
    ])
    write("UI_SelectProvince", root("UI_SelectProvince", p, {
        "_pfItem": "prefabs/ui/profile/ProvinceItem", "_rtContainer": "Panel/SV/Content",
        "_lbBtn": "Panel/Btn_Save/Label"}))


def red_point(name="RedPoint", x=-8, y=-8):
    return node(name, {"anchorMin": [1, 1], "anchorMax": [1, 1], "pos": [x, y], "size": [34, 34]},
                [image("sprites/icons/red_point")], active=False)


def menu_entry(name, x, y, icon, caption, method, with_red=True):
    kids = [node("Icon", at(0, 22, 84, 84), [image(icon)]),
            node("Caption", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pos": [0, 26],
                             "size": [150, 40]}, [text(caption, 26, BROWN)])]
    if with_red:
        kids.append(red_point())
    return node(name, at(x, y, 150, 150), [image("sprites/ui/panel_inner", raycast=True, sliced=True),
                                            {"type": "Button", "onClick": method}], kids)


def menu_dialog():
    """The menu block hangs from its top-right corner, which the dialog puts
    on the home header's menu tag."""
    card = node("Card", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "pos": [0, -24], "size": [-40, 170]},
                [image("sprites/ui/panel_inner", raycast=True, sliced=True),
                 {"type": "Button", "onClick": "Btn_UserProfile"}], [
        node("Head", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pos": [92, 0], "size": [124, 124]},
             children=[node("Icon", stretch(10, 10, 10, 10), [image("sprites/icons/profile")]),
                       node("Border", stretch(), [image()])]),
        node("Name", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5],
                      "pos": [176, 26], "size": [-200, 50]}, [text("", 34, BROWN, "MiddleLeft")]),
        node("Province", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5],
                          "pos": [176, -30], "size": [-200, 44]}, [text("", 28, "#8A6A4A", "MiddleLeft")]),
        node("FakeBtn", stretch()),
    ])
    xs, ys = [-165, 0, 165], [80, -90, -260]
    entries = [("Btn_Email", "sprites/icons/mail", "邮件", True),
               ("Btn_YXQ", "sprites/icons/gift", "游戏圈", True),
               ("Btn_Subscrib", "sprites/icons/star", "订阅", True),
               ("Btn_AddToApp", "sprites/icons/plus", "我的小程序", True),
               ("Btn_AddToDesktop", "sprites/icons/home", "添加桌面", True),
               ("Btn_Setting", "sprites/icons/settings", "设置", False),
               ("Btn_KeFu", "sprites/icons/heart", "客服", False),
               ("Btn_CdKey", "sprites/icons/redeem", "兑换码", False)]
    kids = [menu_entry(m, xs[i % 3], ys[i // 3], icon, cap, m, red)
            for i, (m, icon, cap, red) in enumerate(entries)]
    content = node("Content", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [1, 1],
                               "pos": [0, 0], "size": [540, 740]},
                   [image("sprites/ui/panel", raycast=True, sliced=True)], [card, *kids])
    c = "Content"
    fields = {"_rtContent": c, "_objEmailRedPoint": f"{c}/Btn_Email/RedPoint",
              "_objYXQRedPoint": f"{c}/Btn_YXQ/RedPoint",
              "_objSubcribeRedPoint": f"{c}/Btn_Subscrib/RedPoint",
              "_objAddToAppRedPoint": f"{c}/Btn_AddToApp/RedPoint",
              "_objAddToDeskRedPoint": f"{c}/Btn_AddToDesktop/RedPoint",
              "_rawHeadIcon": f"{c}/Card/Head/Icon", "_imgHeadBorder": f"{c}/Card/Head/Border",
              "_lbName": f"{c}/Card/Name", "_lbProvince": f"{c}/Card/Province",
              "_rtFakeBtn": f"{c}/Card/FakeBtn"}
    comp = {"type": "UI_MenuDialog"}
    comp.update(fields)
    dim = node("Dim", stretch(), [image(color="#0B1A3380", raycast=True),
                                  {"type": "Button", "onClick": "Btn_Close"}])
    write("UI_MenuDialog", node("UI_MenuDialog", stretch(), [{"type": "CanvasGroup"}, comp],
                                [dim, content]))


def small_button(name, x, y, w, caption, method, sprite="sprites/ui/btn_blue", size=28):
    return button(name, x, y, w, 70, sprite, method, caption, size)


def info_text():
    write("settings/InfoText", node("InfoText", {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                 "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 44]},
                                    [text("", 22, BROWN, "MiddleLeft", bold=False)]))


def setting():
    debug = node("Debug", at(0, -430, 560, 170), [image("sprites/ui/panel_inner", sliced=True)], [
        small_button("Btn_Lv1", -185, 40, 170, "第1关", "Btn_Lv1", "sprites/ui/btn_orange"),
        small_button("Btn_TestLogin", 0, 40, 170, "测试登录", "Btn_TestLogin", "sprites/ui/btn_orange"),
        small_button("Btn_TestWXUserPopWindow", 185, 40, 170, "cmd_1", "Btn_TestWXUserPopWindow",
                     "sprites/ui/btn_orange"),
        small_button("Btn_ResetRacing", -95, -40, 250, "重置水上竞速", "Btn_ResetRacing",
                     "sprites/ui/btn_orange"),
        small_button("Btn_ShowUserInfo", 150, -40, 220, "用户信息", "Btn_ShowUserInfo",
                     "sprites/ui/btn_orange"),
    ], active=False)
    info = node("UserInfo", at(0, 0, 600, 420), [image("sprites/ui/panel", raycast=True, sliced=True)], [
        node("Container", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                           "pos": [0, -40], "size": [-60, 300]}),
        close_button(270, 180, "Btn_CloseUserInfo"),
    ], active=False)
    card = node("Card", at(0, -40, 480, 90), [image("sprites/ui/panel_inner", sliced=True)], [
        node("Icon", at(-190, 0, 64, 64), [image("sprites/icons/ignore_video_card")]),
        label("Caption", -40, 0, 220, 60, "免广告卡", 32, BROWN, "MiddleLeft"),
        label("Count", 110, 0, 100, 60, "0", 34, "#E07B00"),
        button("Btn_Help", 195, 0, 64, 64, "sprites/icons/help", "Btn_IgnoreVideoCardHelp"),
    ])
    p = panel(620, 1120, [
        title("设置", 530),
        setting_row("Music", 380, "音乐"),
        setting_row("Sound", 280, "音效"),
        setting_row("Vibrate", 180, "震动"),
        setting_row("IgnoreVideoCardTip", 80, "使用提醒"),
        card,
        node("OpenId", at(-40, -150, 440, 50), [dict(text("用户Id:", 24, BROWN, "MiddleLeft"),
                                                   horizontalOverflow="Overflow")]),
        button("Btn_Copy", 220, -150, 110, 60, "sprites/ui/btn_green", "Btn_Copy", "复制", 26),
        small_button("Btn_YinSiZhengCe", -125, -250, 230, "隐私政策", "Btn_YinSiZhengCe"),
        small_button("Btn_UserAgreement", 125, -250, 230, "用户协议", "Btn_UserAgreement"),
        label("Version", 0, -330, 400, 40, "V ", 24, "#8A6A4A"),
        debug,
        close_button(270, 510),
        info,
    ])
    write("UI_Setting", root("UI_Setting", p, {
        "m_Music": "Panel/Music", "m_Sound": "Panel/Sound", "m_Vibrate": "Panel/Vibrate",
        "m_IgnoreVideoCardTip": "Panel/IgnoreVideoCardTip", "m_lbVersion": "Panel/Version",
        "m_lbOpenId": "Panel/OpenId", "m_lbIgnoreVideoCard": "Panel/Card/Count",
        "_objTest": "Panel/Debug", "_objUserInfo": "Panel/UserInfo",
        "_tInfoContainer": "Panel/UserInfo/Container", "_pfInfoText": "prefabs/ui/settings/InfoText"}))


def text_row():
    write("settings/TextRow", node("TextRow", {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                               "pivot": [0.5, 1], "pos": [0, 0], "size": [-20, 40]},
                                   [dict(text("", 26, BROWN, "UpperLeft", bold=False),
                                         verticalOverflow="Overflow")]))


def agreement():
    p = panel(660, 1120, [
        title("", 500, 44, h=110),
        scroll("SV", 0, -40, 600, 940, "Panel/SV/Content"),
        close_button(290, 500),
    ])
    write("UI_YinSiXieYi", root("UI_YinSiXieYi", p, {
        "_lbTitle": "Panel/Title/Text", "_rtContent": "Panel/SV/Content",
        "_pfTextRow": "prefabs/ui/settings/TextRow"}))


def head_item(name, kind):
    item = top_item(name, 130, 130, [
        image("sprites/ui/item_unselected", raycast=True),
        {"type": "Button", "onClick": "Btn_Click"},
        {"type": kind, "_imgIcon": "Icon", "_objCheck": "Check", "_objLock": "Lock", "_imgFlag": ".",
         "_spSelected": "sprites/ui/item_selected", "_spUnselected": "sprites/ui/item_unselected"}], [
        node("Icon", stretch(12, 12, 12, 12), [image()]),
        node("Lock", at(36, -36, 44, 44), [image("sprites/icons/lock")], active=False),
        node("Check", at(36, -36, 44, 44), [image("sprites/icons/tick")], active=False),
    ])
    write("profile/" + name, item)


def tab(name, x, caption, index):
    return node(name, at(x, 250, 240, 80), [
        image(color="#00000000", raycast=True),
        {"type": "Toggle", "isOn": index == 0, "graphic": f"Panel/{name}/On",
         "offGraphic": f"Panel/{name}/Off"}], [
        node("On", stretch(), [image("sprites/ui/btn_orange", sliced=True)],
             [node("Label", stretch(b=6), [text(caption, 32)])]),
        node("Off", stretch(), [image("sprites/ui/btn_grey", sliced=True)],
             [node("Label", stretch(b=6), [text(caption, 32)])], active=False),
    ])


def grid_page(name, kind, item):
    page = scroll(name, 0, -190, 620, 760, f"Panel/{name}/Content")
    page["children"][0]["components"] = [{"type": kind, "_pfItem": f"prefabs/ui/profile/{item}",
                                          "_rtContainer": f"Panel/{name}/Content"}]
    return page


def user_profile():
    me = node("Me", at(-190, 420, 150, 150), children=[
        node("Icon", stretch(12, 12, 12, 12), [image("sprites/icons/profile")]),
        node("Border", stretch(), [image()])])
    p = panel(680, 1160, [
        title("个人信息", 550),
        me,
        label("Name", 60, 460, 300, 50, "", 36, BROWN, "MiddleLeft"),
        label("Province", 60, 390, 200, 44, "", 30, "#8A6A4A", "MiddleLeft"),
        button("Btn_EditProvince", 230, 390, 140, 60, "sprites/ui/btn_blue", "Btn_EditProvince",
               "修改", 28),
        tab("Tab_Head", -125, "头像", 0),
        tab("Tab_Border", 125, "头像框", 1),
        grid_page("Heads", "HeadIconContent", "HeadIconItem"),
        grid_page("Borders", "HeadBorderContent", "HeadBorderItem"),
        close_button(300, 540),
    ])
    p["children"][-2]["active"] = False
    write("UI_UserProfile", root("UI_UserProfile", p, {
        "_tgArray": ["Panel/Tab_Head", "Panel/Tab_Border"],
        "_objContentArray": ["Panel/Heads", "Panel/Borders"],
        "_rwMe": "Panel/Me/Icon", "_imgHeadBorder": "Panel/Me/Border", "_lbName": "Panel/Name",
        "_lbProvince": "Panel/Province", "_iconContent": "Panel/Heads/Content",
        "_borderContent": "Panel/Borders/Content"}))


if __name__ == "__main__":
    province_item()
    select_province()
    menu_dialog()
    info_text()
    setting()
    text_row()
    agreement()
    head_item("HeadIconItem", "UI_HeadIconItem")
    head_item("HeadBorderItem", "UI_HeadBorderItem")
    user_profile()
