#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "interpolation/calc/one_way.h"
#include "interpolation/calc/state.h"
#include "numbers/number_text.h"

namespace kit::interpolation {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(OneWay, InterpolatesUnroundedOrRefuses) {
  const struct {
    KnownPoint first, second;
    double x;
    std::string shown;
  } cases[]{
      {{0, 0}, {3, 1}, 1, "0.333333333333333"},
      {{1, 0.1}, {2, 0.2}, 1.5, "0.15"},
      {{20, 200}, {10, 100}, 20, "200"},
      {{20, 200}, {10, 100}, 10, "100"},
      {{20, 200}, {10, 100}, 9.99, "插入数值未介于两原值之间"},
      {{5, 1}, {5, 2}, 7, "请输入数据"},
      {{0, 0}, {10, 1e308}, 5, "输入数据有误！"},
      {{-1e308, 0}, {1e308, 1}, 0, "输入数据有误！"},
  };
  for (const auto& [first, second, x, shown] : cases) {
    const auto outcome = interpolate(first, second, x);
    const auto* y = std::get_if<double>(&outcome);
    EXPECT_EQ(y ? Num_Text(*y) : messageOf(std::get<OneWayRefusal>(outcome)).text, shown);
  }
}

// Inputs are A1, A2, Ai, B1, B2, Bj, X11, X12, X21, X22; results X1i, Xj1, Xji, Xj2, X2i.
TEST(TwoWay, InterpolatesAlongBothArguments) {
  const std::pair<TwoWayInputs, std::vector<double>> cases[]{
      {{0, 3, 1, 0, 4, 1, 1, 2, 5, 9}, {1.33, 2, 2.58, 3.75, 6.33F}},
      {{3, 0, 1, 4, 0, 1, 9, 5, 2, 1}, {6.33, 3.75, 2.58, 2, 1.33F}},
      {{0, 3, 1, 0, 4, 1, -1, -2, -1, -1}, {-1.33, -1, -1.25, -1.75, -1}},
      // The nearest single-precision number is 1234567.875.
      {{0, 1, 1, 0, 1, 1, 0, 0, 0, 1234567.89}, {0, 0, 1234567.87, 1234567.87, 1234567.875}},
      // Equal bounds, with a value that single precision cannot hold.
      {{5, 5, 5, 0, 2, 1, 0.5, 0.5, 0.1, 0.1}, {0.5, 0.3, 0.3, 0.3, 0.1F}},
      {{0, 2, 1, 5, 5, 5, 0.5, 0.1, 0.5, 0.1}, {0.3, 0.5, 0.3, 0.1, 0.3F}},
  };
  for (const auto& [inputs, expected] : cases) {
    const auto out = std::get<TwoWayResults>(interpolate(inputs));
    EXPECT_EQ((std::vector{out.X1i, out.Xj1, out.Xji, out.Xj2, out.X2i}), expected);
  }
}

TEST(TwoWay, RefusesWhatItCannotInterpolate) {
  using enum TwoWayRefusal;
  const std::pair<TwoWayInputs, TwoWayRefusal> cases[]{
      {{10, 20, 25, 1, 3, 9, 1, 2, 3, 4}, AiOutside},
      {{10, 20, 20, 3, 1, 0, 1, 2, 3, 4}, BjOutside},
      {{5, 5, 5, 1, 3, 2, 1, 2, 3, 3}, Inconsistent},
      {{5, 5, 5, 1, 3, 2, 1, 1, 3, 4}, Inconsistent},
      {{1, 3, 2, 5, 5, 5, 1, 2, 3, 2}, Inconsistent},
      {{1, 3, 2, 5, 5, 5, 1, 2, 1, 4}, Inconsistent},
      {{1, 3, 2, 1, 3, 2, 1, 2, 3, 1e39}, NotFinite},
      {{1, kInfinity, 2, 1, 3, 2, 1, 2, 3, 4}, NotFinite},
      {{1e20, 1e20, 1e20, 1, 3, 2, 1, 1, 3, 3}, NotFinite},  // too large to be nudged
  };
  for (const auto& [inputs, refusal] : cases) {
    EXPECT_EQ(std::get<TwoWayRefusal>(interpolate(inputs)), refusal);
  }
}

TEST(TwoWayStateText, HoldsOnlyNumbersEachInItsOwnPrecision) {
  constexpr double kThird = 1.0 / 3;
  EXPECT_EQ(
      stateText({{-0.5, kInfinity, 3, 4, 5, 6, 7, 8, kThird, kThird}, {11, 12, 13, 14, kThird}}),
      "-.5\1 0\1 3\1 4\1 5\1 6\1 7\1 8\1 .333333333333333\1 .3333333\1"
      " 11\1 12\1 13\1 14\1 .3333333\1\1");
  // Beyond the largest single, 3.4E+38, a value is kept as the double it is, so that it comes back
  // and the calculation refuses it again; below the least, 1.4E-45, it is the 0 that it is held as.
  EXPECT_EQ(stateText({{0, 0, 0, 0, 0, 0, 0, 0, 0, 1E39}, {0, 0, 0, 0, -1E39}}),
            " 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 1E+39\1 0\1 0\1 0\1 0\1-1E+39\1\1");
  EXPECT_EQ(stateText({{0, 0, 0, 0, 0, 0, 0, 0, 0, 1E-50}, {0, 0, 0, 0, 0}}),
            " 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1 0\1\1");
}

TEST(TwoWayStateText, NudgeOfAnOlderFileIsUndoneOnlyWhenExact) {
  const TwoWayInputs exact = parseState(" 0\1 .0001\1 0\1 0\1 .0001\1").inputs;
  EXPECT_EQ(exact.A2, 0);
  EXPECT_EQ(exact.B2, 0);
  const TwoWayInputs inexact = parseState(" 5\1 5.0001\1 5\1 5\1 5.0001\1").inputs;
  EXPECT_EQ(inexact.A2, 5.0001);
  EXPECT_EQ(inexact.B2, 5.0001);
}

}  // namespace
}  // namespace kit::interpolation
