#include "beam/calc/connection.h"

#include <gtest/gtest.h>

namespace kit::beam {
namespace {

using Edit = void (*)(Connection&);

const Connection kUsual{58.75F, 3, "M20", 0.35F, 10, 240, false};

std::optional<ConnectionCheck> checkOf(Edit edit) {
  Connection connection = kUsual;
  edit(connection);
  return checkConnection(connection);
}

// 0.9·μ·P, cut. In single precision 0.35 and 0.45 lie just below, which shows for M16.
TEST(BeamConnection, SlipResistanceFollowsFactorAndSize) {
  const struct {
    float mu;
    std::array<double, 6> Nvb;
  } rows[] = {{0.30F, {27, 41.8, 51.3, 60.7, 78.3, 95.8}},
              {0.35F, {31.4, 48.8, 59.8, 70.8, 91.3, 111.8}},
              {0.40F, {36, 55.8, 68.4, 81, 104.4, 127.8}},
              {0.45F, {40.4, 62.7, 76.9, 91.1, 117.4, 143.7}},
              {0.55F, {49.5, 76.7, 94, 111.3, 143.5, 175.7}}};
  Connection connection = kUsual;
  for (const auto& [mu, Nvb] : rows) {
    for (std::size_t i = 0; i < Nvb.size(); ++i) {
      connection.mu = mu;
      connection.boltSize = kBoltSizes[i].name;
      EXPECT_EQ(checkConnection(connection).value().Nvb, Nvb[i]);
    }
  }
}

TEST(BeamConnection, PlateStrengthFollowsThicknessAndGrade) {
  const struct {
    bool q345;
    double t;
    float fv;
  } cases[] = {{false, 20, 125}, {false, 21, 115}, {false, 40, 115}, {false, 41, 110},
               {true, 16, 185},  {true, 17, 175},  {true, 25, 175},  {true, 26, 170}};
  Connection connection = kUsual;
  for (const auto& [q345, t, fv] : cases) {
    connection.q345 = q345;
    connection.t = t;
    EXPECT_EQ(checkConnection(connection).value().fv, fv) << t;
  }
}

TEST(BeamConnection, BoltsAndNetPlateCarryTheSizeOfTheShear) {
  EXPECT_EQ(checkConnection(kUsual).value().tau, 58750.0 / (174 * 10));
  const struct {
    Edit edit;
    bool bolts, plate;
  } cases[] = {{[](Connection& c) { c.V = -146; }, true, true},
               {[](Connection& c) { c.V = -147; }, false, true},
               {[](Connection& c) { c.V = 217.5; }, false, true},  // τ = fv
               {[](Connection& c) { c.V = -218; }, false, false},
               {[](Connection& c) { c.n = -3; }, false, true},
               {[](Connection& c) { c.t = 0; }, true, false},
               {[](Connection& c) { c.L = 66; }, true, false},  // the holes take it all
               {[](Connection& c) { c.n = 30; }, true, false}};
  for (const auto& row : cases) {
    const ConnectionCheck check = checkOf(row.edit).value();
    EXPECT_EQ(check.boltsPass, row.bolts) << &row - cases;
    EXPECT_EQ(check.platePasses, row.plate) << &row - cases;
  }
}

TEST(BeamConnection, WhatCannotBeJudgedIsRefused) {
  const Edit spoilers[] = {
      [](Connection& c) { c.boltSize = "M18"; }, [](Connection& c) { c.mu = -0.35F; },
      [](Connection& c) { c.t = -10; },          [](Connection& c) { c.L = -240; },
      [](Connection& c) { c.t = 1E-320; },
  };
  for (const Edit& spoil : spoilers) EXPECT_FALSE(checkOf(spoil)) << &spoil - spoilers;
}

TEST(BeamConnection, CountIsAWholeNumberInRange) {
  EXPECT_EQ(boltCount("2.5"), 2);
  EXPECT_EQ(boltCount(" 3.5"), 4);
  for (const char* text : {"", "3颗", "32768", "-32768"}) EXPECT_FALSE(boltCount(text)) << text;
}

}  // namespace
}  // namespace kit::beam
