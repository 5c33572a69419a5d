#pragma once
// The recycling list of a ranking board: rows come from an idle stack made
// from the row template set on the layout.
#include "net/RankData.h"
#include "ui/PooledSVController.h"

class RankSVController : public PooledSVController<RankItemData> {
  public:
    static void Describe(eng::ComponentFields& f) { DescribePool(f, "_pfCell"); }
};

class WeekSVController : public RankSVController {
  public:
    const char* TypeName() const override { return "WeekSVController"; }
};

class WorldSVController : public RankSVController {
  public:
    const char* TypeName() const override { return "WorldSVController"; }
};
