// The engine's search over the mailbox boards: one negamax with alpha-beta written
// once over a variant's geometry and tables, instantiated for the ten variants.
// State: the variants' tables (value2 and the random factor are written during a
// search), the board stack, best_move, the inputs of the running search, the
// progress counters and the node count. Only the thread that searches writes them
// while a search runs.
#include "engine/ai_search.h"

#include "core/com_debug.h"
#include "engine/reversi_tables.h"

#include <cstring>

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
  ai_randomness = randomness;
  ai_max_randomness = max_randomness < 1 ? 1 : max_randomness;
  ai_nodes = 0;
}

// ---------------------------------------------------------------------------------
// The search, written once. N: board size; V: variant index.

namespace {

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
    if (var().anti)
      d = -d;
    if (d > 0)
      return AI_WIN + d;
    if (d < 0)
      return d - AI_WIN;
    return 0;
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

}  // namespace

#define AI_DEFINE_VARIANT(S, N, V)                                                     \
  int LegalCheck##S(const uint8_t* board, int sq, uint8_t me, uint8_t opp) {           \
    return AiRules<N, V>::Legal(board, sq, me, opp) ? 1 : 0;                           \
  }                                                                                    \
  void MakeMove##S(uint8_t* board, int sq, uint8_t me, uint8_t opp) {                  \
    AiRules<N, V>::Play(board, sq, me, opp);                                           \
  }                                                                                    \
  int BoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp) {                   \
    return AiRules<N, V>::Value(board, me, opp);                                       \
  }                                                                                    \
  int EndGameBoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp) {            \
    return AiRules<N, V>::Final(board, me, opp);                                       \
  }                                                                                    \
  int MinMax##S(_AiBoard* boards, int move, uint8_t me, uint8_t opp, int depth, int alpha, \
                int beta) {                                                            \
    return AiRules<N, V>::Search(boards, move, me, opp, depth, alpha, beta);           \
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
