#pragma once
// The badge pass list: a fixed header and footer around the recycled grade
// cells, and where a grade's row lies.
#include "meta/badge/BadgeItemData.h"
#include "ui/PooledSVController.h"

class BadgeSVController : public PooledSVController<BadgeItemData> {
  public:
    const char* TypeName() const override { return "BadgeSVController"; }

    // The row of a grade (capped at 30) among the rows that have a record;
    // throws std::logic_error "==> grade：{0} not in dataList" when none has it.
    static int IndexOfGrade(const std::vector<BadgeItemData>& rows, int grade);

    int CalculateIndex(int grade) { return IndexOfGrade(dataList(), grade); }
    float CalculatePosition(int grade);
    int maxDataIndex = 0;

    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;
    eng::GameObject* GetObjectFromCache(BadgeItemData& data, eng::RectTransform* parent) override;
    void PutCellToCache(BaseCell<BadgeItemData>* cell) override;

  private:
    eng::GameObject *_objHeader = nullptr, *_objFooter = nullptr;
};
