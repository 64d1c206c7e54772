// Bitboards of the search: one bit per playing square, one word per side (64 bits
// for the sizes 6 to 8, 128 bits for 9 and 10). Square (x, y) is bit x * S + y;
// the stride S leaves a free column on every size but 8. The legal squares of a
// side come from directional shifts over edge masks, all squares at once; the
// flips of one move from the eight rays of its square, each cut at its first
// square that is not the other side's. No state: the tables of a size are
// constants built at compile time.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace ai_bb {

typedef unsigned __int128 u128;

inline int Popcount(uint64_t b) {
#if defined(__POPCNT__)
  return __builtin_popcountll(b);
#else
  // No popcount instruction assumed: the sum of bits in place, without a call.
  b = b - ((b >> 1) & 0x5555555555555555ull);
  b = (b & 0x3333333333333333ull) + ((b >> 2) & 0x3333333333333333ull);
  b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return int((b * 0x0101010101010101ull) >> 56);
#endif
}
inline int Popcount(u128 b) { return Popcount(uint64_t(b)) + Popcount(uint64_t(b >> 64)); }

// Index of the lowest set bit; b is not 0.
inline int LowestBit(uint64_t b) { return std::countr_zero(b); }
inline int LowestBit(u128 b) {
  uint64_t lo = uint64_t(b);
  return lo ? std::countr_zero(lo) : 64 + std::countr_zero(uint64_t(b >> 64));
}

// Index of the highest set bit; b is not 0.
inline int HighestBit(uint64_t b) { return 63 - std::countl_zero(b); }

template <class B>
constexpr B Bit(int i) {
  return B(1) << i;
}

// The eight directions as (dx, dy), in the mailbox order W-1, W, W+1, 1, -1,
// -(W-1), -W, -(W+1). Legal squares and flips are unions over all eight, so the
// order only keeps the tables readable beside the mailbox ones.
inline constexpr int kDirX[8] = {1, 1, 1, 0, 0, -1, -1, -1};
inline constexpr int kDirY[8] = {-1, 0, 1, 1, -1, 1, 0, -1};

// The geometry and constant masks of board size N.
template <int N>
struct Geometry {
  static_assert(N >= 6 && N <= 10, "board sizes 6 to 10");
  using B = std::conditional_t<(N <= 8), uint64_t, u128>;
  static constexpr int S = N <= 8 ? 8 : N + 1;  // bit stride of a line x

  static constexpr int BitOf(int x, int y) { return x * S + y; }
  // The bit of a mailbox square (width N + 2), or -1 for a border cell.
  static constexpr int BitOfSquare(int sq) {
    const int w = N + 2, i = sq - (w + 1);
    if (i < 0 || i / w >= N || i % w >= N)
      return -1;
    return BitOf(i / w, i % w);
  }
  static constexpr bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < N && y < N; }

  // Squares with a neighbour on both sides along direction d: the only squares a
  // run of pieces between two others in that direction can cover.
  static constexpr B InnerMask(int d) {
    B m = 0;
    for (int x = 0; x < N; x++)
      for (int y = 0; y < N; y++)
        if (OnBoard(x + kDirX[d], y + kDirY[d]) && OnBoard(x - kDirX[d], y - kDirY[d]))
          m |= Bit<B>(BitOf(x, y));
    return m;
  }

  static constexpr int Shift(int d) { return kDirX[d] * S + kDirY[d]; }

  static constexpr std::array<B, 8> kInner = {InnerMask(0), InnerMask(1), InnerMask(2),
                                              InnerMask(3), InnerMask(4), InnerMask(5),
                                              InnerMask(6), InnerMask(7)};

  // M steps of every set bit in direction D. A bit of an inner square never leaves
  // the board in one step; others may land off the board or on another line.
  template <int D, int M = 1>
  static B Step(B b) {
    constexpr int k = M * Shift(D);
    if constexpr (k > 0)
      return b << k;
    else
      return b >> -k;
  }

  // The squares where `me` can play against `opp`: empty and ending a run of opp
  // pieces that starts next to a piece of me, in direction D. Runs of up to N - 2
  // pieces: grown one step at a time on the small boards, else by doubling.
  template <int D>
  static B MovesIn(B me, B opp, B empty) {
    const B o = opp & kInner[D];
    B run = o & Step<D>(me);
    if constexpr (N <= 7) {
      for (int i = 0; i < N - 3; i++)
        run |= o & Step<D>(run);
    } else {
      // From me and the squares next to it, by doubling: squares of o at a distance
      // of up to 3, then 7 (then 15), counted over squares of o only.
      B grown = me | run, through = o & Step<D>(o);
      grown |= through & Step<D, 2>(grown);
      through &= Step<D, 2>(through);
      grown |= through & Step<D, 4>(grown);
      if constexpr (N > 9) {
        through &= Step<D, 4>(through);
        grown |= through & Step<D, 8>(grown);
      }
      run = grown & ~me;
    }
    return Step<D>(run) & empty;
  }

  static B Moves(B me, B opp, B empty) {
    return MovesIn<0>(me, opp, empty) | MovesIn<1>(me, opp, empty) | MovesIn<2>(me, opp, empty) |
           MovesIn<3>(me, opp, empty) | MovesIn<4>(me, opp, empty) | MovesIn<5>(me, opp, empty) |
           MovesIn<6>(me, opp, empty) | MovesIn<7>(me, opp, empty);
  }

  // The squares from bit i in direction d to the edge, the first one excluded.
  static constexpr B RayMask(int d, int i) {
    B m = 0;
    int x = i / S + kDirX[d], y = i % S + kDirY[d];
    for (; OnBoard(x, y); x += kDirX[d], y += kDirY[d])
      m |= Bit<B>(BitOf(x, y));
    return m;
  }
  // The eight rays of every square, by square.
  static constexpr auto Rays() {
    std::array<std::array<B, 8>, N * S> r{};
    for (int i = 0; i < N * S; i++)
      for (int d = 0; d < 8; d++)
        r[i][d] = i % S < N ? RayMask(d, i) : B(0);
    return r;
  }
  static constexpr std::array<std::array<B, 8>, N * S> kRays = Rays();

  // The opp pieces that me turns by playing on the square of `rays` (its eight
  // rays), in direction D: the run of opp pieces along the ray, when the first
  // square after it holds a piece of me.
  template <int D>
  static B FlipsIn(B me, B opp, const B* rays) {
    const B ray = rays[D];
    const B stop = ray & ~opp;  // the squares where a run along the ray can end
    if constexpr (Shift(D) > 0) {
      const B first = stop & (B(0) - stop);
      return (first & me) ? ray & (first - 1) : B(0);
    } else {
      const int j = HighestBit(stop | 1);  // 0 when the ray has no stop, bit 0 not in it
      return (((me & stop) >> j) & 1) ? ray & (~B(1) << j) : B(0);
    }
  }

  // The same on the two halves of the 128-bit words, where 128-bit carries and
  // variable shifts cost more: free is the complement of opp; the run is added to
  // *lo and *hi.
  template <int D>
  static void FlipsIn(uint64_t me_lo, uint64_t me_hi, uint64_t free_lo, uint64_t free_hi,
                      const B* rays, uint64_t* lo, uint64_t* hi) {
    const uint64_t ray_lo = uint64_t(rays[D]), ray_hi = uint64_t(rays[D] >> 64);
    const uint64_t stop_lo = ray_lo & free_lo, stop_hi = ray_hi & free_hi;
    uint64_t first_lo, first_hi, between_lo, between_hi;
    if constexpr (Shift(D) > 0) {
      // The lowest stop: in the low half if there is one there.
      first_lo = stop_lo & (0 - stop_lo);
      first_hi = stop_lo ? 0 : stop_hi & (0 - stop_hi);
      between_lo = ray_lo & (first_lo - 1);
      between_hi = stop_lo ? 0 : ray_hi & (first_hi - 1);
    } else {
      // The highest stop: in the high half if there is one there.
      const uint64_t t = stop_hi ? stop_hi : stop_lo;
      const uint64_t first = t ? uint64_t(1) << (63 - std::countl_zero(t)) : 0;
      first_hi = stop_hi ? first : 0;
      first_lo = stop_hi ? 0 : first;
      between_hi = stop_hi ? ray_hi & ~((first_hi << 1) - 1) : ray_hi;
      between_lo = stop_hi ? 0 : ray_lo & ~((first_lo << 1) - 1);
    }
    const uint64_t flanked = -uint64_t(((first_lo & me_lo) | (first_hi & me_hi)) != 0);
    *lo |= between_lo & flanked;
    *hi |= between_hi & flanked;
  }

  // The opp pieces that me turns by playing on bit i.
  static B Flips(B me, B opp, int i) {
    const B* r = kRays[i].data();
    if constexpr (sizeof(B) > 8) {
      const uint64_t ml = uint64_t(me), mh = uint64_t(me >> 64);
      const uint64_t fl = ~uint64_t(opp), fh = ~uint64_t(opp >> 64);
      uint64_t lo = 0, hi = 0;
      FlipsIn<0>(ml, mh, fl, fh, r, &lo, &hi);
      FlipsIn<1>(ml, mh, fl, fh, r, &lo, &hi);
      FlipsIn<2>(ml, mh, fl, fh, r, &lo, &hi);
      FlipsIn<3>(ml, mh, fl, fh, r, &lo, &hi);
      FlipsIn<4>(ml, mh, fl, fh, r, &lo, &hi);
      FlipsIn<5>(ml, mh, fl, fh, r, &lo, &hi);
      FlipsIn<6>(ml, mh, fl, fh, r, &lo, &hi);
      FlipsIn<7>(ml, mh, fl, fh, r, &lo, &hi);
      return B(hi) << 64 | lo;
    }
    return FlipsIn<0>(me, opp, r) | FlipsIn<1>(me, opp, r) | FlipsIn<2>(me, opp, r) |
           FlipsIn<3>(me, opp, r) | FlipsIn<4>(me, opp, r) | FlipsIn<5>(me, opp, r) |
           FlipsIn<6>(me, opp, r) | FlipsIn<7>(me, opp, r);
  }

  // The weight grid of one state of the four corners: bit k of `taken` set when
  // corner k, in the order (0,0), (0,N-1), (N-1,0), (N-1,N-1), holds a piece. With
  // no corner taken the `value` grid counts; else the `value2` grid with the three
  // neighbours of each corner re-weighted by its state (empty: -8 for the two edge
  // neighbours, -24 for the diagonal one; taken: 12 and 8). The grids are N x N,
  // line x then column y; so is w.
  static void CornerWeights(const int8_t* value, const int8_t* value2, int taken, int8_t* w) {
    const int8_t* grid = taken ? value2 : value;
    for (int i = 0; i < N * N; i++)
      w[i] = grid[i];
    if (!taken)
      return;
    const int cx[4] = {0, 0, N - 1, N - 1}, cy[4] = {0, N - 1, 0, N - 1};
    for (int k = 0; k < 4; k++) {
      int sx = cx[k] == 0 ? 1 : -1, sy = cy[k] == 0 ? 1 : -1;
      bool held = (taken >> k) & 1;
      w[cx[k] * N + cy[k] + sy] = held ? 12 : -8;
      w[(cx[k] + sx) * N + cy[k]] = held ? 12 : -8;
      w[(cx[k] + sx) * N + cy[k] + sy] = held ? 8 : -24;
    }
  }

  // The corner state of a position (bit k as in CornerWeights): a corner is taken
  // unless it is empty.
  static int CornersTaken(B empty) {
    return int(!((empty >> BitOf(0, 0)) & 1)) | int(!((empty >> BitOf(0, N - 1)) & 1)) << 1 |
           int(!((empty >> BitOf(N - 1, 0)) & 1)) << 2 |
           int(!((empty >> BitOf(N - 1, N - 1)) & 1)) << 3;
  }
};

}  // namespace ai_bb
