// The recycling list view: rows laid out from their heights, cells only for
// the rows in the viewport, reused while scrolling, and a viewport height
// that arrives late.
#include <algorithm>

#include "AppFixture.h"
#include "ListViewFixture.h"

class ListView : public AppTest {};

TEST_F(ListView, RowsAndTheVisibleOnes) {
    struct Case {
        const char* name;
        std::vector<float> heights;
        float viewport;
        float position;
        std::vector<int> visible;
        float contentHeight;
    };
    const Case cases[] = {
        {"empty", {}, 400, 1, {}, 400},
        {"shorter than the viewport, at the bottom", {100, 100}, 400, 0, {0, 1}, 400},
        {"top", {100, 200, 300}, 250, 1, {0, 1}, 600},
        {"bottom", {100, 200, 300}, 250, 0, {2}, 600},
        {"middle", {100, 200, 300}, 250, 0.5f, {1, 2}, 600},
    };
    for (const Case& c : cases) {
        ListRowView* view = MakeListView(c.viewport);
        view->Init(Rows(c.heights), c.position);
        EXPECT_EQ(view->visibleIndices(), c.visible) << c.name;
        EXPECT_EQ(view->validCells().size(), c.visible.size()) << c.name;
        EXPECT_FLOAT_EQ(view->rtContent()->sizeDelta().y, c.contentHeight) << c.name;
        eng::Engine::Destroy(view->gameObject());
        Frames(1);
    }
}

TEST_F(ListView, RowsGetTheirPlaceAndCellsSitThere) {
    ListRowView* view = MakeListView(1000);
    view->Init(Rows({100, 200, 300}), 1);
    const auto& rows = view->dataList();
    EXPECT_FLOAT_EQ(rows[1].distToTop, 100);
    EXPECT_FLOAT_EQ(rows[2].distToTop, 300);
    EXPECT_EQ(rows[2].index, 2);
    for (BaseCell<ListRow>* cell : view->validCells())
        EXPECT_FLOAT_EQ(cell->RT()->anchoredPosition().y, -cell->cellData()->distToTop);
}

// Ten thousand rows scrolled top to bottom and back in steps of 25 rows
// through the scroll view itself: never more cells than a viewport holds plus
// the row coming in, and every cell sits at its row.
TEST_F(ListView, ALongScrollReusesABoundedNumberOfCells) {
    ListRowView* view = MakeListView(500);
    view->Init(EvenRows(10000, 120), 1);
    size_t mostVisible = 0;
    auto scrollTo = [&](float p) {
        view->scrollRect()->SetVerticalNormalizedPosition(p);
        Frames(1);  // the scroll view reports the move in its late step
        mostVisible = std::max(mostVisible, view->validCells().size());
        for (BaseCell<ListRow>* cell : view->validCells())
            ASSERT_FLOAT_EQ(cell->RT()->anchoredPosition().y, -cell->cellData()->distToTop);
    };
    for (int i = 0; i <= 400; ++i) scrollTo(1.0f - i / 400.0f);
    for (int i = 0; i <= 400; ++i) scrollTo(i / 400.0f);
    EXPECT_EQ(view->visibleIndices().front(), 0);
    EXPECT_LE(mostVisible, 6u);  // 500 / 120 rounds up to 5, one more across a boundary
    EXPECT_LE(view->pool.created(), 7);
    EXPECT_GT(view->handedBack, 1000);
}

TEST_F(ListView, CrossingOneRowBoundaryHandsOneCellBackAndRedrawsNothingElse) {
    ListRowView* view = MakeListView(250);
    view->Init(Rows({100, 100, 100, 100, 100}), 1);  // rows 0..2 visible (row 2 at 200..300)
    ASSERT_EQ(view->visibleIndices(), (std::vector<int>{0, 1, 2}));
    std::vector<int> before;
    for (BaseCell<ListRow>* cell : view->validCells())
        before.push_back(static_cast<ListRowCell*>(cell)->redraws);
    // top = (1 - p) * 250: 110 hides row 0, 90 shows it again.
    view->UpdateByPosition(1 - 110.0f / 250);
    EXPECT_EQ(view->visibleIndices(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(view->handedBack, 1);
    view->UpdateByPosition(1 - 90.0f / 250);
    EXPECT_EQ(view->visibleIndices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(view->handedBack, 1);
    for (BaseCell<ListRow>* cell : view->validCells()) {
        const int row = cell->cellData()->index;
        if (row == 1 || row == 2) {
            EXPECT_EQ(static_cast<ListRowCell*>(cell)->redraws, before[static_cast<size_t>(row)])
                << "row " << row << " stayed visible and was redrawn";
        }
    }
    EXPECT_LE(view->pool.created(), 4);
}

TEST_F(ListView, AForcedRefreshRedrawsKeptCellsOnce) {
    ListRowView* view = MakeListView(250);
    view->Init(EvenRows(5, 100), 1);
    auto* first = static_cast<ListRowCell*>(view->validCells()[0]);
    const int redraws = first->redraws;
    view->forceRefrshExistItem = true;
    view->Init(EvenRows(5, 100), 1);
    EXPECT_EQ(first->redraws, redraws + 1);
    EXPECT_EQ(first->cellData(), &view->dataList()[0]);  // follows the new list
    view->Init(EvenRows(5, 100), 1);
    EXPECT_EQ(first->redraws, redraws + 1);
    EXPECT_EQ(first->cellData(), &view->dataList()[0]);
}

// The layout was not ready when the list started: its viewport read 0 high.
// One frame later the real height is read and the list laid out for it.
TEST_F(ListView, AViewportHeightReadLateLaysTheListOutAgain) {
    ListRowView* view = MakeListView(0);
    view->Init(EvenRows(100, 100), 1);
    EXPECT_FLOAT_EQ(view->viewportHeight(), 0);
    static_cast<eng::RectTransform*>(view->transform())->SetSizeDelta({720, 450});
    Frames(1);
    EXPECT_FLOAT_EQ(view->viewportHeight(), 450);
    EXPECT_TRUE(log.Contains("延迟的 m_viewportHeight:450"));
    EXPECT_EQ(view->visibleIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(view->rtContent()->sizeDelta().y, 10000);
    // And it scrolls from there.
    view->scrollRect()->SetVerticalNormalizedPosition(0);
    Frames(1);
    EXPECT_EQ(view->visibleIndices().back(), 99);
}

TEST_F(ListView, AViewportStillZeroNextFrameIsReadAgainUntilItHasAHeight) {
    ListRowView* view = MakeListView(0);
    view->Init(EvenRows(20, 100), 1);
    Frames(2);
    EXPECT_TRUE(view->validCells().size() <= 1u);
    static_cast<eng::RectTransform*>(view->transform())->SetSizeDelta({720, 300});
    Frames(1);
    EXPECT_EQ(view->visibleIndices(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListView, RollEventsCarryThePosition) {
    ListRowView* view = MakeListView(300);
    view->Init(EvenRows(50, 100), 1);
    Frames(1);  // the scroll view reports moves from its second late step on
    std::vector<float> rolls;
    view->OnRollEvent.Add([&](float y) { rolls.push_back(y); });
    view->scrollRect()->SetVerticalNormalizedPosition(0.25f);
    Frames(1);
    ASSERT_FALSE(rolls.empty());
    EXPECT_NEAR(rolls.back(), 0.25f, 1e-3);
}
