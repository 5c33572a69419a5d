/*
 * Ends both streaks as it appears, then offers the way home or a replay. When boosters are open,
 * OnShow builds the cards into _dict and Btn_Replay_Prepare reads the player's choice back from
 * the same map; the plain replay passes an empty PrepareInfo. Both replays close the panel from
 * the App::EnterGame callback, so it stays up until the entry goes through.
 */
#include "game/screens/UI_FailPanel.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/PrepareInfo.h"
#include "data/RacingMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/screens/UI_PrepareDialog.h"
#include "game/screens/UI_PrepareItem.h"
#include "ui/UIMgr.h"

void UI_FailPanel::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    if (UserItemMgr::Instance()) UserItemMgr::Instance()->StopWinStreak();
    if (RacingMgr::Instance()) RacingMgr::Instance()->LogFailData();
    bool prepare = App::IsPrepareOpen();
    if (_objPrepare) _objPrepare->SetActive(prepare);
    if (_objNoPrepare) _objNoPrepare->SetActive(!prepare);
    // Cards of an earlier showing are destroyed before the map forgets them; otherwise they would
    // remain in the container beside the new ones.
    for (auto& [id, card] : _dict)
        if (card) eng::Engine::Destroy(card->gameObject());
    _dict.clear();
    if (prepare) _dict = UI_PrepareDialog::MakeItems(_pfItem, _rtContainer, _itemSpacing);
    ShowAime(nullptr, 0);
    if (SoundMgr::Instance()) SoundMgr::Instance()->PlayFail();
}

void UI_FailPanel::Btn_Close() {
    App::Instance()->LoadHome(From::GameFailed);
    Close();
}

void UI_FailPanel::Btn_Replay() {
    if (SoundMgr::Instance()) SoundMgr::Instance()->PlayFail();
    App::EnterGame(PrepareInfo{}, [this] { Close(); });
}

void UI_FailPanel::Btn_Replay_Prepare() {
    SoundMgr::Click();
    App::EnterGame(UI_PrepareDialog::ChoiceOf(_dict), [this] { Close(); });
}

// Gives null for an id without a card, which is the case for any id while boosters are locked,
// since _dict is then empty.
UI_PrepareItem* UI_FailPanel::Item(RewardID id) const {
    auto it = _dict.find(id);
    return it == _dict.end() ? nullptr : it->second;
}

void UI_FailPanel::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_objPrepare", &UI_FailPanel::_objPrepare);
    f.Add("_objNoPrepare", &UI_FailPanel::_objNoPrepare);
    f.Add("_pfItem", &UI_FailPanel::_pfItem);
    f.Add("_rtContainer", &UI_FailPanel::_rtContainer);
    f.Add("_itemSpacing", &UI_FailPanel::_itemSpacing);
    f.Method("Btn_Close", &UI_FailPanel::Btn_Close);
    f.Method("Btn_Replay", &UI_FailPanel::Btn_Replay);
    f.Method("Btn_Replay_Prepare", &UI_FailPanel::Btn_Replay_Prepare);
}
