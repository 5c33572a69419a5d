/*
 * Runs the share dialog: each show selects the first tab, hides the red point and asks for the
 * invite count. A tab choice travels from UI_ShareTab through OnTabSelected to the pages, which
 * are switched by index. The count's answer reaches the rows and then the red point, which a claim
 * in a row later has recomputed.
 */
#include "meta/share/UI_ShareDialog.h"

#include "assets/SoundMgr.h"
#include "core/EventMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "meta/share/InviteFriendShare.h"
#include "meta/share/ShareRules.h"
#include "meta/share/UI_ShareTab.h"
#include "net/MyHttp.h"
#include "platform/MyPlatformUtils.h"

void UI_ShareDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    MyPlatformUtils::KDReport1("open_dailyshare_page");
    if (_shareTab) {
        // Dropping the old token first keeps a repeated show from subscribing twice.
        _shareTab->OnTabSelected.Remove(_tabToken);
        _tabToken = _shareTab->OnTabSelected.Add([this](int index) { OnTabSelected(index); });
        // Comes after the subscription, because SetIndex raises the event that brings up page 0.
        _shareTab->SetIndex(0);
    }
    if (_objFriendRedPoint) _objFriendRedPoint->SetActive(false);
    MyHttp* http = MyHttp::Instance();
    if (!http) return;
    // The reply can arrive after the dialog is gone; the callback then gets null from the weak
    // handle and drops it.
    eng::Weak<UI_ShareDialog> self(this);
    http->GetInviteInfo([self](int count) {
        UI_ShareDialog* dialog = self.Get();
        if (!dialog) return;
        // Stored first, since CheckFriendRedPoint reads it and an invitation page enabled later
        // starts from it.
        dialog->inviteCount = count;
        if (dialog->_inviteFriendShare) dialog->_inviteFriendShare->UpdateIfNeed(count);
        dialog->CheckFriendRedPoint();
    });
}

void UI_ShareDialog::OnTabSelected(int index) {
    for (size_t i = 0; i < _objPageArray.size(); ++i)
        if (_objPageArray[i]) _objPageArray[i]->SetActive(static_cast<int>(i) == index);
}

void UI_ShareDialog::CheckFriendRedPoint() {
    UserItemMgr* items = UserItemMgr::Instance();
    const bool show = items && ShareRules::FriendRedPoint(inviteCount, [items](int target) {
                          return items->IsInviteClaimed(target);
                      });
    if (_objFriendRedPoint) _objFriendRedPoint->SetActive(show);
}

void UI_ShareDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_ShareDialog::OnClose() {
    if (_shareTab) _shareTab->OnTabSelected.Remove(_tabToken);
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnDailyEspecialShareEvent();
}

void UI_ShareDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_objPageArray", &UI_ShareDialog::_objPageArray);
    f.Add("_shareTab", &UI_ShareDialog::_shareTab);
    f.Add("_inviteFriendShare", &UI_ShareDialog::_inviteFriendShare);
    f.Add("_objFriendRedPoint", &UI_ShareDialog::_objFriendRedPoint);
    f.Method("Btn_Close", &UI_ShareDialog::Btn_Close);
}
