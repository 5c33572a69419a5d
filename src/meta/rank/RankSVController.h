#pragma once
// The recycling list of a ranking board: rows come from an idle stack made
// from the row template set on the layout.
#include "engine/assets/Prefab.h"
#include "net/RankData.h"
#include "ui/CellPool.h"
#include "ui/VertScrollViewController.h"

class RankSVController : public VertScrollViewController<RankItemData> {
  public:
    RankSVController();
    static void Describe(eng::ComponentFields& f);

  protected:
    eng::GameObject* GetObjectFromCache(RankItemData& data, eng::RectTransform* parent) override;
    void PutCellToCache(BaseCell<RankItemData>* cell) override;

  private:
    eng::PrefabPtr _pfCell;
    CellPool<RankItemData> _pool;
};

class WeekSVController : public RankSVController {
  public:
    const char* TypeName() const override { return "WeekSVController"; }
};

class WorldSVController : public RankSVController {
  public:
    const char* TypeName() const override { return "WorldSVController"; }
};
