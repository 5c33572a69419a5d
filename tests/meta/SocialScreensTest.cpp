// The mail screens, the game club and the share dialog over their shipped
// layouts, with the game server's replies scripted: what each lists, what
// each button sends and grants, and that claims are in the store at once.
#include "meta/ScreenFixture.h"
#include "net/NetFixture.h"

#include "core/App.h"
#include "data/DataMgr.h"
#include "engine/platform/UrlEncoding.h"
#include "meta/club/UI_YXQDialog.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/mail/EmailCell.h"
#include "meta/mail/EmailListView.h"
#include "meta/mail/EmailSVController.h"
#include "meta/mail/UI_EmailDetail.h"
#include "meta/mail/UI_EmailDialog.h"
#include "meta/mail/UI_EmailRewardDialog.h"
#include "meta/share/InviteFriendShare.h"
#include "meta/share/UI_ShareDialog.h"
#include "meta/share/UI_ShareFriendItem.h"
#include "ui/SpriteWithText.h"

namespace {

using eng::Json;

// Builds one mail record in the shape the service sends, as text ready to be joined into a reply.
// In these tests status 1 is unread or unclaimed, 2 is read or claimed, and a mail with status 0
// is not listed. Rewards are pairs of item id and amount: {{1000, 100}} becomes one entry with
// name 1000 and value 100. Without rewards the field is still sent, as an empty array.
std::string MailJson(const std::string& id, int status, const std::string& time,
                     const std::vector<std::pair<int, int>>& rewards = {}) {
    Json m;
    m["emailID"] = id;
    m["emailType"] = 1;
    m["openid"] = "player_a";
    m["emailTitle"] = "mail " + id;
    m["emailContent"] = "text of " + id;
    m["serverTimeStamp"] = time;
    m["status"] = status;
    m["rewards"] = Json::array();
    for (auto [name, value] : rewards) m["rewards"].push_back({{"name", name}, {"value", value}});
    return m.dump();
}

// Wraps mails that are already serialized into a successful mailbox reply, keeping their order.
// They go under UMail while GMail stays empty, so an empty argument gives a valid reply with no
// mail at all.
std::string Mailbox(const std::vector<std::string>& mails) {
    std::string list;
    // The comma goes in front of every mail but the first, so two mails a and b give "a,b" with no
    // trailing comma to break the JSON.
    for (const auto& m : mails) list += (list.empty() ? "" : ",") + m;
    return R"({"code":100,"UMail":[)" + list + R"(],"GMail":[]})";
}

// Runs the real screens against a scripted server. A test opens a panel or taps a button, reads
// the request it caused with LastBody, then feeds a reply through Answer, which also runs the
// frame that handles it. Until a test answers, the request stays pending, which is how the states
// in between are checked.
class SocialScreens : public ScreenTest {
  protected:
    void SetUp() override {
        eng::Settings& s = eng::Settings::Instance();
        s.Set(setting::kGameServerUrl, "https://game.test/api");
        s.Set(setting::kPlatformKey, "aw679");
        transport = std::make_shared<FakeTransport>();
        // The fake is made current before MyHttp is added and the shell is created, so that
        // requests sent during start-up are recorded here and can be answered below.
        HttpTransport::SetCurrent(transport);
        ScreenTest::SetUp();
        eng::GameObject::Find("DontDestroy", true)->AddComponent<MyHttp>();
        app = App::CreateShell()->GetComponent<App>();
        // The same id as the openid that MailJson writes into each mail.
        PlayerInfo::Get().SetOpenId("player_a");
        Frames(5);
        // The home screen's own mailbox fetch at start-up.
        while (transport->Reply("EmailApi", Mailbox({}))) {
        }
        // Drops the start-up requests from the record, so that Count and LastBody see what the
        // test itself caused. The first test relies on this when it expects exactly one mailbox
        // request.
        transport->sent.clear();
    }

    // The body of the latest request to an address, as JSON.
    Json LastBody(const std::string& urlEnd) {
        // Searches from the newest request backwards, because one dialog sends load, read and del
        // to the same address and an older body would otherwise be found first.
        for (auto it = transport->sent.rbegin(); it != transport->sent.rend(); ++it)
            if (it->request.url.ends_with(urlEnd)) {
                // The body travels URL-encoded and has to be decoded before it can be parsed as
                // JSON.
                std::string text;
                EXPECT_TRUE(eng::UrlDecode(it->request.body, text));
                return Json::parse(text);
            }
        // With no request to that address the result is a null value, and the failure shows up in
        // the caller's comparison.
        return nullptr;
    }
    // The record in the store is the live one: nothing waits for a later save.
    void ExpectSavedNow(const char* what) {
        // The stored text is compared as a whole with a fresh serialization of the live data, so a
        // change to any serialized field that has not been written yet makes the check fail.
        // Holding the outcome in a bool keeps both full records out of the failure message.
        const bool same = MyPlatformUtils::GetString(DataMgr::kPrefGameData, "") ==
                          DataMgr::Instance()->GetGameDataString();
        EXPECT_TRUE(same) << what << ": the store still holds an older record";
    }
    // A reply, handled in the next frame.
    void Answer(const std::string& urlEnd, const std::string& body) {
        // A fatal assertion in a helper leaves just the helper. If no request matches, the frame
        // below is not run, but the calling test goes on with its next line.
        ASSERT_TRUE(transport->Reply(urlEnd, body)) << urlEnd;
        Frames(1);
    }
    // A reply whose handling must leave the record in the store within the
    // same frame: checked at the end of that frame before any save asked for
    // "at the end of the frame" runs.
    void AnswerExpectingSaveAtOnce(const std::string& urlEnd, const std::string& body,
                                   const char* what) {
        // Proves that the callback ran. Without this flag a callback that was skipped would let
        // the test pass with nothing checked.
        bool checked = false;
        // Registered before the reply is delivered, so that it is queued ahead of a save which the
        // reply's handling might ask for at the end of the same frame. A save that is merely
        // scheduled therefore counts as missing.
        eng::Engine::Get().AtEndOfFrame([&] {
            checked = true;
            ExpectSavedNow(what);
        });
        Answer(urlEnd, body);
        EXPECT_TRUE(checked) << what;
    }
    // Reads the ids from the rows of the list view, in display order. This differs from
    // emailList(), the dialog's own data, which is in no way bound to show the same mails.
    std::vector<std::string> RowIds(UI_EmailDialog* dialog) {
        std::vector<std::string> ids;
        for (const EmailItemData& row : dialog->listView()->rows())
            ids.push_back(row.emailInfo->emailId);
        return ids;
    }
    // Opens the dialog, checks that it asks for the mailbox, and answers with the given mails; the
    // extra frames let the list build its rows. A panel that does not open gives null, which
    // callers must assert on, since fatal assertions cannot be used in a function that returns a
    // value.
    UI_EmailDialog* OpenMailbox(const std::vector<std::string>& mails) {
        auto* dialog = Open<UI_EmailDialog>(UIConfig::UI_EmailDialog);
        if (!dialog) return nullptr;
        EXPECT_EQ(LastBody("EmailApi")["cmd"], "load");
        Answer("EmailApi", Mailbox(mails));
        Frames(3);
        return dialog;
    }

    // Shared with the HTTP layer through SetCurrent, so the tests can inspect and answer the
    // requests made there.
    std::shared_ptr<FakeTransport> transport;
    App* app = nullptr;
};

TEST_F(SocialScreens, MailListShowsRowsInOrderWithTheirBadges) {
    auto* dialog = Open<UI_EmailDialog>(UIConfig::UI_EmailDialog);
    ASSERT_TRUE(dialog);
    eng::GameObject* g = dialog->gameObject();
    EXPECT_TRUE(Active(g, "Panel/Loading"));
    // Nothing to act on before the mailbox arrives: no request, no grant.
    Tap(g, "Panel/Btn_ClaimAll");
    Tap(g, "Panel/Btn_Delete");
    // The one request is the load sent on opening. A tap that got through would have raised the
    // count.
    EXPECT_EQ(transport->Count("EmailApi"), 1u);
    EXPECT_TRUE(log.Contains("===>正在获取邮件!"));

    // The mails cover the cases that matter for sorting and badges: unclaimed rewards (1 and 5,
    // with equal times), unread without rewards (2), already claimed (3) and status 0 (4).
    Answer("EmailApi", Mailbox({MailJson("1", 1, "2026-03-11T10:00:00", {{1000, 100}}),
                                MailJson("2", 1, "2026-03-11T11:00:00"),
                                MailJson("3", 2, "2026-03-11T09:00:00", {{1000, 5}}),
                                MailJson("4", 0, "2026-03-11T12:00:00"),
                                MailJson("5", 1, "2026-03-11T10:00:00", {{3003, 1}})}));
    Frames(3);
    EXPECT_FALSE(Active(g, "Panel/Loading"));
    EXPECT_TRUE(Active(g, "Panel/List/NotEmpty"));
    EXPECT_FALSE(Active(g, "Panel/List/Empty"));
    // Read mails come first, so 3 leads although it is the oldest. The unread ones follow, newest
    // first: 2 from 11:00, then 5 and 1, which share 10:00 and appear in the reverse of their
    // order in the reply. Mail 4 has status 0 and gets no row.
    EXPECT_EQ(RowIds(dialog), (std::vector<std::string>{"3", "2", "5", "1"}));
    // Cells are looked up by mail id, so the checks below do not depend on the order in which the
    // controller hands them out.
    std::map<std::string, EmailCell*> cells;
    for (BaseCell<EmailItemData>* cell : dialog->listView()->controller()->validCells())
        cells[cell->cellData()->emailInfo->emailId] = static_cast<EmailCell*>(cell);
    ASSERT_EQ(cells.size(), 4u);
    // The badge depends on rewards as well as on status: 3 is claimed, 2 has nothing to claim and
    // is plainly unread, 5 still holds a reward. Mail 1 is the same case as 5 and is left out.
    struct Row {
        const char* id;
        bool unreadShown;
        const char* badge;
    } rows[] = {{"3", false, "已领取"}, {"2", true, "未读"}, {"5", true, "未领取"}};
    for (const Row& r : rows) {
        eng::GameObject* cell = cells[r.id]->gameObject();
        EXPECT_EQ(Active(cell, "Unread"), r.unreadShown) << r.id;
        EXPECT_EQ(Active(cell, "Readed"), !r.unreadShown) << r.id;
        EXPECT_EQ(TextOf(cell, r.unreadShown ? "Unread/Text" : "Readed/Text"), r.badge) << r.id;
        EXPECT_EQ(TextOf(cell, "Title"), std::string("mail ") + r.id);
    }
    // The server's time is shown to the minute, with a space in place of the T.
    EXPECT_EQ(TextOf(cells["2"]->gameObject(), "Time"), "2026-03-11 11:00");
    ASSERT_TRUE(Shot("mail_list"));

    dialog->Close();
    Frames(1);
    // Mails 1, 2 and 5 were still unread when the dialog closed, so the flag has to stay set.
    EXPECT_TRUE(mail->hasUnreadEmail);
}

TEST_F(SocialScreens, ClaimAllSendsOneReadGrantsTheSumsAndSavesAtOnce) {
    // Mails 1 and 2 carry the same item, so their amounts must be added: 100 + 50 = 150. Mail 4
    // has no reward but is unread, and mail 5 is already claimed; its 999 would stand out at once
    // if it were granted again.
    auto* dialog = OpenMailbox({MailJson("1", 1, "2026-03-11T10:00:00", {{1000, 100}}),
                                MailJson("2", 1, "2026-03-11T10:00:00", {{1000, 50}}),
                                MailJson("3", 1, "2026-03-11T10:00:00", {{3003, 2}}),
                                MailJson("4", 1, "2026-03-11T10:00:00"),
                                MailJson("5", 2, "2026-03-11T10:00:00", {{1000, 999}})});
    ASSERT_TRUE(dialog);
    // Balances are taken before the claim and compared as differences, so the test does not depend
    // on what the player starts with.
    const int coins = items->GetCoin(), hammers = items->GetPropCount(3003);
    Tap(dialog->gameObject(), "Panel/Btn_ClaimAll");
    // Input is blocked while the request is on its way, and released once the reply has been
    // handled.
    EXPECT_TRUE(Active(dialog->gameObject(), "DontTouch"));
    Json body = LastBody("EmailApi");
    EXPECT_EQ(body["cmd"], "read");
    // One request names every unread mail, including 4, which has no reward. Mail 5 is left out
    // because it is already claimed.
    EXPECT_EQ(body["readMailIds"], Json::array({"1", "2", "3", "4"}));

    AnswerExpectingSaveAtOnce("EmailApi", R"({"code":100})", "claim all");
    EXPECT_EQ(items->GetCoin(), coins + 150);
    EXPECT_EQ(items->GetPropCount(3003), hammers + 2);
    EXPECT_FALSE(Active(dialog->gameObject(), "DontTouch"));
    // The statuses change in the dialog's own data on success, without the mailbox being loaded
    // again.
    for (const auto& m : *dialog->emailList()) EXPECT_EQ(m->status, 2) << m->emailId;
    Frames(10);
    auto* summary = ui->GetPanel<UI_EmailRewardDialog>(UIConfig::UI_EmailRewardDialog);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(Active(summary->gameObject(), "Panel/Slots/Slot0"));
    // The summary shows one slot per item and not one per mail: three rewarded mails give X150 and
    // X2, and the third slot stays hidden.
    EXPECT_EQ(TextOf(summary->gameObject(), "Panel/Slots/Slot0/Count"), "X150");
    EXPECT_EQ(TextOf(summary->gameObject(), "Panel/Slots/Slot1/Count"), "X2");
    EXPECT_FALSE(Active(summary->gameObject(), "Panel/Slots/Slot2"));
    ASSERT_TRUE(Shot("mail_claim_all"));
}

TEST_F(SocialScreens, ClaimAllEdges) {
    // Refused by the service: nothing changes.
    auto* dialog = OpenMailbox({MailJson("1", 1, "2026-03-11T10:00:00", {{1000, 100}})});
    ASSERT_TRUE(dialog);
    const int coins = items->GetCoin();
    Tap(dialog->gameObject(), "Panel/Btn_ClaimAll");
    Answer("EmailApi", R"({"code":3})");
    EXPECT_TRUE(log.Contains("一键领取失败!"));
    EXPECT_EQ(items->GetCoin(), coins);
    // A refusal leaves the mail at status 1 with its reward still to be claimed, and lifts the
    // input block so that the player can try again.
    EXPECT_EQ((*dialog->emailList())[0]->status, 1);
    EXPECT_FALSE(Active(dialog->gameObject(), "DontTouch"));
    dialog->Close();
    Frames(2);

    // Only reward-less unread mails: read, and no summary.
    dialog = OpenMailbox({MailJson("7", 1, "2026-03-11T10:00:00")});
    ASSERT_TRUE(dialog);
    Tap(dialog->gameObject(), "Panel/Btn_ClaimAll");
    Answer("EmailApi", R"({"code":100})");
    Frames(5);
    // The mail is marked as read even though it grants nothing, and with nothing granted no
    // summary panel is opened.
    EXPECT_EQ((*dialog->emailList())[0]->status, 2);
    EXPECT_FALSE(ui->GetPanel<UI_EmailRewardDialog>(UIConfig::UI_EmailRewardDialog));
    dialog->Close();
    Frames(1);
    // With no unread mail left, closing the dialog clears the flag, the counterpart of the first
    // test's ending.
    EXPECT_FALSE(mail->hasUnreadEmail);
}

TEST_F(SocialScreens, DetailClaimsSavesAndDeletes) {
    auto* dialog = OpenMailbox({MailJson("1", 1, "2026-03-11T10:00:00", {{1000, 100}, {3003, 2}}),
                                MailJson("2", 1, "2026-03-11T11:00:00"),
                                MailJson("3", 2, "2026-03-11T09:00:00", {{1000, 5}})});
    ASSERT_TRUE(dialog);
    // Opens the detail panel for one mail. The mail is looked up in the dialog by id on each call,
    // so a status changed by an earlier step is what the new panel sees. The dialog goes along in
    // the data because the detail acts on its list.
    auto openDetail = [&](const std::string& id) {
        auto data = std::make_shared<PanelData_EmailData>();
        data->uiEmailDialog = dialog;
        data->emailInfo = dialog->FindEmailInfo(id);
        auto* detail = Open<UI_EmailDetail>(UIConfig::UI_EmailDetail, data);
        Frames(2);
        return detail;
    };

    // An unread mail with rewards: counts shown, claim only.
    UI_EmailDetail* detail = openDetail("1");
    ASSERT_TRUE(detail);
    eng::GameObject* g = detail->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/MailTitle"), "mail 1");
    EXPECT_EQ(TextOf(g, "Panel/Content/Text"), "text of 1");
    EXPECT_TRUE(Active(g, "Panel/Btn_Claim"));
    EXPECT_FALSE(Active(g, "Panel/Btn_Delete"));
    ASSERT_EQ(detail->rewardItems().size(), 2u);
    EXPECT_TRUE(detail->rewardItems()[0]->lbText()->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Shot("mail_detail"));
    const int coins = items->GetCoin();
    Tap(g, "Panel/Btn_Claim");
    // A single claim uses the same list field as claiming everything, here with one id.
    EXPECT_EQ(LastBody("EmailApi")["readMailIds"], Json::array({"1"}));
    AnswerExpectingSaveAtOnce("EmailApi", R"({"code":100})", "claim in the detail");
    EXPECT_EQ(items->GetCoin(), coins + 100);
    Frames(3);
    // A successful claim closes the detail panel without a tap on a close button.
    EXPECT_FALSE(ui->GetPanel<UI_EmailDetail>(UIConfig::UI_EmailDetail));
    // Closing refreshed the list: the claimed mail sorts among the read ones.
    Frames(2);
    // Mails 1 and 3 are now both read and sorted newest first, 10:00 before 09:00. Mail 2 is the
    // newest of the three but still unread, so it goes last.
    EXPECT_EQ(RowIds(dialog), (std::vector<std::string>{"1", "3", "2"}));

    // A claimed mail: ticks instead of counts, delete only.
    detail = openDetail("1");
    ASSERT_TRUE(detail);
    EXPECT_FALSE(Active(detail->gameObject(), "Panel/Btn_Claim"));
    EXPECT_TRUE(Active(detail->gameObject(), "Panel/Btn_Delete"));
    for (SpriteWithText* item : detail->rewardItems()) {
        EXPECT_TRUE(item->gameObject()->Find("gou")->activeInHierarchy());
        EXPECT_FALSE(item->lbText()->gameObject()->activeInHierarchy());
    }
    Tap(detail->gameObject(), "Panel/Btn_Delete");
    EXPECT_EQ(LastBody("EmailApi")["cmd"], "del");
    Answer("EmailApi", R"({"code":100})");
    Frames(5);
    // The deleted mail has left the rows after the reply, and no second load was answered for it.
    EXPECT_EQ(RowIds(dialog), (std::vector<std::string>{"3", "2"}));

    // An unread mail without rewards is read by opening it.
    detail = openDetail("2");
    ASSERT_TRUE(detail);
    EXPECT_TRUE(Active(detail->gameObject(), "Panel/NoReward"));
    // Until the server confirms the read request there is no delete button. It appears after the
    // reply, together with status 2 on the dialog's record.
    EXPECT_FALSE(Active(detail->gameObject(), "Panel/Btn_Delete"));
    EXPECT_EQ(LastBody("EmailApi")["cmd"], "read");
    Answer("EmailApi", R"({"code":100})");
    EXPECT_TRUE(Active(detail->gameObject(), "Panel/Btn_Delete"));
    EXPECT_EQ(dialog->FindEmailInfo("2")->status, 2);
    detail->Close();
    Frames(4);
    // With both mails read, time alone decides: 2 from 11:00 stands before 3 from 09:00.
    EXPECT_EQ(RowIds(dialog), (std::vector<std::string>{"2", "3"}));

    // Delete all read: both go, the list is empty.
    Tap(dialog->gameObject(), "Panel/Btn_Delete");
    EXPECT_EQ(LastBody("EmailApi")["readMailIds"], Json::array({"2", "3"}));
    Answer("EmailApi", R"({"code":100})");
    Frames(2);
    EXPECT_TRUE(dialog->emailList()->size() == 1);  // the deleted one stays until close
    EXPECT_TRUE(Active(dialog->gameObject(), "Panel/List/Empty"));
}

TEST_F(SocialScreens, GameClubOpensJoinedAndClaimsOnce) {
    // Counts the red point events, to show that one claim raises exactly one.
    int redPointEvents = 0;
    EventMgr::Instance()->OnYXQRedPointEvent.Add([&] { ++redPointEvents; });
    EXPECT_TRUE(items->YXQRedPointVisible());
    auto* club = Open<UI_YXQDialog>(UIConfig::UI_YXQDialog);
    ASSERT_TRUE(club);
    Frames(30);
    eng::GameObject* g = club->gameObject();
    // This host answers the club check with "joined" at once.
    EXPECT_EQ(club->rewardState(), RewardState::FinishUnClaimed);
    EXPECT_TRUE(Active(g, "Panel/Faces/Joined"));
    EXPECT_FALSE(Active(g, "Panel/Faces/NotJoined"));
    EXPECT_EQ(TextOf(g, "Panel/Slots/Slot1/Count"), "X300");
    EXPECT_FALSE(Active(g, "Panel/Slots/Slot1/gou"));
    ASSERT_TRUE(Shot("game_club"));
    const int coins = items->GetCoin();
    Tap(g, "Panel/Faces/Joined/Btn_Claim");
    // The grant needs no scripted reply from the game server. The amount matches the X300 shown in
    // the slot.
    EXPECT_EQ(items->GetCoin(), coins + 300);
    EXPECT_TRUE(Active(g, "Panel/Slots/Slot1/gou"));
    EXPECT_TRUE(data().userItemInfo.claimedJoinYXQReward);
    Frames(2);
    EXPECT_EQ(redPointEvents, 1);
    EXPECT_FALSE(items->YXQRedPointVisible());

    // Opened again: the claimed face, nothing more to take.
    club = Open<UI_YXQDialog>(UIConfig::UI_YXQDialog);
    ASSERT_TRUE(club);
    Frames(30);
    EXPECT_EQ(club->rewardState(), RewardState::Claimed);
    EXPECT_TRUE(Active(club->gameObject(), "Panel/Faces/Claimed"));
    // Calling the handler directly goes past whatever button is visible, so the state check behind
    // it has to refuse the second grant.
    club->Btn_Claim();
    EXPECT_EQ(items->GetCoin(), coins + 300);
}

TEST_F(SocialScreens, ShareDailyAndInvitationMilestones) {
    auto* home = ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel);
    ASSERT_TRUE(home && home->homePage());
    // The dot on the home page is kept for the end of the test, where closing the share dialog has
    // to update it.
    eng::GameObject* homeDot = home->homePage()->gameObject()->Find("Btn_Share/RedPoint");
    ASSERT_TRUE(homeDot);
    auto* share = Open<UI_ShareDialog>(UIConfig::UI_ShareDialog);
    ASSERT_TRUE(share);
    Frames(30);
    eng::GameObject* g = share->gameObject();
    // -1 means that the number of friends is not known yet, which differs from a known count of 0.
    // The tab shows no dot in that state.
    EXPECT_EQ(share->inviteCount, -1);
    EXPECT_FALSE(Active(g, "Panel/Tabs/RedPoint"));
    // The invitation tab before the count arrives: rows at 0 friends.
    Tap(g, "Panel/Tabs/Tab1");
    auto* invite = g->Find("Panel/Invite")->GetComponent<InviteFriendShare>();
    ASSERT_EQ(invite->items().size(), 5u);
    EXPECT_EQ(invite->items()[0]->rewardState(), RewardState::UnFinish);
    EXPECT_FALSE(Active(g, "Panel/Daily"));
    Answer("getShareFriends", R"({"code":100,"friends":4})");
    EXPECT_EQ(share->inviteCount, 4);
    EXPECT_TRUE(Active(g, "Panel/Tabs/RedPoint"));
    // With 4 friends the first two milestones are reached. The third needs 5, as its title "4/5"
    // shows, and so it and the two after it stay locked.
    const RewardState expected[] = {RewardState::FinishUnClaimed, RewardState::FinishUnClaimed,
                                    RewardState::UnFinish, RewardState::UnFinish,
                                    RewardState::UnFinish};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(invite->items()[i]->rewardState(), expected[i]) << i;
    EXPECT_EQ(TextOf(invite->items()[2]->gameObject(), "Title"), "邀请好友 (4/5)");
    Frames(20);
    ASSERT_TRUE(Shot("share_invite"));

    const int coins = items->GetCoin();
    Tap(invite->items()[0]->gameObject(), "Faces/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 500);
    // The claim is recorded under the number of friends, not the row index: row 0 is milestone 1,
    // and row 2 below is milestone 5.
    EXPECT_TRUE(items->IsInviteClaimed(1));
    ExpectSavedNow("first milestone");
    // The second milestone is still waiting, so the dot stays. It goes off after the next claim,
    // because locked milestones do not count.
    EXPECT_TRUE(Active(g, "Panel/Tabs/RedPoint"));
    Tap(invite->items()[1]->gameObject(), "Faces/Btn_Claim");
    ExpectSavedNow("second milestone");
    EXPECT_FALSE(Active(g, "Panel/Tabs/RedPoint"));
    // A locked milestone's claim does nothing.
    invite->items()[2]->Btn_Claim();
    EXPECT_FALSE(items->IsInviteClaimed(5));

    // Daily share: share, then claim once.
    Tap(g, "Panel/Tabs/Tab0");
    EXPECT_TRUE(Active(g, "Panel/Daily/Faces/Btn_Share"));
    EXPECT_EQ(TextOf(g, "Panel/Daily/Count"), "分享次数:0/1");
    Tap(g, "Panel/Daily/Faces/Btn_Share");
    EXPECT_EQ(TextOf(g, "Panel/Daily/Count"), "分享次数:1/1");
    EXPECT_TRUE(Active(g, "Panel/Daily/Faces/Btn_Claim"));
    // A fresh balance is needed here, since the two milestones claimed above have already changed
    // the coins.
    const int before = items->GetCoin();
    Tap(g, "Panel/Daily/Faces/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), before + 300);
    EXPECT_TRUE(data().userItemInfo.dailyEspecialShareClaimed);
    ExpectSavedNow("daily share");
    EXPECT_TRUE(Active(g, "Panel/Daily/Faces/Done"));
    EXPECT_TRUE(Active(g, "Panel/Daily/Slots/Slot0/gou"));
    // A second tap after the claim must change nothing, so the balance stays at before + 300.
    Tap(g, "Panel/Daily/Faces/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), before + 300);

    // Closing the dialog refreshes the home page's share dot: claimed today, so off.
    homeDot->SetActive(true);
    Tap(g, "Panel/Btn_Close");
    Frames(2);
    // The dot was switched on by hand just before the close, so finding it off shows that the
    // close really updated it.
    EXPECT_FALSE(homeDot->activeSelf());
    // A new day: nothing shared yet, the dot shows after the next close.
    data().userItemInfo.dailyEspecialShare = 0;
    data().userItemInfo.dailyEspecialShareClaimed = false;
    share = Open<UI_ShareDialog>(UIConfig::UI_ShareDialog);
    ASSERT_TRUE(share);
    EXPECT_TRUE(Active(share->gameObject(), "Panel/Daily/Faces/Btn_Share"));
    share->Close();
    Frames(2);
    // With the two daily fields reset by hand above, the reward is open again, and the same update
    // on closing now turns the dot on.
    EXPECT_TRUE(homeDot->activeSelf());
}

}  // namespace
