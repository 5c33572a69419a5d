/*
 * Shows one mail and sends its read, claim and delete requests. OnShow picks the button: delete
 * for a read mail, claim for an unread one with rewards, and for an unread one without rewards it
 * reports the mail as read and then offers delete. Claim and delete share SendForMail, which
 * changes the mail only after the service has confirmed. Closing the panel refreshes the mail
 * dialog, if that still exists.
 */
#include "meta/mail/UI_EmailDetail.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/mail/UI_EmailDialog.h"
#include "net/MyHttp.h"
#include "ui/SpriteWithText.h"

void UI_EmailDetail::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    // The blocker and both buttons are reset first, as a successful request closes the panel with
    // the blocker still up.
    ShowBlocker(false);
    if (_btnClaim) _btnClaim->SetActive(false);
    if (_btnDelete) _btnDelete->SetActive(false);
    auto data = DataAs<PanelData_EmailData>();
    _emailInfo = data ? data->emailInfo : nullptr;
    _uiEmailDialog = data ? data->uiEmailDialog : eng::Weak<UI_EmailDialog>();
    ShowAime(nullptr, 0);
    if (!_emailInfo) return;
    EmailInfo& mail = *_emailInfo;
    if (_lbTitle) _lbTitle->SetText(mail.title);
    if (_lbContent) _lbContent->SetText(mail.content);
    // For a mail with rewards, read and claimed are the same status.
    const bool claimed = mail.IsReaded();
    if (claimed) {
        if (_btnDelete) _btnDelete->SetActive(true);
    } else if (mail.HasReward()) {
        if (_btnClaim) _btnClaim->SetActive(true);
    } else if (MyHttp* http = MyHttp::Instance()) {
        // Nothing to claim: opening it is reading it.
        eng::Weak<UI_EmailDetail> self(this);
        // The reply may come after the panel is gone, hence the weak handle. The mail stays unread
        // if the request fails.
        http->ReadEmail({mail.emailId}, [self](bool success) {
            UI_EmailDetail* detail = self.Get();
            if (!success || !detail || !detail->_emailInfo) return;
            detail->_emailInfo->SetToReaded();
            if (detail->_btnDelete) detail->_btnDelete->SetActive(true);
        });
    }
    ShowRewards(claimed);
}

// Needs _emailInfo to be set; OnShow returns earlier when it is not. The old items are destroyed
// before the list is cleared, since the list is how they are found.
void UI_EmailDetail::ShowRewards(bool claimed) {
    for (SpriteWithText* item : _items)
        if (item) eng::Engine::Destroy(item->gameObject());
    _items.clear();
    const bool none = _emailInfo->rewardList.empty();
    if (_objNoReward) _objNoReward->SetActive(none);
    if (none || !_pfRewardItem) return;
    _items = SpriteWithText::MakeRow(*_pfRewardItem, _rewardParent, _emailInfo->rewardList,
                                     kItemSpacing);
    for (SpriteWithText* item : _items) item->ShowClaimed(claimed);
}

void UI_EmailDetail::ShowBlocker(bool shown) {
    if (_objDontTouch) _objDontTouch->SetActive(shown);
}

// Blocks touches from sending until the reply, so a second tap cannot repeat the request. A
// failure lifts the blocker for another try. The text in failureLog is kept as a bare pointer and
// must outlive the reply, as a string literal does.
void UI_EmailDetail::SendForMail(MailCommand command, const char* failureLog,
                                 std::function<void(EmailInfo&)> onSuccess) {
    SoundMgr::Click();
    MyHttp* http = MyHttp::Instance();
    if (!_emailInfo || !http) return;
    ShowBlocker(true);
    eng::Weak<UI_EmailDetail> self(this);
    // Holding the mail itself lets onSuccess run even when the panel has been destroyed in the
    // meantime.
    std::shared_ptr<EmailInfo> mail = _emailInfo;
    (http->*command)({mail->emailId}, [self, mail, failureLog, onSuccess](bool success) {
        UI_EmailDetail* detail = self.Get();
        if (!success) {
            if (failureLog) MyLog::Error(failureLog);
            if (detail) detail->ShowBlocker(false);
            return;
        }
        // Runs before Close, because closing refreshes the dialog and the mail should have its new
        // status by then.
        onSuccess(*mail);
        if (detail) detail->Close();
    });
}

// Claiming is the same request as reading. The null log text means a failure only lifts the
// blocker.
void UI_EmailDetail::Btn_Claim() {
    SendForMail(&MyHttp::ReadEmail, nullptr, [](EmailInfo& mail) {
        // Claimed on the service: granted and kept at once, whatever became of the panel.
        mail.SetToReaded();
        if (App* app = App::Instance())
            app->GiveReward(mail.rewardList, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
        if (DataMgr* data = DataMgr::Instance()) data->Save();
    });
}

// The mail is only marked deleted here; BuildRows leaves it out when the list is next built.
void UI_EmailDetail::Btn_Delete() {
    SendForMail(&MyHttp::DeleteEmail, "==>删除邮件失败!",
                [](EmailInfo& mail) { mail.SetToDelete(); });
}

void UI_EmailDetail::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_EmailDetail::OnClose() {
    // The dialog is held weakly and may be gone before this panel closes.
    if (UI_EmailDialog* dialog = _uiEmailDialog.Get()) dialog->Refresh();
}

void UI_EmailDetail::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_pfRewardItem", &UI_EmailDetail::_pfRewardItem);
    f.Add("_rewardParent", &UI_EmailDetail::_rewardParent);
    f.Add("_lbTitle", &UI_EmailDetail::_lbTitle);
    f.Add("_lbContent", &UI_EmailDetail::_lbContent);
    f.Add("_btnClaim", &UI_EmailDetail::_btnClaim);
    f.Add("_btnDelete", &UI_EmailDetail::_btnDelete);
    f.Add("_objNoReward", &UI_EmailDetail::_objNoReward);
    f.Add("_objDontTouch", &UI_EmailDetail::_objDontTouch);
    f.Method("Btn_Close", &UI_EmailDetail::Btn_Close);
    f.Method("Btn_Claim", &UI_EmailDetail::Btn_Claim);
    f.Method("Btn_Delete", &UI_EmailDetail::Btn_Delete);
}
