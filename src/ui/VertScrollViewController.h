#pragma once
// A long vertical list of rows of varying heights inside a scroll view that
// keeps cells only for the rows that intersect the viewport. As the view
// scrolls it takes cells for newly visible rows from its subclass's pool and
// hands back the cells of rows that left; a row that stays visible keeps its
// cell and is not redrawn. It sits on the scroll view's object; each list
// screen subclasses it and supplies the pool:
//
//   class MailSV : public VertScrollViewController<MailRow> {
//       eng::GameObject* GetObjectFromCache(MailRow&, eng::RectTransform* parent) override;
//       void PutCellToCache(BaseCell<MailRow>* cell) override;  // deactivate, keep
//   };
//   controller->Init(std::move(rows), 1.0f);  // 1 = top, 0 = bottom
//
// A viewport that has no height yet when the list starts (its layout is not
// ready) is read again on the next frames, and the list is laid out again
// for the real height.
#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/MyBehaviourExt.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BaseCell.h"
#include "ui/BaseSVData.h"

template <class T>
class VertScrollViewController : public eng::Component {
    static_assert(std::is_base_of_v<BaseSVData, T>, "rows derive from BaseSVData");

  public:
    ~VertScrollViewController() override {
        if (eng::ScrollRect* sr = m_ScrollRect.Get()) sr->onValueChanged.Remove(scrollToken_);
    }

    // Lays out a new list and shows it at a vertical position (1 = top, 0 = bottom).
    // Cells of rows with the same index are kept; set forceRefrshExistItem
    // first when the rows' contents changed.
    void Init(std::vector<T> rows, float position) {
        if (!_inited) Initialize();
        m_dataList = std::move(rows);
        _hasList = true;
        m_totalHeight = 0;
        for (size_t i = 0; i < m_dataList.size(); ++i) {
            m_dataList[i].index = static_cast<int>(i);
            m_dataList[i].distToTop = m_totalHeight;
            m_totalHeight += m_dataList[i].height();
        }
        // Kept cells follow their rows into the new list.
        for (auto& [index, cell] : m_cachedCells)
            cell->Rebind(static_cast<size_t>(index) < m_dataList.size()
                             ? &m_dataList[static_cast<size_t>(index)]
                             : nullptr);
        LayOut(position);
    }

    // The content's size becomes (0, contentHeight).
    void SetContentSize(float contentHeight) {
        if (m_rtContent) m_rtContent->SetSizeDelta({0, contentHeight});
    }

    // Recomputes the visible rows and their cells.
    void UpdateByPosition(float normalizedPosition) {
        if (!_hasList) return;
        _position = normalizedPosition;
        UpdateIndexList(normalizedPosition);
        UpdateCells();
    }

    // Raised with the vertical position on every scroll.
    eng::Event<float> OnRollEvent;
    // The next update also refreshes the cells of rows that stay visible.
    bool forceRefrshExistItem = false;

    eng::ScrollRect* scrollRect() const { return m_ScrollRect.Get(); }
    eng::RectTransform* rtContent() const { return m_rtContent; }
    eng::RectTransform* GetItemParentRT() const { return m_rtItemParent; }
    float viewportHeight() const { return m_viewportHeight; }
    float totalHeight() const { return m_totalHeight; }
    std::vector<T>& dataList() { return m_dataList; }
    const std::vector<BaseCell<T>*>& validCells() const { return m_validCells; }
    const std::vector<int>& visibleIndices() const { return m_indexList; }

    // The normalised position (1 top, 0 bottom) that brings a row's top edge
    // to the middle of the viewport: row distance d, viewport h, content H.
    static float PositionFor(float d, float h, float H) {
        if (H - d <= h / 2) return 0;
        if (d <= h / 2) return 1;  // with the line above, H > h here
        return std::clamp((H - d - h / 2) / (H - h), 0.0f, 1.0f);
    }

    static void Describe(eng::ComponentFields& f) {
        f.Add("m_rtContent", &VertScrollViewController::m_rtContent);
        f.Add("m_rtItemParent", &VertScrollViewController::m_rtItemParent);
    }

  protected:
    // An active cell object for the row under `parent` (from the pool, a new
    // one from the cell template, or a fixed header or footer).
    virtual eng::GameObject* GetObjectFromCache(T& data, eng::RectTransform* parent) = 0;
    // Takes back a cell whose row left the viewport.
    virtual void PutCellToCache(BaseCell<T>* cell) = 0;

    void OnEnable() override {
        if (!_inited) Initialize();
    }

    eng::RectTransform* m_rtContent = nullptr;
    eng::RectTransform* m_rtItemParent = nullptr;

  private:
    void Initialize() {
        m_ScrollRect = gameObject()->template GetComponent<eng::ScrollRect>();
        eng::ScrollRect* sr = m_ScrollRect.Get();
        m_viewportHeight = ReadViewportHeight();
        eng::Log::Info(eng::StrFormat("m_viewportHeight:{0}", m_viewportHeight));
        if (sr && !scrollToken_)
            scrollToken_ = sr->onValueChanged.Add([this](eng::Vec2 p) { OnRoll(p); });
        if (m_viewportHeight < 1) WaitForViewport();
        _inited = true;
    }

    float ReadViewportHeight() const {
        auto* rt = dynamic_cast<eng::RectTransform*>(transform());
        return rt ? rt->rect().height : 0.0f;
    }

    // The layout was not ready: read the height again next frame, and lay the
    // list out again once it is known, so nothing stays computed for a zero
    // viewport.
    void WaitForViewport() {
        MyBehaviourExt::DelayOneFrameRun(this, [this] {
            m_viewportHeight = ReadViewportHeight();
            eng::Log::Info(eng::StrFormat("延迟的 m_viewportHeight:{0}", m_viewportHeight));
            if (m_viewportHeight < 1) return WaitForViewport();
            if (_hasList) LayOut(_position);
        });
    }

    void LayOut(float position) {
        SetContentSize(std::max(m_viewportHeight, m_totalHeight));
        position = std::clamp(position, 0.0f, 1.0f);
        if (eng::ScrollRect* sr = m_ScrollRect.Get()) sr->SetNormalizedPosition({0, position});
        UpdateByPosition(position);
    }

    void OnRoll(eng::Vec2 normalizedPosition) {
        const float y = std::clamp(normalizedPosition.y, 0.0f, 1.0f);
        UpdateByPosition(y);
        OnRollEvent.Raise(y);
    }

    void UpdateIndexList(float p) {
        m_indexList.clear();
        const int count = static_cast<int>(m_dataList.size());
        if (m_viewportHeight >= m_totalHeight) {
            for (int i = 0; i < count; ++i) m_indexList.push_back(i);
            return;
        }
        const float top = (1 - p) * (m_totalHeight - m_viewportHeight);
        const float bottom = top + m_viewportHeight;
        // Rows lie in order: the first whose bottom reaches the viewport's top,
        // then on until one starts below the viewport's bottom.
        auto first = std::partition_point(m_dataList.begin(), m_dataList.end(), [top](const T& r) {
            return r.distToTop + r.height() < top;
        });
        for (auto it = first; it != m_dataList.end() && it->distToTop <= bottom; ++it)
            m_indexList.push_back(it->index);
    }

    void UpdateCells() {
        // Cells of rows that stay visible are kept; the others go back to the
        // pool before new rows take cells, so a jump reuses them.
        std::unordered_map<int, BaseCell<T>*> kept;
        for (int index : m_indexList) {
            if (auto it = m_cachedCells.find(index); it != m_cachedCells.end()) {
                kept.emplace(index, it->second);
                m_cachedCells.erase(it);
            }
        }
        for (auto& [index, cell] : m_cachedCells) PutCellToCache(cell);
        m_cachedCells.clear();

        m_validCells.clear();
        for (int index : m_indexList) {
            T& row = m_dataList[static_cast<size_t>(index)];
            BaseCell<T>* cell = nullptr;
            if (auto it = kept.find(index); it != kept.end()) {
                cell = it->second;
                if (forceRefrshExistItem) cell->UpdateContent(row);
            } else {
                eng::GameObject* go = GetObjectFromCache(row, m_rtItemParent);
                cell = go ? go->template GetComponent<BaseCell<T>>() : nullptr;
                if (!cell) {
                    eng::Log::Error(eng::StrFormat("===>row {0} got no cell", index));
                    continue;
                }
                cell->UpdateContent(row);
            }
            if (eng::RectTransform* rt = cell->RT()) rt->SetAnchoredPosition({0, -row.distToTop});
            m_cachedCells[index] = cell;
            m_validCells.push_back(cell);
        }
        forceRefrshExistItem = false;
    }

    eng::Weak<eng::ScrollRect> m_ScrollRect;
    float m_viewportHeight = 0;
    float m_totalHeight = 0;
    std::vector<T> m_dataList;
    std::vector<int> m_indexList;
    std::vector<BaseCell<T>*> m_validCells;
    std::unordered_map<int, BaseCell<T>*> m_cachedCells;
    eng::EventToken scrollToken_ = 0;
    bool _inited = false;
    bool _hasList = false;
    float _position = 1;
};
