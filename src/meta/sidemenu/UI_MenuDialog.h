#pragma once
// The side menu that pops out of the home screen's menu button: the
// player's card (avatar, frame, name, province) that leads to the profile,
// and the entries to mail, the game club, subscriptions, the two entry
// rewards, the settings, customer service and the redeem code, each with its
// red point where it has one.
#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

class UI_MenuDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_MenuDialog"; }
    static constexpr const char* kAskAuthToast = "请给与权限!";
    static constexpr const char* kNoAuthLog = "===>还没有获得头像和名字授权.";

    // What the card's province label shows.
    static std::string ProvinceShown(bool authorised, const std::string& province);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    // Runs when the opening animation ends.
    void Init();
    void OnAuth();

    void UpdateYXQRedPoint();
    void UpdateSubscribeRedPoint();
    void UpdateAddToAppRedPoint();
    void UpdateAddToDeskRedPoint();
    void UpdateEmailRedPoint();
    void UpdateHead();
    void UpdateHeadIcon();
    void UpdateHeadBorder();
    void ShowUserInfoButton();

    void Btn_Email();
    void Btn_YXQ();
    void Btn_Subscrib();
    void Btn_AddToApp();
    void Btn_AddToDesktop();
    void Btn_Setting();
    void Btn_CdKey();
    void Btn_KeFu();
    void Btn_UserProfile();
    void Btn_Close();

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StopAuth();

    eng::RectTransform* _rtContent = nullptr;
    eng::GameObject *_objYXQRedPoint = nullptr, *_objSubcribeRedPoint = nullptr,
                    *_objAddToAppRedPoint = nullptr, *_objAddToDeskRedPoint = nullptr,
                    *_objEmailRedPoint = nullptr;
    eng::Image* _rawHeadIcon = nullptr;
    eng::Image* _imgHeadBorder = nullptr;
    eng::Text *_lbName = nullptr, *_lbProvince = nullptr;
    eng::RectTransform* _rtFakeBtn = nullptr;
    bool _bAuth = false;
    bool _authListening = false;
    eng::EventToken _yxqToken = 0, _subscribeToken = 0, _appToken = 0, _deskToken = 0,
                    _emailToken = 0, _headToken = 0, _borderToken = 0, _authToken = 0;
};
