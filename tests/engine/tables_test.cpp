// The search variants' geometry and tables.
#include "engine/ai_search.h"

#include "engine/reversi_tables.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Expected layout of one variant, written out as literal numbers so that the tables are checked
// against values not computed by the engine.
struct Geometry {
  // The corners are stored as (0, 0), (0, n-1), (n-1, 0), (n-1, n-1). WalksStopAtTheBorder relies
  // on this order: corners[3 - k] is diagonally opposite corners[k].
  int variant, n, first, last, corners[4];
  char anti;
};

// A row takes n + 2 cells, the board plus border, so (x, y) is cell (x + 1) * (n + 2) + y + 1. On
// 8x8, (0, 0) is 11 and (7, 7) is 8 * 10 + 8 = 88.
const Geometry geometries[] = {
    {AI_VARIANT_6, 6, 9, 54, {9, 14, 49, 54}, 0},      {AI_VARIANT_6R, 6, 9, 54, {9, 14, 49, 54}, 1},
    {AI_VARIANT_7, 7, 10, 70, {10, 16, 64, 70}, 0},    {AI_VARIANT_7R, 7, 10, 70, {10, 16, 64, 70}, 1},
    {AI_VARIANT_8, 8, 11, 88, {11, 18, 81, 88}, 0},    {AI_VARIANT_8R, 8, 11, 88, {11, 18, 81, 88}, 1},
    {AI_VARIANT_9, 9, 12, 108, {12, 20, 100, 108}, 0}, {AI_VARIANT_9R, 9, 12, 108, {12, 20, 100, 108}, 1},
    {AI_VARIANT_10, 10, 13, 130, {13, 22, 121, 130}, 0},
    {AI_VARIANT_10R, 10, 13, 130, {13, 22, 121, 130}, 1},
};

// Even sizes have a 2x2 block and odd sizes a 3x3 one: n = 8 gives rows and columns 3 to 4, n = 7
// gives 2 to 4.
bool InStartBlock(int n, int x, int y) {
  int lo = n % 2 == 0 ? n / 2 - 1 : (n - 3) / 2;
  int size = n % 2 == 0 ? 2 : 3;
  return x >= lo && x < lo + size && y >= lo && y < lo + size;
}

// The list must end in 0. That value cannot clash with a move, since cell 0 is border and the
// smallest playing square is 9, on 6x6.
int Count(const int32_t* list) {
  int k = 0;
  while (list[k])
    k++;
  return k;
}

TEST(EngineTables, GeometryOfEveryVariant) {
  for (const Geometry& g : geometries) {
    const _AiVariant& v = ai_variants[g.variant];
    SCOPED_TRACE(testing::Message() << g.n << (g.anti ? " anti" : ""));
    EXPECT_EQ(v.n, g.n);
    EXPECT_EQ(v.anti, g.anti);
    EXPECT_EQ(v.first, g.first);
    EXPECT_EQ(v.last, g.last);
    EXPECT_EQ(AiVariantIndex(g.n, g.anti), g.variant);
    EXPECT_EQ(AiSquare(g.n, 0, 0), g.corners[0]);
    EXPECT_EQ(AiSquare(g.n, 0, g.n - 1), g.corners[1]);
    EXPECT_EQ(AiSquare(g.n, g.n - 1, 0), g.corners[2]);
    EXPECT_EQ(AiSquare(g.n, g.n - 1, g.n - 1), g.corners[3]);
    int w = g.n + 2;
    // Compared entry by entry, so the order counts as well as the steps. On 8x8, w is 10 and the
    // list is 9, 10, 11, 1, -1, -9, -10, -11, closed by 0.
    const int32_t dirs[9] = {w - 1, w, w + 1, 1, -1, -(w - 1), -w, -(w + 1), 0};
    for (int i = 0; i < 9; i++)
      EXPECT_EQ(v.direc[i], dirs[i]);
  }
  // 5 and 11 lie just outside the supported sizes 6 to 10, one on each side.
  EXPECT_EQ(AiVariantIndex(5, 0), -1);
  EXPECT_EQ(AiVariantIndex(11, 1), -1);
}

TEST(EngineTables, SquareConversions) {
  int x = -1, y = -1;
  AiSquareToXY(8, 11, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  AiSquareToXY(8, 88, &x, &y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
  AiSquareToXY(8, 19, &x, &y);  // a border cell: its column is past the board
  EXPECT_EQ(y, 8);
  for (int n = 6; n <= 10; n++)
    for (int i = 0; i < n; i++)
      for (int j = 0; j < n; j++) {
        AiSquareToXY(n, AiSquare(n, i, j), &x, &y);
        EXPECT_EQ(x, i);
        EXPECT_EQ(y, j);
      }
}

TEST(EngineTables, MoveOrderCoversEachSquareOutsideTheStartBlockOnce) {
  // Board squares less the start block: 36 - 4, 49 - 9, 64 - 4, 81 - 9 and 100 - 4.
  const int lengths[] = {32, 40, 60, 72, 96};
  for (const Geometry& g : geometries) {
    const _AiVariant& v = ai_variants[g.variant];
    SCOPED_TRACE(testing::Message() << g.n << (g.anti ? " anti" : ""));
    ASSERT_EQ(Count(v.moves), lengths[g.n - 6]);
    // Catches repeats. With the length fixed above, entries that are distinct, on the board and
    // outside the block must cover every remaining square.
    std::set<int> seen;
    for (int i = 0; v.moves[i]; i++) {
      int x, y;
      AiSquareToXY(g.n, v.moves[i], &x, &y);
      EXPECT_TRUE(x >= 0 && x < g.n && y >= 0 && y < g.n) << v.moves[i];
      EXPECT_FALSE(InStartBlock(g.n, x, y)) << v.moves[i];
      EXPECT_TRUE(seen.insert(v.moves[i]).second) << v.moves[i];
    }
    // Reversi tries the corners first and the diagonal corner neighbours last.
    int k = Count(v.moves);
    std::set<int> corners(g.corners, g.corners + 4);
    int w = g.n + 2;
    // One step diagonally inward from each corner: on 8x8 these are 22, 27, 72 and 77.
    std::set<int> x_squares = {g.corners[0] + w + 1, g.corners[1] + w - 1, g.corners[2] - w + 1,
                               g.corners[3] - w - 1};
    // Sets, so the order within the first four and the last four moves is left free. For the anti
    // variants the two groups trade places.
    std::set<int> head, tail;
    for (int i = 0; i < 4; i++) {
      head.insert(v.moves[i]);
      tail.insert(v.moves[k - 1 - i]);
    }
    EXPECT_EQ(g.anti ? tail : head, corners);
    EXPECT_EQ(g.anti ? head : tail, x_squares);
  }
}

TEST(EngineTables, AntiReversiOrderIsTheReversiOrderBackwards) {
  for (int n = 6; n <= 10; n++) {
    const _AiVariant& r = ai_variants[AiVariantIndex(n, 0)];
    const _AiVariant& a = ai_variants[AiVariantIndex(n, 1)];
    int k = Count(r.moves);
    // Has to stop the test on a mismatch, because the loop indexes both lists by the same k.
    ASSERT_EQ(Count(a.moves), k);
    for (int i = 0; i < k; i++)
      EXPECT_EQ(a.moves[i], r.moves[k - 1 - i]) << n << " entry " << i;
  }
}

TEST(EngineTables, WeightTablesSpanFirstToLastWithZeroBorders) {
  for (const Geometry& g : geometries) {
    const _AiVariant& v = ai_variants[g.variant];
    const int8_t* grid1 = ReversiTableWeights(g.n, 0);
    const int8_t* grid2 = ReversiTableWeights(g.n, 1);
    // The variant tables start at square first, not at cell 0, and keep the border cells between
    // rows. On 8x8 that makes 78 entries, with AI_INFINITY at index 78 right after them.
    int cells = g.last - g.first + 1;
    EXPECT_EQ(v.value[cells], AI_INFINITY);
    EXPECT_EQ(v.value2[cells], AI_INFINITY);
    for (int i = 0; i < cells; i++) {
      int x, y;
      AiSquareToXY(g.n, g.first + i, &x, &y);
      // Between first and last the only border cells are the two separating neighbouring rows, and
      // both are expected to convert to a column of n or more. On 8x8, index 8 is square 19 and
      // must weigh 0, while index 10 is square 21, or (1, 0), and takes grid entry 8.
      bool playing = y < g.n;
      EXPECT_EQ(v.value[i], playing ? grid1[x * g.n + y] : 0) << g.first + i;
      // value2 entries next to the corners are rewritten at each use.
      bool near_corner = playing && (x <= 1 || x >= g.n - 2) && (y <= 1 || y >= g.n - 2);
      // Leaves out the 2x2 block at each corner, 16 squares in all. On 8x8 these have both
      // coordinates in 0, 1, 6, 7.
      if (!near_corner) {
        EXPECT_EQ(v.value2[i], playing ? grid2[x * g.n + y] : 0) << g.first + i;
      }
    }
  }
}

// The weight of (x, y), with the one asymmetric entry of the second grid read as
// its mirror images hold it.
int Weight(const int8_t* g, int n, int x, int y, bool second) {
  // On 8x8 this is (6, 5). Without the exception, comparing it with any of its mirror images would
  // fail.
  if (second && x == n - 2 && y == n - 3)
    return 0;
  return g[x * n + y];
}

TEST(EngineTables, WeightGridsAreSymmetricButForOneSquareOfTheSecond) {
  for (int n = 6; n <= 10; n++) {
    for (bool second : {false, true}) {
      const int8_t* g = ReversiTableWeights(n, second);
      // A size without tables yields nullptr, as the size 5 check at the end shows, so this must
      // stop the test before g is indexed.
      ASSERT_NE(g, nullptr);
      int m = n - 1;
      for (int x = 0; x < n; x++)
        for (int y = 0; y < n; y++) {
          int w = Weight(g, n, x, y, second);
          // The seven reflections and rotations of the square other than the identity. On 8x8, (1,
          // 2) maps to (2, 1), (6, 2), (1, 5), (6, 5), (5, 6), (5, 1) and (2, 6).
          const int images[7][2] = {{y, x},         {m - x, y},     {x, m - y},    {m - x, m - y},
                                    {m - y, m - x}, {m - y, x},     {y, m - x}};
          for (const auto& im : images)
            EXPECT_EQ(Weight(g, n, im[0], im[1], second), w)
                << n << (second ? " value2 " : " value ") << x << "," << y;
        }
    }
    // Reads the grid directly, since Weight hides the stored value of this square from the
    // symmetry loop.
    EXPECT_EQ(ReversiTableWeights(n, 1)[(n - 2) * n + n - 3], 1) << n;
    const int8_t* g1 = ReversiTableWeights(n, 0);
    EXPECT_EQ(g1[0], 99);
    EXPECT_EQ(g1[1], -8);
    EXPECT_EQ(g1[n + 1], -24);
  }
  // A few inner weights that differ between the sizes and the two grids.
  EXPECT_EQ(ReversiTableWeights(10, 0)[3 * 10 + 3], 3);
  EXPECT_EQ(ReversiTableWeights(10, 0)[4 * 10 + 4], 0);
  EXPECT_EQ(ReversiTableWeights(7, 0)[3 * 7 + 3], 0);
  EXPECT_EQ(ReversiTableWeights(7, 1)[3 * 7 + 3], 1);
  EXPECT_EQ(ReversiTableWeights(6, 0)[2 * 6 + 2], 7);
  EXPECT_EQ(ReversiTableWeights(6, 1)[1 * 6 + 2], 0);
  EXPECT_EQ(ReversiTableWeights(8, 0)[1 * 8 + 3], -3);
  EXPECT_EQ(ReversiTableWeights(8, 1)[1 * 8 + 3], 1);
  EXPECT_EQ(ReversiTableWeights(5, 0), nullptr);
}

TEST(EngineTables, WalksStopAtTheBorder) {
  // Every playing square white but one corner, empty, and the opposite corner,
  // black. Black's walks from the empty corner run over white to the border and
  // stop there; only the diagonal ends on black, and playing it writes no border.
  for (const Geometry& g : geometries) {
    for (int k = 0; k < 4; k++) {
      _AiBoard b = {};
      for (int x = 0; x < g.n; x++)
        for (int y = 0; y < g.n; y++)
          b[AiSquare(g.n, x, y)] = AI_CELL_WHITE;
      int c = g.corners[k], far = g.corners[3 - k];
      b[c] = AI_CELL_EMPTY;
      // Must come before the far corner turns black: with no black piece on the board, no run of
      // white is closed and the move has to be illegal.
      EXPECT_EQ(AiLegalCheck(g.variant, b, c, AI_CELL_BLACK, AI_CELL_WHITE), 0);
      b[far] = AI_CELL_BLACK;
      EXPECT_EQ(AiLegalCheck(g.variant, b, c, AI_CELL_BLACK, AI_CELL_WHITE), 1);
      // Anti variants go through the plain move functions too, so here the variant only affects
      // the legality checks.
      switch (g.n) {
        case 6: MakeMove6(b, c, AI_CELL_BLACK, AI_CELL_WHITE); break;
        case 7: MakeMove7(b, c, AI_CELL_BLACK, AI_CELL_WHITE); break;
        case 8: MakeMove(b, c, AI_CELL_BLACK, AI_CELL_WHITE); break;
        case 9: MakeMove9(b, c, AI_CELL_BLACK, AI_CELL_WHITE); break;
        default: MakeMove10(b, c, AI_CELL_BLACK, AI_CELL_WHITE); break;
      }
      int black = 0;
      for (int i = 0; i < AI_BOARD_CELLS; i++) {
        int x, y;
        AiSquareToXY(g.n, i, &x, &y);
        // The column test alone is not enough: on 8x8, cell 91 is border but lies straight below
        // corner 81, in a playing column. The range removes the rows above and below the board.
        bool playing = i >= g.first && i <= g.last && y < g.n;
        if (!playing) {
          EXPECT_EQ(b[i], 0) << i;
        }
        black += b[i] == AI_CELL_BLACK;
      }
      // The played corner, n - 2 flipped pieces and the far corner: 1 + 6 + 1 = 8 on 8x8. A higher
      // count would mean that a walk along an edge had flipped pieces as well.
      EXPECT_EQ(black, g.n);  // the whole diagonal
    }
  }
}

}  // namespace
