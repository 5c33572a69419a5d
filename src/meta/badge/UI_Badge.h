#pragma once
// The badge pass panel: this month's rest time, the grade and its progress,
// the activate button by VIP tier, and the list of 31 grades with the extra
// box below.
#include <string>
#include <vector>

#include "core/AAItem.h"
#include "data/RewardPair.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "meta/badge/BadgeItemData.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class BadgePreview;
class BadgeSVController;
class UI_BadgeScrollView;

class UI_Badge : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_Badge"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Refresh();

    // The activate button's text by VIP tier (0 when not VIP).
    static std::string ActiveText(bool vip, int vipType);

    // The contents of a locked box at the world position: the two-slot
    // preview for two rewards, the other for three or four, none otherwise.
    void ShowTip(const std::vector<RewardPair>& rewards, eng::Vec3 worldPos);
    void HideTip();

    void Btn_Active();
    void Btn_Back();
    void Btn_Help();
    void Btn_HideTips() { HideTip(); }

    AAItemPtr closeAAItem;
    static void Describe(eng::ComponentFields& f);

  private:
    void UpdateActiveBtn();
    void UpdateGradeTexts();
    void InitSV();

    BadgeSVController* _svController = nullptr;
    eng::Text *_lbRestTime = nullptr, *_lbGrade = nullptr, *_lbProgress = nullptr,
              *_lbActive = nullptr;
    eng::Image *_imgFill = nullptr, *_imgActive = nullptr;
    eng::RectTransform* _rtActive = nullptr;
    UI_BadgeScrollView* _scrollRect = nullptr;
    BadgePreview *_preview2 = nullptr, *_preview34 = nullptr;
    eng::GameObject* _objTips = nullptr;  // holds the previews; a tap on it hides them
    eng::EventToken _dragToken = 0;
};
