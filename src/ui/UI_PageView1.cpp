/*
 * Keeps a page index and moves a scroll view to match it. Init places the page at once through
 * Jump, while buttons and the timer change _pageIndex and then call MoveAnimated. Each of these
 * paths ends in RestartTimer, and Update counts towards the next turn only while no tween runs, no
 * finger is down and the user has not taken over.
 */
#include "ui/UI_PageView1.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "ui/TouchScrollRect.h"

float UI_PageView1::PagePosition(int pageIndex, int totalPage) {
    if (totalPage <= 1) return 0.0f;  // one page (or none) sits at the start
    return static_cast<float>(pageIndex) / static_cast<float>(totalPage - 1);
}

void UI_PageView1::OnEnable() {
    // Enabling again keeps the current page, because the two-page setup runs once.
    if (_linked) return;
    _linked = true;
    if (_touchScrollRect) _touchScrollRect->Init(this);
    Init(2, 0);
}

void UI_PageView1::Init(int totalPage, int initPageIndex) {
    _totalPage = totalPage;
    _pageIndex = initPageIndex;
    Jump();
}

void UI_PageView1::Jump() {
    // A tween still running would go on writing the scroll position over the jump.
    if (_moveTween && _moveTween->IsActive()) _moveTween->Kill();
    _animing = false;
    if (_touchScrollRect)
        _touchScrollRect->SetHorizontalNormalizedPosition(PagePosition(_pageIndex, _totalPage));
    RestartTimer();
}

void UI_PageView1::MoveAnimated() {
    // Without a scroll view there is nothing to animate, yet the new page still gets its full
    // time.
    if (!_touchScrollRect) return RestartTimer();
    if (_moveTween && _moveTween->IsActive()) _moveTween->Kill();
    _animing = true;
    TouchScrollRect* sr = _touchScrollRect;
    _moveTween = eng::Tween::To<float>([sr] { return sr->horizontalNormalizedPosition(); },
                                       [sr](float v) { sr->SetHorizontalNormalizedPosition(v); },
                                       PagePosition(_pageIndex, _totalPage), kMoveTime)
                     ->SetTarget(this)
                     ->OnComplete([this] {
                         _animing = false;
                         RestartTimer();
                     });
}

void UI_PageView1::RestartTimer() {
    _elapsedTime = 0;
    // All rings are cleared, as the page just left may have a partly filled one.
    for (eng::Image* ring : _imgRingArray)
        if (ring) ring->SetFillAmount(0);
}

void UI_PageView1::Update() {
    const bool swiped = _touchScrollRect && _touchScrollRect->userProcessed();
    const bool fingerDown = _touchScrollRect && _touchScrollRect->IsTouchDown();
    if (swiped || _animing || fingerDown) return;
    _elapsedTime += eng::Time::deltaTime();
    if (_elapsedTime / kKeepTime > 1) return TurnByItself();
    // There may be fewer rings than pages; 2 seconds of 8 fill a quarter.
    if (_pageIndex >= 0 && static_cast<size_t>(_pageIndex) < _imgRingArray.size())
        if (eng::Image* ring = _imgRingArray[static_cast<size_t>(_pageIndex)])
            ring->SetFillAmount(_elapsedTime / kKeepTime);
}

void UI_PageView1::TurnByItself() {
    const int last = std::max(_totalPage - 1, 0);
    // With three pages the index runs 0, 1, 2, 1, 0: reaching either end flips the direction for
    // the next turn. With one page both checks hold it at 0.
    _pageIndex += _cycleDir;
    if (_pageIndex <= 0) {
        _pageIndex = 0;
        _cycleDir = 1;
    }
    if (_pageIndex >= last) {
        _pageIndex = last;
        _cycleDir = -1;
    }
    MoveAnimated();
}

void UI_PageView1::MoveNext() {
    if (_pageIndex < _totalPage - 1)
        ++_pageIndex;
    else
        eng::Log::Info("已经是最后一页了!");
    // Runs on the last page too, which eases the view back onto it and restarts the timer.
    MoveAnimated();
}

void UI_PageView1::MovePrev() {
    if (_pageIndex > 0)
        --_pageIndex;
    else
        eng::Log::Info("已经是 第1页了");
    MoveAnimated();
}

void UI_PageView1::Btn_Bar(int index) {
    if (index == _pageIndex) return;
    _pageIndex = index;
    MoveAnimated();
}

void UI_PageView1::HideIndicator() {
    if (_objIndicator) _objIndicator->SetActive(false);
}

void UI_PageView1::Describe(eng::ComponentFields& f) {
    f.Add("_imgRingArray", &UI_PageView1::_imgRingArray);
    f.Add("_touchScrollRect", &UI_PageView1::_touchScrollRect);
    f.Add("_objIndicator", &UI_PageView1::_objIndicator);
    f.Method("MoveNext", &UI_PageView1::MoveNext);
    f.Method("MovePrev", &UI_PageView1::MovePrev);
    f.Method("Btn_Bar", &UI_PageView1::Btn_Bar);
}
