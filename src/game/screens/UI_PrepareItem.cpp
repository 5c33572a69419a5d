/*
 * One booster card driven by a small state machine: UpdateItemState picks Zero, Normal or Infinity
 * from the stock, and UpdateUI draws that state and brings `_selected` in line with it. Taps,
 * stock changes and the timer tick all end in UpdateUI, so the picture and the selection move
 * together. Init must run before the events have any effect, because they can arrive from OnEnable
 * onwards, when the card doesn't yet know its booster. The selection is what the prepare dialog
 * reads when the level is entered.
 */
#include "game/screens/UI_PrepareItem.h"

#include <memory>

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "core/App.h"
#include "core/MyTimeUtils.h"
#include "core/MyUtils.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PanelData.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

// The tutorial comes first, so a tap there selects the card even with a count of 0 or an infinite
// booster running. Otherwise a running infinite booster hides the count, and a count of 0 gives
// Zero.
UI_PrepareItem::ItemState UI_PrepareItem::StateFor(bool isTutorial, bool infiniteRunning,
                                                   int count) {
    if (isTutorial) return ItemState::Normal;
    if (infiniteRunning) return ItemState::Infinity;
    return count > 0 ? ItemState::Normal : ItemState::Zero;
}

void UI_PrepareItem::Init(RewardID rewardID) {
    _rewardID = rewardID;
    _isTutorial = App::IsPrepareTutorial();
    _inited = true;
    if (!_imgSelf) _imgSelf = gameObject()->GetComponent<eng::Image>();
    if (_imgIcon)
        if (SpriteMgr* sprites = SpriteMgr::Instance())
            if (eng::SpritePtr icon = sprites->GetIconSprite(rewardID)) _imgIcon->SetSprite(icon);
    UpdateItemState();
    UpdateUI();
}

// The handlers capture `this`, so the tokens are kept for OnDisable to remove them; otherwise the
// manager would go on calling a card that is off or destroyed.
void UI_PrepareItem::OnEnable() {
    if (UserItemMgr* items = UserItemMgr::Instance()) {
        _tickToken = items->OnTickEvent.Add([this] { UpdateTimeText(); });
        _propToken = items->OnPropChangedEvent.Add([this](RewardID id) { OnPropChanged(id); });
    }
}

void UI_PrepareItem::OnDisable() {
    if (UserItemMgr* items = UserItemMgr::Instance()) {
        items->OnTickEvent.Remove(_tickToken);
        items->OnPropChangedEvent.Remove(_propToken);
    }
}

// Without the item manager the count is taken as 0, which gives Zero outside the tutorial.
void UI_PrepareItem::UpdateItemState() {
    UserItemMgr* items = UserItemMgr::Instance();
    const int id = static_cast<int>(_rewardID);
    _itemState = StateFor(_isTutorial, items && items->IsInfinitePrepareProp(id),
                          items ? items->GetPropCount(id) : 0);
}

void UI_PrepareItem::UpdateUI() {
    auto sprite = [this](bool on) {
        if (_imgSelf) _imgSelf->SetSprite(on ? _spSelected : _spUnSelect);
    };
    switch (_itemState) {
        case ItemState::Zero:
            // Nothing is left to spend, so an earlier selection is dropped and the count turns
            // into a "+".
            _selected = false;
            MyUtils::SetActive(_objFinity, true);
            MyUtils::SetActive(_objInfinite, false);
            sprite(false);
            MyUtils::SetActive(_objGou, false);
            MyUtils::SetActive(_objNumInfo, true);
            if (_lbCount) _lbCount->SetText("+");
            break;
        case ItemState::Normal:
            MyUtils::SetActive(_objFinity, true);
            MyUtils::SetActive(_objInfinite, false);
            sprite(_selected);
            // The tick and the count take turns: a selected card shows the tick, an unselected one
            // its number.
            MyUtils::SetActive(_objGou, _selected);
            MyUtils::SetActive(_objNumInfo, !_selected);
            if (!_selected && _lbCount) {
                UserItemMgr* items = UserItemMgr::Instance();
                int count = items ? items->GetPropCount(static_cast<int>(_rewardID)) : 0;
                _lbCount->SetText(eng::StrFormat("{0}", count));
            }
            break;
        case ItemState::Infinity:
            // Always counts as selected while it runs, so the booster is used without a tap.
            _selected = true;
            MyUtils::SetActive(_objInfinite, true);
            MyUtils::SetActive(_objFinity, false);
            UpdateTimeText();
            sprite(true);
            break;
        default:
            throw std::logic_error(
                eng::StrFormat("===>unknow _itemState:{0}", static_cast<int>(_itemState)));
    }
}

void UI_PrepareItem::UpdateTimeText() {
    if (!_inited) return;
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items) return;
    const int id = static_cast<int>(_rewardID);
    if (_lbRestTime)
        _lbRestTime->SetText(MyTimeUtils::FormatSecondsTo_mmss(items->GetRestSeconds(id)));
    // The infinite time has just run out. The selection it forced is cleared first, or the card
    // would go on to spend a counted booster the player never chose. With 2 in stock the card
    // becomes Normal and shows 2; with none it becomes Zero.
    if (_itemState == ItemState::Infinity && !items->IsInfinitePrepareProp(id)) {
        _selected = false;
        UpdateItemState();
        UpdateUI();
    }
}

void UI_PrepareItem::OnPropChanged(RewardID id) {
    // The infinite booster of the card's kind is its own too (3006 for 3005, 3008 for 3007).
    const int own = static_cast<int>(_rewardID);
    if (!_inited || (static_cast<int>(id) != own && static_cast<int>(id) != own + 1)) return;
    // The state is worked out anew, since a change can move the card between any two states. A
    // selection made in Normal survives as long as the card stays Normal.
    UpdateItemState();
    UpdateUI();
}

// UpdateUI has the last word: in the Zero state it clears the selection again at once.
void UI_PrepareItem::SetSelected() {
    _selected = true;
    UpdateUI();
}

void UI_PrepareItem::Btn_Click() {
    SoundMgr::Click();
    switch (_itemState) {
        case ItemState::Zero:
            // An empty card opens the prop dialog for its booster; if the stock then grows,
            // OnPropChanged brings the card up to date.
            if (UIMgr* ui = UIMgr::Instance())
                ui->AsyncOpenPanel(UIConfig::UI_PropDialog,
                                   std::make_shared<PanelData<int>>(static_cast<int>(_rewardID)));
            break;
        case ItemState::Normal:
            _selected = !_selected;
            UpdateUI();
            break;
        // A tap can't switch off a running infinite booster.
        case ItemState::Infinity:
            break;
    }
}

void UI_PrepareItem::Describe(eng::ComponentFields& f) {
    f.Add("_imgSelf", &UI_PrepareItem::_imgSelf);
    f.Add("_spUnSelect", &UI_PrepareItem::_spUnSelect);
    f.Add("_spSelected", &UI_PrepareItem::_spSelected);
    f.Add("_lbCount", &UI_PrepareItem::_lbCount);
    f.Add("_lbRestTime", &UI_PrepareItem::_lbRestTime);
    f.Add("_objInfinite", &UI_PrepareItem::_objInfinite);
    f.Add("_objFinity", &UI_PrepareItem::_objFinity);
    f.Add("_objGou", &UI_PrepareItem::_objGou);
    f.Add("_objNumInfo", &UI_PrepareItem::_objNumInfo);
    f.Add("_imgIcon", &UI_PrepareItem::_imgIcon);
    f.Method("Btn_Click", &UI_PrepareItem::Btn_Click);
}
