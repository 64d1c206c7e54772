// The parallel root search: split points (nodes whose remaining children any idle
// worker may take), the workers that search them, and the two root drivers (the
// shared tree without randomness, rounds of root children with it).
//
// A split point is written by its owner before it opens and not changed while
// open; what the workers change in it (the next child, the bound, the cut-off,
// the root's best) is under its lock, and the flags read at every node are
// atomics. A worker that finds a cut-off in any split point above it stops at
// once; its result is not used. An owner whose children are all taken waits for
// the workers still searching them, and meanwhile helps only below its own split,
// so that it is free when the last one ends.
#include "engine/ai_parallel.h"

#include "engine/ai_pool.h"
#include "engine/ai_searcher.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Nodes at least this far from the depth limit share their children.
constexpr int kSplitDepth = kAiOrderDepth;
// Split points one worker owns at once: one per depth at most.
constexpr int kMaxSplits = AI_STACK_BOARDS + 1;
// Root searches this deep first search two plies less, to order the root squares.
constexpr int kPrelimDepth = 5;
// work_depth of a split point that has no child left to take.
constexpr int kNoWork = 1 << 20;

// The rank of a root value at a place in the move order: larger is better, and of
// equal values the earlier place is better. -1: none yet.
int64_t RootKey(int value, int place) { return int64_t(value + 65536) << 8 | (255 - place); }
int KeyValue(int64_t key) { return int(key >> 8) - 65536; }
int KeyPlace(int64_t key) { return 255 - int(key & 255); }

// The bound that the value of the root square at `place` must pass to rank above
// `key`: a square earlier in the move order wins with an equal value.
int RootAlpha(int64_t key, int place) {
  if (key < 0)
    return -AI_INFINITY;
  return KeyPlace(key) < place ? KeyValue(key) : KeyValue(key) - 1;
}

void Pause(int* spins) {
  if (++*spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  } else {
    std::this_thread::yield();
  }
}

}  // namespace

template <int N, int V>
struct AiSearch;

template <int N, int V>
struct AiSplit {
  using S = AiSearcher<N, V, true>;
  using B = typename S::B;
  using Kid = typename S::Kid;

  std::mutex lock;
  // Written by the owner while closed; constant while open or searched.
  B me = 0, opp = 0;         // me has just moved, opp is to move
  int depth = 0, beta = 0, limit = 0;
  bool progress = false;
  bool root = false;         // children ranked by RootKey; no cut-off
  AiSplit* parent = nullptr;  // the split point the owner searched under, or null
  int count = 0;
  Kid kids[kAiMaxKids];
  // Under lock.
  bool open = false;
  int next = 0;              // the next child to take
  int alpha = 0;             // the node's bound, raised by its children
  int cut_value = 0;         // the child value that reached beta
  int64_t key = -1;          // root: the best RootKey
  int values[kAiMaxKids];    // root: each child's value, or its bound
  // Read at any time.
  std::atomic<bool> stop{false};       // cut off: everything below it stops
  std::atomic<int> workers{0};         // searching its children, the owner included
  std::atomic<int> work_depth{kNoWork};  // depth while a child is left to take

  // True when this split point or one above it is cut off.
  bool Stopped() const {
    for (const AiSplit* s = this; s; s = s->parent)
      if (s->stop.load(std::memory_order_relaxed))
        return true;
    return false;
  }
  bool Below(const AiSplit* other) const {
    for (const AiSplit* s = this; s; s = s->parent)
      if (s == other)
        return true;
    return false;
  }
};

template <int N, int V>
struct AiWorker {
  using S = AiSearcher<N, V, true>;
  using B = typename S::B;
  using Kid = typename S::Kid;
  using Split = AiSplit<N, V>;

  S s;
  AiSearch<N, V>* search = nullptr;
  int index = 0;
  Split* active = nullptr;  // the innermost split point whose child it searches
  std::atomic<int> splits_open{0};  // splits[0..splits_open) are its own, in use
  Split splits[kMaxSplits];

  bool CanSplit(int remaining) const;
  int Share(B me, B opp, int depth, int alpha, int beta, const Kid* kids, int count, int rest);
  Split& Open(B me, B opp, int depth, int alpha, int beta, const Kid* kids, int count,
             int64_t root_key);
  void CloseAndWait(Split& sp);
  void SearchSplit(Split& sp);
  Split* Join(const Split* waiting);
  void Idle(const Split* waiting);
};

template <int N, int V>
struct AiSearch {
  using S = AiSearcher<N, V, true>;
  using B = typename S::B;
  using Kid = typename S::Kid;

  int threads = 1;
  std::unique_ptr<AiWorker<N, V>[]> workers;
  bool exact = true;          // no randomness: the threads share the tree
  std::atomic<bool> done{false};  // the root is searched: idle workers leave
  std::atomic<int> idle{0};   // workers looking for a split point
  // The root: me has just moved, opp (the side searched for) is to move.
  B me = 0, opp = 0;
  int count = 0;
  Kid kids[kAiMaxKids];
  int values[kAiMaxKids];
  int64_t key = -1;           // the answer's RootKey
  // With randomness: each root child's RootKey, written by the worker that
  // searched it, read by all after the round's barrier.
  int64_t keys[kAiMaxKids];
  std::unique_ptr<std::barrier<>> round;
  // Progress of the root, under progress_lock.
  std::mutex progress_lock;
  int root_done = 0, root_added = 0;

  // One more root square searched: calc_cur_thinking_pos1 rises in proportion,
  // to the length of the move order when the last one is done.
  void RootProgress() {
    std::lock_guard<std::mutex> hold(progress_lock);
    root_done++;
    const int target = S::tables.count * root_done / count;
    calc_cur_thinking_pos1.fetch_add(target - root_added, std::memory_order_relaxed);
    root_added = target;
  }
};

// ---------------------------------------------------------------------------------
// The searcher's parallel parts.

template <int N, int V, bool PAR>
bool AiSearcher<N, V, PAR>::Stopped() const {
  return worker->active && worker->active->Stopped();
}

template <int N, int V, bool PAR>
int AiSearcher<N, V, PAR>::Sorted(B me, B opp, int weights, int state, B legal, int depth,
                                  int alpha, int beta) {
  Kid kids[kAiMaxKids];
  const int k = MakeKids(me, opp, weights, state, legal, kids);
  if (limit - depth >= kAiProbeDepth && k > 1) {
    // The same window, less deep: the child that cut off there, or the best one,
    // goes first; the others keep their order.
    const int full = limit;
    limit -= kAiProbeReduction;
    int probe_alpha = alpha, first = 0;
    for (int i = 0; i < k; i++) {
      const int c = Child(kids[i], me, opp, depth, probe_alpha, beta);
      if (c > probe_alpha) {
        probe_alpha = c;
        first = i;
        if (c >= beta)
          break;
      }
    }
    limit = full;
    const Kid kid = kids[first];
    std::copy_backward(kids, kids + first, kids + first + 1);
    kids[0] = kid;
  }
  for (int i = 0; i < k; i++) {
    if (i > 0 && worker->CanSplit(limit - depth) && !Stopped())
      return worker->Share(me, opp, depth, alpha, beta, kids + i, k - i, tables.count - k);
    Progress(depth, 1);
    const int c = Child(kids[i], me, opp, depth, alpha, beta);
    if (c > alpha) {
      best[depth] = tables.order_square[kids[i].place];
      if (c >= beta)
        return -c;
      alpha = c;
    }
  }
  Progress(depth, tables.count - k);
  return -alpha;
}

// ---------------------------------------------------------------------------------
// Split points.

template <int N, int V>
bool AiWorker<N, V>::CanSplit(int remaining) const {
  return search->exact && remaining >= kSplitDepth &&
         search->idle.load(std::memory_order_relaxed) > 0 &&
         splits_open.load(std::memory_order_relaxed) < kMaxSplits;
}

// Opens a split point of the owner's next slot: root_key is the root's best
// RootKey for the root, -1 for another node.
template <int N, int V>
AiSplit<N, V>& AiWorker<N, V>::Open(B me, B opp, int depth, int alpha, int beta, const Kid* kids,
                                    int count, int64_t root_key) {
  const int slot = splits_open.load(std::memory_order_relaxed);
  Split& sp = splits[slot];
  sp.me = me;
  sp.opp = opp;
  sp.depth = depth;
  sp.beta = beta;
  sp.limit = s.limit;
  sp.progress = s.progress;
  sp.root = root_key >= 0;
  sp.parent = active;
  sp.count = count;
  std::copy(kids, kids + count, sp.kids);
  sp.stop.store(false, std::memory_order_relaxed);
  sp.workers.store(1, std::memory_order_relaxed);
  {
    std::lock_guard<std::mutex> hold(sp.lock);
    sp.next = 0;
    sp.alpha = alpha;
    sp.cut_value = 0;
    sp.key = root_key;
    sp.open = true;
  }
  sp.work_depth.store(depth, std::memory_order_relaxed);
  splits_open.store(slot + 1, std::memory_order_release);
  return sp;
}

template <int N, int V>
void AiWorker<N, V>::CloseAndWait(Split& sp) {
  {
    std::lock_guard<std::mutex> hold(sp.lock);
    sp.open = false;
  }
  sp.work_depth.store(kNoWork, std::memory_order_relaxed);
  if (sp.workers.load(std::memory_order_acquire) > 1)
    Idle(&sp);
  splits_open.store(splits_open.load(std::memory_order_relaxed) - 1, std::memory_order_release);
}

// A split point at a node of the tree; rest: the move-order entries the node does
// not try, added to the progress when it is not cut off.
template <int N, int V>
int AiWorker<N, V>::Share(B me, B opp, int depth, int alpha, int beta, const Kid* kids, int count,
                           int rest) {
  Split& sp = Open(me, opp, depth, alpha, beta, kids, count, -1);
  SearchSplit(sp);
  CloseAndWait(sp);
  // Nobody else reads or writes it now.
  if (sp.stop.load(std::memory_order_relaxed))
    return -sp.cut_value;
  s.Progress(depth, rest);
  return -sp.alpha;
}

// Takes and searches children of sp until none is left or sp is cut off.
template <int N, int V>
void AiWorker<N, V>::SearchSplit(Split& sp) {
  for (;;) {
    int i, alpha;
    {
      std::lock_guard<std::mutex> hold(sp.lock);
      if (sp.next >= sp.count || sp.stop.load(std::memory_order_relaxed)) {
        sp.work_depth.store(kNoWork, std::memory_order_relaxed);
        return;
      }
      i = sp.next++;
      if (sp.next == sp.count)
        sp.work_depth.store(kNoWork, std::memory_order_relaxed);
      alpha = sp.root ? RootAlpha(sp.key, sp.kids[i].place) : sp.alpha;
    }
    const Kid& kid = sp.kids[i];
    if (!sp.root)
      s.Progress(sp.depth, 1);
    Split* above = active;
    active = &sp;
    const int c = s.Child(kid, sp.me, sp.opp, sp.depth, alpha, sp.beta);
    active = above;
    if (calc_abort.load(std::memory_order_relaxed) || sp.Stopped())
      return;
    std::lock_guard<std::mutex> hold(sp.lock);
    if (sp.root) {
      // A value at or below its bound ranks below the key already.
      sp.values[i] = c;
      sp.key = std::max(sp.key, RootKey(c, kid.place));
      if (sp.progress)
        search->RootProgress();
    } else if (c > sp.alpha) {
      sp.alpha = c;
      if (c >= sp.beta) {
        sp.cut_value = c;
        sp.stop.store(true, std::memory_order_relaxed);
        sp.work_depth.store(kNoWork, std::memory_order_relaxed);
      }
    }
  }
}

// Joins an open split point with a child left to take, the shallowest first;
// waiting: only one below it. Null when there is none.
template <int N, int V>
AiSplit<N, V>* AiWorker<N, V>::Join(const Split* waiting) {
  const int floor = waiting ? waiting->depth : -1;
  Split* best = nullptr;
  int best_depth = kNoWork;
  for (int u = 0; u < search->threads; u++) {
    AiWorker& w = search->workers[u];
    const int open = w.splits_open.load(std::memory_order_acquire);
    for (int j = 0; j < open; j++) {
      const int d = w.splits[j].work_depth.load(std::memory_order_relaxed);
      if (d < best_depth && d > floor) {
        best = &w.splits[j];
        best_depth = d;
      }
    }
  }
  if (!best)
    return nullptr;
  std::lock_guard<std::mutex> hold(best->lock);
  if (!best->open || best->next >= best->count || best->stop.load(std::memory_order_relaxed) ||
      (waiting && !best->Below(waiting)))
    return nullptr;
  best->workers.fetch_add(1, std::memory_order_relaxed);
  return best;
}

// Helps at split points until the search is done, or, waiting at its own split
// point, until the workers there have left.
template <int N, int V>
void AiWorker<N, V>::Idle(const Split* waiting) {
  search->idle.fetch_add(1, std::memory_order_relaxed);
  int spins = 0;
  for (;;) {
    if (waiting ? waiting->workers.load(std::memory_order_acquire) == 1
                : search->done.load(std::memory_order_acquire))
      break;
    Split* sp = Join(waiting);
    if (!sp) {
      Pause(&spins);
      continue;
    }
    search->idle.fetch_sub(1, std::memory_order_relaxed);
    const int limit = s.limit;
    const bool progress = s.progress;
    s.limit = sp->limit;
    s.progress = sp->progress;
    SearchSplit(*sp);
    s.limit = limit;
    s.progress = progress;
    sp->workers.fetch_sub(1, std::memory_order_release);
    search->idle.fetch_add(1, std::memory_order_relaxed);
    spins = 0;
  }
  search->idle.fetch_sub(1, std::memory_order_relaxed);
}

// ---------------------------------------------------------------------------------
// The root.

namespace {

// Searches the root children kids[0..count) to `limit` on the shared tree (worker
// 0 calls it): the first alone, with the other workers helping below it, then the
// rest by all. Fills values (each child's value, or its bound) and returns the best
// RootKey (-1 when aborted). Deep enough, it first searches two plies less and
// tries the children in the order of those values.
template <int N, int V>
int64_t RootShared(AiSearch<N, V>& search, typename AiSearch<N, V>::Kid* kids, int* values,
                   int count, int limit, bool progress) {
  using Kid = typename AiSearch<N, V>::Kid;
  AiWorker<N, V>& w = search.workers[0];
  if (limit >= kPrelimDepth && count > 1) {
    RootShared(search, kids, values, count, limit - 2, false);
    // Larger values first; equal ones keep their order.
    for (int i = 1; i < count; i++) {
      const Kid kid = kids[i];
      const int v = values[i];
      int j = i;
      for (; j > 0 && values[j - 1] < v; j--) {
        kids[j] = kids[j - 1];
        values[j] = values[j - 1];
      }
      kids[j] = kid;
      values[j] = v;
    }
  }
  w.s.limit = limit;
  w.s.progress = progress;
  if (calc_abort.load(std::memory_order_relaxed))
    return -1;
  values[0] = w.s.Child(kids[0], search.me, search.opp, 0, -AI_INFINITY, AI_INFINITY);
  if (calc_abort.load(std::memory_order_relaxed))
    return -1;
  int64_t key = RootKey(values[0], kids[0].place);
  if (progress)
    search.RootProgress();
  if (count > 1) {
    AiSplit<N, V>& sp = w.Open(search.me, search.opp, 0, 0, AI_INFINITY, kids + 1, count - 1, key);
    w.SearchSplit(sp);
    w.CloseAndWait(sp);
    key = sp.key;
    std::copy(sp.values, sp.values + count - 1, values + 1);
  }
  return calc_abort.load(std::memory_order_relaxed) ? -1 : key;
}

// With randomness, in rounds: in each round worker w searches the next root child
// but w (in the order of their static values) against the best of the rounds
// before, so that what each worker searches, and with which bound, does not depend
// on the threads' timing.
template <int N, int V>
void RootRounds(AiSearch<N, V>& search, AiWorker<N, V>& w) {
  int64_t bound = -1;
  for (int first = 0; first < search.count; first += search.threads) {
    const int i = first + w.index;
    if (i < search.count && !calc_abort.load(std::memory_order_relaxed)) {
      const auto& kid = search.kids[i];
      const int c = w.s.Child(kid, search.me, search.opp, 0, RootAlpha(bound, kid.place),
                              AI_INFINITY);
      search.keys[i] = RootKey(c, kid.place);
      search.RootProgress();
    }
    search.round->arrive_and_wait();
    for (int j = first; j < std::min(first + search.threads, search.count); j++)
      bound = std::max(bound, search.keys[j]);
  }
  if (w.index == 0)
    search.key = bound;
}

template <int N, int V>
void AiJob(int worker, void* arg) {
  AiSearch<N, V>& search = *static_cast<AiSearch<N, V>*>(arg);
  AiWorker<N, V>& w = search.workers[worker];
  if (!search.exact) {
    RootRounds(search, w);
  } else if (worker == 0) {
    search.key = RootShared(search, search.kids, search.values, search.count, w.s.limit, true);
    search.done.store(true, std::memory_order_release);
  } else {
    w.Idle(nullptr);
  }
}

template <int N, int V>
int ParallelRoot(int last, uint8_t me, uint8_t opp, int threads) {
  using S = AiSearcher<N, V, true>;
  using B = typename S::B;
  B bm, bo, valid;
  S::Position(ai_board, last, me, opp, 0, &bm, &bo, &valid);
  const int state = S::G::CornersTaken(valid & ~(bm | bo));
  const int weights = S::Weights(bm, bo, state);
  const B legal = S::G::Moves(bo, bm, valid & ~(bm | bo)) & S::tables.order_mask;
  if (legal)
    threads = AiPoolReserve(threads);
  if (!legal || threads < 2 || calc_abort.load(std::memory_order_relaxed)) {
    // A pass at the root, or one thread: the serial search.
    return AiSearcher<N, V, false>::Run(ai_board, last, me, opp, 0, -AI_INFINITY, AI_INFINITY);
  }

  auto search = std::make_unique<AiSearch<N, V>>();
  search->threads = threads;
  // Default-initialised: the split points' children are written before use.
  search->workers.reset(new AiWorker<N, V>[threads]);
  search->exact = ai_randomness < 2;
  search->me = bm;
  search->opp = bo;
  search->count = S::MakeKids(bm, bo, weights, state, legal, search->kids);
  if (!search->exact) {
    std::fill(search->keys, search->keys + search->count, int64_t(-1));
    search->round = std::make_unique<std::barrier<>>(threads);
  }
  const uint64_t seed = search->exact ? 0 : uint32_t(AiRandom());
  for (int i = 0; i < threads; i++) {
    AiWorker<N, V>& w = search->workers[i];
    w.search = search.get();
    w.index = i;
    w.s.worker = &w;
    w.s.limit = ai_depth;
    w.s.randomness = ai_randomness;
    w.s.max_randomness = ai_max_randomness;
    w.s.factor = ai_variants[V].minmax_randomness;
    w.s.valid = valid;
    w.s.random.Seed(seed << 8 | uint64_t(i));
    std::copy(best_move, best_move + 24, w.s.best);
  }
  search->workers[0].s.nodes = 1;  // the root
  AiPoolRun(threads, AiJob<N, V>, search.get());

  const int64_t key = search->key;
  for (int i = 0; i < threads; i++)
    ai_nodes += search->workers[i].s.nodes;
  ai_variants[V].minmax_randomness = search->workers[0].s.factor;
  if (calc_abort.load(std::memory_order_relaxed) || key < 0)
    return 0;
  std::copy(search->workers[0].s.best, search->workers[0].s.best + 24, best_move);
  best_move[0] = S::tables.order_square[KeyPlace(key)];
  return -KeyValue(key);
}

typedef int (*AiParallelFn)(int, uint8_t, uint8_t, int);

// Indexed by variant.
const AiParallelFn ai_parallel[AI_NUM_VARIANTS] = {
    ParallelRoot<8, AI_VARIANT_8>,   ParallelRoot<10, AI_VARIANT_10>, ParallelRoot<10, AI_VARIANT_10R>,
    ParallelRoot<6, AI_VARIANT_6>,   ParallelRoot<6, AI_VARIANT_6R>,  ParallelRoot<7, AI_VARIANT_7>,
    ParallelRoot<7, AI_VARIANT_7R>,  ParallelRoot<9, AI_VARIANT_9>,   ParallelRoot<9, AI_VARIANT_9R>,
    ParallelRoot<8, AI_VARIANT_8R>,
};

}  // namespace

int AiParallelRoot(int variant, int last, uint8_t me, uint8_t opp, int threads) {
  if (variant < 0 || variant >= AI_NUM_VARIANTS)
    return 0;
  return ai_parallel[variant](last, me, opp, threads);
}
