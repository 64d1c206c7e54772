// The plain mailbox search: the engine's search as written directly over the
// mailbox boards (a copy of the child board per node, a walk of the move order with
// a legality test in eight directions per square, a walk of the weight table per
// leaf). The benchmark measures the engine against it, and the tests compare the
// engine's bitboard rules with its rules. It uses the engine's globals (variants,
// board stack, depth and randomness, node count, abort flag, progress counters).
#pragma once

#include "engine/ai_search.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace mailbox {

template <int N, int V>
struct AiRules {
  static constexpr int W = N + 2;
  static constexpr int FIRST = W + 1;
  static constexpr int LAST = N * W + N;
  static constexpr int CELLS = LAST - FIRST + 1;
  static constexpr int DIRS[8] = {W - 1, W, W + 1, 1, -1, -(W - 1), -W, -(W + 1)};
  static constexpr int C00 = FIRST, C0N = FIRST + N - 1;
  static constexpr int CN0 = FIRST + (N - 1) * W, CNN = LAST;

  static _AiVariant& var() { return ai_variants[V]; }

  // The cell where a walk from sq in direction d over opp cells ends on a piece of
  // me, or 0 when the next cell is not opp or the walk ends elsewhere.
  static int RunEnd(const uint8_t* b, int sq, int d, uint8_t me, uint8_t opp) {
    int p = sq + d;
    if (b[p] != opp)
      return 0;
    do
      p += d;
    while (b[p] == opp);
    return b[p] == me ? p : 0;
  }

  static bool Legal(const uint8_t* b, int sq, uint8_t me, uint8_t opp) {
    if (b[sq] != AI_CELL_EMPTY)
      return false;
    for (int d : DIRS)
      if (RunEnd(b, sq, d, me, opp))
        return true;
    return false;
  }

  static void Play(uint8_t* b, int sq, uint8_t me, uint8_t opp) {
    if (sq == AI_PASS)
      return;
    for (int d : DIRS)
      if (int p = RunEnd(b, sq, d, me, opp))
        for (p -= d; p != sq; p -= d)
          b[p] = me;
    b[sq] = me;
  }

  // Rewrites the three neighbours of a corner by the corner's state.
  static void SetCorner(int32_t* t, int edge1, int edge2, int diag, uint8_t corner) {
    bool empty = corner == AI_CELL_EMPTY;
    t[edge1 - FIRST] = empty ? -8 : 12;
    t[edge2 - FIRST] = empty ? -8 : 12;
    t[diag - FIRST] = empty ? -24 : 8;
  }

  static int Value(const uint8_t* b, uint8_t me, uint8_t opp) {
    _AiVariant& v = var();
    const int32_t* t = v.value;
    uint8_t c1 = b[C00], c2 = b[C0N], c3 = b[CN0], c4 = b[CNN];
    if (c1 != AI_CELL_EMPTY || c2 != AI_CELL_EMPTY || c3 != AI_CELL_EMPTY || c4 != AI_CELL_EMPTY) {
      int32_t* t2 = v.value2;
      SetCorner(t2, C00 + 1, C00 + W, C00 + W + 1, c1);
      SetCorner(t2, C0N - 1, C0N + W, C0N + W - 1, c2);
      SetCorner(t2, CN0 + 1, CN0 - W, CN0 - W + 1, c3);
      SetCorner(t2, CNN - 1, CNN - W, CNN - W - 1, c4);
      t = t2;
    }
    int sum_me = 0, sum_opp = 0, opp_pieces = 0;
    const uint8_t* cell = b + FIRST;
    for (; *t != AI_INFINITY; t++, cell++) {
      if (*cell == me) {
        sum_me += *t;
      } else if (*cell == opp) {
        sum_opp += *t;
        opp_pieces++;
      }
    }
    if (v.anti)
      return opp_pieces == 0 ? -AI_WIN : sum_opp - sum_me;
    return opp_pieces == 0 ? AI_WIN : sum_me - sum_opp;
  }

  static int Final(const uint8_t* b, uint8_t me, uint8_t opp) {
    int d = 0;
    for (int sq = FIRST; sq <= LAST; sq++) {
      if (b[sq] == me)
        d++;
      else if (b[sq] == opp)
        d--;
    }
    return AiFinalScore(var().anti ? -d : d);
  }

  static int Leaf(int v) {
    if (ai_randomness < 2)
      return v;
    return (v / ai_max_randomness) * var().minmax_randomness;
  }

  static int Search(_AiBoard* boards, int move, uint8_t me, uint8_t opp, int depth, int alpha,
                    int beta) {
    ai_nodes++;
    if (calc_abort.load(std::memory_order_relaxed))
      return 0;
    uint8_t* child = boards[depth + 1];
    std::memcpy(child + FIRST, boards[depth] + FIRST, CELLS);
    _AiVariant& v = var();
    if (ai_randomness > 1)
      v.minmax_randomness = ai_max_randomness - AiRandom() % ai_randomness;
    if (move != AI_PASS) {
      if (depth > 0) {
        Play(child, move, me, opp);
        if (depth == ai_depth)
          return Leaf(Value(child, me, opp));
      }
    } else if (depth == ai_depth) {
      for (const int32_t* m = v.moves; *m; m++)
        if (Legal(child, *m, opp, me))
          return Leaf(Value(child, me, opp));
      return Leaf(Final(child, me, opp));
    }
    best_move[depth] = AI_PASS;
    bool found = false;
    for (const int32_t* m = v.moves; *m; m++) {
      if (depth == 0)
        calc_cur_thinking_pos1.fetch_add(1, std::memory_order_relaxed);
      else if (depth == 1)
        calc_cur_thinking_pos2.fetch_add(1, std::memory_order_relaxed);
      int sq = *m;
      if (!Legal(child, sq, opp, me))
        continue;
      int c = Search(boards, sq, opp, me, depth + 1, -beta, -alpha);
      found = true;
      if (c > alpha) {
        best_move[depth] = sq;
        if (c >= beta)
          return -c;
        alpha = c;
      }
    }
    if (found)
      return -alpha;
    if (move != AI_PASS) {
      int c = Search(boards, AI_PASS, opp, me, depth + 1, -beta, -alpha);
      return c > alpha ? -c : -alpha;
    }
    return Leaf(Final(child, me, opp));
  }
};


template <int N, int V>
int SearchRoot(int last, uint8_t me, uint8_t opp) {
  return AiRules<N, V>::Search(ai_board, last, me, opp, 0, -AI_INFINITY, AI_INFINITY);
}

// The root search of a variant on ai_board, as AiSearchRoot runs it.
inline int SearchRoot(int variant, int last, uint8_t me, uint8_t opp) {
  switch (variant) {
    case AI_VARIANT_8: return SearchRoot<8, AI_VARIANT_8>(last, me, opp);
    case AI_VARIANT_8R: return SearchRoot<8, AI_VARIANT_8R>(last, me, opp);
    case AI_VARIANT_6: return SearchRoot<6, AI_VARIANT_6>(last, me, opp);
    case AI_VARIANT_6R: return SearchRoot<6, AI_VARIANT_6R>(last, me, opp);
    case AI_VARIANT_7: return SearchRoot<7, AI_VARIANT_7>(last, me, opp);
    case AI_VARIANT_7R: return SearchRoot<7, AI_VARIANT_7R>(last, me, opp);
    case AI_VARIANT_9: return SearchRoot<9, AI_VARIANT_9>(last, me, opp);
    case AI_VARIANT_9R: return SearchRoot<9, AI_VARIANT_9R>(last, me, opp);
    case AI_VARIANT_10: return SearchRoot<10, AI_VARIANT_10>(last, me, opp);
    case AI_VARIANT_10R: return SearchRoot<10, AI_VARIANT_10R>(last, me, opp);
  }
  return 0;
}

// Legality and the move of the mailbox rules, for board size n (6..10).
inline bool Legal(int n, const uint8_t* board, int sq, uint8_t me, uint8_t opp) {
  switch (n) {
    case 6: return AiRules<6, AI_VARIANT_6>::Legal(board, sq, me, opp);
    case 7: return AiRules<7, AI_VARIANT_7>::Legal(board, sq, me, opp);
    case 8: return AiRules<8, AI_VARIANT_8>::Legal(board, sq, me, opp);
    case 9: return AiRules<9, AI_VARIANT_9>::Legal(board, sq, me, opp);
  }
  return AiRules<10, AI_VARIANT_10>::Legal(board, sq, me, opp);
}

inline void Play(int n, uint8_t* board, int sq, uint8_t me, uint8_t opp) {
  switch (n) {
    case 6: AiRules<6, AI_VARIANT_6>::Play(board, sq, me, opp); return;
    case 7: AiRules<7, AI_VARIANT_7>::Play(board, sq, me, opp); return;
    case 8: AiRules<8, AI_VARIANT_8>::Play(board, sq, me, opp); return;
    case 9: AiRules<9, AI_VARIANT_9>::Play(board, sq, me, opp); return;
  }
  AiRules<10, AI_VARIANT_10>::Play(board, sq, me, opp);
}

}  // namespace mailbox
