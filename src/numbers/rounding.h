// The ways results are cut to a number of decimals, and the guards that keep a divisor from zero.
// The order of operations inside each decides the last digit on show: do not simplify them.
#pragma once

#include <concepts>

namespace kit {

// The nearest whole number, halves to even; held at the ends of the int range, and 0 for a NaN.
[[nodiscard]] int Num_Whole(double x);

// Toward zero.
[[nodiscard]] double Trunc_1(double x);
[[nodiscard]] double Trunc_2(double x);
[[nodiscard]] double Trunc_3(double x);

// Downward.
[[nodiscard]] double Floor_2(double x);

// Half a unit of the last place is added to the magnitude, which is then cut.
[[nodiscard]] double Round_1(double x);
[[nodiscard]] double Round_2(double x);
[[nodiscard]] double Round_3(double x);

inline constexpr double Eps4 = 0.0001;
inline constexpr double Eps5 = 0.00001;

template <std::floating_point Real>
[[nodiscard]] constexpr Real Zero_Guard(Real value, double eps) {
  return value == 0 ? static_cast<Real>(eps) : value;
}

template <std::floating_point Real>
[[nodiscard]] constexpr Real NonPos_Guard(Real value, double eps) {
  return value <= 0 ? static_cast<Real>(eps) : value;
}

}  // namespace kit
