/*
 * Feeds a ranking list with rows: the pool's factory copies the row template, giving null when
 * none is set, and cells the list lets go return to the same pool.
 */
#include "meta/rank/RankSVController.h"

#include "engine/assets/ComponentRegistry.h"

RankSVController::RankSVController() {
    _pool.SetFactory([this](eng::RectTransform* parent) -> eng::GameObject* {
        return _pfCell ? _pfCell->Instantiate(parent) : nullptr;
    });
}

eng::GameObject* RankSVController::GetObjectFromCache(RankItemData&, eng::RectTransform* parent) {
    return _pool.Get(parent);
}

void RankSVController::PutCellToCache(BaseCell<RankItemData>* cell) {
    _pool.Put(cell);
}

void RankSVController::Describe(eng::ComponentFields& f) {
    VertScrollViewController<RankItemData>::Describe(f);
    f.Add("_pfCell", &RankSVController::_pfCell);
}
