#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NumberText, ReadsTheLongestNumberThatBeginsTheText) {
  const std::pair<std::string, double> cases[] = {{"", 0},
                                                  {" 12.5kN", 12.5},
                                                  {"1 \t2\n", 12},
                                                  {"-.5", -0.5},
                                                  {"+5.", 5},
                                                  {"1.2.3", 1.2},
                                                  {"3e2", 300},
                                                  {"3E-2x", 0.03},
                                                  {"3e", 3},
                                                  {"3e+", 3},
                                                  {"1,5", 1},
                                                  {"L/250", 0},
                                                  {"--1", 0},
                                                  {".e5", 0},
                                                  {"inf", 0},
                                                  {"nan", 0},
                                                  {"0x10", 0},
                                                  {"１２", 0},
                                                  {"1E-320", 1E-320},
                                                  {"1E-999", 0},
                                                  {"0E999", 0},
                                                  {"1E999", kInfinity},
                                                  {"-1E99999999999999999999", -kInfinity},
                                                  {std::string(400, '9'), kInfinity},
                                                  {"." + std::string(400, '0') + "1", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(Num_Read(text), number) << text;
}

// A box that holds no number is told apart from one that holds 0, so that a check can refuse it.
TEST(NumberText, ReadingABoxTellsNoNumberFromZero) {
  for (const std::string text : {"", "  ", "abc", "１００", "inf", "nan", "--1", ".e5", "L/250"}) {
    EXPECT_TRUE(std::isnan(Num_ReadOrNaN(text))) << text;
  }
  const std::pair<std::string, double> numbers[] = {
      {"0", 0}, {" 12.5kN", 12.5}, {"-3", -3}, {".5", 0.5}, {"1E999", kInfinity}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(Num_ReadOrNaN(text), number) << text;
}

// A box whose emptiness means something reads as 0 when it is empty or holds blanks alone; anything
// else that holds no number is still none, and a number reads as Num_ReadOrNaN reads it.
TEST(NumberText, ReadingABoxThatMayBeLeftEmpty) {
  for (const std::string text : {"", " ", "   "}) EXPECT_EQ(Num_ReadEmptyAsZero(text), 0) << text;
  for (const std::string text : {"abc", "１００", "inf", "\t", "-", " . "}) {
    EXPECT_TRUE(std::isnan(Num_ReadEmptyAsZero(text))) << text;
  }
  const std::pair<std::string, double> numbers[] = {
      {"0", 0}, {" 100 ", 100}, {"1 2", 12}, {"-3mm", -3}, {"1E999", kInfinity}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(Num_ReadEmptyAsZero(text), number) << text;
}

// Rounded to 15 digits, the largest doubles are written as a magnitude beyond the range. Worked
// with exact fractions: 1.7976931348623151E+308 is the least double not
// below 1.797693134862315E+308, and from it four doubles, the largest the last, round up
// to 1.79769313486232E+308.
TEST(NumberText, ReadsTheTextOfTheLargestDoublesAsTheLargest) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  double written = 1.7976931348623151E+308;
  for (int i = 0; i < 4; ++i, written = std::nextafter(written, kInfinity)) {
    EXPECT_EQ(Num_Text(written), "1.79769313486232E+308");
    EXPECT_EQ(Num_Read(Num_Text(written)), kLargest);
    EXPECT_EQ(Num_Read(Num_SignText(written)), kLargest);
    EXPECT_EQ(Num_Read(Num_SignText(-written)), -kLargest);
  }
  EXPECT_EQ(written, kInfinity);  // the four end at the largest
  EXPECT_EQ(Num_ReadStrict(" 1.79769313486232E+308"), kLargest);

  // The double below them is written within the range and reads as the double nearest that text.
  EXPECT_EQ(Num_Text(std::nextafter(1.7976931348623151E+308, 0.0)), "1.79769313486231E+308");
  EXPECT_EQ(Num_Read("1.79769313486231E+308"), 1.79769313486231E+308);
  // Within the range by rounding to the nearest double, below the largest plus half its step.
  EXPECT_EQ(Num_Read("1.7976931348623158E+308"), kLargest);
  EXPECT_EQ(Num_Read("-1.79769313486232E+308kN"), -kLargest);

  // Beyond the range every text that the number text does not write stays infinite.
  for (const std::string text :
       {"1.797693134862321E+308", "1.79769313486233E+308", "1.797693134862320E+308",
        "17.9769313486232E+307", "1.79769313486232e+308", "1.79769313486232E308",
        "1.79769313486232E+3080", "1.8E+308"}) {
    EXPECT_EQ(Num_Read(text), kInfinity) << text;
    EXPECT_EQ(Num_Read("-" + text), -kInfinity) << text;
  }
  EXPECT_EQ(Num_Read("+1.79769313486232E+308"), kInfinity);
}

TEST(NumberText, StrictReadingTakesOnlyAWholeNumberText) {
  EXPECT_EQ(Num_ReadStrict(" 1"), 1);
  EXPECT_EQ(Num_ReadStrict("-2.5e1  "), -25);
  for (const char* text : {"", "  ", "1a", "1 2", "1e", ".", "-"}) {
    EXPECT_EQ(Num_ReadStrict(text), std::nullopt) << text;
  }
}

TEST(NumberText, ShowsFifteenDigitsWithTiesAwayFromZero) {
  const std::pair<double, const char*> cases[] = {
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.666666666666667"},
      {-2.5, "-2.5"},
      {1200, "1200"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {123456789012345, "123456789012345"},
      {1.5E200, "1.5E+200"},
      {100000000000000.5, "100000000000001"},  // an exact tie
      {999999999999999.9, "1E+15"},            // the carry changes the form
      {250.3F, "250.300003051758"},
      {kInfinity, "--"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Num_Text(number), text);
}

TEST(NumberText, ShowsSevenDigitsOfASingle) {
  EXPECT_EQ(Num_Text(250.3F), "250.3");
  EXPECT_EQ(Num_Text(1000000.5F), "1000001");
  EXPECT_EQ(Num_Text(1E8F), "1E+08");
}

TEST(NumberText, RoundsToSignificantDigitsAsItWouldShowThem) {
  struct Case {
    double number;
    int digits;
    double rounded;
  };
  for (const auto& [number, digits, rounded] : {
           Case{0.0241458, 4, 0.02415},
           {15.1275234, 4, 15.13},
           {-0.00874359, 4, -0.008744},
           {1234567, 4, 1235000},
           {2.5, 1, 3},        // an exact tie, away from zero
           {-2.5, 1, -3},      //
           {0.015, 1, 0.01},   // below its tie: 0.01499999999999999944
           {9.9996, 4, 10},    // the carry adds a digit
           {0.334, 4, 0.334},  // fewer digits stay as they are
           {0, 4, 0},
           {1.7976931348623157E308, 4, kInfinity},
           {kInfinity, 4, kInfinity},
       }) {
    EXPECT_EQ(Num_Significant(number, digits), rounded) << number;
  }
}

TEST(NumberText, SignPositionReplacesTheLeadingZero) {
  const std::pair<double, const char*> cases[] = {
      {12, " 12"}, {-0.0, " 0"}, {0.5, " .5"}, {-0.25, "-.25"}, {10.5, " 10.5"}, {1E-5, " 1E-05"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Num_SignText(number), text);
  EXPECT_EQ(Num_SignText(-3), "-3");
}

TEST(Rounding, EachIdiomCutsItsOwnWay) {
  const struct {
    double (*idiom)(double);
    double x;
    double expected;
  } cases[] = {{Trunc_1, -1.26, -1.2},   {Trunc_2, -1.239, -1.23}, {Trunc_3, -0.0016, -0.001},
               {Floor_2, -1.231, -1.24}, {Round_1, 0.25, 0.3},     {Round_1, -0.26, -0.3},
               {Round_2, 1.005, 1},      {Round_2, 2.675, 2.68},   {Round_2, -1, -1},
               {Round_2, -1.234, -1.23}, {Round_2, -0.004, 0},     {Round_3, -1.2346, -1.235}};
  for (const auto& [idiom, x, expected] : cases) EXPECT_EQ(idiom(x), expected) << x;
}

TEST(Rounding, WholeNumbersTakeHalvesToEvenAndNeverOverflow) {
  EXPECT_EQ(Num_Whole(2.5), 2);
  EXPECT_EQ(Num_Whole(3.5), 4);
  EXPECT_EQ(Num_Whole(-2.5), -2);
  EXPECT_EQ(Num_Whole(1E300), std::numeric_limits<int>::max());
}

TEST(Rounding, OnlyTheNonPositiveGuardReplacesANegativeDivisor) {
  EXPECT_EQ(Zero_Guard(0.0F, Eps4), 0.0001F);
  EXPECT_EQ(Zero_Guard(-1.0, Eps4), -1);
  EXPECT_EQ(NonPos_Guard(-1.0, Eps5), 0.00001);
  EXPECT_EQ(NonPos_Guard(1E-12, Eps5), 1E-12);
}

}  // namespace
}  // namespace kit
