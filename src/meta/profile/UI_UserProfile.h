/*
 * Declares a panel that serves as the meeting point for its two grids. Each content object
 * receives the panel in OnShow, can read the current pick through the getters, and can announce or
 * follow picks through the Emit and Regist methods. The private part holds the stored and the
 * edited choice side by side.
 */
#pragma once
// The profile: the player's avatar, frame, name and province over two
// tabbed grids (avatars, frames) and the province picker. The choice is
// worked on while the panel is open and applied once, when it closes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace eng
class HeadIconContent;
class HeadBorderContent;

class UI_UserProfile : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_UserProfile"; }
    static constexpr const char* kAuthLog = "====>收到授权结果";

    // OnClose relies on the defaulted comparison to detect a change. A field added here joins the
    // comparison by itself, but needs its own write in OnClose and its own value in InitMeInfo.
    struct Choice {
        int headIconId = 0;
        int headBorderId = 0;
        std::string province;
        bool operator==(const Choice&) const = default;
    };

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;

    // The getters return the working copy, which can differ from HeadMgr until the panel closes.
    int GetCurHeadIconId() const { return _cur.headIconId; }
    int GetCurHeadBorderId() const { return _cur.headBorderId; }
    const std::string& GetCurProvince() const { return _cur.province; }

    eng::EventToken RegistHeadIconSelectChanged(std::function<void(int)> action);
    void UnRegistHeadIconSelectChanged(eng::EventToken token);
    void EmitHeadIconSelectChanged(int headIconId);
    eng::EventToken RegistHeadBorderSelectChanged(std::function<void(int)> action);
    void UnRegistHeadBorderSelectChanged(eng::EventToken token);
    void EmitHeadBorderSelectChanged(int headBorderId);

    void Btn_Close();
    void Btn_EditProvince();
    void Btn_UpdateUserInfo();
    void SelectTab(int index);

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitMeInfo();
    void UpdateHeadIcon(int headIconId);
    void UpdateHeadBorder(int headBorderId);
    void OnAuth();
    void ShowProvince();

    // Entry i of _tgArray opens entry i of _objContentArray.
    std::vector<eng::Toggle*> _tgArray;
    std::vector<eng::GameObject*> _objContentArray;
    eng::Image* _rwMe = nullptr;
    eng::Image* _imgHeadBorder = nullptr;
    eng::Text *_lbName = nullptr, *_lbProvince = nullptr;
    HeadIconContent* _iconContent = nullptr;
    HeadBorderContent* _borderContent = nullptr;

    // _init stays as InitMeInfo read it; edits go to _cur alone.
    Choice _init, _cur;
    std::string _initWxIconAddr, _initWxName;
    // Index of the open tab, -1 until the first show.
    int _tab = -1;
    eng::Event<int> headIconSelectChangedAction;
    eng::Event<int> headBorderSelectChangedAction;
    eng::EventToken _authToken = 0, _iconToken = 0, _borderToken = 0;
    // Holds a token for each non-null toggle, from one show to the next.
    std::vector<eng::EventToken> _tabTokens;
};
