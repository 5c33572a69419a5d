#pragma once
// Page 0 of the home screen: the shop content with the page swipe on its
// scroll view.
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
}  // namespace eng
class ShopContent;

class ShopPage : public eng::Component {
  public:
    const char* TypeName() const override { return "ShopPage"; }
    static constexpr float kFingerTipDelay = 0.5f;

    ShopContent* shopContent() const { return _shopContent; }
    // Scrolls to the free coins and points at them.
    void AnimToFreeCoin();
    // On a page built ahead (asleep, never shown): its content and rows as
    // the page's waking builds them, so their pictures and labels are made
    // before the page opens. Returns the rows.
    std::vector<eng::GameObject*> BuildAhead();

    static void Describe(eng::ComponentFields& f);

  protected:
    // The content is built with the page, so the home panel finds its swipe.
    void Awake() override;

  private:
    // The content for this build (the review one in iOS exam mode), its rows
    // filled; null without a template.
    eng::GameObject* BuildContent();
    eng::PrefabPtr _pfShopContent, _pfIOSExam;
    eng::RectTransform* _rtContainer = nullptr;
    ShopContent* _shopContent = nullptr;
};
