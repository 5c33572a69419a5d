/*
 * Shows the saved preferences as switches and writes each change back into the game data. OnShow
 * fills the rows and labels and connects every switch to its On... handler; the buttons are bound
 * by name through Describe. The agreement buttons share one viewer panel and differ only in the
 * number they pass. A separate block for GM users offers test actions and a list of save values,
 * which UserInfoLines builds and Btn_ShowUserInfo turns into rows.
 */
#include "meta/settings/UI_Setting.h"

#include <algorithm>
#include <cctype>

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "core/PrepareInfo.h"
#include "data/DataMgr.h"
#include "data/RacingMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "ui/PanelData.h"
#include "ui/SettingItem.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

std::string UI_Setting::GetDisplayOpenId(const std::string& openId) {
    std::string shown;
    // Separators are skipped before counting, so the limit applies to kept characters: "oAb_C-1"
    // becomes "oabc1", and an id of 24 characters plus two dashes is still shown whole.
    for (char c : openId) {
        if (c == '_' || c == '-') continue;
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast to unsigned char.
        shown += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (shown.size() == kOpenIdShown) break;
    }
    return shown;
}

std::vector<std::string> UI_Setting::UserInfoLines() {
    // DataMgr::GameData is read only once the manager exists; without it the result is an empty
    // list.
    if (!DataMgr::Instance()) return {};
    const GameData& data = DataMgr::GameData();
    const HeadInfo& head = data.headInfo;
    const UserItemInfo& items = data.userItemInfo;
    // The coins come from UserItemMgr and not from the save structure used for the other values; 0
    // stands in when the manager is absent.
    const int coin = UserItemMgr::Instance() ? UserItemMgr::Instance()->GetCoin() : 0;
    return {eng::StrFormat("头像Id:{0} ,头像框id:{1},名字:{2},省份:{3}", head.headIconId,
                           head.headBorderId, head.headName, head.province),
            eng::StrFormat("金币:{0},今日领取免费金币次数:{1}", coin, items.dailyUsedFreeCoinCount),
            eng::StrFormat("今日领取了免费体力次数:{0}", items.dailyUsedFreePowerCount),
            eng::StrFormat("每天购买体力礼包的次数:{0}", items.dailyBuyedPowerBundleCount)};
}

void UI_Setting::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    // The information list starts hidden on every show, until Btn_ShowUserInfo opens it.
    if (_objUserInfo) _objUserInfo->SetActive(false);
    // The switch states come from the game data, so without it the rows and labels below are left
    // as they are.
    if (!DataMgr::Instance()) return;
    const GameData& data = DataMgr::GameData();
    // Sets up one switch: title and starting state first, then the member function to call on a
    // change. The handler is captured by copy because the stored callback outlives this call; a
    // row that is not bound is skipped.
    auto row = [this](SettingItem* item, const char* title, bool state,
                      void (UI_Setting::*handler)(bool)) {
        if (!item) return;
        item->Init(title, state);
        item->OnStateChanged = [this, handler](bool on) { (this->*handler)(on); };
    };
    row(m_Music, "音乐", data.music, &UI_Setting::OnMusic);
    row(m_Sound, "音效", data.sound, &UI_Setting::OnSound);
    row(m_Vibrate, "震动", data.vibrate, &UI_Setting::OnVibrate);
    // The switch means "remind me" while the save holds "ignore the reminder", so the value is
    // inverted here and again in OnIgnoreVideoCardTip. A saved true shows the switch as off.
    row(m_IgnoreVideoCardTip, "使用提醒", !data.ignoreVideoCardTip,
        &UI_Setting::OnIgnoreVideoCardTip);
    if (m_lbIgnoreVideoCard && UserItemMgr::Instance())
        m_lbIgnoreVideoCard->SetText(
            std::to_string(UserItemMgr::Instance()->GetIgnoreVideoCardCount()));
    // Only the label is shortened; Btn_Copy takes the id from PlayerInfo in full.
    if (m_lbOpenId) m_lbOpenId->SetText("用户Id:" + GetDisplayOpenId(PlayerInfo::Get().openId()));
    if (m_lbVersion) m_lbVersion->SetText("V " + PlayerInfo::Get().version);
    // IsGM decides on each show whether the test block is visible; with no DontDestroy instance it
    // stays hidden.
    if (_objTest) _objTest->SetActive(DontDestroy::Instance() && DontDestroy::Instance()->IsGM());
}

// Besides storing the flag, this switch acts at once by starting or stopping the background track.
// The other three handlers only store their value.
void UI_Setting::OnMusic(bool state) {
    SoundMgr::Click();
    if (DataMgr::Instance()) DataMgr::GameData().music = state;
    if (SoundMgr* sound = SoundMgr::Instance()) state ? sound->PlayBGM() : sound->StopBGM();
}

void UI_Setting::OnSound(bool state) {
    // The click comes before the flag changes, so this press is still handled under the old
    // setting.
    SoundMgr::Click();
    if (DataMgr::Instance()) DataMgr::GameData().sound = state;
}

void UI_Setting::OnVibrate(bool state) {
    SoundMgr::Click();
    if (DataMgr::Instance()) DataMgr::GameData().vibrate = state;
}

// Stores the opposite of the switch, undoing the inversion made in OnShow: on means the reminder
// is not ignored.
void UI_Setting::OnIgnoreVideoCardTip(bool state) {
    SoundMgr::Click();
    if (DataMgr::Instance()) DataMgr::GameData().ignoreVideoCardTip = !state;
}

void UI_Setting::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_Setting::Btn_Copy() {
    SoundMgr::Click();
    MyPlatformUtils::SetClipboard(PlayerInfo::Get().openId());
}

void UI_Setting::Btn_YinSiZhengCe() {
    SoundMgr::Click();
    // The number picks the text in the viewer: 0 is the privacy policy, and the 1 passed by
    // Btn_UserAgreement selects the user agreement.
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_YinSiXieYi, std::make_shared<PanelData<int>>(0));
}

void UI_Setting::Btn_UserAgreement() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_YinSiXieYi, std::make_shared<PanelData<int>>(1));
}

void UI_Setting::Btn_IgnoreVideoCardHelp() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_IgnoreVideoHelp, nullptr);
}

void UI_Setting::Btn_Lv1() {
    SoundMgr::Click();
    // The stored level is set before the load starts, so both agree on level 1.
    DataMgr::SetLevel(1);
    // The callback closes the home panel and captures nothing from this dialog, which is told to
    // close right below and may be gone by the time it runs. For the same reason it looks up UIMgr
    // again.
    if (App* app = App::Instance())
        app->LoadLevel(1, PrepareInfo{}, [] {
            if (UIMgr* ui = UIMgr::Instance()) ui->ClosePanel(UIConfig::UI_HomePanel);
        });
    Close();
}

void UI_Setting::Btn_TestLogin() {
    MyLog::Info("===>测试登录");
    MyPlatformUtils::TestWXRelogin();
}

void UI_Setting::Btn_TestWXUserPopWindow() {
    MyLog::Info("cmd_1 called!");
    MyPlatformUtils::TestCmd("cmd_1");
}

void UI_Setting::Btn_ResetRacing() {
    if (RacingMgr* racing = RacingMgr::Instance()) racing->ResetForTest();
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(kResetRacingToast);
}

void UI_Setting::Btn_ShowUserInfo() {
    if (_objUserInfo) _objUserInfo->SetActive(true);
    // The list is static, so it is replaced as a whole and does not grow from one press to the
    // next.
    _sInfoList = UserInfoLines();
    if (!_pfInfoText || !_tInfoContainer) return;
    for (const std::string& line : _sInfoList) {
        eng::GameObject* row = _pfInfoText->Instantiate(_tInfoContainer);
        // Activated explicitly, so a template kept inactive still gives visible rows.
        row->SetActive(true);
        if (auto* t = row->GetComponent<eng::Text>()) t->SetText(line);
    }
}

void UI_Setting::Btn_CloseUserInfo() {
    if (_objUserInfo) _objUserInfo->SetActive(false);
}

void UI_Setting::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("m_Music", &UI_Setting::m_Music);
    f.Add("m_Sound", &UI_Setting::m_Sound);
    f.Add("m_Vibrate", &UI_Setting::m_Vibrate);
    f.Add("m_IgnoreVideoCardTip", &UI_Setting::m_IgnoreVideoCardTip);
    f.Add("m_lbVersion", &UI_Setting::m_lbVersion);
    f.Add("m_lbOpenId", &UI_Setting::m_lbOpenId);
    f.Add("m_lbIgnoreVideoCard", &UI_Setting::m_lbIgnoreVideoCard);
    f.Add("_objTest", &UI_Setting::_objTest);
    f.Add("_objUserInfo", &UI_Setting::_objUserInfo);
    f.Add("_tInfoContainer", &UI_Setting::_tInfoContainer);
    f.Add("_pfInfoText", &UI_Setting::_pfInfoText);
    // The buttons share the signature void(), so one loop registers them; a new button method
    // needs an entry here to be found by name. The list type is spelled out because nested braces
    // give the compiler nothing to deduce it from. The On... handlers take a bool and are
    // connected in OnShow instead.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (UI_Setting::*)()>>{
             {"Btn_Close", &UI_Setting::Btn_Close},
             {"Btn_Copy", &UI_Setting::Btn_Copy},
             {"Btn_YinSiZhengCe", &UI_Setting::Btn_YinSiZhengCe},
             {"Btn_UserAgreement", &UI_Setting::Btn_UserAgreement},
             {"Btn_IgnoreVideoCardHelp", &UI_Setting::Btn_IgnoreVideoCardHelp},
             {"Btn_Lv1", &UI_Setting::Btn_Lv1},
             {"Btn_TestLogin", &UI_Setting::Btn_TestLogin},
             {"Btn_TestWXUserPopWindow", &UI_Setting::Btn_TestWXUserPopWindow},
             {"Btn_ResetRacing", &UI_Setting::Btn_ResetRacing},
             {"Btn_ShowUserInfo", &UI_Setting::Btn_ShowUserInfo},
             {"Btn_CloseUserInfo", &UI_Setting::Btn_CloseUserInfo}})
        f.Method(name, fn);
}
