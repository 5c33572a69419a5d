#pragma once
// One mail: its text and rewards, claim (an unread mail with rewards) or
// delete (a read one). An unread mail without rewards is read by opening it.
// Closing refreshes the mail list it was opened from.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/EmailInfo.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Object.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
class Transform;
}  // namespace eng
class MyHttp;
class UI_EmailDialog;
class SpriteWithText;

struct PanelData_EmailData : PanelData<> {
    eng::Weak<UI_EmailDialog> uiEmailDialog;
    std::shared_ptr<EmailInfo> emailInfo;
};

class UI_EmailDetail : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_EmailDetail"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Close();
    void Btn_Claim();
    void Btn_Delete();

    const std::vector<SpriteWithText*>& rewardItems() const { return _items; }
    static void Describe(eng::ComponentFields& f);

  private:
    static constexpr float kItemSpacing = 120;
    using MailCommand = void (MyHttp::*)(const std::vector<std::string>&,
                                         std::function<void(bool)>);
    // Sends a read or delete of the shown mail behind the touch blocker; on
    // success `onSuccess` changes the mail (the panel may be gone by then) and
    // the panel closes, on failure the blocker lifts and nothing changes.
    void SendForMail(MailCommand command, const char* failureLog,
                     std::function<void(EmailInfo&)> onSuccess);
    void ShowRewards(bool claimed);
    void ShowBlocker(bool shown);

    eng::PrefabPtr _pfRewardItem;
    eng::Transform* _rewardParent = nullptr;
    eng::Text *_lbTitle = nullptr, *_lbContent = nullptr;
    eng::GameObject *_btnClaim = nullptr, *_btnDelete = nullptr;
    eng::GameObject *_objNoReward = nullptr, *_objDontTouch = nullptr;
    std::shared_ptr<EmailInfo> _emailInfo;
    eng::Weak<UI_EmailDialog> _uiEmailDialog;
    std::vector<SpriteWithText*> _items;
};
