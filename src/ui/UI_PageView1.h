#pragma once
// A carousel of pages that turns by itself every 8 seconds, back and forth,
// filling the current page's ring as its time runs, until the player swipes
// (TouchScrollRect); buttons and swipes move it a page at a time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
}  // namespace eng
class TouchScrollRect;

class UI_PageView1 : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_PageView1"; }
    static constexpr float kKeepTime = 8.0f;  // seconds per page
    static constexpr float kMoveTime = 0.2f;

    void Init(int totalPage, int initPageIndex);
    void MoveNext();
    void MovePrev();
    void HideIndicator();
    void Btn_Bar(int index);

    bool IsAniming() const { return _animing; }
    int pageIndex() const { return _pageIndex; }
    int totalPage() const { return _totalPage; }
    // The scroll view's horizontal position of a page: index / (pages - 1),
    // 0 with one page or none.
    static float PagePosition(int pageIndex, int totalPage);

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Jump();
    void MoveAnimated();
    void TurnByItself();
    void RestartTimer();

    std::vector<eng::Image*> _imgRingArray;
    TouchScrollRect* _touchScrollRect = nullptr;
    eng::GameObject* _objIndicator = nullptr;
    int _pageIndex = 0;
    int _totalPage = 2;
    bool _animing = false;
    float _elapsedTime = 0;
    int _cycleDir = 1;
    bool _linked = false;
    eng::TweenPtr _moveTween;
};
