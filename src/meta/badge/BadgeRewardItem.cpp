/*
 * Carries one free or VIP reward slot through its states. Init binds it to a row,
 * UpdateRewardState works out the state from BadgeMgr, and UpdateUI draws from that cached state,
 * so the two must run in this order. A claim goes to BadgeMgr and then repeats both updates, while
 * a tap on a locked box hands its contents to UI_Badge.
 */
#include "meta/badge/BadgeRewardItem.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/badge/BadgeItemData.h"
#include "meta/badge/UI_Badge.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

RewardState BadgeRewardItem::StateFor(bool vipItem, int grade, int id, bool isVip, bool claimed) {
    // The lock is tested before the claimed flag and wins over it. At grade 4 the slot with id 5
    // is UnFinish; at grade 5 it becomes FinishUnClaimed, though a VIP slot without the pass stays
    // UnFinish at any grade.
    if ((vipItem && !isVip) || grade < id) return RewardState::UnFinish;
    return claimed ? RewardState::Claimed : RewardState::FinishUnClaimed;
}

void BadgeRewardItem::Init(bool vipItem, BadgeItemData* data) {
    _vipItem = vipItem;
    // Only the pointer is kept, so the row must stay alive until the next Init replaces it.
    _itemData = data;
    UpdateRewardState();
    UpdateUI();
}

void BadgeRewardItem::UpdateRewardState() {
    BadgeMgr* badge = BadgeMgr::Instance();
    // Header and footer rows have no record; for them the previous state is left as it was.
    if (!badge || !_itemData || !_itemData->config) return;
    const int id = _itemData->config->id;
    _rewardState = StateFor(_vipItem, badge->GetGrade(), id, badge->IsVip(),
                            _vipItem ? badge->IsVipClaimed(id) : badge->IsFreeClaimed(id));
}

void BadgeRewardItem::UpdateUI() {
    if (!_itemData || !_itemData->config) return;
    const BlockPassConfig& config = *_itemData->config;
    const auto& rewards = _vipItem ? config.vipRewards : config.freeRewards;
    const int boxIndex = _vipItem ? _itemData->vipBoxIndex : _itemData->freeBoxIndex;
    SpriteMgr* sprites = SpriteMgr::Instance();
    if (boxIndex >= 0) {
        if (_imgIcon && sprites)
            _imgIcon->SetSprite(_vipItem ? sprites->GetVipBox(boxIndex)
                                         : sprites->GetFreeBox(boxIndex));
        // Cells are recycled between rows, so a box has to hide the label that a plain reward may
        // have left on, and the plain branch below turns it on again.
        MyUtils::SetActive(_lbCount ? _lbCount->gameObject() : nullptr, false);
    } else if (!rewards.empty()) {
        // A slot without a box shows only its first reward.
        if (_imgIcon && sprites) _imgIcon->SetSprite(sprites->GetIconSprite(rewards[0].rewardId));
        if (_lbCount) {
            _lbCount->gameObject()->SetActive(true);
            _lbCount->SetText(SpriteWithText::CountText(rewards[0]));
        }
    }
    MyUtils::SetActive(_objTick, _rewardState == RewardState::Claimed);
    MyUtils::SetActive(_objClaim, _rewardState == RewardState::FinishUnClaimed);
    // A free slot that is not yet reached shows no mark at all; the lock is reserved for VIP
    // slots.
    MyUtils::SetActive(_objLock, _vipItem && _rewardState == RewardState::UnFinish);
}

void BadgeRewardItem::Btn_Claim() {
    if (_rewardState != RewardState::FinishUnClaimed || !_itemData || !_itemData->config) {
        MyLog::Info(eng::StrFormat("==>状态不对,不可以领取! _rewardState:{0}",
                                   RewardStateName(_rewardState)));
        return;
    }
    SoundMgr::Click();
    // The manager grants, marks and asks for a save together, so a second
    // tap before the view refreshes finds the slot claimed.
    BadgeMgr* badge = BadgeMgr::Instance();
    const int id = _itemData->config->id;
    if (badge) _vipItem ? badge->ClaimVipReward(id) : badge->ClaimFreeReward(id);
    // The state is read back from the manager, not assumed, so the slot shows what was really
    // recorded.
    UpdateRewardState();
    UpdateUI();
}

void BadgeRewardItem::Btn_Tip() {
    if (_rewardState != RewardState::UnFinish || !_itemData || !_itemData->config) return;
    SoundMgr::Click();
    const int boxIndex = _vipItem ? _itemData->vipBoxIndex : _itemData->freeBoxIndex;
    // A plain reward has box index -1 and nothing hidden to preview, so its tap ends after the
    // click sound.
    if (boxIndex < 0 || !_rtTip) return;
    UIMgr* ui = UIMgr::Instance();
    // The slot holds no link to its panel and looks it up by its config; if none is found, the tap
    // shows nothing.
    if (auto* badge = ui ? ui->GetPanel<UI_Badge>(UIConfig::UI_Badge) : nullptr)
        badge->ShowTip(_vipItem ? _itemData->config->vipRewards : _itemData->config->freeRewards,
                       _rtTip->position());
}

void BadgeRewardItem::Describe(eng::ComponentFields& f) {
    f.Add("_imgIcon", &BadgeRewardItem::_imgIcon);
    f.Add("_lbCount", &BadgeRewardItem::_lbCount);
    f.Add("_rtTip", &BadgeRewardItem::_rtTip);
    f.Method("Btn_Tip", &BadgeRewardItem::Btn_Tip);
    f.Add("_objTick", &BadgeRewardItem::_objTick);
    f.Add("_objClaim", &BadgeRewardItem::_objClaim);
    f.Add("_objLock", &BadgeRewardItem::_objLock);
    f.Method("Btn_Claim", &BadgeRewardItem::Btn_Claim);
}
