#pragma once
// Layout arithmetic. The layouts' real constants (0.65, 0.7, 0.9, 16/3 ...) were held with a 64-bit
// mantissa (x86-64 long double is that format), so a product that lands on a half in decimals rounds
// by the stored constant, which lies a little above or below the decimal value.
//
// RoundL rounds a long double, halves to even, without going through double. A long double product
// is itself rounded to 64 bits, though, and for small factors that lands exactly on the half again
// (70 * 0.65L == 45.5). RoundScaled therefore rounds the exact product: where it lies on a half in
// decimals, the stored constant's excess or shortfall decides (70 * 0.65 gives 45).
#include <cmath>
#include <cstdint>
#include <limits>

inline std::int32_t RoundL(long double x) {
  if (std::isnan(x)) return 0;
  const long double r = std::nearbyintl(x);  // default rounding mode: half to even
  if (r >= static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (r <= static_cast<long double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

// Round(a * c / d) of the exact product a * c, halves to even; d is a small whole number (default 1).
inline std::int32_t RoundScaled(long double a, long double c, long double d = 1.0L) {
  const long double p = a * c;
  const long double residue = std::fmal(a, c, -p);  // a * c == p + residue exactly
  const long double k = std::floor(p / d);
  const long double half = k + 0.5L;
  // Where the exact value lies against k + 1/2: (p + residue - half * d) / d, its sign taken exactly.
  const long double beyond = std::fmal(-half, d, p) + residue;
  if (beyond > 0) return RoundL(k + 1);
  if (beyond < 0) return RoundL(k);
  return RoundL(half);
}
