/*
 * Supplies the cells of the pass list, using one fixed object each for the header and footer while
 * the base class pools the grade cells. The fixed objects bypass the pool both when fetched and
 * when returned, and are merely switched on and off. maxDataIndex must hold the last row's index
 * before cells are requested.
 */
#include "meta/badge/BadgeSVController.h"

#include <algorithm>
#include <stdexcept>

#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"

void BadgeSVController::Awake() {
    // Both stay hidden until the list asks for their rows.
    if (_objHeader) _objHeader->SetActive(false);
    if (_objFooter) _objFooter->SetActive(false);
}

int BadgeSVController::IndexOfGrade(const std::vector<BadgeItemData>& rows, int grade) {
    // A grade above the maximum is looked up as the maximum, so 35 finds the row of 30.
    grade = std::min(grade, BadgeMgr::kMaxGrade);
    // The header and footer have no record: only grade rows are compared.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].config && rows[i].config->id == grade) return static_cast<int>(i);
    throw std::logic_error(eng::StrFormat("==> grade：{0} not in dataList", grade));
}

float BadgeSVController::CalculatePosition(int grade) {
    const auto& rows = dataList();
    const int index = CalculateIndex(grade);
    return PositionFor(rows[static_cast<size_t>(index)].distToTop, viewportHeight(), totalHeight());
}

eng::GameObject* BadgeSVController::GetObjectFromCache(BadgeItemData& data,
                                                       eng::RectTransform* parent) {
    // The footer is tested first, so with maxDataIndex still at its default 0 the first row would
    // get the footer.
    eng::GameObject* fixed = data.index == maxDataIndex ? _objFooter
                             : data.index == 0          ? _objHeader
                                                        : nullptr;
    if (fixed) {
        fixed->SetActive(true);
        return fixed;
    }
    return PooledSVController::GetObjectFromCache(data, parent);
}

void BadgeSVController::PutCellToCache(BaseCell<BadgeItemData>* cell) {
    if (!cell) return;
    eng::GameObject* go = cell->gameObject();
    // In the pool these objects could be handed out again as ordinary grade cells.
    if (go == _objHeader || go == _objFooter) {
        go->SetActive(false);
        return;
    }
    PooledSVController::PutCellToCache(cell);
}

void BadgeSVController::Describe(eng::ComponentFields& f) {
    DescribePool(f, "_pfCell");
    f.Add("_objHeader", &BadgeSVController::_objHeader);
    f.Add("_objFooter", &BadgeSVController::_objFooter);
}
