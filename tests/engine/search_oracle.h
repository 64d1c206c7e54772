// A second, plainly written implementation of the search rules, on a 2D board, for
// checking the engine's answers and node counts. It takes only the raw constant
// tables from the engine (move order and weight grids); geometry, legality, flips,
// evaluation and search are its own.
#pragma once

#include "engine/reversi_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace oracle {

constexpr int EMPTY = -1;
constexpr int PASS = -1;  // a move index meaning "pass"

struct Board {
  int n = 8;
  std::array<std::array<int, 10>, 10> cell{};  // [x][y]: -1 empty, 0 black, 1 white
};

struct Square {
  int x, y;
};

inline Board StartBoard(int n) {
  Board b;
  b.n = n;
  for (auto& col : b.cell)
    col.fill(EMPTY);
  if (n % 2 == 0) {
    int c = n / 2 - 1;
    b.cell[c][c] = 0;
    b.cell[c][c + 1] = 1;
    b.cell[c + 1][c] = 1;
    b.cell[c + 1][c + 1] = 0;
  } else {
    int c = (n - 3) / 2;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        b.cell[c + i][c + j] = (i + j) % 2 == 0 ? 1 : 0;
  }
  return b;
}

inline Board EmptyBoard(int n) {
  Board b;
  b.n = n;
  for (auto& col : b.cell)
    col.fill(EMPTY);
  return b;
}

// A 6 x 6 position where black has no square but white has one, (0, 4).
inline Board BlackMustPass() {
  Board b = EmptyBoard(6);
  b.cell[0][0] = 1;
  b.cell[0][1] = 1;
  b.cell[0][2] = 1;
  b.cell[1][0] = 1;
  b.cell[0][3] = 0;
  return b;
}

inline Board FromGameBoard(const int8_t* game, int n) {
  Board b;
  b.n = n;
  for (int x = 0; x < 10; x++)
    for (int y = 0; y < 10; y++)
      b.cell[x][y] = (x < n && y < n && (game[x * 10 + y] == 0 || game[x * 10 + y] == 1))
                         ? game[x * 10 + y]
                         : EMPTY;
  return b;
}

inline bool OnBoard(const Board& b, int x, int y) { return x >= 0 && y >= 0 && x < b.n && y < b.n; }

// The squares that side p would turn by playing (x, y).
inline std::vector<Square> Flips(const Board& b, int x, int y, int p) {
  std::vector<Square> out;
  if (b.cell[x][y] != EMPTY)
    return out;
  for (int dx = -1; dx <= 1; dx++) {
    for (int dy = -1; dy <= 1; dy++) {
      if (dx == 0 && dy == 0)
        continue;
      std::vector<Square> run;
      int cx = x + dx, cy = y + dy;
      while (OnBoard(b, cx, cy) && b.cell[cx][cy] == 1 - p) {
        run.push_back({cx, cy});
        cx += dx;
        cy += dy;
      }
      if (!run.empty() && OnBoard(b, cx, cy) && b.cell[cx][cy] == p)
        out.insert(out.end(), run.begin(), run.end());
    }
  }
  return out;
}

inline bool Legal(const Board& b, int x, int y, int p) { return !Flips(b, x, y, p).empty(); }

inline void Play(Board& b, int x, int y, int p) {
  for (Square s : Flips(b, x, y, p))
    b.cell[s.x][s.y] = p;
  b.cell[x][y] = p;
}

struct Searcher {
  int n = 8;
  bool anti = false;
  int depth_limit = 1;
  int randomness = 0;
  int max_randomness = 10;
  int (*draw)() = nullptr;  // random numbers for the factors, when randomness >= 2
  std::vector<Square> order;
  std::array<std::array<int, 10>, 10> value{}, value2{};
  int factor = 1;
  uint64_t nodes = 0;
  int best[24] = {};  // best move index per depth into order, or PASS

  Searcher(int size, bool anti_reversi) : n(size), anti(anti_reversi) {
    int count = 0;
    const int32_t* raw = ReversiTableMoveOrder(n, &count);
    int w = n + 2;
    for (int i = 0; i < count; i++) {
      int sq = raw[anti ? count - 1 - i : i];
      order.push_back({(sq - w - 1) / w, (sq - w - 1) % w});
    }
    const int8_t* g1 = ReversiTableWeights(n, 0);
    const int8_t* g2 = ReversiTableWeights(n, 1);
    for (int x = 0; x < n; x++)
      for (int y = 0; y < n; y++) {
        value[x][y] = g1[x * n + y];
        value2[x][y] = g2[x * n + y];
      }
  }

  int Evaluate(const Board& b, int me) const {
    int k = n - 1;
    Square corners[4] = {{0, 0}, {0, k}, {k, 0}, {k, k}};
    bool all_empty = true;
    for (Square c : corners)
      all_empty = all_empty && b.cell[c.x][c.y] == EMPTY;
    auto weights = all_empty ? value : value2;
    if (!all_empty) {
      for (Square c : corners) {
        int sx = c.x == 0 ? 1 : -1, sy = c.y == 0 ? 1 : -1;
        bool empty = b.cell[c.x][c.y] == EMPTY;
        weights[c.x][c.y + sy] = empty ? -8 : 12;
        weights[c.x + sx][c.y] = empty ? -8 : 12;
        weights[c.x + sx][c.y + sy] = empty ? -24 : 8;
      }
    }
    int mine = 0, theirs = 0, their_pieces = 0;
    for (int x = 0; x < n; x++)
      for (int y = 0; y < n; y++) {
        if (b.cell[x][y] == me)
          mine += weights[x][y];
        else if (b.cell[x][y] == 1 - me) {
          theirs += weights[x][y];
          their_pieces++;
        }
      }
    if (their_pieces == 0)
      return anti ? -32000 : 32000;
    return anti ? theirs - mine : mine - theirs;
  }

  int Final(const Board& b, int me) const {
    int d = 0;
    for (int x = 0; x < n; x++)
      for (int y = 0; y < n; y++)
        d += b.cell[x][y] == me ? 1 : b.cell[x][y] == 1 - me ? -1 : 0;
    if (anti)
      d = -d;
    return d > 0 ? 32000 + d : d < 0 ? d - 32000 : 0;
  }

  int Scale(int v) const { return randomness >= 2 ? v / max_randomness * factor : v; }

  bool CanMove(const Board& b, int p) const {
    for (Square s : order)
      if (Legal(b, s.x, s.y, p))
        return true;
    return false;
  }

  // me has just played move (an index into order, or PASS) to reach the node.
  int Node(Board b, int move, int me, int depth, int alpha, int beta) {
    nodes++;
    int opp = 1 - me;
    if (randomness > 1)
      factor = max_randomness - draw() % randomness;
    if (depth > 0 && move != PASS) {
      Play(b, order[move].x, order[move].y, me);
      if (depth == depth_limit)
        return Scale(Evaluate(b, me));
    }
    if (move == PASS && depth == depth_limit)
      return Scale(CanMove(b, opp) ? Evaluate(b, me) : Final(b, me));
    best[depth] = PASS;
    bool any = false;
    for (int i = 0; i < int(order.size()); i++) {
      if (!Legal(b, order[i].x, order[i].y, opp))
        continue;
      any = true;
      int c = Node(b, i, opp, depth + 1, -beta, -alpha);
      if (c > alpha) {
        best[depth] = i;
        if (c >= beta)
          return -c;
        alpha = c;
      }
    }
    if (any)
      return -alpha;
    if (move != PASS) {
      int c = Node(b, PASS, opp, depth + 1, -beta, -alpha);
      return c > alpha ? -c : -alpha;
    }
    return Scale(Final(b, me));
  }

  // The computer (side to_move) answers on board b, after a move (last_known:
  // false when the last move was a pass or none). Returns the root value; the answer
  // is best[0].
  int Root(const Board& b, int to_move, bool last_known, int depth) {
    depth_limit = depth;
    nodes = 0;
    return Node(b, last_known ? 0 : PASS, 1 - to_move, 0, -32767, 32767);
  }

  // The answer as a game square, or {-1, -1} for a pass.
  Square Answer() const { return best[0] == PASS ? Square{-1, -1} : order[best[0]]; }
};

// Leaf positions of a move-generation tree of the given depth (passes not played).
inline uint64_t Perft(const Board& b, int p, int depth) {
  if (depth == 0)
    return 1;
  uint64_t total = 0;
  for (int x = 0; x < b.n; x++)
    for (int y = 0; y < b.n; y++)
      if (Legal(b, x, y, p)) {
        Board c = b;
        Play(c, x, y, p);
        total += Perft(c, 1 - p, depth - 1);
      }
  return total;
}

}  // namespace oracle
