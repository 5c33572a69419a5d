/*
 * Shows a window of consecutive chain steps as cards and moves that window along as steps are
 * claimed. OnShow builds the cards from the claimed count; a claimed card calls PlayAnim, which
 * starts one of two routines. ShiftRoutine drops the first card, moves the rest up and adds the
 * next row, while InPlaceRoutine leaves the cards where they are. _beginDataIndex, _uiItemList and
 * _tagList have to stay aligned: card k shows row _beginDataIndex + k and rests on slot k.
 * _animing is true while a routine runs and blocks both taps and a second animation.
 */
#include "meta/endless/UI_EndlessTreasure.h"

#include <algorithm>
#include <memory>

#include "assets/SoundMgr.h"
#include "config/ConfigMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/ObjCache.h"
#include "data/EndlessMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/endless/UI_EndlessItem.h"
#include "ui/SpriteWithText.h"

namespace {
constexpr float kSlotMoveTime = 0.4f;
// Multiplied by the card's position: card 1 starts after 0.1 seconds and card 5 after 0.5, so with
// six cards the last one arrives at 0.9.
constexpr float kSlotMoveStagger = 0.1f;
constexpr float kBornTime = 0.2f;
constexpr float kIconLift = 100;

// Moves a card's anchored position (its slot) over `duration`.
eng::TweenPtr MoveTo(eng::RectTransform* rt, eng::Vec2 end, float duration) {
    // The tween may outlive the card, so both accessors go through a weak handle; once it is
    // empty, reads give a zero vector and writes do nothing.
    eng::Weak<eng::RectTransform> weak(rt);
    auto tween =
        eng::Tween::To<eng::Vec2>([weak] { return weak ? weak->anchoredPosition() : eng::Vec2{}; },
                                  [weak](const eng::Vec2& p) {
                                      if (weak) weak->SetAnchoredPosition(p);
                                  },
                                  end, duration);
    tween->SetTarget(rt);
    return tween;
}
}  // namespace

// With 20 rows, 3 claimed gives 3, while 18 claimed is held at 14 so that rows 14 to 19 fill the
// page. With 4 rows the limit is -2, and the outer max raises it to 0.
int UI_EndlessTreasure::BeginIndexFor(int claimedCount, int rows) {
    return std::max(0, std::min(claimedCount, rows - kCount));
}

const std::vector<EndlessItemData>& UI_EndlessTreasure::Rows() const {
    // Static, so that the returned reference stays valid when there is no config.
    static const std::vector<EndlessItemData> none;
    ConfigMgr* config = ConfigMgr::Instance();
    return config ? config->allEndlessData : none;
}

void UI_EndlessTreasure::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    EndlessMgr* endless = EndlessMgr::Instance();
    if (_lbRestTime)
        _lbRestTime->SetText(MyTimeUtils::FormatSeconds_ForActivity(
            endless ? endless->GetActivityRestTimeSeconds() : 0));
    // The panel can be shown again, so the cards of the last showing are destroyed and the window
    // is worked out afresh.
    for (UI_EndlessItem* item : _uiItemList) eng::Engine::Destroy(item->gameObject());
    _uiItemList.clear();
    // Left true from an earlier showing, this flag would make the new cards ignore taps.
    _animing = false;
    const auto& rows = Rows();
    const int count = static_cast<int>(rows.size());
    _beginDataIndex = BeginIndexFor(endless ? endless->GetClaimedCount() : 0, count);
    // Stops at the sixth card, at the last slot or at the end of the table, whichever comes first.
    for (int k = 0; k < kCount && k < static_cast<int>(_tagList.size()); ++k) {
        const int row = _beginDataIndex + k;
        if (row >= count) break;
        if (UI_EndlessItem* item = CreateItem(rows[static_cast<size_t>(row)], _tagList[k]))
            _uiItemList.push_back(item);
    }
}

// Places the card on the given slot, then lets Init fill it. Returns null when a reference or the
// card component is missing, and callers then leave it out of the list.
UI_EndlessItem* UI_EndlessTreasure::CreateItem(const EndlessItemData& data,
                                               eng::RectTransform* at) {
    if (!_pfItem || !_rtItemParent || !at) return nullptr;
    eng::GameObject* made = _pfItem->Instantiate(_rtItemParent);
    made->SetActive(true);
    auto* item = made->GetComponent<UI_EndlessItem>();
    if (!item) return nullptr;
    if (item->rt()) item->rt()->SetAnchoredPosition(at->anchoredPosition());
    item->Init(this, data);
    return item;
}

void UI_EndlessTreasure::PlayAnim(UI_EndlessItem* item) {
    if (_animing) {
        MyLog::Info("===>正在进行动画!");
        return;
    }
    // Shifting needs rows beyond the window and a claim on the front card. With 20 rows, a window
    // starting at 13 still shifts, but at 14 the sum is 20 and the claim plays in place.
    if (static_cast<int>(Rows().size()) != _beginDataIndex + kCount && !_uiItemList.empty() &&
        _uiItemList.front() == item) {
        StartRoutine(ShiftRoutine());
        return;
    }
    MyLog::Info("===>已经到了最后了!");
    StartRoutine(InPlaceRoutine(item));
}

// Waits twice: for the claimed card to start leaving, then for the last remaining card to reach
// its slot. Only after that are the list and index changed, so the tweens are set up against
// stable positions.
eng::Routine UI_EndlessTreasure::ShiftRoutine() {
    _animing = true;
    UI_EndlessItem* first = _uiItemList.front();
    AAItemPtr out = first->PlayAnim1AAItem();
    co_await *out;
    ObjCache::Put(out);

    // Shared with the tweens: they may outlive this routine.
    auto lastMoved = std::make_shared<bool>(_uiItemList.size() < 2);
    for (size_t k = 1; k < _uiItemList.size() && k < _tagList.size(); ++k) {
        UI_EndlessItem* card = _uiItemList[k];
        auto move = MoveTo(card->rt(), _tagList[k - 1]->anchoredPosition(), kSlotMoveTime);
        move->SetDelay(kSlotMoveStagger * static_cast<float>(k));
        eng::Weak<UI_EndlessItem> weak(card);
        const bool intoFirst = k == 1, last = k + 1 == _uiItemList.size();
        move->OnComplete([weak, intoFirst, last, lastMoved] {
            // The card now in front has to read its state again; otherwise it would keep the one
            // from before the claim, and a tap would treat it as locked.
            if (intoFirst && weak) weak.Get()->Refresh();
            // Set even when the card is gone, or the routine would wait forever.
            if (last) *lastMoved = true;
        });
    }
    auto moved = [lastMoved] { return *lastMoved; };
    co_await eng::WaitUntil(moved);

    // Taken out of the list before being destroyed, so the list never holds a pointer to a dead
    // card.
    _uiItemList.erase(_uiItemList.begin());
    eng::Engine::Destroy(first->gameObject());
    const auto& rows = Rows();
    // Computed before the index advances: a window starting at 4 shows rows 4 to 9, so row 10
    // comes next and the window becomes 5 to 10.
    const size_t next = static_cast<size_t>(_beginDataIndex + kCount);
    ++_beginDataIndex;
    if (next < rows.size() && _rtTagBorn && !_tagList.empty()) {
        if (UI_EndlessItem* born = CreateItem(rows[next], _rtTagBorn)) {
            // The new card starts at a tenth of its size on the birth slot, then grows while
            // moving to the last slot. The routine does not wait for this, so taps are accepted
            // again at once.
            born->rt()->SetLocalScale(eng::Vec3::One() * 0.1f);
            MoveTo(born->rt(),
                   _tagList[std::min<size_t>(kCount, _tagList.size()) - 1]->anchoredPosition(),
                   kBornTime);
            eng::DOScale(born->rt(), 1.0f, kBornTime);
            _uiItemList.push_back(born);
        }
    }
    _animing = false;
    MyLog::Info("===>一套动画完毕!");
}

// Only the card after the claimed one needs a refresh, as it may have become the next step. The
// list is searched again after the wait, so a card no longer in it is simply not found.
eng::Routine UI_EndlessTreasure::InPlaceRoutine(UI_EndlessItem* item) {
    _animing = true;
    AAItemPtr done = item->PlayAnimLocalAAItem();
    co_await *done;
    ObjCache::Put(done);
    auto it = std::find(_uiItemList.begin(), _uiItemList.end(), item);
    if (it != _uiItemList.end() && it + 1 != _uiItemList.end()) (*(it + 1))->Refresh();
    _animing = false;
}

// Icon k rises from slot k, up to the shorter of the two lists. The icons are children of the
// panel, not the card, so they are unaffected when the card shrinks or is destroyed.
void UI_EndlessTreasure::PlayRewardAnim(const std::vector<RewardPair>& rewardList,
                                        const std::vector<SpriteWithText*>& tList) {
    if (!_pfRewardIcon) return;
    for (size_t k = 0; k < tList.size() && k < rewardList.size(); ++k) {
        eng::GameObject* icon = _pfRewardIcon->Instantiate(transform());
        icon->SetActive(true);
        if (auto* st = icon->GetComponent<SpriteWithText>()) st->Init(rewardList[k]);
        eng::Transform* t = icon->transform();
        // The world position is copied first and the lift added in local space afterwards; the
        // other way round, the copy would overwrite the lift.
        t->SetPosition(tList[k]->transform()->position());
        t->SetLocalPosition(t->localPosition() + eng::Vec3{0, kIconLift, 0});
        t->SetLocalScale(eng::Vec3::Zero());
        auto rise = eng::Tween::Sequence();
        // Each icon starts 0.1 seconds after the one before. Icon 2 waits 0.2, grows for 0.2,
        // pauses 0.1 and rises for 0.5, so it is destroyed after 1 second.
        rise->AppendInterval(0.1f * static_cast<float>(k));
        rise->Append(eng::DOScale(t, 1.0f, 0.2f));
        rise->AppendInterval(0.1f);
        rise->Append(eng::DOLocalMoveY(t, kIconLift, 0.5f)->SetRelative(true));
        eng::Weak<eng::GameObject> weak(icon);
        rise->AppendCallback([weak] {
            if (weak) eng::Engine::Destroy(weak.Get());
        });
        rise->SetTarget(t);
    }
}

void UI_EndlessTreasure::Btn_Close() {
    SoundMgr::Click();
    Close();
}

// The base panel's entries are registered first, then this panel's own prefabs, slots and close
// handler.
void UI_EndlessTreasure::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_pfItem", &UI_EndlessTreasure::_pfItem);
    f.Add("_pfRewardIcon", &UI_EndlessTreasure::_pfRewardIcon);
    f.Add("_rtItemParent", &UI_EndlessTreasure::_rtItemParent);
    f.Add("_tagList", &UI_EndlessTreasure::_tagList);
    f.Add("_rtTagBorn", &UI_EndlessTreasure::_rtTagBorn);
    f.Add("_lbRestTime", &UI_EndlessTreasure::_lbRestTime);
    f.Method("Btn_Close", &UI_EndlessTreasure::Btn_Close);
}
