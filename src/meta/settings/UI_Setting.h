#pragma once
// The settings: music, sound effects, vibration and the ad-free-card
// reminder, the card count, the player's id with a copy button, the version
// and the two agreement texts; debug ids also get a test block.
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
class Transform;
}  // namespace eng
class SettingItem;

class UI_Setting : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_Setting"; }
    static constexpr int kOpenIdShown = 24;
    static constexpr const char* kResetRacingToast = "重置 水上竞速 数据成功!";

    // The id as shown: without "_" and "-", lower case, at most 24 characters.
    static std::string GetDisplayOpenId(const std::string& openId);
    // The debug block's information lines, from the save.
    static std::vector<std::string> UserInfoLines();

    void OnShow(PanelDataPtr panelData) override;
    void OnMusic(bool state);
    void OnSound(bool state);
    void OnVibrate(bool state);
    void OnIgnoreVideoCardTip(bool state);

    void Btn_Close();
    void Btn_Copy();
    void Btn_YinSiZhengCe();
    void Btn_UserAgreement();
    void Btn_IgnoreVideoCardHelp();
    void Btn_Lv1();
    void Btn_TestLogin();
    void Btn_TestWXUserPopWindow();
    void Btn_ResetRacing();
    void Btn_ShowUserInfo();
    void Btn_CloseUserInfo();

    static void Describe(eng::ComponentFields& f);

  private:
    SettingItem *m_Music = nullptr, *m_Sound = nullptr, *m_Vibrate = nullptr,
                *m_IgnoreVideoCardTip = nullptr;
    eng::Text *m_lbVersion = nullptr, *m_lbOpenId = nullptr, *m_lbIgnoreVideoCard = nullptr;
    eng::GameObject* _objTest = nullptr;
    eng::GameObject* _objUserInfo = nullptr;
    eng::Transform* _tInfoContainer = nullptr;
    eng::PrefabPtr _pfInfoText;
    static inline std::vector<std::string> _sInfoList;
};
