#pragma once
// The idle cells of a list screen: a cell whose row left the viewport is
// deactivated and kept, and handed out again before a new one is made (from
// the screen's cell template, through the factory).
//
//   CellPool<MailRow> pool([this](eng::RectTransform* parent) {
//       return _pfCell->Instantiate(parent);
//   });
//   GameObject* GetObjectFromCache(MailRow&, RectTransform* parent) override { return
//   pool.Get(parent); } void PutCellToCache(BaseCell<MailRow>* cell) override { pool.Put(cell); }
#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/BaseCell.h"

template <class T>
class CellPool {
  public:
    using Factory = std::function<eng::GameObject*(eng::RectTransform* parent)>;
    explicit CellPool(Factory make = {}) : make_(std::move(make)) {}
    void SetFactory(Factory make) { make_ = std::move(make); }
    // New cells come from the template in `field` (a layout field of the pool's
    // owner, read when a cell is made; none while it is unset).
    void SetTemplate(const eng::PrefabPtr& field) {
        make_ = [&field](eng::RectTransform* parent) -> eng::GameObject* {
            return field ? field->Instantiate(parent) : nullptr;
        };
    }

    // An active cell object under `parent`.
    eng::GameObject* Get(eng::RectTransform* parent) {
        while (!idle_.empty()) {
            eng::GameObject* go = idle_.back().Get();
            idle_.pop_back();
            if (!go || go->IsDestroying()) continue;
            go->SetActive(true);
            return go;
        }
        if (!make_) return nullptr;
        ++created_;
        return make_(parent);
    }

    void Put(BaseCell<T>* cell) {
        if (!cell) return;
        cell->gameObject()->SetActive(false);
        idle_.push_back(cell->gameObject());
    }

    int created() const { return created_; }
    size_t idleCount() const { return idle_.size(); }

  private:
    Factory make_;
    std::vector<eng::Weak<eng::GameObject>> idle_;
    int created_ = 0;
};
