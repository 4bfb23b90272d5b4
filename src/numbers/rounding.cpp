/*
 * Cuts a double to the int range or to one, two or three decimals, with no state kept between
 * calls.
 */
#include "numbers/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {

int Num_Whole(double x) {
  if (std::isnan(x)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamped while still a double, since casting a value beyond the int range is undefined: 3e9
  // gives 2147483647.
  return static_cast<int>(std::clamp<double>(std::nearbyint(x), Limits::min(), Limits::max()));
}

double Trunc_1(double x) { return std::trunc(10 * x) / 10; }
double Trunc_2(double x) { return std::trunc(100 * x) / 100; }
double Trunc_3(double x) { return std::trunc(1000 * x) / 1000; }

double Floor_2(double x) { return std::floor(100 * x) / 100; }

double Round_1(double x) { return std::copysign(std::trunc((std::abs(x) + 0.05) * 10) / 10, x); }
// For -1.236, 1.241 * 100 is cut to 124, giving -1.24.
double Round_2(double x) { return std::copysign(std::trunc((std::abs(x) + 0.005) * 100) / 100, x); }
double Round_3(double x) { return std::copysign(std::trunc(1000 * std::abs(x) + 0.5) / 1000, x); }

}  // namespace kit
