#pragma once
// The journey map's list: reward rows and background rows from their own
// templates and pools, and the position that centres the player's level.
#include "engine/assets/Prefab.h"
#include "meta/journey/JourneyItemData.h"
#include "ui/CellPool.h"
#include "ui/VertScrollViewController.h"

class JourneySVController : public VertScrollViewController<JourneyItemData> {
  public:
    const char* TypeName() const override { return "JourneySVController"; }
    JourneySVController();

    // The highest milestone already passed (the first row from the top whose
    // target is below the level); the last row when none is. -1 for no rows.
    static int IndexForLevel(const std::vector<JourneyItemData>& rows, int level);
    int CalculateIndex(int level) { return IndexForLevel(dataList(), level); }
    // The normalised position that puts that row in the middle of the view.
    float CalculatePosition(int level);

    static void Describe(eng::ComponentFields& f);

  protected:
    eng::GameObject* GetObjectFromCache(JourneyItemData& data, eng::RectTransform* parent) override;
    void PutCellToCache(BaseCell<JourneyItemData>* cell) override;

  private:
    eng::PrefabPtr pf_NormalCell, pf_BgRewardCell;
    CellPool<JourneyItemData> m_cellCache, m_bgRewardCellCache;
};
