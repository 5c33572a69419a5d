/*
 * Shows the card that introduces a new game element and, for props, leads into a guided first use.
 * OnShow looks up the tutorial's row, fills the texts and loads the picture asynchronously.
 * Btn_Click closes a plain tutorial, but for a prop it swaps the card for the item view and grants
 * two of it; Btn_Hand then tries to use one and closes. OnClose lets the game continue and
 * releases the picture.
 */
#include "game/screens/UI_TutorialDialog.h"

#include <memory>
#include <stdexcept>

#include "assets/ManualCache.h"
#include "assets/SpriteMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DravelinGame.h"
#include "game/screens/UI_GamePanel.h"

namespace {
// The position in this list is the tutorial id: Describe reads the field named at i into _ar[i],
// and GetImageReference returns that slot. A name inserted in the middle shifts the later
// pictures, and raising kTutorialCount without adding a name leaves a null pointer at the end.
constexpr const char* kPictureFields[kTutorialCount] = {
    "_arFrozenTime",   "_arBomb",         "_arHammer",     "_arVacuum",        "_arArrow",
    "_arDoubleDeck",   "_arFrozen",       "_arStar",       "_arChain",         "_arCombine",
    "_arGate",         "_arTimeBomb",     "_arRope",       "_arColorObstacle", "_arFrozenDoor",
    "_arMoveableDoor", "_arWood",         "_arGray",       "_arPinned",        "_arColorDoor",
    "_arChainDoor",    "_arSizeDoor",     "_arComboChain", "_arHide",          "_arBomb2",
    "_arCurtain",      "_arMoveWood",     "_arLoopDoor",   "_arAddTime",       "_arColorChange",
    "_arMoveDoor2",    "_arColorSizeDoor"};
// Indexed by tutorial id, so id 0 is prop 3001 and id 3 is 3004. IsProp must therefore hold for no
// id outside 0 to 3.
constexpr int kPropIds[4] = {3001, 3002, 3003, 3004};
}  // namespace

// Writes tutorialInfo only on a match; otherwise the caller's value is untouched. If two rows name
// the same level, the first one wins.
bool UI_TutorialDialog::IsTutorialLevel(int level, TutorialInfo& tutorialInfo) {
    for (const TutorialInfo& info : TutorialTable())
        if (info.level == level) {
            tutorialInfo = info;
            return true;
        }
    return false;
}

// An id without a row throws, so OnShow must be given one the table contains.
const TutorialInfo& UI_TutorialDialog::GetTutorialInfo(TutorialId tutorialId) {
    for (const TutorialInfo& info : TutorialTable())
        if (info.tutorialId == tutorialId) return info;
    throw std::out_of_range(eng::StrFormat("===>no tutorial {0}", static_cast<int>(tutorialId)));
}

// The result can be empty when the prefab set no picture, which is why OnShow and OnClose test for
// that before using the cache.
const std::string& UI_TutorialDialog::GetImageReference(TutorialId tutorialId) const {
    const int i = static_cast<int>(tutorialId);
    if (i < 0 || i >= kTutorialCount)
        throw std::logic_error(eng::StrFormat("unknow tutorialId:{0}", i));
    return _ar[i];
}

void UI_TutorialDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    ShowAime(nullptr, 0);
    auto data = DataAs<PanelData<int>>();
    _tutorialInfo = GetTutorialInfo(static_cast<TutorialId>(data ? data->value : 0));
    _handUsed = false;
    if (_lbTitle) _lbTitle->SetText(_tutorialInfo.title);
    if (_lbName) _lbName->SetText("您已解锁 <color=#8DD4FF>" + _tutorialInfo.name + "</color>");
    if (_lbBtnText) _lbBtnText->SetText(_tutorialInfo.btnText);
    if (_panel) _panel->SetActive(true);
    if (_itemRoot) _itemRoot->SetActive(false);
    if (_hand) _hand->gameObject()->SetActive(false);

    _curImageAssetRef = GetImageReference(_tutorialInfo.tutorialId);
    if (_rimgIcon) {
        // Kept invisible until the texture arrives, so neither a blank box nor an earlier picture
        // shows while loading.
        _rimgIcon->SetColor(SpriteMgr::sTransparentColor);
        // The load may finish after the dialog is gone, so the callback holds the image weakly and
        // does nothing if it no longer exists.
        eng::Weak<eng::Image> icon(_rimgIcon);
        if (ManualCache* cache = ManualCache::Instance(); cache && !_curImageAssetRef.empty())
            cache->AsyncLoadTexture2d(_curImageAssetRef, [icon](eng::SpritePtr sprite) {
                if (eng::Image* img = icon.Get()) {
                    img->SetSprite(sprite);
                    img->SetColor(eng::Color::White());
                }
            });
    }
    // The number of labels sets the limit: with three labels, two lines hide the third label, and
    // a fourth line would not be shown.
    const auto& lines = _tutorialInfo.descList;
    for (size_t i = 0; i < _lbDescArray.size(); ++i) {
        eng::Text* label = _lbDescArray[i];
        if (!label) continue;
        const bool shown = i < lines.size();
        label->gameObject()->SetActive(shown);
        if (shown) label->SetText(lines[i]);
    }
}

void UI_TutorialDialog::Btn_Click() {
    if (!_tutorialInfo.IsProp()) {
        Close();
        return;
    }
    const int id = static_cast<int>(_tutorialInfo.tutorialId);
    if (_bg) {
        eng::Weak<eng::Image> bg(_bg);
        // Fades the backdrop to 40 percent black in 0.2 seconds; the weak handle lets the tween
        // outlive the image.
        eng::Tween::To<eng::Color>([bg] { return bg ? bg->color() : eng::Color{}; },
                                   [bg](const eng::Color& c) {
                                       if (bg) bg->SetColor(c);
                                   },
                                   eng::Color{0, 0, 0, 0.4f}, 0.2f)
            ->SetTarget(_bg);
    }
    if (_panel) _panel->SetActive(false);
    if (_itemRoot) _itemRoot->SetActive(true);
    // Shows the item whose position equals the tutorial id and hides the others. For id 2 the
    // third item appears, the hand moves onto it, and two of prop 3003 are added below.
    for (size_t i = 0; i < _itemObjs.size(); ++i)
        if (_itemObjs[i]) _itemObjs[i]->SetActive(static_cast<int>(i) == id);
    if (_hand && id < static_cast<int>(_itemObjs.size()) && _itemObjs[id]) {
        _hand->SetPosition(_itemObjs[id]->transform()->position());
        _hand->gameObject()->SetActive(true);
    }
    if (UserItemMgr* items = UserItemMgr::Instance()) items->AddProp(kPropIds[id], 2);
}

// The flag is set before the prop is used, so a second tap cannot spend another. The dialog closes
// whether or not the use started.
void UI_TutorialDialog::Btn_Hand() {
    if (!_tutorialInfo.IsProp() || _handUsed) return;
    _handUsed = true;
    const int id = static_cast<int>(_tutorialInfo.tutorialId);
    // Spent only once the guided use has really started, as on the playing screen.
    if (UI_GamePanel::sPropHooks.use && UI_GamePanel::sPropHooks.use(id + 1, true))
        if (UserItemMgr* items = UserItemMgr::Instance()) items->UseProp(kPropIds[id], 1);
    Close();
}

// The level is resumed only if one is loaded, and before the game is told that the tutorial
// closed. The picture is released under the same reference OnShow requested it with, so
// _curImageAssetRef must not change in between.
void UI_TutorialDialog::OnClose() {
    if (DravelinGame* game = DravelinGame::Instance) {
        if (game->HasLevel()) game->GamePursue();
        game->OnTutorialClose();
    }
    if (!_curImageAssetRef.empty())
        if (ManualCache* cache = ManualCache::Instance())
            cache->ReleaseTexture2d(_curImageAssetRef);
}

void UI_TutorialDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    for (int i = 0; i < kTutorialCount; ++i)
        f.Custom(kPictureFields[i],
                 [i](eng::Component& c, const nlohmann::json& j, eng::PrefabContext&) {
                     auto* self = dynamic_cast<UI_TutorialDialog*>(&c);
                     if (!self || !j.is_string()) return false;
                     self->_ar[i] = j.get<std::string>();
                     return true;
                 });
    f.Add("_lbTitle", &UI_TutorialDialog::_lbTitle);
    f.Add("_rimgIcon", &UI_TutorialDialog::_rimgIcon);
    f.Add("_lbName", &UI_TutorialDialog::_lbName);
    f.Add("_lbDescArray", &UI_TutorialDialog::_lbDescArray);
    f.Add("_lbBtnText", &UI_TutorialDialog::_lbBtnText);
    f.Add("_panel", &UI_TutorialDialog::_panel);
    f.Add("_bg", &UI_TutorialDialog::_bg);
    f.Add("_itemRoot", &UI_TutorialDialog::_itemRoot);
    f.Add("_itemObjs", &UI_TutorialDialog::_itemObjs);
    f.Add("_hand", &UI_TutorialDialog::_hand);
    f.Method("Btn_Click", &UI_TutorialDialog::Btn_Click);
    f.Method("Btn_Hand", &UI_TutorialDialog::Btn_Hand);
}
