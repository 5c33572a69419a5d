/*
 * Shows the player's name, head picture, province and red points, and opens other panels from its
 * buttons. OnShow fills everything from the managers, and the handlers added in OnEnable refresh
 * single parts when something changes. A separate path serves players who are not authorised:
 * after the opening animation Init shows the platform's user info button and listens for the auth
 * event, until OnAuth succeeds or the dialog closes. _bAuth holds the last known state and decides
 * whether the profile button works.
 */
#include "meta/sidemenu/UI_MenuDialog.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "data/EmailMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "platform/HeadMgr.h"
#include "platform/MyPlatformUtils.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {
// Shared by the panel buttons, so they sound the same click. It needs a live UIMgr.
void OpenPanel(const PanelConfig& panel) {
    SoundMgr::Click();
    UIMgr::Instance()->OpenOrTip(panel);
}

// The manager is checked first, so a missing HeadMgr counts as not authorised.
bool Authorised() {
    return HeadMgr::Instance() && HeadMgr::headInfo().bAuth;
}

// A picture that arrives after its image is gone or hidden is dropped.
SpriteMgr::PictureCallback ShowOn(eng::Image* image) {
    eng::Weak<eng::Image> target(image);
    return [target](eng::SpritePtr sprite) {
        if (!MyUtils::IsValid(target, true)) return;
        target.Get()->SetSprite(std::move(sprite));
    };
}
}  // namespace

// The stored province is ignored until the player is authorised, whatever text it holds.
std::string UI_MenuDialog::ProvinceShown(bool authorised, const std::string& province) {
    return authorised ? province : HeadMgr::kUnknownProvince;
}

void UI_MenuDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    if (_rtContent) {
        UIMgr* ui = UIMgr::Instance();
        auto* home = ui ? ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel) : nullptr;
        if (home && home->menuPosTag()) _rtContent->SetPosition(home->menuPosTag()->position());
        // The tween starts from the current scale, so zero has to be set first. OutBack carries
        // the scale slightly past 1 before it settles.
        _rtContent->SetLocalScale({0, 0, 0});
        // The dialog may be destroyed within the 0.3 seconds, hence the weak reference. Init waits
        // for the end of the animation because it measures a screen box, which would come out too
        // small if the button were still being scaled up with the content.
        eng::Weak<UI_MenuDialog> self(this);
        eng::DOScale(_rtContent, 1.0f, 0.3f)->SetEase(eng::Ease::OutBack)->OnComplete([self] {
            if (self) self.Get()->Init();
        });
    }
    // Set here as well as in UpdateHead, because UpdateHead returns early when there is no HeadMgr
    // and would leave an old value behind.
    _bAuth = Authorised();
    UpdateYXQRedPoint();
    UpdateSubscribeRedPoint();
    UpdateAddToAppRedPoint();
    UpdateAddToDeskRedPoint();
    UpdateEmailRedPoint();
    UpdateHead();
}

// Does nothing for an authorised player. If the dialog is shown again the button is placed again,
// but _authListening prevents a second handler, whose token would overwrite the first and leave
// that one impossible to remove.
void UI_MenuDialog::Init() {
    if (_bAuth) return;
    ShowUserInfoButton();
    if (EventMgr* events = EventMgr::Instance(); events && !_authListening) {
        _authListening = true;
        _authToken = events->OnAuthEvent.Add([this] { OnAuth(); });
    }
}

// _rtFakeBtn marks the place in the game's layout; its box on the screen is passed on so that the
// platform's own button lies over it.
void UI_MenuDialog::ShowUserInfoButton() {
    UIMgr* ui = UIMgr::Instance();
    if (!_rtFakeBtn || !ui || !ui->Canvas()) return;
    MyUtils::ScreenBox box = MyUtils::GetScreenBox(*_rtFakeBtn, *ui->Canvas());
    MyPlatformUtils::ShowUserInfoButton(box.x, box.y, box.width, box.height);
}

// A refusal shows a toast and keeps listening, so the player can try again. On success the
// listener and the platform button go first, so the button is hidden before the profile panel is
// opened.
void UI_MenuDialog::OnAuth() {
    if (!Authorised()) {
        if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(kAskAuthToast);
        return;
    }
    StopAuth();
    _bAuth = true;
    if (_lbName && HeadMgr::Instance()) _lbName->SetText(HeadMgr::Instance()->GetName());
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_UserProfile, nullptr);
    if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
}

// Reached from both OnAuth and OnClose. The flag stops the token from being removed twice, while
// hiding the button is requested each time, even if listening had not begun.
void UI_MenuDialog::StopAuth() {
    if (_authListening)
        if (EventMgr* events = EventMgr::Instance()) events->OnAuthEvent.Remove(_authToken);
    _authListening = false;
    MyPlatformUtils::HideUserInfoButton();
}

void UI_MenuDialog::OnClose() {
    UIPanel::OnClose();
    // The auth handler captures this and is not among those OnDisable removes, so it has to be
    // dropped here.
    StopAuth();
}

// Like the four updates after it, this serves both OnShow and a change event, and hides the point
// when its manager is missing.
void UI_MenuDialog::UpdateYXQRedPoint() {
    UserItemMgr* items = UserItemMgr::Instance();
    MyUtils::SetActive(_objYXQRedPoint, items && items->YXQRedPointVisible());
}
void UI_MenuDialog::UpdateSubscribeRedPoint() {
    UserItemMgr* items = UserItemMgr::Instance();
    MyUtils::SetActive(_objSubcribeRedPoint, items && items->SubscribeRedPointVisible());
}
void UI_MenuDialog::UpdateAddToAppRedPoint() {
    UserItemMgr* items = UserItemMgr::Instance();
    MyUtils::SetActive(_objAddToAppRedPoint, items && items->AddToAppRedPointVisible());
}
void UI_MenuDialog::UpdateAddToDeskRedPoint() {
    UserItemMgr* items = UserItemMgr::Instance();
    MyUtils::SetActive(_objAddToDeskRedPoint, items && items->AddToDesktopRedPointVisible());
}
void UI_MenuDialog::UpdateEmailRedPoint() {
    EmailMgr* mail = EmailMgr::Instance();
    MyUtils::SetActive(_objEmailRedPoint, mail && mail->hasUnreadEmail);
}

void UI_MenuDialog::UpdateHead() {
    HeadMgr* head = HeadMgr::Instance();
    if (!head) return;
    // CheckHead runs before the ids, auth flag, province and name are read, so the dialog shows
    // the state it leaves behind.
    head->CheckHead();
    UpdateHeadIcon();
    UpdateHeadBorder();
    _bAuth = HeadMgr::headInfo().bAuth;
    if (_lbProvince) _lbProvince->SetText(ProvinceShown(_bAuth, head->GetProvince()));
    if (_lbName) _lbName->SetText(head->GetName());
}

// The picture arrives later through ShowOn, so the old one stays until then. The head change event
// calls this without redrawing the border or the texts.
void UI_MenuDialog::UpdateHeadIcon() {
    HeadMgr* head = HeadMgr::Instance();
    if (SpriteMgr* sprites = SpriteMgr::Instance(); head && sprites && _rawHeadIcon)
        sprites->AsyncHeadIcon(head->GetHeadIconId(), ShowOn(_rawHeadIcon));
}

void UI_MenuDialog::UpdateHeadBorder() {
    HeadMgr* head = HeadMgr::Instance();
    if (SpriteMgr* sprites = SpriteMgr::Instance(); head && sprites && _imgHeadBorder)
        sprites->AsyncHeadBorder(head->GetHeadBorderIconId(), ShowOn(_imgHeadBorder));
}

void UI_MenuDialog::Btn_Email() {
    OpenPanel(UIConfig::UI_EmailDialog);
}
void UI_MenuDialog::Btn_YXQ() {
    OpenPanel(UIConfig::UI_YXQDialog);
}
void UI_MenuDialog::Btn_Subscrib() {
    OpenPanel(UIConfig::UI_Subscribe);
}
void UI_MenuDialog::Btn_AddToApp() {
    OpenPanel(UIConfig::UI_AddToMyApp);
}
void UI_MenuDialog::Btn_AddToDesktop() {
    OpenPanel(UIConfig::UI_AddToDesktop);
}
void UI_MenuDialog::Btn_Setting() {
    OpenPanel(UIConfig::UI_Setting);
}
void UI_MenuDialog::Btn_CdKey() {
    OpenPanel(UIConfig::UI_RedeemCodeDialog);
}
// No panel is opened here, so the click sound that OpenPanel would make is played directly.
void UI_MenuDialog::Btn_KeFu() {
    SoundMgr::Click();
    HomePage::ContactService();
}

void UI_MenuDialog::Btn_UserProfile() {
    // Without authorisation the tap is just logged, except in the editor. Such a player reaches
    // the profile through OnAuth instead.
    if (!_bAuth && !MyPlatformUtils::IsEditor()) {
        MyLog::Info(kNoAuthLog);
        return;
    }
    OpenPanel(UIConfig::UI_UserProfile);
}

void UI_MenuDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

// The handlers capture this, and their tokens are kept so that OnDisable can remove them. Changes
// sent while the dialog is disabled are missed, which is why OnShow reads every value again.
void UI_MenuDialog::OnEnable() {
    if (EventMgr* events = EventMgr::Instance()) {
        _yxqToken = events->OnYXQRedPointEvent.Add([this] { UpdateYXQRedPoint(); });
        _subscribeToken =
            events->OnSubscribRedPointEvent.Add([this] { UpdateSubscribeRedPoint(); });
        _appToken = events->OnAddToAppRedPointEvent.Add([this] { UpdateAddToAppRedPoint(); });
        _deskToken = events->OnAddToDesktopRedPointEvent.Add([this] { UpdateAddToDeskRedPoint(); });
        _emailToken = events->OnEmailRedPointEvent.Add([this] { UpdateEmailRedPoint(); });
    }
    if (HeadMgr* head = HeadMgr::Instance()) {
        _headToken = head->OnHeadIdChangedEvent.Add([this] { UpdateHeadIcon(); });
        _borderToken = head->OnHeadBorderChangedEvent.Add([this] { UpdateHeadBorder(); });
    }
}

// Mirrors OnEnable: an event added there needs its removal here, or its handler would go on
// calling a disabled or destroyed dialog.
void UI_MenuDialog::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) {
        events->OnYXQRedPointEvent.Remove(_yxqToken);
        events->OnSubscribRedPointEvent.Remove(_subscribeToken);
        events->OnAddToAppRedPointEvent.Remove(_appToken);
        events->OnAddToDesktopRedPointEvent.Remove(_deskToken);
        events->OnEmailRedPointEvent.Remove(_emailToken);
    }
    if (HeadMgr* head = HeadMgr::Instance()) {
        head->OnHeadIdChangedEvent.Remove(_headToken);
        head->OnHeadBorderChangedEvent.Remove(_borderToken);
    }
}

void UI_MenuDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_rtContent", &UI_MenuDialog::_rtContent);
    f.Add("_objYXQRedPoint", &UI_MenuDialog::_objYXQRedPoint);
    f.Add("_objSubcribeRedPoint", &UI_MenuDialog::_objSubcribeRedPoint);
    f.Add("_objAddToAppRedPoint", &UI_MenuDialog::_objAddToAppRedPoint);
    f.Add("_objAddToDeskRedPoint", &UI_MenuDialog::_objAddToDeskRedPoint);
    f.Add("_objEmailRedPoint", &UI_MenuDialog::_objEmailRedPoint);
    f.Add("_rawHeadIcon", &UI_MenuDialog::_rawHeadIcon);
    f.Add("_imgHeadBorder", &UI_MenuDialog::_imgHeadBorder);
    f.Add("_lbName", &UI_MenuDialog::_lbName);
    f.Add("_lbProvince", &UI_MenuDialog::_lbProvince);
    f.Add("_rtFakeBtn", &UI_MenuDialog::_rtFakeBtn);
    // The buttons share one signature, void with no arguments, so a single table can bind them.
    // The strings repeat the member names exactly, including spellings such as Btn_Subscrib.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (UI_MenuDialog::*)()>>{
             {"Btn_Email", &UI_MenuDialog::Btn_Email},
             {"Btn_YXQ", &UI_MenuDialog::Btn_YXQ},
             {"Btn_Subscrib", &UI_MenuDialog::Btn_Subscrib},
             {"Btn_AddToApp", &UI_MenuDialog::Btn_AddToApp},
             {"Btn_AddToDesktop", &UI_MenuDialog::Btn_AddToDesktop},
             {"Btn_Setting", &UI_MenuDialog::Btn_Setting},
             {"Btn_CdKey", &UI_MenuDialog::Btn_CdKey},
             {"Btn_KeFu", &UI_MenuDialog::Btn_KeFu},
             {"Btn_UserProfile", &UI_MenuDialog::Btn_UserProfile},
             {"Btn_Close", &UI_MenuDialog::Btn_Close}})
        f.Method(name, fn);
}
