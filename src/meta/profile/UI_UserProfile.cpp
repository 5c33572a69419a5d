/*
 * Edits a working copy of the player's avatar, frame and province and writes it to HeadMgr when
 * the panel closes. OnShow reads the stored values into _init and _cur; later picks change _cur
 * and the picture or text on screen, not the stored data. Avatar and frame picks travel through
 * the two selection events, which the panel itself listens to, while the province comes back
 * through the picker's callback. OnClose compares _cur with _init to decide whether there is
 * anything to save. The event listeners last from OnEnable to OnDisable, but the tab listeners are
 * renewed on each show.
 */
#include "meta/profile/UI_UserProfile.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/profile/HeadContent.h"
#include "meta/profile/PanelData_SelectProvince.h"
#include "meta/sidemenu/UI_MenuDialog.h"
#include "platform/HeadMgr.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {
// The picture can arrive after the image has been destroyed, so the callback holds a weak
// reference and drops the sprite when the target is no longer valid.
SpriteMgr::PictureCallback ShowOn(eng::Image* image) {
    eng::Weak<eng::Image> target(image);
    return [target](eng::SpritePtr sprite) {
        if (MyUtils::IsValid(target, true)) target.Get()->SetSprite(std::move(sprite));
    };
}
}  // namespace

void UI_UserProfile::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    HeadInfo& head = HeadMgr::headInfo();
    // Kept so that OnClose can tell whether an authorisation changed the address or the name while
    // the panel was open.
    _initWxIconAddr = head.wxHeadIconAddr;
    _initWxName = head.headName;
    InitMeInfo();
    if (_iconContent) _iconContent->Init(this);
    if (_borderContent) _borderContent->Init(this);
    // Listeners of an earlier show come off before new ones go on; otherwise one tap would run
    // SelectTab once for each past show.
    for (size_t i = 0; i < _tabTokens.size() && i < _tgArray.size(); ++i)
        if (_tgArray[i]) _tgArray[i]->onValueChanged.Remove(_tabTokens[i]);
    _tabTokens.clear();
    for (size_t i = 0; i < _tgArray.size(); ++i)
        if (eng::Toggle* t = _tgArray[i])
            _tabTokens.push_back(t->onValueChanged.Add([this, i](bool on) {
                if (on) SelectTab(static_cast<int>(i));
                // A tap on the open tab keeps it open.
                else if (static_cast<int>(i) == _tab)
                    _tgArray[i]->SetIsOn(true, false);
            }));
    // A new show starts on the first tab, whichever was open last time.
    _tab = -1;
    SelectTab(0);
}

// Toggles and contents are matched by index. The two loops have their own bounds, so one array may
// be shorter than the other.
void UI_UserProfile::SelectTab(int index) {
    // Set before the toggles change: a listener that fires for the tab being switched off compares
    // its index with _tab and must not find itself still the open one, or it would switch itself
    // on again.
    _tab = index;
    for (size_t i = 0; i < _tgArray.size(); ++i)
        if (_tgArray[i]) _tgArray[i]->SetIsOn(static_cast<int>(i) == index, false);
    for (size_t i = 0; i < _objContentArray.size(); ++i)
        if (_objContentArray[i]) _objContentArray[i]->SetActive(static_cast<int>(i) == index);
}

// Both copies start equal, so closing without a pick saves nothing. The two Update calls serve for
// the first display as well; they write back the ids that _cur already holds.
void UI_UserProfile::InitMeInfo() {
    HeadMgr* head = HeadMgr::Instance();
    if (!head) return;
    _init = {head->GetHeadIconId(), head->GetHeadBorderIconId(), head->GetProvince()};
    _cur = _init;
    UpdateHeadIcon(_cur.headIconId);
    UpdateHeadBorder(_cur.headBorderId);
    if (_lbName) _lbName->SetText(head->GetName());
    ShowProvince();
}

void UI_UserProfile::ShowProvince() {
    if (_lbProvince) _lbProvince->SetText(_cur.province);
}

// The id is recorded even if the picture can't be requested, so the pick is still saved at close.
// InitMeInfo calls this directly; later picks come through the listener added in OnEnable.
void UI_UserProfile::UpdateHeadIcon(int headIconId) {
    _cur.headIconId = headIconId;
    if (SpriteMgr* sprites = SpriteMgr::Instance(); sprites && _rwMe)
        sprites->AsyncHeadIcon(headIconId, ShowOn(_rwMe));
}

void UI_UserProfile::UpdateHeadBorder(int headBorderId) {
    _cur.headBorderId = headBorderId;
    if (SpriteMgr* sprites = SpriteMgr::Instance(); sprites && _imgHeadBorder)
        sprites->AsyncHeadBorder(headBorderId, ShowOn(_imgHeadBorder));
}

// The caller has to keep the returned token, because UnRegistHeadIconSelectChanged takes the token
// and not the function.
eng::EventToken UI_UserProfile::RegistHeadIconSelectChanged(std::function<void(int)> action) {
    return headIconSelectChangedAction.Add(std::move(action));
}
void UI_UserProfile::UnRegistHeadIconSelectChanged(eng::EventToken token) {
    headIconSelectChangedAction.Remove(token);
}
// While the panel is enabled its own listener is among those reached, so raising the event also
// updates _cur and the large avatar.
void UI_UserProfile::EmitHeadIconSelectChanged(int headIconId) {
    headIconSelectChangedAction.Raise(headIconId);
}
eng::EventToken UI_UserProfile::RegistHeadBorderSelectChanged(std::function<void(int)> action) {
    return headBorderSelectChangedAction.Add(std::move(action));
}
void UI_UserProfile::UnRegistHeadBorderSelectChanged(eng::EventToken token) {
    headBorderSelectChangedAction.Remove(token);
}
void UI_UserProfile::EmitHeadBorderSelectChanged(int headBorderId) {
    headBorderSelectChangedAction.Raise(headBorderId);
}

// The test reads the id stored in HeadMgr, not the working copy. Raising the event with this id
// makes the panel's own listener request the picture again, and tells the other listeners as well.
void UI_UserProfile::OnAuth() {
    MyLog::Info(kAuthLog);
    HeadMgr* head = HeadMgr::Instance();
    if (!head || head->GetHeadIconId() != HeadMgr::kWXHeadIconId) return;
    _cur.headIconId = HeadMgr::kWXHeadIconId;
    if (_lbName) _lbName->SetText(HeadMgr::headInfo().headName);
    EmitHeadIconSelectChanged(HeadMgr::kWXHeadIconId);
}

void UI_UserProfile::Btn_EditProvince() {
    SoundMgr::Click();
    HeadMgr* head = HeadMgr::Instance();
    // The picker answers later, when the profile may already be gone, hence the weak reference.
    eng::Weak<UI_UserProfile> self(this);
    auto data = std::make_shared<PanelData_SelectProvince>(
        head ? head->GetProvince() : std::string(), [self](const std::string& province) {
            if (!self) return;
            self.Get()->_cur.province = province;
            self.Get()->ShowProvince();
        });
    // Has the picker ask before it hands back a changed province, since switching resets the
    // current weekly ranking, as its kConfirmText tells the player.
    data->needConfirmWhenSave = true;
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_SelectProvince, data);
}

void UI_UserProfile::Btn_UpdateUserInfo() {
    MyPlatformUtils::UpdateUserInfo();
}

void UI_UserProfile::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_UserProfile::OnClose() {
    UIPanel::OnClose();
    // Removed before the comparison below, so no authorisation result changes _cur from here on.
    // The token is cleared because OnDisable passes it to Remove too.
    if (EventMgr* events = EventMgr::Instance()) events->OnAuthEvent.Remove(_authToken);
    _authToken = 0;
    HeadMgr* head = HeadMgr::Instance();
    if (!head) return;
    // The comparison is by value: going from avatar 3 to 5 and back to 3 leaves both copies equal,
    // and nothing is uploaded. All three values must be in place before UploadHeadInfo, which
    // takes no arguments.
    if (_cur != _init) {
        head->SetHeadIconId(_cur.headIconId);
        head->SetHeadBorderIconId(_cur.headBorderId);
        HeadMgr::headInfo().province = _cur.province;
        head->UploadHeadInfo();
        if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
    }
    const HeadInfo& info = HeadMgr::headInfo();
    // Checked apart from the choice, because an authorisation can bring a new address or name
    // while _cur still equals _init. The menu is refreshed only if the panel manager has it.
    if (info.wxHeadIconAddr != _initWxIconAddr || info.headName != _initWxName)
        if (UIMgr* ui = UIMgr::Instance())
            if (auto* menu = ui->GetPanel<UI_MenuDialog>(UIConfig::UI_MenuDialog))
                menu->UpdateHead();
}

// The panel subscribes to its own selection events, so whoever raises one need not know about the
// preview or _cur.
void UI_UserProfile::OnEnable() {
    if (EventMgr* events = EventMgr::Instance())
        _authToken = events->OnAuthEvent.Add([this] { OnAuth(); });
    _iconToken = headIconSelectChangedAction.Add([this](int id) { UpdateHeadIcon(id); });
    _borderToken = headBorderSelectChangedAction.Add([this](int id) { UpdateHeadBorder(id); });
}

// These listeners capture the bare this pointer, so they must not stay registered once the panel
// is gone; EventMgr in particular is not owned by the panel.
void UI_UserProfile::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) events->OnAuthEvent.Remove(_authToken);
    headIconSelectChangedAction.Remove(_iconToken);
    headBorderSelectChangedAction.Remove(_borderToken);
}

// The keys are plain strings, so renaming a member in C++ leaves its key unchanged.
void UI_UserProfile::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_tgArray", &UI_UserProfile::_tgArray);
    f.Add("_objContentArray", &UI_UserProfile::_objContentArray);
    f.Add("_rwMe", &UI_UserProfile::_rwMe);
    f.Add("_imgHeadBorder", &UI_UserProfile::_imgHeadBorder);
    f.Add("_lbName", &UI_UserProfile::_lbName);
    f.Add("_lbProvince", &UI_UserProfile::_lbProvince);
    f.Add("_iconContent", &UI_UserProfile::_iconContent);
    f.Add("_borderContent", &UI_UserProfile::_borderContent);
    f.Method("Btn_Close", &UI_UserProfile::Btn_Close);
    f.Method("Btn_EditProvince", &UI_UserProfile::Btn_EditProvince);
    f.Method("Btn_UpdateUserInfo", &UI_UserProfile::Btn_UpdateUserInfo);
}
