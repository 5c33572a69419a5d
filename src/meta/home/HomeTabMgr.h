#pragma once
// The tab bar under the home pages: three tabs in page order and a
// highlight bar that slides under the selected one.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng
class HomeTabItem;

class HomeTabMgr : public eng::Component {
  public:
    const char* TypeName() const override { return "HomeTabMgr"; }
    static constexpr float kItemWidth = 240.0f;

    // Raised only for a tap on a tab, never for a switch made by code.
    eng::Event<int> UpdateTabIndexEvent;

    void Init(int curIndex);
    void SwitchTo(int dstIndex, bool initiative);
    // On a tab bar built ahead (asleep): every tab as Init(curIndex) leaves
    // it once its animations end.
    void ShowAhead(int curIndex);
    void UpdateHighLight(float position);

    int tabIndex() const { return _tabIndex; }
    int preIndex() const { return _preIndex; }

    // The highlight bar's x for a pager position (-240, 0, 240 for the pages).
    static float HighLightX(float position) { return position * kItemWidth * 2 - kItemWidth; }
    // The pager position that a page's highlight stands for; none for other indices.
    static std::optional<float> HighLightPosition(int pageIndex);

    static void Describe(eng::ComponentFields& f);

  private:
    eng::RectTransform* m_rtHighLight = nullptr;
    std::vector<HomeTabItem*> m_HomeTabArr;
    int _tabIndex = 0;
    int _preIndex = 0;
    bool _wired = false;
};
