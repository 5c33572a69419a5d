/*
 * Builds the booster cards on show, lets them keep the player's selection, and reads it back
 * through ChoiceOf when play is pressed. `_dict` maps each booster to its card and is what the
 * selection, lookup and tutorial methods all work on; it is empty until OnShow has run. There are
 * two ways into the level: Btn_Play for a normal start and EnterGame for the end of the tutorial,
 * which adds energy if needed, gifts and the finished flag. MakeItems and ChoiceOf are static and
 * work on any map of cards, not just this dialog's.
 */
#include "game/screens/UI_PrepareDialog.h"

#include <iterator>
#include <memory>

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/PrepareInfo.h"
#include "data/DataMgr.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/UI_PrepareItem.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// With 6 pictures, a streak of 3 gives picture 3 and a bar of 0.6, and a streak of 7 gives picture
// 5 and a full bar. Negative streaks count as 0. A locked feature empties the bar but keeps the
// picture.
UI_PrepareDialog::StreakView UI_PrepareDialog::StreakViewFor(int streak, bool open,
                                                             int spriteCount) {
    StreakView v;
    if (streak < 0) streak = 0;
    if (streak < 5) {
        v.sprite = streak;
        v.fill = static_cast<float>(streak) * 0.2f;
    } else {
        v.sprite = spriteCount - 1;
        v.fill = 1;
    }
    // Fewer than five pictures would run past the end: with 4 of them a streak of 4 falls back to
    // picture 3. With none the result is -1, so OnShow asks only when the list has entries.
    if (v.sprite >= spriteCount) v.sprite = spriteCount - 1;
    if (!open) v.fill = 0;
    return v;
}

std::map<RewardID, UI_PrepareItem*> UI_PrepareDialog::MakeItems(const eng::PrefabPtr& item,
                                                                eng::RectTransform* container,
                                                                float spacing) {
    std::map<RewardID, UI_PrepareItem*> made;
    if (!item || !container) return made;
    const int n = static_cast<int>(std::size(sPrepareRewardId));
    for (int i = 0; i < n; ++i) {
        eng::GameObject* go = item->Instantiate(container);
        go->SetActive(true);
        go->SetName(eng::StrFormat("Item{0}", static_cast<int>(sPrepareRewardId[i])));
        // Centres the row on the container: two cards 220 apart land at -110 and +110.
        if (auto* rt = dynamic_cast<eng::RectTransform*>(go->transform()))
            rt->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) * 0.5f) * spacing, 0});
        auto* card = go->GetComponent<UI_PrepareItem>();
        // An instance without the card component stays in the container but gets no entry in the
        // map.
        if (!card) continue;
        card->Init(sPrepareRewardId[i]);
        made[sPrepareRewardId[i]] = card;
    }
    return made;
}

// A booster with no card counts as not chosen. A card in its infinite state is selected by itself,
// so it is included without a tap.
PrepareInfo UI_PrepareDialog::ChoiceOf(const std::map<RewardID, UI_PrepareItem*>& items) {
    auto selected = [&items](RewardID id) {
        auto it = items.find(id);
        return it != items.end() && it->second && it->second->selected();
    };
    UserItemMgr* u = UserItemMgr::Instance();
    return PrepareInfo(selected(RewardID::Prop_Sandglass), selected(RewardID::Prop_FlyingThunder),
                       u ? u->GetWinStreak() : 0);
}

void UI_PrepareDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    // Init is handed over as the callback of the opening animation; it opens the tutorial if one
    // is due.
    ShowAime([this] { Init(); }, 0);
    if (_lbTitle) _lbTitle->SetText(eng::StrFormat("关卡 {0}", DataMgr::GetLevel()));
    _isTutorial = App::IsPrepareTutorial();
    UserItemMgr* items = UserItemMgr::Instance();
    // The tutorial needs a booster of each kind to show, so an empty stock is raised to 1. This
    // comes before the cards are made, so they already count it.
    if (_isTutorial && items) {
        for (RewardID id : sPrepareRewardId)
            if (items->GetPropCount(static_cast<int>(id)) <= 0)
                items->AddProp(static_cast<int>(id), 1);
    }
    // A live dialog shown again rebuilds its cards.
    for (auto& [id, card] : _dict)
        if (card) eng::Engine::Destroy(card->gameObject());
    _dict = MakeItems(_pfItem, _rtContainer, _itemSpacing);

    const int streak = items ? items->GetWinStreak() : 0;
    eng::Log::Info(eng::StrFormat("当前连胜:{0}", streak));
    const bool open = App::IsWinStreakOpen();
    if (!_spWinStreakArray.empty()) {
        StreakView v = StreakViewFor(streak, open, static_cast<int>(_spWinStreakArray.size()));
        if (_imgWinStreak) _imgWinStreak->SetSprite(_spWinStreakArray[v.sprite]);
        if (_imgProgress) _imgProgress->SetFillAmount(v.fill);
    }
    // The lock and its text follow the open flag alone, whatever the streak is.
    if (_objLockedState) _objLockedState->SetActive(!open);
    if (!open && _lbWinStreakOpenText)
        _lbWinStreakOpenText->SetText(
            eng::StrFormat("({0}关解锁)", DontDestroy::onlineConfig().winstreakStartLevelNum));
}

void UI_PrepareDialog::Init() {
    if (!_isTutorial) return;
    if (UIMgr* ui = UIMgr::Instance())
        ui->AsyncOpenPanel(UIConfig::UI_PrepareTutorial,
                           std::make_shared<PanelData<eng::Weak<UI_PrepareDialog>>>(this));
}

// Returns null for a booster that has no card; the callers below all check for it.
UI_PrepareItem* UI_PrepareDialog::Item(RewardID id) const {
    auto it = _dict.find(id);
    return it == _dict.end() ? nullptr : it->second;
}

eng::RectTransform* UI_PrepareDialog::GetPrepareRT(RewardID rewardID) const {
    UI_PrepareItem* card = Item(rewardID);
    return card ? dynamic_cast<eng::RectTransform*>(card->transform()) : nullptr;
}

void UI_PrepareDialog::Btn_Help() {
    SoundMgr::Click();
    if (UIMgr* ui = UIMgr::Instance()) ui->AsyncOpenPanel(UIConfig::UI_PrepareHelp);
}

void UI_PrepareDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

// Closing is left to the callback given to App::EnterGame, so the dialog doesn't close itself
// here.
void UI_PrepareDialog::Btn_Play() {
    SoundMgr::Click();
    App::EnterGame(ChoiceOf(_dict), [this] { Close(); });
}

// Sets the selection instead of toggling it as a tap does, so calling it twice leaves the card
// selected.
void UI_PrepareDialog::SelectSandglass() {
    if (UI_PrepareItem* card = Item(RewardID::Prop_Sandglass)) card->SetSelected();
}

void UI_PrepareDialog::SelectFlyingThunder() {
    if (UI_PrepareItem* card = Item(RewardID::Prop_FlyingThunder)) card->SetSelected();
}

// The choice is read first, before the energy and the gifts change anything the cards react to.
void UI_PrepareDialog::EnterGame() {
    SoundMgr::Click();
    PrepareInfo info = ChoiceOf(_dict);
    // A player with no energy left gets one so that the tutorial's level can be entered; with
    // infinite energy or at least 1 nothing is added.
    if (PowerMgr* power = PowerMgr::Instance();
        power && !power->IsInfinite() && power->GetPower() <= 0)
        power->AddPower(1);
    App::EnterGame(info, [this] { Close(); });
    // The gifts come after the call that enters the level, so the choice handed to it was made
    // without them. 3006 and 3008 are the infinite kinds of 3005 and 3007.
    if (UserItemMgr* items = UserItemMgr::Instance()) {
        items->AddProp(3006, 15);
        items->AddProp(3005, 1);
        items->AddProp(3008, 15);
        items->AddProp(3007, 1);
    }
    // The flag is set before the save is requested, so that the save includes it along with the
    // gifts.
    if (DataMgr::Instance()) DataMgr::GameData().userItemInfo.finishedPrepareTutorial = true;
    if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
}

void UI_PrepareDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_spWinStreakArray", &UI_PrepareDialog::_spWinStreakArray);
    f.Add("_imgWinStreak", &UI_PrepareDialog::_imgWinStreak);
    f.Add("_imgProgress", &UI_PrepareDialog::_imgProgress);
    f.Add("_rtContainer", &UI_PrepareDialog::_rtContainer);
    f.Add("_pfItem", &UI_PrepareDialog::_pfItem);
    f.Add("_itemSpacing", &UI_PrepareDialog::_itemSpacing);
    f.Add("_lbTitle", &UI_PrepareDialog::_lbTitle);
    f.Add("_lbWinStreakOpenText", &UI_PrepareDialog::_lbWinStreakOpenText);
    f.Add("_rtBtnPlay", &UI_PrepareDialog::_rtBtnPlay);
    f.Add("_objLockedState", &UI_PrepareDialog::_objLockedState);
    f.Method("Btn_Help", &UI_PrepareDialog::Btn_Help);
    f.Method("Btn_Close", &UI_PrepareDialog::Btn_Close);
    f.Method("Btn_Play", &UI_PrepareDialog::Btn_Play);
}
