#pragma once
// A grade row of the badge pass: the grade number on its reached or
// not-reached background, the current grade's highlight, and the free and
// VIP slots.
#include "engine/assets/Sprite.h"
#include "meta/badge/BadgeItemData.h"
#include "ui/BaseCell.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng
class BadgeRewardItem;

class UI_BadgeCell : public BaseCell<BadgeItemData> {
  public:
    const char* TypeName() const override { return "UI_BadgeCell"; }
    void UpdateContent(BadgeItemData& data) override;
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbGrade = nullptr;
    eng::GameObject *_objHighlight = nullptr, *_objLine = nullptr, *_objProgress = nullptr;
    eng::Image* _imgNumBg = nullptr;
    eng::SpritePtr _spFinished, _spUnFinish;
    BadgeRewardItem *_freeItem = nullptr, *_vipItem = nullptr;
};

// The header row: no behaviour of its own.
class UI_BadgeHeaderCell : public BaseCell<BadgeItemData> {
  public:
    const char* TypeName() const override { return "UI_BadgeHeaderCell"; }
    static void Describe(eng::ComponentFields&) {}
};
