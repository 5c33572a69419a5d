/*
 * Shows one reward milestone and carries out its claim. UpdateContent derives the reward state
 * from the player's level and the saved claim marks, and UpdateUI draws the red point, ticks and
 * glow from that state. A click goes through Claim, which checks the saved marks again instead of
 * trusting the cell's copy, and the cell is then redrawn from the outcome.
 */
#include "meta/journey/UI_JourneyCell.h"

#include <exception>

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/journey/JourneyProgress.h"
#include "ui/SpriteWithText.h"

RewardState UI_JourneyCell::StateFor(int target, int level, bool claimed) {
    if (target >= level) return RewardState::UnFinish;
    return claimed ? RewardState::Claimed : RewardState::FinishUnClaimed;
}

// With target 20 and span 10, level 15 gives 0, level 20 gives 0.5, level 23 gives 0.8 and level
// 25 gives 1. The result is not clamped here: level 30 gives 1.5.
float UI_JourneyCell::ProgressFor(int level, int target, int span) {
    if (span <= 0) return level > target ? 1.0f : level == target ? 0.5f : 0.0f;
    return 0.5f + static_cast<float>(level - target) / static_cast<float>(span);
}

void UI_JourneyCell::UpdateContent(JourneyItemData& data) {
    BaseCell::UpdateContent(data);
    const int level = DataMgr::GetLevel();
    const int target = data.targetLevel;
    if (_lbLevel) _lbLevel->SetText(eng::StrFormat("{0}关", target));
    JourneyProgress::Show(this, data.index, ProgressFor(level, target, data.span), data.height(),
                          _imgFgProgress, _rtMeTag);
    UserItemMgr* items = UserItemMgr::Instance();
    // Without a UserItemMgr the milestone counts as unclaimed.
    _rewardState = StateFor(target, level, items && items->JourneyHasClaimed(target));
    if (_imgContent) _imgContent->SetSprite(target < level ? _spFinished : _spUnFinish);
    UpdateUI();
}

void UI_JourneyCell::UpdateUI() {
    if (_objRedPoint) _objRedPoint->SetActive(_rewardState == RewardState::FinishUnClaimed);
    const JourneyItemData* data = cellData();
    // One arm is an existing list and the other a temporary, so the conditional yields a copy,
    // which the reference keeps alive to the end of the method. A cell without a row gets an empty
    // list.
    const auto& rewards = data ? data->config.rewardPairList : std::vector<RewardPair>{};
    SpriteWithText::Fill(_stArray, rewards);
    const bool claimed = _rewardState == RewardState::Claimed;
    for (SpriteWithText* slot : _stArray) {
        if (!slot) continue;
        // Count and tick swap places: the amount is hidden once the tick shows.
        if (eng::Text* count = slot->lbText()) count->gameObject()->SetActive(!claimed);
        if (eng::GameObject* tick = slot->gameObject()->Find("gou")) tick->SetActive(claimed);
        if (eng::GameObject* glow = slot->gameObject()->Find("ic_flash"))
            glow->SetActive(_rewardState == RewardState::FinishUnClaimed);
    }
}

// The order matters: check, mark, grant, save, then announce. Static and free of cell state, so a
// claim depends only on the level and the saved marks.
bool UI_JourneyCell::Claim(int target, const std::vector<RewardPair>& rewards) {
    UserItemMgr* items = UserItemMgr::Instance();
    App* app = App::Instance();
    if (!items || !app) return false;
    if (StateFor(target, DataMgr::GetLevel(), items->JourneyHasClaimed(target)) !=
        RewardState::FinishUnClaimed)
        return false;
    // Marked before granting, so a grant that throws part-way cannot be repeated by another click.
    items->JourneySetClaimed(target);
    try {
        app->GiveReward(rewards, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
    } catch (const std::exception& e) {
        MyLog::Error(eng::StrFormat("===>journey {0} reward failed: {1}", target, e.what()));
    }
    // Outside the try block, so the mark is saved even after a failed grant. The red point event
    // follows and its listeners find the new mark in place.
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnJourneyRedPointEvent();
    return true;
}

void UI_JourneyCell::Btn_Click() {
    JourneyItemData* data = cellData();
    // Uses the state from the last draw as a quick filter. Claim makes the binding check.
    if (_rewardState != RewardState::FinishUnClaimed || !data) return;
    SoundMgr::Click();
    if (!Claim(data->targetLevel, data->config.rewardPairList)) {
        // Another row of the same level took the claim: show it as it is saved.
        UpdateContent(*data);
        return;
    }
    _rewardState = RewardState::Claimed;
    UpdateUI();
}

void UI_JourneyCell::Describe(eng::ComponentFields& f) {
    f.Add("_spUnFinish", &UI_JourneyCell::_spUnFinish);
    f.Add("_spFinished", &UI_JourneyCell::_spFinished);
    f.Add("_imgContent", &UI_JourneyCell::_imgContent);
    f.Add("_lbLevel", &UI_JourneyCell::_lbLevel);
    f.Add("_stArray", &UI_JourneyCell::_stArray);
    f.Add("_imgFgProgress", &UI_JourneyCell::_imgFgProgress);
    f.Add("_rtMeTag", &UI_JourneyCell::_rtMeTag);
    f.Add("_objRedPoint", &UI_JourneyCell::_objRedPoint);
    f.Method("Btn_Click", &UI_JourneyCell::Btn_Click);
}
