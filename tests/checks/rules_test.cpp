#include "checks/rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace kit {
namespace {

TEST(Rules, AListOfNamesMatchesWholeEntriesWithBlanksIgnored) {
  constexpr std::array<std::string_view, 2> kSizes{" M16", " M20"};
  EXPECT_EQ(entryIndex(kSizes, "M 20 "), 1);
  for (const char* text : {"", "M2", "m20", "M200"}) {
    EXPECT_EQ(entryIndex(kSizes, text), std::nullopt) << text;
  }
}

TEST(Rules, ADeflectionLimitIsNeverGuessed) {
  for (const char* text : {"L/250", "l/250", "1/250", "1/ 250", "250"}) {
    EXPECT_EQ(deflectionLimit(text), 250) << text;
  }
  for (const char* text : {"", "L/", "0", "1/-250", "2/500", "1／250", "1:250", "L/1E999"}) {
    EXPECT_EQ(deflectionLimit(text), std::nullopt) << text;
  }
}

TEST(Rules, ASizeOrSlipFactorThatDescribesNothingIsRefused) {
  const double noNumber = std::nan("");
  EXPECT_TRUE(allPositive(1e-9, 1.0, 1e300));
  EXPECT_FALSE(allPositive(1.0, 0.0));
  EXPECT_FALSE(allPositive(-1.0, 1.0));
  EXPECT_FALSE(allPositive(1.0, noNumber));

  for (const double mu : {0.3, 0.45, 0.55}) EXPECT_TRUE(slipFactorWithinRange(mu)) << mu;
  for (const double mu : {0.0, -0.3, 0.56, 1.5, 5.0, noNumber}) {
    EXPECT_FALSE(slipFactorWithinRange(mu)) << mu;
  }
  EXPECT_FALSE(slipFactorWithinRange(std::nextafter(0.55, 1.0)));
}

// 0.55 in single precision lies above the double 0.55, so a single is set against the limit held
// as a single: the largest factor passes, and the next single above it does not.
TEST(Rules, ASlipFactorHeldAsASingleMeetsTheLimitInItsOwnPrecision) {
  ASSERT_GT(double{0.55F}, 0.55);
  for (const float mu : {0.55F, 0.5500F, std::nextafter(0.55F, 0.0F), 1e-30F}) {
    EXPECT_TRUE(slipFactorWithinRange(mu)) << mu;
  }
  for (const float mu :
       {std::nextafter(0.55F, 1.0F), 0.5501F, 0.56F, 0.0F, -0.55F, std::nanf("")}) {
    EXPECT_FALSE(slipFactorWithinRange(mu)) << mu;
  }
}

}  // namespace
}  // namespace kit
