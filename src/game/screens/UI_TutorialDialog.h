#pragma once
// A tutorial over a running level: title, "您已解锁" and the element's name,
// its lines and picture. An element tutorial's button closes it; a prop
// tutorial's button gives two of the prop and points a hand at its button,
// and the hand spends one and starts a guided use. Every opener pauses the
// level first; every close resumes it and hands out the boosters (once).
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/screens/TutorialInfo.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

class UI_TutorialDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_TutorialDialog"; }

    // The first table entry, in table order, introduced at this player level.
    static bool IsTutorialLevel(int level, TutorialInfo& tutorialInfo);
    // Throws std::out_of_range for an id outside the table.
    static const TutorialInfo& GetTutorialInfo(TutorialId tutorialId);
    // The picture's catalog key; throws "unknow tutorialId:{0}" for any other id.
    const std::string& GetImageReference(TutorialId tutorialId) const;

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Click();
    void Btn_Hand();
    const TutorialInfo& tutorialInfo() const { return _tutorialInfo; }

    static void Describe(eng::ComponentFields& f);

  private:
    std::string _ar[kTutorialCount];
    eng::Text *_lbTitle = nullptr, *_lbName = nullptr, *_lbBtnText = nullptr;
    eng::Image* _rimgIcon = nullptr;
    std::vector<eng::Text*> _lbDescArray;
    eng::GameObject* _panel = nullptr;
    eng::Image* _bg = nullptr;
    eng::GameObject* _itemRoot = nullptr;
    std::vector<eng::GameObject*> _itemObjs;
    eng::RectTransform* _hand = nullptr;

    TutorialInfo _tutorialInfo;
    std::string _curImageAssetRef;
    bool _handUsed = false;
};
