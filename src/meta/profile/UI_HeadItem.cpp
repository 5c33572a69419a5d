/*
 * Drives the cells of the avatar and frame grids. The base class draws the state, handles the tap
 * and manages one subscription to the profile; the subclasses say which event, table and unlock
 * check to use. A tap on an unlocked cell only passes its id to the profile, and each listening
 * cell recomputes its own state when the profile announces a choice.
 */
#include "meta/profile/UI_HeadItem.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "meta/profile/UI_UserProfile.h"
#include "platform/HeadMgr.h"
#include "ui/ToastMgr.h"

namespace {
// The picture may arrive after the cell has been destroyed, so the callback holds the image weakly
// and drops a late sprite.
SpriteMgr::PictureCallback ShowOn(eng::Image* image) {
    eng::Weak<eng::Image> target(image);
    return [target](eng::SpritePtr sprite) {
        if (MyUtils::IsValid(target, false)) target.Get()->SetSprite(std::move(sprite));
    };
}

// Returns a pointer into the map itself, valid as long as that entry stays, or null for an unknown
// id.
const HeadConfigItem* Find(const std::map<int, HeadConfigItem>& dict, int id) {
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : &it->second;
}
}  // namespace

std::string UI_HeadItemBase::LockedTip(const HeadConfigItem& item) {
    if (item.unlockType == 2) return kRankToast;
    // An unlockValue of 20 gives "通过关卡20获得!".
    if (item.unlockType == 1) return eng::StrFormat(kLevelToast, item.unlockValue);
    return {};
}

UI_UserProfile* UI_HeadItemBase::Profile() const {
    return _profile.Get();
}

void UI_HeadItemBase::SetProfile(UI_UserProfile* profile) {
    // Must run before _profile changes, since it unsubscribes from the profile stored there. An
    // inactive cell is not subscribed here; its OnEnable does that.
    StopListening();
    _profile = eng::Weak<UI_UserProfile>(profile);
    if (gameObject()->activeInHierarchy()) Listen();
}

void UI_HeadItemBase::Listen() {
    UI_UserProfile* profile = Profile();
    // SetProfile and OnEnable can both get here, and the flag keeps the cell from subscribing
    // twice and losing the first token.
    if (!profile || _listening) return;
    _selectToken = Subscribe(*profile);
    _listening = true;
}

void UI_HeadItemBase::StopListening() {
    if (!_listening) return;
    // Cleared even when the profile is already gone, so the cell can listen to another one later.
    _listening = false;
    if (UI_UserProfile* profile = Profile()) Unsubscribe(*profile, _selectToken);
}

void UI_HeadItemBase::ShowState(UIHeadState state) {
    _uiHeadState = state;
    if (_objLock) _objLock->SetActive(state == UIHeadState::Locked);
    if (_objCheck) _objCheck->SetActive(state == UIHeadState::Selected);
    // The flag has two looks only: locked and merely unlocked cells share the unselected sprite.
    if (_imgFlag) _imgFlag->SetSprite(state == UIHeadState::Selected ? _spSelected : _spUnselected);
}

void UI_HeadItemBase::Btn_Click() {
    SoundMgr::Click();
    // Acts on the state last drawn; the unlock check is not asked again on a tap.
    switch (_uiHeadState) {
        case UIHeadState::Selected:
            MyLog::Info(kSelectedLog);
            return;
        case UIHeadState::UnlockNotSelected:
            // The cell does not redraw itself here; its state changes through the subscription.
            if (UI_UserProfile* profile = Profile()) Choose(*profile, _id);
            return;
        case UIHeadState::Locked:
            if (const HeadConfigItem* item = Info(_id)) {
                const std::string tip = LockedTip(*item);
                if (!tip.empty())
                    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(tip);
            }
            return;
    }
}

void UI_HeadItemBase::Describe(eng::ComponentFields& f) {
    f.Add("_imgIcon", &UI_HeadItemBase::_imgIcon);
    f.Add("_objCheck", &UI_HeadItemBase::_objCheck);
    f.Add("_objLock", &UI_HeadItemBase::_objLock);
    f.Add("_imgFlag", &UI_HeadItemBase::_imgFlag);
    f.Add("_spSelected", &UI_HeadItemBase::_spSelected);
    f.Add("_spUnselected", &UI_HeadItemBase::_spUnselected);
    f.Method("Btn_Click", &UI_HeadItemBase::Btn_Click);
}

// ---- Avatars ----

void UI_HeadIconItem::Init(int headId, int curHeadIconId) {
    _id = headId;
    // Remembered before UpdateCurHeadIcon runs, which would otherwise see a changed address and
    // load the picture a second time.
    if (headId == HeadMgr::kWXHeadIconId && DataMgr::Instance())
        _initWXHeadUrl = HeadMgr::headInfo().wxHeadIconAddr;
    LoadPicture();
    UpdateCurHeadIcon(curHeadIconId);
    _inited = true;
}

void UI_HeadIconItem::LoadPicture() {
    if (SpriteMgr* sprites = SpriteMgr::Instance(); sprites && _imgIcon)
        sprites->AsyncHeadIcon(_id, ShowOn(_imgIcon));
}

void UI_HeadIconItem::UpdateCurHeadIcon(int curSelectedId) {
    // The unlock check is made on each update, so an avatar won since the last one loses its lock
    // here.
    ShowState(HeadStateFor(_id, curSelectedId, IsUnlock(_id)));
    // The platform picture may have changed since the grid was built.
    if (_id == HeadMgr::kWXHeadIconId && DataMgr::Instance() &&
        HeadMgr::headInfo().wxHeadIconAddr != _initWXHeadUrl) {
        // Stored before loading, so one change of address causes one reload.
        _initWXHeadUrl = HeadMgr::headInfo().wxHeadIconAddr;
        LoadPicture();
    }
}

bool UI_HeadIconItem::IsUnlock(int id) const {
    // Without the manager everything counts as locked, unless it is the selected id, which
    // HeadStateFor tests first.
    return HeadMgr::Instance() && HeadMgr::Instance()->IsHeadIconUnlock(id);
}

const HeadConfigItem* UI_HeadIconItem::Info(int id) const {
    // The platform picture has a fixed record outside the table, whose ids start at 1.
    if (id == HeadMgr::kWXHeadIconId) return &HeadConfig::kWXHeadIconConfigItem;
    return ConfigMgr::Instance() ? Find(ConfigMgr::Instance()->headConfig.headIconDict, id)
                                 : nullptr;
}

void UI_HeadIconItem::Choose(UI_UserProfile& profile, int id) {
    profile.EmitHeadIconSelectChanged(id);
}

void UI_HeadIconItem::OnEnable() {
    Listen();
    // Choices made while the cell was disabled were not heard, so it catches up here. Before Init
    // there is no valid id to draw, hence the _inited test.
    if (UI_UserProfile* profile = Profile(); profile && _inited)
        UpdateCurHeadIcon(profile->GetCurHeadIconId());
}

eng::EventToken UI_HeadIconItem::Subscribe(UI_UserProfile& profile) {
    // Captures a bare this; StopListening has to remove it when the cell is disabled.
    return profile.RegistHeadIconSelectChanged([this](int id) { UpdateCurHeadIcon(id); });
}

void UI_HeadIconItem::Unsubscribe(UI_UserProfile& profile, eng::EventToken token) {
    profile.UnRegistHeadIconSelectChanged(token);
}

// ---- Frames ----

void UI_HeadBorderItem::Init(int borderId, int curBorderId) {
    _id = borderId;
    // Frames are loaded just once, here; they have no address that could change like the platform
    // picture's.
    if (SpriteMgr* sprites = SpriteMgr::Instance(); sprites && _imgIcon)
        sprites->AsyncHeadBorder(_id, ShowOn(_imgIcon));
    UpdateCurHeadBorder(curBorderId);
}

void UI_HeadBorderItem::UpdateCurHeadBorder(int selectedId) {
    ShowState(HeadStateFor(_id, selectedId, IsUnlock(_id)));
}

bool UI_HeadBorderItem::IsUnlock(int id) const {
    return HeadMgr::Instance() && HeadMgr::Instance()->IsHeadBorderUnlock(id);
}

const HeadConfigItem* UI_HeadBorderItem::Info(int id) const {
    // A null result makes a tap on a locked frame do nothing beyond the click sound.
    return ConfigMgr::Instance() ? Find(ConfigMgr::Instance()->headConfig.headBorderDict, id)
                                 : nullptr;
}

void UI_HeadBorderItem::Choose(UI_UserProfile& profile, int id) {
    profile.EmitHeadBorderSelectChanged(id);
}

eng::EventToken UI_HeadBorderItem::Subscribe(UI_UserProfile& profile) {
    return profile.RegistHeadBorderSelectChanged([this](int id) { UpdateCurHeadBorder(id); });
}

void UI_HeadBorderItem::Unsubscribe(UI_UserProfile& profile, eng::EventToken token) {
    profile.UnRegistHeadBorderSelectChanged(token);
}
