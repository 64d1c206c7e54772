// The engine's search: a mailbox board with a one-cell border, ten search variants
// (board sizes 6 to 10, Reversi and Anti-Reversi) built from the constant tables,
// and a fixed-depth negamax with alpha-beta cut-offs. The entry points take the
// mailbox boards; the search converts its root board to bitboards once and runs on
// those, visiting exactly the nodes the mailbox rules define, in the same order.
// A root search may instead run on several threads (engine/ai_parallel.h).
// State: the board stack, the best square per depth, the variants' tables, the
// search's inputs and the progress counters (module globals).
#pragma once

#include <atomic>
#include <cstdint>

#define AI_BOARD_CELLS 144
#define AI_STACK_BOARDS 23
#define AI_MAX_DEPTH 21
#define AI_PASS 2000        // the square number of a pass or "no move"
#define AI_WIN 32000        // a finished game or a wiped-out side
#define AI_INFINITY 32767   // bounds the search window; also ends a weight table
#define AI_MAX_THREADS 64   // threads of one search at most
#define AI_PARALLEL_DEPTH 5 // shallower searches run on one thread, whatever is asked

// Cell values of a search board.
enum { AI_CELL_BORDER = 0, AI_CELL_EMPTY = 1, AI_CELL_BLACK = 2, AI_CELL_WHITE = 3 };

typedef uint8_t _AiBoard[AI_BOARD_CELLS];

// One search variant: its geometry and its own tables, in the mailbox layout.
struct _AiVariant {
  int n;                      // board size
  int w;                      // mailbox width n + 2
  int first, last;            // first and last playing square
  char anti;                  // 1 for Anti-Reversi
  int32_t direc[9];           // eight offsets, then 0
  int32_t moves[97];          // move order, then 0
  int32_t value[120];         // weights of squares first..last, then 32767
  int32_t value2[120];        // the same; the twelve corner neighbours are re-weighted
                              // by the corners' state at each evaluation
  int32_t minmax_randomness;  // factor drawn at each node for its leaf [1]; the last
                              // one drawn by a search
};

// Variant indexes, in the order of the names the variants go by.
enum {
  AI_VARIANT_8, AI_VARIANT_10, AI_VARIANT_10R, AI_VARIANT_6, AI_VARIANT_6R,
  AI_VARIANT_7, AI_VARIANT_7R, AI_VARIANT_9, AI_VARIANT_9R, AI_VARIANT_8R,
  AI_NUM_VARIANTS
};

extern _AiVariant ai_variants[AI_NUM_VARIANTS];

// The board stack: board 0 is the position searched. MinMax reads board `depth`
// (the root's board); the search below it runs on bitboards of its own.
extern _AiBoard ai_board[AI_STACK_BOARDS];
extern int32_t ai_depth;      // depth at which nodes are evaluated, 1..21
extern int32_t best_move[24]; // best square found at each depth, 2000 while none
// Non-zero: every node returns 0 at once. Set by the main thread at any time.
extern std::atomic<uint8_t> calc_abort;
// Randomness the game asks for (0 or 1: none) and its divisor and top factor.
extern int32_t calc_max_randomness;  // [10]; set by the computer opponents
// The values the running search uses, copied from the two above when a search is
// prepared (AiSetSearch), so that the main thread may change those meanwhile.
extern int32_t ai_randomness;
extern int32_t ai_max_randomness;
// Progress: root entries and depth-1 entries walked, read by the progress bar.
extern std::atomic<int32_t> calc_cur_thinking_pos1, calc_cur_thinking_pos2;
// Calls of the search since the last AiSetSearch, root and leaves included (a
// parallel search counts those of every thread, its preliminary searches too).
extern uint64_t ai_nodes;
// Threads of the next root search, 1..64 [1]: 1 is the serial search.
extern int32_t ai_threads;

// The search's own random generator (never the program's rand()). The source
// returns a non-negative number; tests may replace it, null restores the default.
// A parallel search draws one number from it and seeds its threads' generators.
void AiSeedRandom(uint32_t seed);
int32_t AiRandom();
void AiSetRandomSource(int32_t (*source)());

// The final score of a finished game won by d pieces (d < 0: lost, 0: drawn).
inline int AiFinalScore(int d) { return d > 0 ? AI_WIN + d : d < 0 ? d - AI_WIN : 0; }

// The variant of a board size and game, or -1 when the size is not 6..10.
int AiVariantIndex(int board_size, char anti);
// Sets the depth (clamped to 1..21; a depth outside is logged under caller with
// "Invalid Depth Specified (%d)"), the randomness (at most the maximum) and its
// maximum (at least 1) for the next search, and clears the node count.
void AiSetSearch(int depth, int randomness, int max_randomness, const char* caller);
// Sets the threads of the next root search (clamped to 1..64).
void AiSetThreads(int threads);
// Runs the root search of a variant on ai_board: last is the square of the last
// move (2000 for a pass or none), me the side that just moved. Returns the root
// value; the answer is best_move[0] (2000 when the side to move has no square).
// With ai_threads above 1 and a depth of at least 5 the search runs in parallel:
// without randomness it gives the serial search's answer and root value; with
// randomness each thread draws from its own generator, so that a seed and a
// thread count give one answer.
int AiSearchRoot(int variant, int last, uint8_t me, uint8_t opp);

// Square conversions for board size n: search square of (x, y), and back.
int AiSquare(int n, int x, int y);
void AiSquareToXY(int n, int sq, int* x, int* y);

// The five functions of each variant, by the variant's name suffix, on a mailbox
// board. MinMax searches from board `depth` of the stack, as the root call does;
// a depth outside 0..ai_depth searches nothing and gives 0.
#define AI_DECLARE_VARIANT(S)                                                          \
  int LegalCheck##S(const uint8_t* board, int sq, uint8_t me, uint8_t opp);            \
  void MakeMove##S(uint8_t* board, int sq, uint8_t me, uint8_t opp);                   \
  int BoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp);                    \
  int EndGameBoardValue##S(const uint8_t* board, uint8_t me, uint8_t opp);             \
  int MinMax##S(_AiBoard* boards, int move, uint8_t me, uint8_t opp, int depth, int alpha, \
                int beta);
AI_DECLARE_VARIANT()
AI_DECLARE_VARIANT(R)
AI_DECLARE_VARIANT(6)
AI_DECLARE_VARIANT(6R)
AI_DECLARE_VARIANT(7)
AI_DECLARE_VARIANT(7R)
AI_DECLARE_VARIANT(9)
AI_DECLARE_VARIANT(9R)
AI_DECLARE_VARIANT(10)
AI_DECLARE_VARIANT(10R)
#undef AI_DECLARE_VARIANT

// LegalCheck of a variant by index (0 for an index out of range).
int AiLegalCheck(int variant, const uint8_t* board, int sq, uint8_t me, uint8_t opp);
