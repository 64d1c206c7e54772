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
#include "engine/ai_parallel.h"
#include "engine/ai_searcher.h"
#include "engine/reversi_tables.h"

#include <algorithm>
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
int32_t ai_threads = 1;

// ---------------------------------------------------------------------------------
// Random generator (xorshift64*), private to the search.

static AiRandomState ai_random;
static int32_t (*ai_random_source)() = nullptr;

void AiSeedRandom(uint32_t seed) {
  // Spread the seed so that small seeds give unrelated sequences; never zero.
  uint64_t s = (uint64_t(seed) << 32 | seed) ^ 0x9E3779B97F4A7C15ull;
  ai_random.state = s ? s : 1;
}

int32_t AiRandom() { return ai_random_source ? ai_random_source() : ai_random.Next(); }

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

#define AI_DEFINE_VARIANT(S, N, V)                                                     \
  int LegalCheck##S(const uint8_t* board, int sq, uint8_t me, uint8_t opp) {           \
    return AiSearcher<N, V, false>::Legal(board, sq, me, opp) ? 1 : 0;                 \
  }                                                                                    \
  void MakeMove##S(uint8_t* board, int sq, uint8_t me, uint8_t opp) {                  \
    AiSearcher<N, V, false>::Play(board, sq, me, opp);                                 \
  }                                                                                    \
  int BoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp) {                   \
    return AiSearcher<N, V, false>::BoardValue(board, me, opp);                        \
  }                                                                                    \
  int EndGameBoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp) {            \
    return AiSearcher<N, V, false>::EndValue(board, me, opp);                          \
  }                                                                                    \
  int MinMax##S(_AiBoard* boards, int move, uint8_t me, uint8_t opp, int depth, int alpha, \
                int beta) {                                                            \
    return AiSearcher<N, V, false>::Run(boards, move, me, opp, depth, alpha, beta);    \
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

void AiSetThreads(int threads) { ai_threads = std::clamp(threads, 1, AI_MAX_THREADS); }

int AiSearchRoot(int variant, int last, uint8_t me, uint8_t opp) {
  if (variant < 0 || variant >= AI_NUM_VARIANTS)
    return 0;
  if (ai_threads > 1 && ai_depth >= AI_PARALLEL_DEPTH)
    return AiParallelRoot(variant, last, me, opp, ai_threads);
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
