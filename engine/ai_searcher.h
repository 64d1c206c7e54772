// The search written once over a board size and game (inside the engine only): a
// variant's constant tables in bitboard terms, the search's own random generator,
// and the negamax with alpha-beta cut-offs that both the serial search and the
// parallel one run. The serial search (PAR false) visits exactly the nodes the
// mailbox rules define, in the move order. The parallel search (PAR true, built in
// ai_parallel.cpp) runs the same nodes on a worker of its own, tries the children
// of the nodes far from the depth limit best-looking first, and shares them with
// idle workers. No state but the constant tables; a searcher is the working state
// of one search or one worker (no allocation).
#pragma once

#include "engine/ai_bitboard.h"
#include "engine/ai_search.h"
#include "engine/reversi_tables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

// xorshift64*: the search's generator, one state per search or per worker.
struct AiRandomState {
  uint64_t state = 0x9E3779B97F4A7C15ull;

  // Spreads the seed so that near seeds give unrelated sequences; never zero.
  void Seed(uint64_t seed) {
    uint64_t s = seed ^ 0x9E3779B97F4A7C15ull;
    s = (s ^ (s >> 30)) * 0xBF58476D1CE4E5B9ull;
    s = (s ^ (s >> 27)) * 0x94D049BB133111EBull;
    s ^= s >> 31;
    state = s ? s : 1;
  }
  // A non-negative number below 2^31.
  int32_t Next() {
    uint64_t x = state;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    state = x;
    return int32_t((x * 0x2545F4914F6CDD1Dull) >> 33);
  }
};

// Nodes at least this far from the depth limit are searched by the parallel search
// with their children sorted, and may share them with idle workers.
inline constexpr int kAiOrderDepth = 4;
// Nodes at least this far from the depth limit first search their children this
// much less deep, to try first the child that cuts off (or the best one).
inline constexpr int kAiProbeDepth = 6;
inline constexpr int kAiProbeReduction = 4;
// The most legal squares a node can have (the empty squares of a 10 x 10 board).
inline constexpr int kAiMaxKids = 96;

// The constant tables of a variant in bitboard terms: the move order as bits and
// as squares, each square's place in it, and the square weights of every state of
// the corners (a corner state: bit k set when corner k, in the order (0,0),
// (0,N-1), (N-1,0), (N-1,N-1), holds a piece).
template <int N, bool ANTI>
struct AiBbTables {
  using G = ai_bb::Geometry<N>;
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

// One child of a node: the mover plays `bit` (at `place` in the move order),
// turning `flips`; its weights and corner state are the child's. key: the child's
// static value for the mover, by which the parallel search sorts the children.
template <class B>
struct AiKid {
  B flips;
  int bit, place, weights, state, key;
};

template <int N, int V>
struct AiWorker;

template <int N, int V, bool PAR>
struct AiSearcher {
  static constexpr bool ANTI = V == AI_VARIANT_6R || V == AI_VARIANT_7R || V == AI_VARIANT_8R ||
                               V == AI_VARIANT_9R || V == AI_VARIANT_10R;
  using G = ai_bb::Geometry<N>;
  using B = typename G::B;
  using Places = typename AiBbTables<N, ANTI>::Places;
  using Kid = AiKid<B>;
  static inline const AiBbTables<N, ANTI> tables = AiBbTables<N, ANTI>::Build();

  // The search's inputs and results, copied in and out by the entry point.
  int limit = 1;           // depth at which nodes are evaluated
  int randomness = 0;
  int max_randomness = 1;
  int32_t factor = 1;      // the last factor drawn
  uint64_t nodes = 0;
  B valid = 0;             // the squares that can be empty or hold a piece
  int32_t best[24] = {};
  // Parallel search only: the worker this searcher belongs to, its generator, and
  // whether it adds to the progress counters (a preliminary search does not).
  AiWorker<N, V>* worker = nullptr;
  AiRandomState random;
  bool progress = true;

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
    const int d = ai_bb::Popcount(me) - ai_bb::Popcount(opp);
    return AiFinalScore(ANTI ? -d : d);
  }

  // The set of places of the squares of legal.
  static Places PlacesOf(B legal) {
    Places places = 0;
    for (uint64_t lo = uint64_t(legal); lo; lo &= lo - 1)
      places |= tables.place[std::countr_zero(lo)];
    if constexpr (sizeof(B) > 8)
      for (uint64_t hi = uint64_t(legal >> 64); hi; hi &= hi - 1)
        places |= tables.place[64 + std::countr_zero(hi)];
    return places;
  }

  // The children of a node for its legal squares (opp to move, me just moved),
  // into kids, best static value for the mover first, equal values in the move
  // order. Returns their number.
  static int MakeKids(B me, B opp, int weights, int state, B legal, Kid* kids) {
    int k = 0;
    for (Places places = PlacesOf(legal); places; places &= places - 1) {
      const int place = ai_bb::LowestBit(places);
      const int bit = tables.order_bit[place];
      const B flips = G::Flips(opp, me, bit);
      int child_state = state;
      const int w = ChildWeights(weights, &child_state, bit, flips, Mover(opp, bit, flips),
                                 me & ~flips);
      const Kid kid = {flips, bit, place, w, child_state, Value(w, me & ~flips)};
      int i = k++;
      for (; i > 0 && kids[i - 1].key < kid.key; i--)
        kids[i] = kids[i - 1];
      kids[i] = kid;
    }
    return k;
  }

  // The pieces of the side that plays `bit` turning `flips`, after the move.
  static B Mover(B side, int bit, B flips) { return side | ai_bb::Bit<B>(bit) | flips; }

  int Leaf(int v) const { return randomness < 2 ? v : (v / max_randomness) * factor; }

  // Parallel search: true when this worker's result no longer counts (a split point
  // it works under was cut off). Defined in ai_parallel.cpp.
  bool Stopped() const;

  // What every node does first: counts itself, checks the abort flag (and in the
  // parallel search the cut-offs above it) and draws the factor for its own leaf
  // value. False when the node must return at once.
  bool Enter() {
    nodes++;
    if (calc_abort.load(std::memory_order_relaxed))
      return false;
    if constexpr (PAR) {
      if (Stopped())
        return false;
      if (randomness > 1)
        factor = max_randomness - random.Next() % randomness;
    } else if (randomness > 1) {
      factor = max_randomness - AiRandom() % randomness;
    }
    return true;
  }

  void Progress(int depth, int entries) const {
    if (PAR && !progress)
      return;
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
    if constexpr (PAR)
      if (limit - depth >= kAiOrderDepth)
        return Sorted(me, opp, weights, state, legal, depth, alpha, beta);
    if (depth + 1 == limit)
      return Children<true>(me, opp, weights, state, legal, depth, alpha, beta);
    return Children<false>(me, opp, weights, state, legal, depth, alpha, beta);
  }

  // The children of a node for its legal squares (opp to move), in the move order;
  // LEAVES: the children are at the depth limit. Returns the node's value for me.
  template <bool LEAVES>
  [[gnu::noinline]] int Children(B me, B opp, int weights, int state, B legal, int depth,
                                 int alpha, int beta) {
    Places places = PlacesOf(legal);
    int walked = 0;
    do {
      const int place = ai_bb::LowestBit(places);
      places &= places - 1;
      if (depth <= 1) {
        Progress(depth, place + 1 - walked);
        walked = place + 1;
      }
      const int bit = tables.order_bit[place];
      const B flips = G::Flips(opp, me, bit);
      const B mover = Mover(opp, bit, flips), next = me & ~flips;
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

  // Parallel search: the children of a node far from the depth limit, sorted, the
  // later ones shared with idle workers once the first is searched. Defined in
  // ai_parallel.cpp.
  int Sorted(B me, B opp, int weights, int state, B legal, int depth, int alpha, int beta);

  // The value for me of the child `kid` of a node where me has just moved.
  int Child(const Kid& kid, B me, B opp, int depth, int alpha, int beta) {
    return Node<false>(Mover(opp, kid.bit, kid.flips), me & ~kid.flips, kid.weights, kid.state,
                       depth + 1, -beta, -alpha);
  }

  // The position of board `depth` of the stack with `move` played on it (at depth
  // 0 it is on the board already): me and opp's pieces, and the valid squares.
  static void Position(const _AiBoard* boards, int move, uint8_t me, uint8_t opp, int depth,
                       B* bm, B* bo, B* valid) {
    B be;
    FromMailbox(boards[depth], me, opp, bm, bo, &be);
    *valid = *bm | *bo | be;
    if (move != AI_PASS && depth > 0) {
      int bit = G::BitOfSquare(move);
      if (bit >= 0) {
        const B flips = G::Flips(*bm, *bo, bit);
        *bm = Mover(*bm, bit, flips);
        *bo &= ~flips;
      }
    }
  }

  // The serial search from board `depth` of the stack, as MinMax is called.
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
    B bm, bo;
    Position(boards, move, me, opp, depth, &bm, &bo, &s.valid);
    const int state = G::CornersTaken(s.valid & ~(bm | bo));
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
