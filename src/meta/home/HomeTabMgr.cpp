/*
 * Keeps which tab is selected and animates the change from the old one to the new. Taps and code
 * both go through SwitchTo, which raises UpdateTabIndexEvent only with `initiative` set, as the
 * tap handlers do. The highlight bar is separate: SwitchTo leaves it alone, and UpdateHighLight
 * places it from a pager position.
 */
#include "meta/home/HomeTabMgr.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/home/HomeTabItem.h"

void HomeTabMgr::Init(int curIndex) {
    for (size_t i = 0; i < m_HomeTabArr.size(); ++i) {
        HomeTabItem* item = m_HomeTabArr[i];
        if (!item) continue;
        item->Init();
        // `_wired` keeps a repeated Init from adding a second handler to each button.
        if (!_wired && item->btn())
            item->btn()->onClick.Add([this, i] { SwitchTo(static_cast<int>(i), true); });
    }
    _wired = true;
    SwitchTo(curIndex, false);
}

void HomeTabMgr::ShowAhead(int curIndex) {
    for (size_t i = 0; i < m_HomeTabArr.size(); ++i)
        if (HomeTabItem* item = m_HomeTabArr[i]) item->ShowAhead(static_cast<int>(i) == curIndex);
}

void HomeTabMgr::SwitchTo(int dstIndex, bool initiative) {
    if (dstIndex == _tabIndex) return;
    // The indices change before the event goes out, so a listener that reads tabIndex() sees the
    // new tab, and one that calls SwitchTo with it returns at once.
    _preIndex = _tabIndex;
    _tabIndex = dstIndex;
    if (initiative) UpdateTabIndexEvent.Raise(dstIndex);
    auto item = [this](int i) -> HomeTabItem* {
        return i >= 0 && i < static_cast<int>(m_HomeTabArr.size()) ? m_HomeTabArr[i] : nullptr;
    };
    if (HomeTabItem* in = item(_tabIndex)) in->AnimIn();
    if (HomeTabItem* out = item(_preIndex)) out->AnimOut();
}

void HomeTabMgr::UpdateHighLight(float position) {
    if (!m_rtHighLight) return;
    m_rtHighLight->SetAnchoredPosition({HighLightX(position), m_rtHighLight->anchoredPosition().y});
}

std::optional<float> HomeTabMgr::HighLightPosition(int pageIndex) {
    if (pageIndex < 0 || pageIndex > 2) return std::nullopt;
    return pageIndex * 0.5f;
}

void HomeTabMgr::Describe(eng::ComponentFields& f) {
    f.Add("m_rtHighLight", &HomeTabMgr::m_rtHighLight);
    f.Add("m_HomeTabArr", &HomeTabMgr::m_HomeTabArr);
}
