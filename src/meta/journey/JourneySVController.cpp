/*
 * Supplies the journey map's scrolling list with cells of two kinds, each kept in its own pool.
 * For the scroll position, the level picks a row index, and that row's distance to the top is
 * turned into a normalised position.
 */
#include "meta/journey/JourneySVController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "meta/journey/UI_JourneyBgCell.h"

JourneySVController::JourneySVController() {
    m_cellCache.SetTemplate(pf_NormalCell);
    m_bgRewardCellCache.SetTemplate(pf_BgRewardCell);
}

// Relies on the rows running from the highest target down. With targets 30, 20, 10, level 21 stops
// at index 1 and level 20 at index 2, since a target equal to the level is not yet passed.
int JourneySVController::IndexForLevel(const std::vector<JourneyItemData>& rows, int level) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].targetLevel < level) return static_cast<int>(i);
    return static_cast<int>(rows.size()) - 1;
}

float JourneySVController::CalculatePosition(int level) {
    const int index = CalculateIndex(level);
    // An empty list gives -1, which must not reach the cast to size_t below.
    if (index < 0) return 1;
    return PositionFor(dataList()[static_cast<size_t>(index)].distToTop, viewportHeight(),
                       totalHeight());
}

eng::GameObject* JourneySVController::GetObjectFromCache(JourneyItemData& data,
                                                         eng::RectTransform* parent) {
    eng::GameObject* go =
        data.config.IsBgReward() ? m_bgRewardCellCache.Get(parent) : m_cellCache.Get(parent);
    // Named after its row, so the tree (and a script) tells the rows apart.
    if (go) go->SetName(eng::StrFormat("Row{0}", data.targetLevel));
    return go;
}

// Goes by the cell's class where GetObjectFromCache goes by the row's config. The two tests must
// agree, or a cell lands in the wrong pool.
void JourneySVController::PutCellToCache(BaseCell<JourneyItemData>* cell) {
    if (!cell) return;
    if (dynamic_cast<UI_JourneyBgCell*>(cell))
        m_bgRewardCellCache.Put(cell);
    else
        m_cellCache.Put(cell);
}

void JourneySVController::Describe(eng::ComponentFields& f) {
    VertScrollViewController<JourneyItemData>::Describe(f);
    f.Add("pf_NormalCell", &JourneySVController::pf_NormalCell);
    f.Add("pf_BgRewardCell", &JourneySVController::pf_BgRewardCell);
}
