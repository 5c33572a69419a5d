#pragma once
// The view of one row of a recycling list. A cell is handed rows as the
// list scrolls; subclasses call the base and fill their view from the row.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

template <class T>
class BaseCell : public eng::Component {
  public:
    // The row shown, or null before the first.
    T* cellData() const { return cellData_; }
    eng::RectTransform* RT() {
        if (!m_rt) m_rt = dynamic_cast<eng::RectTransform*>(transform());
        return m_rt;
    }
    virtual void UpdateContent(T& data) { cellData_ = &data; }
    // The controller's: a kept cell follows its row into a new list without
    // redrawing (null when its row is gone).
    void Rebind(T* data) { cellData_ = data; }

  protected:
    void Awake() override { RT(); }

  private:
    eng::RectTransform* m_rt = nullptr;
    T* cellData_ = nullptr;
};
