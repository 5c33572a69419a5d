#pragma once
// The share dialog: the daily share tab and the friend invitation tab, with
// the invitation tab's red point while a reached milestone is unclaimed.
#include <vector>

#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng
class InviteFriendShare;
class UI_ShareTab;

class UI_ShareDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_ShareDialog"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void OnTabSelected(int index);
    void CheckFriendRedPoint();
    void Btn_Close();

    // Friends who joined through the player's shares; -1 until the server answered.
    int inviteCount = -1;
    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<eng::GameObject*> _objPageArray;
    UI_ShareTab* _shareTab = nullptr;
    InviteFriendShare* _inviteFriendShare = nullptr;
    eng::GameObject* _objFriendRedPoint = nullptr;
    eng::EventToken _tabToken = 0;
};
