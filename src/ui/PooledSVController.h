#pragma once
// A list whose rows share one cell template (a layout field) and one pool of
// idle cells: a cell whose row left the viewport waits there for the next row.
//
//   class MailSV : public PooledSVController<MailRow> {
//       static void Describe(eng::ComponentFields& f) { DescribePool(f, "_pfCell"); }
//   };
#include <string>

#include "ui/CellPool.h"
#include "ui/VertScrollViewController.h"

template <class T>
class PooledSVController : public VertScrollViewController<T> {
  protected:
    PooledSVController() { pool_.SetTemplate(cellTemplate_); }
    // The list's layout fields, with the cell template under `templateField`.
    static void DescribePool(eng::ComponentFields& f, const std::string& templateField) {
        VertScrollViewController<T>::Describe(f);
        f.Add(templateField, &PooledSVController::cellTemplate_);
    }

    eng::GameObject* GetObjectFromCache(T&, eng::RectTransform* parent) override {
        return pool_.Get(parent);
    }
    void PutCellToCache(BaseCell<T>* cell) override { pool_.Put(cell); }

  private:
    eng::PrefabPtr cellTemplate_;
    CellPool<T> pool_;
};
