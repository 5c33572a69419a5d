/*
 * Builds the milestone rows from a prefab on the first enable and passes friend counts on to them.
 * The count may come before or after the rows exist: OnEnable picks up one the dialog already
 * holds, and UpdateIfNeed delivers a later one.
 */
#include "meta/share/InviteFriendShare.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/share/ShareRules.h"
#include "meta/share/UI_ShareDialog.h"
#include "meta/share/UI_ShareFriendItem.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void InviteFriendShare::OnEnable() {
    // Without a prefab _inited stays false, so a later enable tries again.
    if (_inited || !pfItem) return;
    for (size_t i = 0; i < ShareRules::kTargets.size(); ++i) {
        eng::GameObject* g = pfItem->Instantiate(_itemParent);
        auto* item = g ? g->GetComponent<UI_ShareFriendItem>() : nullptr;
        if (!item) continue;
        g->SetActive(true);
        // Rows stack downwards: at a height of 160, row 2 sits at y = -320.
        if (auto* rt = dynamic_cast<eng::RectTransform*>(g->transform()))
            rt->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
        item->Init(ShareRules::kTargets[i], ShareRules::InviteRewards(i));
        _uiItems.push_back(item);
    }
    UIMgr* ui = UIMgr::Instance();
    auto* dialog = ui ? ui->GetPanel<UI_ShareDialog>(UIConfig::UI_ShareDialog) : nullptr;
    // A count of -1 is skipped, so the rows keep the 0 that Init drew.
    if (dialog && dialog->inviteCount >= 0)
        for (UI_ShareFriendItem* item : _uiItems) item->InitCurrent(dialog->inviteCount);
    _inited = true;
}

void InviteFriendShare::UpdateIfNeed(int count) {
    if (!_inited) return;
    for (UI_ShareFriendItem* item : _uiItems) item->InitCurrent(count);
}

void InviteFriendShare::Describe(eng::ComponentFields& f) {
    f.Add("pfItem", &InviteFriendShare::pfItem);
    f.Add("_itemParent", &InviteFriendShare::_itemParent);
}
