#!/usr/bin/env python3
"""Writes the layouts of the mail screens (list, row, detail, claim-all
summary), the game club and the share and invite dialog under
content/prefabs/ui, with their templates under content/prefabs/ui/social.
Run from the repository root: python3 tools/ui/make_social_layouts.py"""
from layout import (BROWN, at, button, close_button, image, label, node, panel, root, stretch, text, title,
                    write)

GREY = "#8A8F99"
RED = "#E0463C"
TOP = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0]}


def blocker():
    return node("DontTouch", stretch(), [image(color="#00000000", raycast=True)], active=False)


def reward_body():
    return [
        node("Icon", at(0, 12, 70, 70), [image("sprites/icons/coin")]),
        label("Count", 0, -38, 100, 32, "X0", 24),
        node("gou", at(32, 34, 40, 40), [image("sprites/icons/tick")], active=False),
    ]


def reward_item():
    """One reward: icon, count and the claimed tick ("gou")."""
    item = node("RewardItem", at(0, 0, 100, 112),
                [image("sprites/ui/panel_inner", sliced=True),
                 {"type": "SpriteWithText", "_imgIcon": "Icon", "_lbText": "Count"}], reward_body())
    write("social/RewardItem", item)


def slot(name, x, y, parent):
    """A fixed reward slot of a dialog (the template's look); `parent` is the
    path of its parent from the dialog's root."""
    path = f"{parent}/{name}"
    return node(name, at(x, y, 100, 112), [image("sprites/ui/panel_inner", sliced=True),
                                           {"type": "SpriteWithText", "_imgIcon": f"{path}/Icon",
                                            "_lbText": f"{path}/Count"}], reward_body())


def badge(name, caption, color, active):
    return node(name, at(220, 0, 120, 48), [image("sprites/ui/round_white", color=color, sliced=True)],
                [node("Text", stretch(), [text(caption, 26)])], active=active)


def email_cell():
    cell = node("EmailCell", dict(TOP, size=[0, 110]), [
        image(color="#00000000", raycast=True), {"type": "Button", "onClick": "Btn_Click"},
        {"type": "EmailCell", "spUnread": "sprites/icons/mail", "spReaded": "sprites/icons/mail_read",
         "_objUnread": "Unread", "_lbUnread": "Unread/Text", "_objReaded": "Readed",
         "_lbReaded": "Readed/Text", "_imgIcon": "Icon", "_lbTitle": "Title", "_lbTime": "Time"}], [
        node("Bg", stretch(6, 5, 6, 5), [image("sprites/ui/panel_inner", sliced=True)]),
        node("Icon", at(-230, 0, 76, 76), [image("sprites/icons/mail")]),
        label("Title", -20, 18, 320, 44, "", 30, BROWN, "MiddleLeft"),
        label("Time", -20, -24, 320, 34, "", 22, GREY, "MiddleLeft"),
        badge("Unread", "未领取", RED, True),
        badge("Readed", "已领取", GREY, False),
    ])
    write("social/EmailCell", cell)


def email_dialog():
    sv = node("SV", at(0, 30, 600, 760), [
        image(color="#00000018", raycast=True), {"type": "RectMask"},
        {"type": "ScrollRect", "content": "Panel/List/NotEmpty/SV/Content", "horizontal": False,
         "vertical": True},
        {"type": "EmailSVController", "m_rtContent": "Panel/List/NotEmpty/SV/Content",
         "m_rtItemParent": "Panel/List/NotEmpty/SV/Content", "pfCell": "prefabs/ui/social/EmailCell"}],
        [node("Content", dict(TOP, size=[0, 0]))])
    lst = node("List", stretch(), [{"type": "EmailListView",
                                    "_svController": "Panel/List/NotEmpty/SV",
                                    "_objEmpty": "Panel/List/Empty",
                                    "_objNotEmpty": "Panel/List/NotEmpty"}], [
        node("Empty", stretch(), children=[
            node("Icon", at(0, 90, 160, 160), [image("sprites/icons/mail_read")]),
            label("Text", 0, -40, 500, 60, "暂无邮件", 34),
        ], active=False),
        node("NotEmpty", stretch(), children=[sv], active=False),
    ], active=False)
    p = panel(660, 1040, [
        title("邮件", 490),
        lst,
        label("Loading", 0, 30, 500, 60, "邮件加载中...", 32),
        button("Btn_Delete", -150, -430, 250, 96, "sprites/ui/btn_orange", "Btn_Delete", "删除已读", 34),
        button("Btn_ClaimAll", 150, -430, 250, 96, "sprites/ui/btn_green", "Btn_ClaimAll", "一键领取", 34),
        close_button(290, 470),
    ])
    write("UI_EmailDialog", root("UI_EmailDialog", p, {
        "_objLoading": "Panel/Loading", "_emailListView": "Panel/List", "_objDontTouch": "DontTouch"},
        [blocker()]))


def email_detail():
    p = panel(620, 860, [
        title("邮件详情", 400),
        label("MailTitle", 0, 290, 540, 56, "", 36),
        node("Content", at(0, 100, 540, 300), [image("sprites/ui/panel_inner", sliced=True)], [
            node("Text", stretch(20, 16, 20, 16), [text("", 28, BROWN, "UpperLeft", bold=False)]),
        ]),
        node("Rewards", at(0, -130, 540, 150)),
        label("NoReward", 0, -130, 540, 60, "该邮件没有附件", 30, active=False),
        button("Btn_Claim", 0, -320, 300, 100, "sprites/ui/btn_green", "Btn_Claim", "领取", 40),
        button("Btn_Delete", 0, -320, 300, 100, "sprites/ui/btn_red", "Btn_Delete", "删除", 40),
        close_button(270, 380),
    ])
    write("UI_EmailDetail", root("UI_EmailDetail", p, {
        "_pfRewardItem": "prefabs/ui/social/RewardItem", "_rewardParent": "Panel/Rewards",
        "_lbTitle": "Panel/MailTitle", "_lbContent": "Panel/Content/Text", "_btnClaim": "Panel/Btn_Claim",
        "_btnDelete": "Panel/Btn_Delete", "_objNoReward": "Panel/NoReward",
        "_objDontTouch": "DontTouch"}, [blocker()]))


def email_reward_dialog():
    xs = [-195, -65, 65, 195]
    slots = [slot(f"Slot{i}", x, y, "Panel/Slots") for i, (x, y) in
             enumerate([(x, 90) for x in xs] + [(x, -70) for x in xs])]
    p = panel(620, 680, [
        title("恭喜获得", 310),
        node("Slots", stretch(), children=slots),
        button("Btn_Close", 0, -240, 300, 100, "sprites/ui/btn_green", "Btn_Close", "确定", 40),
    ])
    write("UI_EmailRewardDialog", root("UI_EmailRewardDialog", p, {
        "_stArray": [f"Panel/Slots/Slot{i}" for i in range(len(slots))]}))


def faces(name, x, y, children):
    """A state switch: one child per face, the first shown."""
    kids = [dict(c, active=False) if i else c for i, c in enumerate(children)]
    return node(name, at(x, y, 300, 100), [{"type": "UI_StateControl"}], kids)


def done_label(w=240, h=90, caption="已领取"):
    return node("Done", at(0, 0, w, h), [image("sprites/ui/btn_grey", sliced=True)],
                [node("Label", stretch(b=8), [text(caption, 34)])])


def yxq_dialog():
    xs = [-130, 0, 130]
    slots = [slot(f"Slot{i}", x, 60, "Panel/Slots") for i, x in enumerate(xs)]
    p = panel(620, 720, [
        title("游戏圈", 330),
        label("Desc", 0, 200, 540, 50, "加入游戏圈即可领取以下奖励", 30),
        node("Slots", stretch(), children=slots),
        faces("Faces", 0, -170, [
            node("NotJoined", stretch(), children=[
                node("FakeBtn", at(0, 0, 300, 100), [image("sprites/ui/btn_blue", sliced=True)],
                     [node("Label", stretch(b=8), [text("加入游戏圈", 38)])])]),
            node("Joined", stretch(), children=[
                button("Btn_Claim", 0, 0, 300, 100, "sprites/ui/btn_green", "Btn_Claim", "领取", 40)]),
            node("Claimed", stretch(), children=[done_label(300, 100)]),
        ]),
        label("Tip", 0, -270, 540, 40, "每位玩家仅可领取一次", 24),
        close_button(270, 310),
    ])
    write("UI_YXQDialog", root("UI_YXQDialog", p, {
        "_stateControl": "Panel/Faces", "_rtFakeBtn": "Panel/Faces/NotJoined/FakeBtn",
        "_stArray": [f"Panel/Slots/Slot{i}" for i in range(len(slots))]}))


def share_friend_item():
    row = node("ShareFriendItem", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                   "pos": [0, 0], "size": [600, 160]}, [
        image("sprites/ui/panel_inner", sliced=True),
        {"type": "UI_ShareFriendItem", "_pfRewardItem": "prefabs/ui/social/RewardItem",
         "_rewardParent": "Rewards", "_lbTitle": "Title", "_stateControl": "Faces"}], [
        label("Title", -90, 52, 380, 40, "邀请好友 (0/1)", 28, BROWN, "MiddleLeft"),
        node("Rewards", at(-90, -22, 340, 112)),
        faces("Faces", 190, -10, [
            button("Btn_Share", 0, 0, 180, 80, "sprites/ui/btn_orange", "Btn_Share", "去邀请", 30),
            button("Btn_Claim", 0, 0, 180, 80, "sprites/ui/btn_green", "Btn_Claim", "领取", 30),
            done_label(180, 80),
        ]),
    ])
    write("social/ShareFriendItem", row)


def tab(name, x, caption, method):
    return node(name, at(x, 0, 280, 84), [image("sprites/ui/btn_grey", sliced=True, raycast=True),
                                          {"type": "Button", "onClick": method}], [
        node("On", stretch(), [image("sprites/ui/btn_yellow", sliced=True)], active=False),
        node("Label", stretch(b=8), [text(caption, 34)]),
    ])


def share_dialog():
    daily = node("Daily", stretch(), [
        {"type": "DailyShare", "_stateControl": "Panel/Daily/Faces", "_lbCount": "Panel/Daily/Count",
         "_stArray": ["Panel/Daily/Slots/Slot0", "Panel/Daily/Slots/Slot1"]}], [
        node("Icon", at(0, 180, 160, 160), [image("sprites/icons/share")]),
        label("Desc", 0, 60, 560, 50, "每天分享一次游戏给好友,即可领取奖励", 28),
        node("Slots", stretch(), children=[slot("Slot0", -70, -70, "Panel/Daily/Slots"),
                                           slot("Slot1", 70, -70, "Panel/Daily/Slots")]),
        label("Count", 0, -180, 400, 44, "分享次数:0/1", 30),
        faces("Faces", 0, -300, [
            button("Btn_Claim", 0, 0, 300, 100, "sprites/ui/btn_green", "Btn_Claim", "领取", 40),
            button("Btn_Share", 0, 0, 300, 100, "sprites/ui/btn_orange", "Btn_Share", "分享", 40),
            done_label(300, 100),
        ]),
    ])
    invite = node("Invite", stretch(), [
        {"type": "InviteFriendShare", "pfItem": "prefabs/ui/social/ShareFriendItem",
         "_itemParent": "Panel/Invite/Rows"}], [
        node("Rows", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 1],
                      "pos": [0, 310], "size": [600, 800]}),
    ], active=False)
    tabs = node("Tabs", at(0, 390, 580, 84), [
        {"type": "UI_ShareTab", "_objTabArray": ["Panel/Tabs/Tab0/On", "Panel/Tabs/Tab1/On"]}], [
        tab("Tab0", -145, "每日分享", "Btn_ToTab0"),
        tab("Tab1", 145, "邀请好友", "Btn_ToTab1"),
        node("RedPoint", at(270, 30, 36, 36), [image("sprites/icons/red_point")], active=False),
    ])
    p = panel(660, 1120, [title("分享有礼", 520), tabs, daily, invite, close_button(290, 500)])
    write("UI_ShareDialog", root("UI_ShareDialog", p, {
        "_objPageArray": ["Panel/Daily", "Panel/Invite"], "_shareTab": "Panel/Tabs",
        "_inviteFriendShare": "Panel/Invite", "_objFriendRedPoint": "Panel/Tabs/RedPoint"}))


if __name__ == "__main__":
    reward_item()
    email_cell()
    email_dialog()
    email_detail()
    email_reward_dialog()
    yxq_dialog()
    share_friend_item()
    share_dialog()
