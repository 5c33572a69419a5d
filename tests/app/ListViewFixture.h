#pragma once
// A recycling list on a real scroll view: a viewport of a given height with
// its content, a controller whose cells come from a pool and count their
// redraws.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/CellPool.h"
#include "ui/VertScrollViewController.h"

struct ListRow : BaseSVData {};

class ListRowCell : public BaseCell<ListRow> {
  public:
    void UpdateContent(ListRow& row) override {
        BaseCell::UpdateContent(row);
        ++redraws;
    }
    int redraws = 0;
};

class ListRowView : public VertScrollViewController<ListRow> {
  public:
    ListRowView() {
        pool.SetFactory([](eng::RectTransform* parent) {
            auto* go = eng::GameObject::Create<eng::RectTransform>("Cell", parent);
            auto* rt = static_cast<eng::RectTransform*>(go->transform());
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetPivot({0.5f, 1});
            go->AddComponent<ListRowCell>();
            return go;
        });
    }
    void Wire(eng::RectTransform* content) { m_rtContent = m_rtItemParent = content; }
    CellPool<ListRow> pool;
    int handedBack = 0;

  protected:
    eng::GameObject* GetObjectFromCache(ListRow&, eng::RectTransform* parent) override {
        return pool.Get(parent);
    }
    void PutCellToCache(BaseCell<ListRow>* cell) override {
        ++handedBack;
        pool.Put(cell);
    }
};

// The scroll view's object, `viewport` high, holding the list; it starts
// inactive so the caller can wire it before it first enables.
inline ListRowView* MakeListView(float viewport) {
    auto* go = eng::GameObject::Create<eng::RectTransform>("SV", nullptr, false);
    auto* rt = static_cast<eng::RectTransform*>(go->transform());
    rt->SetSizeDelta({720, viewport});
    auto* content = eng::GameObject::Create<eng::RectTransform>("Content", rt);
    auto* crt = static_cast<eng::RectTransform*>(content->transform());
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 0});
    auto* sr = go->AddComponent<eng::ScrollRect>();
    sr->SetContent(crt);
    auto* view = go->AddComponent<ListRowView>();
    view->Wire(crt);
    go->SetActive(true);
    return view;
}

inline std::vector<ListRow> Rows(const std::vector<float>& heights) {
    std::vector<ListRow> rows(heights.size());
    for (size_t i = 0; i < heights.size(); ++i) rows[i].SetHeight(heights[i]);
    return rows;
}

inline std::vector<ListRow> EvenRows(int count, float height) {
    return Rows(std::vector<float>(static_cast<size_t>(count), height));
}
