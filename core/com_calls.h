// The one way to call an entry of a table of function pointers, of either
// kind (ARCHITECTURE.md): an upward *Calls table, which a lower layer declares
// and the executable fills, or a *Seams table, which starts with the real
// functions and which tests replace. A null entry is skipped and answers the
// result type's zero (null, 0); ComCallOr answers with a fallback instead, for
// an entry whose contract names one.
#pragma once

#include <type_traits>
#include <utility>

template <typename R, typename... P, typename... A>
inline R ComCall(R (*entry)(P...), A&&... args) {
  if (entry) return entry(std::forward<A>(args)...);
  if constexpr (!std::is_void_v<R>) return R{};
}

template <typename R, typename... P, typename... A>
inline R ComCallOr(R (*entry)(P...), R (*fallback)(P...), A&&... args) {
  return ComCall(entry ? entry : fallback, std::forward<A>(args)...);
}
