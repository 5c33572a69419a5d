/*
 * Builds a grid of cells from a list of ids, once per page. The base class does the layout, while
 * the two subclasses supply the ids and set up each cell with the profile's current choice.
 * Building needs both a profile and an active page, which may come in either order, so Init and
 * OnEnable both try it.
 */
#include "meta/profile/HeadContent.h"

#include "config/ConfigMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/profile/UI_HeadItem.h"
#include "meta/profile/UI_UserProfile.h"
#include "platform/HeadMgr.h"

void HeadContentBase::Init(UI_UserProfile* profile) {
    _profile = eng::Weak<UI_UserProfile>(profile);
    if (gameObject()->activeInHierarchy()) Build();
}

void HeadContentBase::OnEnable() {
    Build();
}

void HeadContentBase::Build() {
    UI_UserProfile* profile = _profile.Get();
    // The flag is set only after these tests pass, so a call made before the profile is known can
    // be repeated later.
    if (_built || !profile || !_pfItem || !_rtContainer) return;
    _built = true;
    const std::vector<int> ids = Ids();
    for (size_t i = 0; i < ids.size(); ++i) {
        eng::GameObject* made = _pfItem->Instantiate(_rtContainer);
        made->SetActive(true);
        // Columns are centred on x = 0 and rows run downwards: index 5 gives column 1, row 1,
        // placed at x = -75, y = -225.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        if (auto* rt = dynamic_cast<eng::RectTransform*>(made->transform()))
            rt->SetAnchoredPosition(
                {(col - (kColumns - 1) * 0.5f) * kCellStep, -(row + 0.5f) * kCellStep});
        if (auto* cell = made->GetComponent<UI_HeadItemBase>()) {
            InitCell(*cell, ids[i], *profile);
            _cells.push_back(cell);
        }
    }
    // Rounds up to whole rows: 9 ids take 3 rows and a height of 450, no ids give 0.
    const int rows = (static_cast<int>(ids.size()) + kColumns - 1) / kColumns;
    _rtContainer->SetSizeDelta({_rtContainer->sizeDelta().x, rows * kCellStep});
}

void HeadContentBase::Describe(eng::ComponentFields& f) {
    f.Add("_pfItem", &HeadContentBase::_pfItem);
    f.Add("_rtContainer", &HeadContentBase::_rtContainer);
}

std::vector<int> HeadIconContent::Ids() const {
    std::vector<int> ids{HeadMgr::kWXHeadIconId};
    const int n = ConfigMgr::Instance()
                      ? static_cast<int>(ConfigMgr::Instance()->headConfig.headIconList.size())
                      : 0;
    // Ids are positions counted from 1; only the list's size is read, not its entries.
    for (int id = 1; id <= n; ++id) ids.push_back(id);
    return ids;
}

void HeadIconContent::InitCell(UI_HeadItemBase& cell, int id, UI_UserProfile& profile) {
    cell.SetProfile(&profile);
    if (auto* icon = dynamic_cast<UI_HeadIconItem*>(&cell))
        icon->Init(id, profile.GetCurHeadIconId());
}

std::vector<int> HeadBorderContent::Ids() const {
    std::vector<int> ids;
    const int m = ConfigMgr::Instance()
                      ? static_cast<int>(ConfigMgr::Instance()->headConfig.headBorderList.size())
                      : 0;
    for (int id = 1; id <= m; ++id) ids.push_back(id);
    return ids;
}

void HeadBorderContent::InitCell(UI_HeadItemBase& cell, int id, UI_UserProfile& profile) {
    cell.SetProfile(&profile);
    if (auto* border = dynamic_cast<UI_HeadBorderItem*>(&cell))
        border->Init(id, profile.GetCurHeadBorderId());
}
