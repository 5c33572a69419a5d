/*
 * Checks the shape table that the missile relies on when it splits a box. One test walks through
 * each shape and each cell that can be hit, and proves that the listed pieces rebuild the
 * remainder. The others check that shapes are distinct and sit at their corner, and pin down a few
 * entries and the size rule.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/model/ShapeCatalog.h"

namespace {

// Every destroyed cell leaves pieces that are catalogue shapes and that
// together cover exactly the rest of the shape.
TEST(ShapeCatalog, ClosedUnderTheMissileRule) {
    const ShapeCatalog& cat = ShapeCatalog::Get();
    ASSERT_EQ(cat.Shapes().size(), 31u);
    for (const BoxShape& s : cat.Shapes()) {
        SCOPED_TRACE("Box" + std::to_string(s.id));
        for (const BoxOffset& hit : s.cells) {
            std::vector<Vec2i> rest, covered;
            for (const BoxOffset& o : s.cells)
                if (o.pos != hit.pos) rest.push_back(o.pos);
            for (const BombPiece& p : hit.pieces) {
                const BoxShape* piece = cat.Find(p.id);
                ASSERT_NE(piece, nullptr) << "a remainder matches no shape";
                // Each piece is strictly smaller than its shape, so repeated hits must come to an
                // end.
                EXPECT_LT(piece->cells.size(), s.cells.size());
                for (const BoxOffset& o : piece->cells) covered.push_back(p.pos + o.pos);
            }
            std::sort(rest.begin(), rest.end());
            // Sorting makes the order of pieces irrelevant. Duplicates survive it, so two pieces
            // that overlap would fail the comparison.
            std::sort(covered.begin(), covered.end());
            EXPECT_EQ(rest, covered);
        }
    }
}

TEST(ShapeCatalog, ShapesAreDistinctAndAnchoredAtTheirCorner) {
    const ShapeCatalog& cat = ShapeCatalog::Get();
    for (const BoxShape& s : cat.Shapes()) {
        // If two shapes had the same cells, Match could return only one id for both, and the other
        // would fail here.
        EXPECT_EQ(cat.Match([&] {
            std::vector<Vec2i> v;
            for (auto& o : s.cells) v.push_back(o.pos);
            return v;
        }()),
                  s.id);
        int minX = 99, minY = 99;
        for (auto& o : s.cells) minX = std::min(minX, o.pos.x), minY = std::min(minY, o.pos.y);
        // Only the smallest x and y must be 0; the cell (0, 0) itself may be missing from a shape.
        EXPECT_EQ(minX, 0);
        EXPECT_EQ(minY, 0);
    }
}

TEST(ShapeCatalog, PiecesOfAThreeInARow) {
    const BoxShape* s = ShapeCatalog::Get().Find(4);  // ###
    ASSERT_NE(s, nullptr);
    // Middle cell: two singles at 0 and 2. End cell: one domino.
    const auto& middle = s->cells[1].pieces;
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_EQ(middle[0].id, 1);
    EXPECT_EQ(middle[1].pos, (Vec2i{2, 0}));
    ASSERT_EQ(s->cells[0].pieces.size(), 1u);
    EXPECT_EQ(s->cells[0].pieces[0].id, 2);
    EXPECT_EQ(s->cells[0].pieces[0].pos, (Vec2i{1, 0}));
    EXPECT_TRUE(ShapeCatalog::Get().Find(1)->cells[0].pieces.empty());
    EXPECT_EQ(ShapeCatalog::Get().Find(32), nullptr);
}

TEST(ShapeCatalog, SizeCountsTheAnchor) {
    // The anchor (0, 0) is not in the list but counts, so x runs from 0 to 2 and the width is 3.
    std::vector<Vec2i> offs = {{1, 0}, {2, 0}};
    EXPECT_EQ(ShapeSize(offs), (Vec2i{3, 1}));
}

}  // namespace
