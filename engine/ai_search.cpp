// The engine's search: one negamax with alpha-beta written once over a board size
// and game, instantiated for the ten variants. The entry points take the mailbox
// boards; the search itself runs on bitboards (engine/ai_bitboard.h), converted once
// at the entry, and visits the nodes the mailbox rules define, in the same order.
// State: the variants' tables (the random factor is written by a search), the board
// stack, best_move, the inputs of the running search, the progress counters and
// the node count. Only the thread that searches writes them while a search runs.
// A search keeps its working state in a searcher of its own (no allocation) and
// writes the shared results back when it ends.
#include "engine/ai_search.h"

#include "core/com_debug.h"
#include "engine/ai_bitboard.h"
#include "engine/reversi_tables.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

_AiBoard ai_board[AI_STACK_BOARDS];
int32_t ai_depth = 1;
int32_t best_move[24];
std::atomic<uint8_t> calc_abort{0};
int32_t calc_max_randomness = 10;
int32_t ai_randomness = 0;
int32_t ai_max_randomness = 10;
std::atomic<int32_t> calc_cur_thinking_pos1{0}, calc_cur_thinking_pos2{0};
uint64_t ai_nodes = 0;

// ---------------------------------------------------------------------------------
// Random generator (xorshift64*), private to the search.

static uint64_t ai_random_state = 0x9E3779B97F4A7C15ull;
static int32_t (*ai_random_source)() = nullptr;

void AiSeedRandom(uint32_t seed) {
  // Spread the seed so that small seeds give unrelated sequences; never zero.
  uint64_t s = (uint64_t(seed) << 32 | seed) ^ 0x9E3779B97F4A7C15ull;
  ai_random_state = s ? s : 1;
}

static int32_t AiDefaultRandom() {
  uint64_t x = ai_random_state;
  x ^= x >> 12;
  x ^= x << 25;
  x ^= x >> 27;
  ai_random_state = x;
  return int32_t((x * 0x2545F4914F6CDD1Dull) >> 33);
}

int32_t AiRandom() { return ai_random_source ? ai_random_source() : AiDefaultRandom(); }

void AiSetRandomSource(int32_t (*source)()) { ai_random_source = source; }

// ---------------------------------------------------------------------------------
// Variants and their tables.

static _AiVariant AiMakeVariant(int n, char anti) {
  _AiVariant v{};
  v.n = n;
  v.w = n + 2;
  v.first = v.w + 1;
  v.last = n * v.w + n;
  v.anti = anti;
  const int w = v.w;
  const int32_t dirs[9] = {w - 1, w, w + 1, 1, -1, -(w - 1), -w, -(w + 1), 0};
  std::memcpy(v.direc, dirs, sizeof dirs);
  int count = 0;
  const int32_t* order = ReversiTableMoveOrder(n, &count);
  for (int i = 0; i < count; i++)
    v.moves[i] = anti ? order[count - 1 - i] : order[i];
  v.moves[count] = 0;
  const int8_t* grid1 = ReversiTableWeights(n, 0);
  const int8_t* grid2 = ReversiTableWeights(n, 1);
  int i = 0;
  for (int sq = v.first; sq <= v.last; sq++, i++) {
    int x = (sq - v.first) / w, y = (sq - v.first) % w;
    bool playing = y < n;
    v.value[i] = playing ? grid1[x * n + y] : 0;
    v.value2[i] = playing ? grid2[x * n + y] : 0;
  }
  v.value[i] = AI_INFINITY;
  v.value2[i] = AI_INFINITY;
  v.minmax_randomness = 1;
  return v;
}

_AiVariant ai_variants[AI_NUM_VARIANTS] = {
    AiMakeVariant(8, 0), AiMakeVariant(10, 0), AiMakeVariant(10, 1), AiMakeVariant(6, 0),
    AiMakeVariant(6, 1), AiMakeVariant(7, 0),  AiMakeVariant(7, 1),  AiMakeVariant(9, 0),
    AiMakeVariant(9, 1), AiMakeVariant(8, 1),
};

int AiVariantIndex(int board_size, char anti) {
  switch (board_size) {
    case 6: return anti ? AI_VARIANT_6R : AI_VARIANT_6;
    case 7: return anti ? AI_VARIANT_7R : AI_VARIANT_7;
    case 8: return anti ? AI_VARIANT_8R : AI_VARIANT_8;
    case 9: return anti ? AI_VARIANT_9R : AI_VARIANT_9;
    case 10: return anti ? AI_VARIANT_10R : AI_VARIANT_10;
  }
  return -1;
}

int AiSquare(int n, int x, int y) { return x * (n + 2) + y + n + 3; }

void AiSquareToXY(int n, int sq, int* x, int* y) {
  int w = n + 2;
  *x = (sq - (w + 1)) / w;
  *y = (sq - (w + 1)) % w;
}

void AiSetSearch(int depth, int randomness, int max_randomness, const char* caller) {
  if (depth > AI_MAX_DEPTH || depth < 1) {
    DebugError(caller, "Invalid Depth Specified (%d)", depth);
    depth = depth < 1 ? 1 : AI_MAX_DEPTH;
  }
  ai_depth = depth;
  ai_max_randomness = max_randomness < 1 ? 1 : max_randomness;
  // Above the maximum the leaf factor max - (draw mod randomness) could reach 0 or
  // less, and the leaf product could overflow.
  ai_randomness = randomness > ai_max_randomness ? ai_max_randomness : randomness;
  ai_nodes = 0;
}

// ---------------------------------------------------------------------------------
// The search, written once. N: board size; V: variant index.

namespace {

using ai_bb::Geometry;
using ai_bb::LowestBit;
using ai_bb::Popcount;

// The constant tables of a variant in bitboard terms: the move order as bits and
// as squares, each square's place in it, and the square weights of every state of
// the corners (a corner state: bit k set when corner k, in the order (0,0),
// (0,N-1), (N-1,0), (N-1,N-1), holds a piece).
template <int N, bool ANTI>
struct AiBbTables {
  using G = Geometry<N>;
  using B = typename G::B;
  // A set of places in the move order.
  using Places = std::conditional_t<(N <= 8), uint64_t, ai_bb::u128>;
  static constexpr int kBits = N * G::S;

  int count = 0;                  // length of the move order
  uint8_t order_bit[96] = {};     // bit of the square at each place
  int32_t order_square[96] = {};  // mailbox square at each place
  Places place[kBits] = {};       // the place of each square, as a set of one place
  B order_mask = 0;               // the squares the search tries
  int8_t weight[16][kBits] = {};  // by corner state
  int8_t corner[kBits] = {};      // the corner a square is, or -1
  // The squares whose weight changes when corner k is taken in corner state c.
  B weight_change[16][4] = {};

  static AiBbTables Build() {
    AiBbTables t;
    const int32_t* order = ReversiTableMoveOrder(N, &t.count);
    for (int i = 0; i < t.count; i++) {
      int sq = ANTI ? order[t.count - 1 - i] : order[i];
      int bit = G::BitOfSquare(sq);
      t.order_bit[i] = uint8_t(bit);
      t.order_square[i] = sq;
      t.place[bit] = Places(1) << i;
      t.order_mask |= ai_bb::Bit<B>(bit);
    }
    for (int c = 0; c < 16; c++) {
      int8_t w[N * N];
      G::CornerWeights(ReversiTableWeights(N, 0), ReversiTableWeights(N, 1), c, w);
      for (int x = 0; x < N; x++)
        for (int y = 0; y < N; y++)
          t.weight[c][G::BitOf(x, y)] = w[x * N + y];
    }
    const int corners[4] = {G::BitOf(0, 0), G::BitOf(0, N - 1), G::BitOf(N - 1, 0),
                            G::BitOf(N - 1, N - 1)};
    for (int i = 0; i < kBits; i++)
      t.corner[i] = -1;
    for (int k = 0; k < 4; k++)
      t.corner[corners[k]] = int8_t(k);
    for (int c = 0; c < 16; c++)
      for (int k = 0; k < 4; k++)
        for (int i = 0; i < kBits; i++)
          if (t.weight[c | 1 << k][i] != t.weight[c][i])
            t.weight_change[c][k] |= ai_bb::Bit<B>(i);
    return t;
  }
};

template <int N, int V>
struct AiSearcher {
  static constexpr bool ANTI = V == AI_VARIANT_6R || V == AI_VARIANT_7R || V == AI_VARIANT_8R ||
                               V == AI_VARIANT_9R || V == AI_VARIANT_10R;
  using G = Geometry<N>;
  using B = typename G::B;
  using Places = typename AiBbTables<N, ANTI>::Places;
  static inline const AiBbTables<N, ANTI> tables = AiBbTables<N, ANTI>::Build();

  // The search's inputs and results, copied in and out by the entry point.
  int limit = 1;           // depth at which nodes are evaluated
  int randomness = 0;
  int max_randomness = 1;
  int32_t factor = 1;      // the last factor drawn
  uint64_t nodes = 0;
  B valid = 0;             // the squares that can be empty or hold a piece
  int32_t best[24] = {};

  // The board in bitboards: the pieces of me, of opp, and the empty squares.
  static void FromMailbox(const uint8_t* board, uint8_t me, uint8_t opp, B* bm, B* bo, B* be) {
    B m = 0, o = 0, e = 0;
    for (int x = 0; x < N; x++)
      for (int y = 0; y < N; y++) {
        uint8_t c = board[x * (N + 2) + y + N + 3];
        B bit = ai_bb::Bit<B>(G::BitOf(x, y));
        if (c == AI_CELL_EMPTY)
          e |= bit;
        else if (c == me)
          m |= bit;
        else if (c == opp)
          o |= bit;
      }
    *bm = m;
    *bo = o;
    *be = e;
  }

  // The sum of the weights of the squares of b.
  static int SumOf(const int8_t* weight, B b) {
    int sum = 0;
    for (uint64_t lo = uint64_t(b); lo; lo &= lo - 1)
      sum += weight[std::countr_zero(lo)];
    if constexpr (sizeof(B) > 8)
      for (uint64_t hi = uint64_t(b >> 64); hi; hi &= hi - 1)
        sum += weight[64 + std::countr_zero(hi)];
    return sum;
  }

  // The weights of me less those of opp in corner state c.
  static int Weights(B me, B opp, int c) {
    return SumOf(tables.weight[c], me) - SumOf(tables.weight[c], opp);
  }

  // The weights of a child: the mover played on `bit` turning `flips`, which makes
  // mover and next (the pieces after the move); weights and *state are those of
  // the node, where next had just moved, and become the child's.
  static int ChildWeights(int weights, int* state, int bit, B flips, B mover, B next) {
    const int8_t* w = tables.weight[*state];
    int child = w[bit] + 2 * SumOf(w, flips) - weights;
    const int k = tables.corner[bit];
    if (k >= 0) {
      // A corner taken: the weights of its neighbours (or, for the first corner,
      // of the second table) change.
      const B change = tables.weight_change[*state][k];
      *state |= 1 << k;
      const int8_t* w2 = tables.weight[*state];
      child += SumOf(w2, mover & change) - SumOf(w, mover & change) - SumOf(w2, next & change) +
               SumOf(w, next & change);
    }
    return child;
  }

  // The static value for the side whose weights, less those of opp, are `weights`.
  static int Value(int weights, B opp) {
    if (ANTI)
      return opp ? -weights : -AI_WIN;
    return opp ? weights : AI_WIN;
  }

  static int Final(B me, B opp) {
    const int d = Popcount(me) - Popcount(opp);
    return AiFinalScore(ANTI ? -d : d);
  }

  int Leaf(int v) const { return randomness < 2 ? v : (v / max_randomness) * factor; }

  // What every node does first: counts itself, checks the abort flag and draws the
  // factor for its own leaf value. False when the search is aborted.
  bool Enter() {
    nodes++;
    if (calc_abort.load(std::memory_order_relaxed))
      return false;
    if (randomness > 1)
      factor = max_randomness - AiRandom() % randomness;
    return true;
  }

  static void Progress(int depth, int entries) {
    if (depth == 0)
      calc_cur_thinking_pos1.fetch_add(entries, std::memory_order_relaxed);
    else if (depth == 1)
      calc_cur_thinking_pos2.fetch_add(entries, std::memory_order_relaxed);
  }

  // The node reached when me has just played (or passed: PASS) and opp is to move.
  // weights: the weights of me less those of opp in the board's corner state.
  // Returns the node's value for me.
  template <bool PASS>
  int Node(B me, B opp, int weights, int state, int depth, int alpha, int beta) {
    if (!Enter())
      return 0;
    const B empty = valid & ~(me | opp);
    if (depth == limit) {
      if (!PASS || (G::Moves(opp, me, empty) & tables.order_mask))
        return Leaf(Value(weights, opp));
      return Leaf(Final(me, opp));
    }
    best[depth] = AI_PASS;
    B legal = G::Moves(opp, me, empty) & tables.order_mask;
    if (!legal) {
      Progress(depth, tables.count);
      if constexpr (PASS) {
        return Leaf(Final(me, opp));
      } else {
        int c = Node<true>(opp, me, -weights, state, depth + 1, -beta, -alpha);
        return c > alpha ? -c : -alpha;
      }
    }
    if (depth + 1 == limit)
      return Children<true>(me, opp, weights, state, legal, depth, alpha, beta);
    return Children<false>(me, opp, weights, state, legal, depth, alpha, beta);
  }

  // The children of a node for its legal squares (opp to move), in the move order;
  // LEAVES: the children are at the depth limit. Returns the node's value for me.
  template <bool LEAVES>
  [[gnu::noinline]] int Children(B me, B opp, int weights, int state, B legal, int depth,
                                 int alpha, int beta) {
    Places places = 0;
    for (uint64_t lo = uint64_t(legal); lo; lo &= lo - 1)
      places |= tables.place[std::countr_zero(lo)];
    if constexpr (sizeof(B) > 8)
      for (uint64_t hi = uint64_t(legal >> 64); hi; hi &= hi - 1)
        places |= tables.place[64 + std::countr_zero(hi)];
    int walked = 0;
    do {
      const int place = LowestBit(places);
      places &= places - 1;
      if (depth <= 1) {
        Progress(depth, place + 1 - walked);
        walked = place + 1;
      }
      const int bit = tables.order_bit[place];
      const B flips = G::Flips(opp, me, bit);
      const B mover = opp | ai_bb::Bit<B>(bit) | flips, next = me & ~flips;
      int child_state = state;
      const int w = ChildWeights(weights, &child_state, bit, flips, mover, next);
      int c;
      if constexpr (LEAVES)
        c = Enter() ? Leaf(Value(w, next)) : 0;
      else
        c = Node<false>(mover, next, w, child_state, depth + 1, -beta, -alpha);
      if (c > alpha) {
        best[depth] = tables.order_square[place];
        if (c >= beta)
          return -c;
        alpha = c;
      }
    } while (places);
    Progress(depth, tables.count - walked);
    return -alpha;
  }

  // The search from board `depth` of the stack, as MinMax is called.
  static int Run(_AiBoard* boards, int move, uint8_t me, uint8_t opp, int depth, int alpha,
                 int beta) {
    if (depth < 0 || depth > ai_depth)
      return 0;
    AiSearcher s;
    s.limit = ai_depth;
    s.randomness = ai_randomness;
    s.max_randomness = ai_max_randomness;
    s.factor = ai_variants[V].minmax_randomness;
    std::copy(best_move, best_move + 24, s.best);
    B bm, bo, be;
    FromMailbox(boards[depth], me, opp, &bm, &bo, &be);
    s.valid = bm | bo | be;
    if (move != AI_PASS && depth > 0) {
      int bit = G::BitOfSquare(move);
      if (bit >= 0) {
        const B m = ai_bb::Bit<B>(bit), flips = G::Flips(bm, bo, bit);
        bm |= m | flips;
        bo &= ~flips;
        be &= ~m;
      }
    }
    const int state = G::CornersTaken(be);
    const int weights = Weights(bm, bo, state);
    int v = move == AI_PASS ? s.Node<true>(bm, bo, weights, state, depth, alpha, beta)
                            : s.Node<false>(bm, bo, weights, state, depth, alpha, beta);
    ai_nodes += s.nodes;
    ai_variants[V].minmax_randomness = s.factor;
    std::copy(s.best, s.best + 24, best_move);
    return v;
  }

  // The four board functions on a mailbox board.
  static bool Legal(const uint8_t* board, int sq, uint8_t me, uint8_t opp) {
    const int bit = G::BitOfSquare(sq);
    if (bit < 0)
      return false;
    B bm, bo, be;
    FromMailbox(board, me, opp, &bm, &bo, &be);
    return (G::Moves(bm, bo, be) >> bit) & 1;
  }

  static void Play(uint8_t* board, int sq, uint8_t me, uint8_t opp) {
    const int bit = G::BitOfSquare(sq);
    if (bit < 0)
      return;  // a pass, or no square of the board
    B bm, bo, be;
    FromMailbox(board, me, opp, &bm, &bo, &be);
    const B changed = G::Flips(bm, bo, bit) | ai_bb::Bit<B>(bit);
    for (int x = 0; x < N; x++)
      for (int y = 0; y < N; y++)
        if ((changed >> G::BitOf(x, y)) & 1)
          board[x * (N + 2) + y + N + 3] = me;
  }

  static int BoardValue(const uint8_t* board, uint8_t me, uint8_t opp) {
    B bm, bo, be;
    FromMailbox(board, me, opp, &bm, &bo, &be);
    return Value(Weights(bm, bo, G::CornersTaken(be)), bo);
  }

  static int EndValue(const uint8_t* board, uint8_t me, uint8_t opp) {
    B bm, bo, be;
    FromMailbox(board, me, opp, &bm, &bo, &be);
    return Final(bm, bo);
  }
};

}  // namespace

#define AI_DEFINE_VARIANT(S, N, V)                                                     \
  int LegalCheck##S(const uint8_t* board, int sq, uint8_t me, uint8_t opp) {           \
    return AiSearcher<N, V>::Legal(board, sq, me, opp) ? 1 : 0;                        \
  }                                                                                    \
  void MakeMove##S(uint8_t* board, int sq, uint8_t me, uint8_t opp) {                  \
    AiSearcher<N, V>::Play(board, sq, me, opp);                                        \
  }                                                                                    \
  int BoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp) {                   \
    return AiSearcher<N, V>::BoardValue(board, me, opp);                               \
  }                                                                                    \
  int EndGameBoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp) {            \
    return AiSearcher<N, V>::EndValue(board, me, opp);                                 \
  }                                                                                    \
  int MinMax##S(_AiBoard* boards, int move, uint8_t me, uint8_t opp, int depth, int alpha, \
                int beta) {                                                            \
    return AiSearcher<N, V>::Run(boards, move, me, opp, depth, alpha, beta);           \
  }

AI_DEFINE_VARIANT(, 8, AI_VARIANT_8)
AI_DEFINE_VARIANT(R, 8, AI_VARIANT_8R)
AI_DEFINE_VARIANT(6, 6, AI_VARIANT_6)
AI_DEFINE_VARIANT(6R, 6, AI_VARIANT_6R)
AI_DEFINE_VARIANT(7, 7, AI_VARIANT_7)
AI_DEFINE_VARIANT(7R, 7, AI_VARIANT_7R)
AI_DEFINE_VARIANT(9, 9, AI_VARIANT_9)
AI_DEFINE_VARIANT(9R, 9, AI_VARIANT_9R)
AI_DEFINE_VARIANT(10, 10, AI_VARIANT_10)
AI_DEFINE_VARIANT(10R, 10, AI_VARIANT_10R)
#undef AI_DEFINE_VARIANT

typedef int (*AiMinMaxFn)(_AiBoard*, int, uint8_t, uint8_t, int, int, int);

// Indexed by variant.
static const AiMinMaxFn ai_minmax[AI_NUM_VARIANTS] = {
    MinMax, MinMax10, MinMax10R, MinMax6, MinMax6R, MinMax7, MinMax7R, MinMax9, MinMax9R, MinMaxR,
};

int AiSearchRoot(int variant, int last, uint8_t me, uint8_t opp) {
  if (variant < 0 || variant >= AI_NUM_VARIANTS)
    return 0;
  return ai_minmax[variant](ai_board, last, me, opp, 0, -AI_INFINITY, AI_INFINITY);
}

typedef int (*AiLegalFn)(const uint8_t*, int, uint8_t, uint8_t);

static const AiLegalFn ai_legal[AI_NUM_VARIANTS] = {
    LegalCheck,  LegalCheck10,  LegalCheck10R, LegalCheck6, LegalCheck6R,
    LegalCheck7, LegalCheck7R,  LegalCheck9,   LegalCheck9R, LegalCheckR,
};

int AiLegalCheck(int variant, const uint8_t* board, int sq, uint8_t me, uint8_t opp) {
  if (variant < 0 || variant >= AI_NUM_VARIANTS)
    return 0;
  return ai_legal[variant](board, sq, me, opp);
}
