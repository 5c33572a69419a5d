/*
 * Fetches the player's mails when the panel shows, hands them to the list view, and offers
 * claiming or deleting in bulk. OnShow starts the request and OnFinished stores the list, which
 * the two bulk buttons, Refresh and FindEmailInfo then work on. Both bulk buttons follow one path:
 * collect the mails of one status, raise the blocker, send their ids, and change the local list
 * after the service reports success. Replies may arrive when the panel is gone, so the callbacks
 * hold it weakly.
 */
#include "meta/mail/UI_EmailDialog.h"

#include <algorithm>
#include <set>

#include "assets/SoundMgr.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/EmailMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "meta/mail/EmailListView.h"
#include "net/MyHttp.h"
#include "platform/PlayerInfo.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void UI_EmailDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowBlocker(false);
    if (_emailListView) _emailListView->gameObject()->SetActive(false);
    if (_objLoading) _objLoading->SetActive(true);
    ShowAime(nullptr, 0);
    // Cleared before the request goes out, so that even an immediate reply ends with the flag set;
    // clearing it afterwards would leave the buttons waiting.
    _reqFinished = false;
    MyHttp* http = MyHttp::Instance();
    // Without the service the failure path is taken at once, which removes the loading sign and
    // shows the empty list.
    if (!http) return OnFinished(false, nullptr);
    eng::Weak<UI_EmailDialog> self(this);
    http->GetEmail(PlayerInfo::Get().openId(), [self](bool success, MailListPtr list) {
        if (UI_EmailDialog* dialog = self.Get()) dialog->OnFinished(success, std::move(list));
    });
}

void UI_EmailDialog::OnFinished(bool success, MailListPtr emailList) {
    // Set on failure too: the wait is over either way, and StillLoading must stop holding back the
    // buttons.
    _reqFinished = true;
    if (_emailListView) _emailListView->gameObject()->SetActive(true);
    if (_objLoading) _objLoading->SetActive(false);
    if (!success || !emailList || emailList->empty()) {
        if (_emailListView) _emailListView->SetEmpty();
        return;
    }
    _emailList = std::move(emailList);
    if (_emailListView) _emailListView->Init(*_emailList);
}

void UI_EmailDialog::Refresh() {
    if (!_emailListView) return;
    if (!_emailList || _emailList->empty()) {
        _emailListView->SetEmpty();
        return;
    }
    _emailListView->RedrawVisibleRows();
    _emailListView->Init(*_emailList);
}

void UI_EmailDialog::ShowBlocker(bool shown) {
    if (_objDontTouch) _objDontTouch->SetActive(shown);
}

bool UI_EmailDialog::StillLoading() const {
    if (_reqFinished) return false;
    MyLog::Info("===>正在获取邮件!");
    return true;
}

void UI_EmailDialog::Btn_ClaimAll() {
    if (StillLoading()) return;
    SoundMgr::Click();
    if (!_emailList) return;
    // Status 1 is unread, status 2 (used by Btn_Delete) is read. The copied list shares ownership
    // of its mails, so they stay alive for the callback even if the dialog goes away.
    MailList unread = EmailRules::WithStatus(*_emailList, 1);
    MyHttp* http = MyHttp::Instance();
    if (unread.empty() || !http) return;
    ShowBlocker(true);
    eng::Weak<UI_EmailDialog> self(this);
    http->ReadEmail(EmailRules::IdsOf(unread), [self, unread](bool success) {
        UI_EmailDialog* dialog = self.Get();
        if (dialog) dialog->ShowBlocker(false);
        if (!success) {
            MyLog::Error("一键领取失败!");
            return;
        }
        // The service has marked them claimed: the rewards are the player's
        // now, and kept at once, whatever became of the dialog.
        const std::vector<RewardPair> totals = EmailRules::GetRewardFromList(unread);
        // Mails without rewards are still marked as read below; there is just nothing to save,
        // announce or show for them.
        if (!totals.empty()) {
            if (UserItemMgr* items = UserItemMgr::Instance())
                for (const RewardPair& r : totals) items->AddReward(r);
            // Saved once after the whole loop, so the stored data holds all the rewards before the
            // coin event and the reward panel follow.
            if (DataMgr* data = DataMgr::Instance()) data->Save();
            if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
            if (UIMgr* ui = UIMgr::Instance())
                ui->AsyncOpenPanel(UIConfig::UI_EmailRewardDialog,
                                   std::make_shared<PanelData<std::vector<RewardPair>>>(totals));
        }
        for (const auto& mail : unread) mail->SetToReaded();
        if (dialog) dialog->Refresh();
    });
}

void UI_EmailDialog::Btn_Delete() {
    if (StillLoading()) return;
    SoundMgr::Click();
    if (!_emailList) return;
    const std::vector<std::string> ids = EmailRules::IdsOf(EmailRules::WithStatus(*_emailList, 2));
    MyHttp* http = MyHttp::Instance();
    if (ids.empty() || !http) return;
    ShowBlocker(true);
    eng::Weak<UI_EmailDialog> self(this);
    // Unlike claiming, nothing here outlives the dialog: the reply just trims its list, so without
    // a dialog the callback has no work.
    http->DeleteEmail(ids, [self, ids](bool success) {
        UI_EmailDialog* dialog = self.Get();
        if (!dialog) return;
        dialog->ShowBlocker(false);
        if (!success) {
            MyLog::Error("===>一键删除已读失败!");
            return;
        }
        // Removal goes by the ids that were sent, not by the present status, so a mail read while
        // the request was running stays. With a and b sent, a list of a, c, b becomes c. Null
        // entries are dropped as well.
        const std::set<std::string> sent(ids.begin(), ids.end());
        if (dialog->_emailList)
            std::erase_if(*dialog->_emailList,
                          [&](const auto& mail) { return !mail || sent.count(mail->emailId); });
        dialog->Refresh();
    });
}

void UI_EmailDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_EmailDialog::OnClose() {
    // The flag is stored before the event fires, so a handler that reads it gets the new value.
    if (EmailMgr* mail = EmailMgr::Instance())
        mail->hasUnreadEmail = EmailRules::AnyUnread(_emailList.get());
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnEmailRedPointEvent();
}

// Returns null if there is no list or no match. The result shares ownership, so a caller can keep
// using the mail after it has been removed from the list.
std::shared_ptr<EmailInfo> UI_EmailDialog::FindEmailInfo(const std::string& emailId) const {
    if (!_emailList) return nullptr;
    auto it = std::find_if(_emailList->begin(), _emailList->end(),
                           [&](const auto& mail) { return mail && mail->emailId == emailId; });
    return it == _emailList->end() ? nullptr : *it;
}

// The strings are the names the fields and button handlers are registered under; the compiler does
// not check them when a member is renamed.
void UI_EmailDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_objLoading", &UI_EmailDialog::_objLoading);
    f.Add("_emailListView", &UI_EmailDialog::_emailListView);
    f.Add("_objDontTouch", &UI_EmailDialog::_objDontTouch);
    f.Method("Btn_Close", &UI_EmailDialog::Btn_Close);
    f.Method("Btn_Delete", &UI_EmailDialog::Btn_Delete);
    f.Method("Btn_ClaimAll", &UI_EmailDialog::Btn_ClaimAll);
}
