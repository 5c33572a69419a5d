/*
 * Drives one card of the endless chain, from filling its reward slots to claiming or buying its
 * step. Refresh reads the step's state from EndlessMgr, and Btn_Click acts on that stored state. A
 * free step is claimed through the manager in GiveReward; a paid one is handed to PurchaseMgr, and
 * the manager's delivery event later brings it to the same GiveReward with the claim skipped. Both
 * routes end in the panel's PlayAnim, which calls back into the card for its claim animation.
 */
#include "meta/endless/UI_EndlessItem.h"

#include <algorithm>
#include <stdexcept>

#include "assets/SoundMgr.h"
#include "config/ConfigMgr.h"
#include "core/MyLog.h"
#include "core/ObjCache.h"
#include "core/PurchaseMgr.h"
#include "data/EndlessMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/endless/UI_EndlessTreasure.h"
#include "ui/SpriteWithText.h"
#include "ui/ToastMgr.h"

namespace {
constexpr const char* kFree = "免费领取";
constexpr const char* kClaimFirst = "请先领取前面的奖励.";
// The number of rewards one row can hold; it both selects the layout and caps the first row.
constexpr int kLayout1Max = 3;

void Toast(const std::string& text) {
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(text);
}

// Falls back to 0 when the config or the product is missing, so a button label would then read
// "0元".
int PriceOf(int productId) {
    ConfigMgr* config = ConfigMgr::Instance();
    const IAPItem* item = config ? config->GetIAPItem(productId) : nullptr;
    return item ? item->rbm : 0;
}

// The reward slots among a layout's children, in order.
std::vector<SpriteWithText*> SlotsOf(eng::GameObject* layout) {
    std::vector<SpriteWithText*> slots;
    if (!layout) return slots;
    eng::Transform* t = layout->transform();
    // Children without a SpriteWithText, such as decorations, are skipped and take up no slot.
    for (size_t i = 0; i < t->childCount(); ++i)
        if (auto* st = t->GetChild(i)->gameObject()->GetComponent<SpriteWithText>())
            slots.push_back(st);
    return slots;
}

// The slots show rewards from `first` on, centred; the shown ones are kept.
void FillSlots(const std::vector<SpriteWithText*>& slots, const std::vector<RewardPair>& rewards,
               size_t first, std::vector<SpriteWithText*>& shown) {
    const size_t used = SpriteWithText::FillCentred(slots, rewards, first);
    shown.insert(shown.end(), slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(used));
}
}  // namespace

// One relative turn of -360 degrees in 5 seconds, repeated forever. FastBeyond360 permits the full
// turn instead of the shortest path, and linear easing keeps the speed even where one loop meets
// the next.
void UI_EndlessItem::Awake() {
    _rt = dynamic_cast<eng::RectTransform*>(transform());
    if (_rtFlash)
        eng::DOLocalRotate(_rtFlash, {0, 0, -360}, 5.0f, eng::RotateMode::FastBeyond360)
            ->SetRelative(true)
            ->SetEase(eng::Ease::Linear)
            ->SetLoops(-1);
}

void UI_EndlessItem::Init(UI_EndlessTreasure* panel, const EndlessItemData& data) {
    _uiEndless = panel;
    _endlessItemData = data;
    if (_lbBtn)
        _lbBtn->SetText(data.IsIAPItem() ? eng::StrFormat("{0}元", PriceOf(data.productId))
                                         : std::string(kFree));
    FillRewards();
    Refresh();
}

// Fills _rewardItemList in reward order, because PlayRewardAnim later pairs its entry k with
// reward k. With 5 rewards the second layout is used: row_1 takes rewards 0 to 2 and row_2 starts
// at reward 3.
void UI_EndlessItem::FillRewards() {
    const auto& rewards = _endlessItemData.rewardList;
    _rewardItemList.clear();
    const bool one = rewards.size() <= kLayout1Max;
    if (_objLayout1) _objLayout1->SetActive(one);
    if (_objLayout2) _objLayout2->SetActive(!one);
    if (one) {
        FillSlots(SlotsOf(_objLayout1), rewards, 0, _rewardItemList);
        return;
    }
    eng::GameObject* row1 = _objLayout2 ? _objLayout2->Find("row_1") : nullptr;
    eng::GameObject* row2 = _objLayout2 ? _objLayout2->Find("row_2") : nullptr;
    std::vector<SpriteWithText*> first = SlotsOf(row1);
    // Extra slots in the row are cut off, so the second row starts at reward 3 at the latest.
    if (first.size() > kLayout1Max) first.resize(kLayout1Max);
    FillSlots(first, rewards, 0, _rewardItemList);
    FillSlots(SlotsOf(row2), rewards, first.size(), _rewardItemList);
}

void UI_EndlessItem::Refresh() {
    UpdateRewardState();
    UpdateUI();
}

// Without a manager the step counts as not yet reachable, which keeps GiveReward out of a tap's
// path.
void UI_EndlessItem::UpdateRewardState() {
    EndlessMgr* endless = EndlessMgr::Instance();
    _rewardState = endless ? endless->GetStepState(_endlessItemData) : RewardState::UnFinish;
}

// Locked and claimable steps share one look; the difference shows only when Btn_Click reads the
// state.
void UI_EndlessItem::UpdateUI() {
    switch (_rewardState) {
        case RewardState::UnFinish:
        case RewardState::FinishUnClaimed:
            if (_rtBtn) _rtBtn->gameObject()->SetActive(true);
            if (_rtTick) _rtTick->gameObject()->SetActive(false);
            return;
        case RewardState::Claimed:
            if (_rtBtn) _rtBtn->gameObject()->SetActive(false);
            if (_rtTick) _rtTick->gameObject()->SetActive(true);
            return;
    }
    throw std::logic_error("===>错误的状态!");
}

// Taps are ignored while the panel animates, since the list of cards is changing then. A claimable
// step goes straight to GiveReward; what remains is a free step still locked, which gets a hint,
// or a paid step, which may be bought.
void UI_EndlessItem::Btn_Click() {
    if (_uiEndless && _uiEndless->animing()) {
        MyLog::Info("===>正在进行动画....");
        return;
    }
    if (_rewardState == RewardState::Claimed) return;
    SoundMgr::Click();
    if (_rewardState == RewardState::FinishUnClaimed) return GiveReward();
    EndlessMgr* endless = EndlessMgr::Instance();
    ConfigMgr* config = ConfigMgr::Instance();
    if (!endless || !config) return;
    if (!_endlessItemData.IsIAPItem()) {
        const EndlessItemData* paid = config->GetPreviousIAPItemData(_endlessItemData);
        // Ids count from 1 and list positions from 0, hence the minus one. With beginDataIndex 4,
        // a paid step with id 5 is at position 4 and on the page, while id 4 is at position 3 and
        // has scrolled off. The price hint is given only for a paid card the player can still see.
        const bool onPage =
            paid && _uiEndless && paid->endlessId - 1 >= _uiEndless->beginDataIndex();
        if (onPage && !endless->IsBought(*paid))
            Toast(eng::StrFormat("购买{0}元礼包,即可免费领取.", PriceOf(paid->productId)));
        else
            Toast(kClaimFirst);
        return;
    }
    // A paid step can be bought only when it is the next one: with 4 steps claimed, only id 5
    // passes.
    if (_endlessItemData.endlessId != endless->GetClaimedCount() + 1) {
        Toast(kClaimFirst);
        return;
    }
    // At most one card waits for its goods dialog.
    Unsubscribe();
    eng::Weak<UI_EndlessItem> self(this);
    // Subscribed before Buy is called, so a delivery that finishes during that call is not missed.
    _sendGoodToken = endless->OnEndlessSendGoodFinish.Add([self] {
        if (self) self.Get()->OnPlayClaimAnim();
    });
    if (PurchaseMgr* purchase = PurchaseMgr::Instance()) purchase->Buy(_endlessItemData.productId);
}

// Reached from a tap on a claimable step, or from OnPlayClaimAnim after a purchase. Any failure to
// claim leaves without the animation.
void UI_EndlessItem::GiveReward() {
    EndlessMgr* endless = EndlessMgr::Instance();
    if (!endless) return;
    // The id is compared first, so a card that is no longer next never makes the manager claim
    // some other step. A refused claim redraws the card from the manager's present state.
    if (!_ignoreReward) {
        // The manager counts, grants and saves together, and only the next free step.
        if (_endlessItemData.endlessId != endless->GetClaimedCount() + 1 ||
            !endless->ClaimNextStep()) {
            Refresh();
            return;
        }
    } else {
        endless->ExecuteOnEndlessRedPointEvent();
    }
    // Claimed from here on (the animation draws the tick): a later tap does nothing.
    UpdateRewardState();
    if (_uiEndless) _uiEndless->PlayAnim(this);
}

// Sets _ignoreReward so that GiveReward skips ClaimNextStep, which would otherwise try to claim a
// further step for the same purchase.
void UI_EndlessItem::OnPlayClaimAnim() {
    // The delivery already counted the purchase as this step's claim.
    Unsubscribe();
    _ignoreReward = true;
    GiveReward();
}

// A nonzero token marks a live subscription. It is cleared even when the manager is gone, so
// calling this repeatedly is harmless.
void UI_EndlessItem::Unsubscribe() {
    if (_sendGoodToken)
        if (EndlessMgr* endless = EndlessMgr::Instance())
            endless->OnEndlessSendGoodFinish.Remove(_sendGoodToken);
    _sendGoodToken = 0;
}

// A disabled card no longer reacts to a delivery, so it cannot start an animation on the panel.
void UI_EndlessItem::OnDisable() {
    Unsubscribe();
}

// Starts its tweens and returns without waiting for them; the callers decide when their item
// completes. It draws the claimed look itself, as GiveReward updates the state but not the view.
void UI_EndlessItem::PlayClaimSteps() {
    if (_rtBtn) eng::DOScale(_rtBtn, 0.0f, 0.2f);
    if (_rtTick) {
        _rtTick->SetLocalScale(eng::Vec3::Zero());
        _rtTick->gameObject()->SetActive(true);
        eng::DOScale(_rtTick, 1.0f, 0.2f);
    }
    if (_rtFx) {
        eng::RectTransform* fx = _rtFx;
        // The effect grows from half size to 1.5 in half a second and is then hidden. The weak
        // handle covers a card destroyed before that.
        fx->SetLocalScale(eng::Vec3::One() * 0.5f);
        fx->gameObject()->SetActive(true);
        auto burst = eng::Tween::Sequence();
        burst->Append(eng::DOScale(fx, 1.5f, 0.5f));
        eng::Weak<eng::RectTransform> weak(fx);
        burst->AppendCallback([weak] {
            if (weak) weak->gameObject()->SetActive(false);
        });
        burst->SetTarget(fx);
    }
    if (_uiEndless) _uiEndless->PlayRewardAnim(_endlessItemData.rewardList, _rewardItemList);
}

// The item completes at 0.5 seconds, just before the 0.2 second slide and shrink, so the panel's
// ShiftRoutine starts moving the other cards while this one is still leaving.
AAItemPtr UI_EndlessItem::PlayAnim1AAItem() {
    AAItemPtr item = ObjCache::GetAAItem();
    PlayClaimSteps();
    // Without a RectTransform there is nothing to slide, and the item completes at once so that
    // the waiting routine is not held up.
    if (!_rt) {
        item->Complete(true);
        return item;
    }
    auto out = eng::Tween::Sequence();
    out->AppendInterval(0.5f);
    out->AppendCallback([item] {
        MyLog::Info("===>准备动画下一个Item");
        item->Complete(true);
    });
    out->Append(eng::DOLocalMoveX(_rt, -100, 0.2f)->SetRelative(true));
    out->Join(eng::DOScale(_rt, 0.0f, 0.2f));
    out->SetTarget(_rt);
    return item;
}

// The item is already complete when returned; the button, tick and icon tweens run on by
// themselves.
AAItemPtr UI_EndlessItem::PlayAnimLocalAAItem() {
    AAItemPtr item = ObjCache::GetAAItem();
    PlayClaimSteps();
    item->Complete(true);
    return item;
}

// Registers by name the references that this class uses but never assigns, along with the tap
// handler. State set at run time, such as _rt and the token, stays out.
void UI_EndlessItem::Describe(eng::ComponentFields& f) {
    f.Add("_lbBtn", &UI_EndlessItem::_lbBtn);
    f.Add("_objLayout1", &UI_EndlessItem::_objLayout1);
    f.Add("_objLayout2", &UI_EndlessItem::_objLayout2);
    f.Add("_rtBtn", &UI_EndlessItem::_rtBtn);
    f.Add("_rtTick", &UI_EndlessItem::_rtTick);
    f.Add("_rtFx", &UI_EndlessItem::_rtFx);
    f.Add("_rtFlash", &UI_EndlessItem::_rtFlash);
    f.Method("Btn_Click", &UI_EndlessItem::Btn_Click);
}
