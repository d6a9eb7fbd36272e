#pragma once
// Products with the real factors of the shields, the key legend and the score panels. The factors were
// held with a 64-bit mantissa (x86-64 long double), so a product that is a half in decimals is not a
// half in the stored value: 15 x 1.3 lies just below 19.5, 15 x 0.1 just above 1.5. Multiplying in long
// double rounds that tiny difference away, so the product's exact residual decides such a tie.
#include <cmath>
#include <cstdint>

#include "battle/layoutmath.h"

// Round(a x factor), halves to even, by the exact value of the product of the two long doubles.
inline std::int32_t RoundTimes(long double a, long double factor) {
  const long double p = a * factor;
  if (p - std::floor(p) == 0.5L) {
    // The rounding error of a product is exactly representable; the fused multiply-add yields it.
    const long double residual = std::fma(a, factor, -p);
    if (residual < 0) return RoundL(std::floor(p));
    if (residual > 0) return RoundL(std::ceil(p));
  }
  return RoundL(p);
}
