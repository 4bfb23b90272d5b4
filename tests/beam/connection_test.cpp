#include "beam/calc/connection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "checks/steel.h"

namespace kit::beam {
namespace {

using Edit = void (*)(Connection&);

// The defaults, on H300*150*6*8: a web 300 - 2·8 = 284 mm deep.
const Connection kUsual{58.75F, 284, 3, "M20", 0.35F, 10, 240, false};

ConnectionOutcome outcomeOf(Edit edit) {
  Connection connection = kUsual;
  edit(connection);
  return checkConnection(connection);
}

ConnectionCheck checkOf(Edit edit) { return std::get<ConnectionCheck>(outcomeOf(edit)); }

std::optional<Message> refusalOf(Edit edit) {
  const ConnectionOutcome outcome = outcomeOf(edit);
  const auto* refusal = std::get_if<Message>(&outcome);
  return refusal ? std::optional(*refusal) : std::nullopt;
}

// 0.9·μ·P, cut. In single precision 0.35 and 0.45 lie just below, which shows for M16.
TEST(BeamConnection, SlipResistanceFollowsFactorAndSize) {
  const struct {
    double mu;
    std::array<double, 6> Nvb;
  } rows[] = {{0.30, {27, 41.8, 51.3, 60.7, 78.3, 95.8}},
              {0.35, {31.4, 48.8, 59.8, 70.8, 91.3, 111.8}},
              {0.40, {36, 55.8, 68.4, 81, 104.4, 127.8}},
              {0.45, {40.4, 62.7, 76.9, 91.1, 117.4, 143.7}},
              {0.55, {49.5, 76.7, 94, 111.3, 143.5, 175.7}}};
  Connection connection = kUsual;
  for (const auto& [mu, Nvb] : rows) {
    for (std::size_t i = 0; i < Nvb.size(); ++i) {
      connection.mu = mu;
      connection.boltSize = kBoltSizes[i].name;
      EXPECT_EQ(std::get<ConnectionCheck>(checkConnection(connection)).Nvb, Nvb[i]);
    }
  }
}

// fv of GB 50017-2003 by the thickness of the plate.
TEST(BeamConnection, PlateStrengthFollowsThicknessAndGrade) {
  const struct {
    bool q345;
    double t;
    int fv;
  } cases[] = {{false, 16, 125}, {false, 17, 120}, {false, 40, 120},  {false, 41, 115},
               {false, 60, 115}, {false, 61, 110}, {false, 100, 110}, {true, 16, 180},
               {true, 17, 170},  {true, 35, 170},  {true, 36, 155},   {true, 50, 155},
               {true, 51, 145},  {true, 100, 145}};
  Connection connection = kUsual;
  for (const auto& [q345, t, fv] : cases) {
    connection.q345 = q345;
    connection.t = t;
    EXPECT_EQ(std::get<ConnectionCheck>(checkConnection(connection)).fv, fv) << t;
  }
  EXPECT_EQ(refusalOf([](Connection& c) { c.t = 101; }), thicknessOutOfRange());

  // An 18 mm plate of Q235 is worth 120, not 125: τ = 388370 / ((240 - 3·22)·18) = 124.0006.
  const ConnectionCheck thick = checkOf([](Connection& c) { c.V = 388.37F, c.t = 18; });
  EXPECT_EQ(thick.fv, 120);
  EXPECT_NEAR(thick.tau.value(), 124.0006, 0.0001);
  EXPECT_FALSE(thick.platePasses);
}

TEST(BeamConnection, BoltsAndNetPlateCarryTheSizeOfTheShear) {
  EXPECT_EQ(std::get<ConnectionCheck>(checkConnection(kUsual)).tau, 58750.0 / (174 * 10));
  const struct {
    Edit edit;
    bool bolts, plate;
  } cases[] = {{[](Connection& c) { c.V = -146; }, true, true},
               {[](Connection& c) { c.V = -147; }, false, true},
               {[](Connection& c) { c.V = 217.5; }, false, true},  // τ = fv
               {[](Connection& c) { c.V = -218; }, false, false},
               {[](Connection& c) { c.n = 1; }, false, true},   // 48.8 < 58.75
               {[](Connection& c) { c.L = 66; }, true, false},  // the holes take it all
               {[](Connection& c) { c.n = 30; }, true, false}};
  for (const auto& row : cases) {
    const ConnectionCheck check = checkOf(row.edit);
    EXPECT_EQ(check.boltsPass, row.bolts) << &row - cases;
    EXPECT_EQ(check.platePasses, row.plate) << &row - cases;
  }
}

TEST(BeamConnection, WhatCannotBeJudgedIsRefused) {
  constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
  const Edit spoilers[] = {
      [](Connection& c) { c.boltSize = "M18"; },
      [](Connection& c) { c.mu = kNoNumber; },
      [](Connection& c) { c.t = kNoNumber; },
      [](Connection& c) { c.L = static_cast<float>(kNoNumber); },
      [](Connection& c) { c.t = 0; },
      [](Connection& c) { c.t = -10; },
      [](Connection& c) { c.L = 0; },
      [](Connection& c) { c.L = -240; },
      [](Connection& c) { c.t = 1E-320; },
      // A count is a whole number of bolts, at least one, at most what the row holds: 0, -3 and
      // -0 failed the bolts, and 2.5 bolts passed them.
      [](Connection& c) { c.n = kNoNumber; },
      [](Connection& c) { c.n = 0; },
      [](Connection& c) { c.n = -0.0; },
      [](Connection& c) { c.n = -3; },
      [](Connection& c) { c.n = 0.999; },
      [](Connection& c) { c.n = 2.5; },
      [](Connection& c) { c.n = 32768; },
  };
  for (const Edit& spoil : spoilers) EXPECT_EQ(refusalOf(spoil), badInput()) << &spoil - spoilers;

  // The slip factors of the lists reach 0.55, and the factor typed as 0.55 is one of them.
  const Message slipOutOfRange = notice("摩擦面抗滑移系数应大于 0 且不大于 0.55！");
  for (const double mu : {5.0, 0.56, 0.0, -0.35}) {
    Connection typed = kUsual;
    typed.mu = mu;
    EXPECT_EQ(std::get<Message>(checkConnection(typed)), slipOutOfRange) << mu;
  }
  EXPECT_EQ(checkOf([](Connection& c) { c.mu = 0.55; }).Nvb, 76.7);

  // The plate is bolted to the web between the flanges, 284 mm deep.
  EXPECT_EQ(refusalOf([](Connection& c) { c.L = 1000; }),
            notice("连接板宽度L= 1000mm 大于梁腹板净高 H-2*tf= 284mm！"));
  EXPECT_EQ(refusalOf([](Connection& c) { c.L = 284.5F; }),
            notice("连接板宽度L= 284.5mm 大于梁腹板净高 H-2*tf= 284mm！"));
  EXPECT_FALSE(refusalOf([](Connection& c) { c.L = 284; }));
}

// The count is the number that the whole text is, as the check then judges it; a text that is no
// number is no count, and only a number beyond the row's range stops the check as it is typed.
TEST(BeamConnection, CountIsReadAsTheNumberTheTextIs) {
  const struct {
    const char* text;
    double n;
  } numbers[] = {{"3", 3},         {" 3 ", 3},       {"+2", 2},         {"2.0", 2},
                 {"1e0", 1},       {"2.5", 2.5},     {" 3.5", 3.5},     {"-3", -3},
                 {"32767", 32767}, {"32768", 32768}, {"-32768", -32768}};
  for (const auto& [text, n] : numbers) EXPECT_EQ(boltCount(text), n) << text;
  for (const char* text : {"", " ", "abc", "3颗", "３", "1 2"}) {
    EXPECT_TRUE(std::isnan(boltCount(text))) << text;
  }
  for (const double n : {32767.0, -32767.0, 0.0, std::nan("")}) EXPECT_FALSE(beyondBoltRange(n));
  for (const double n : {32768.0, -32768.0, 1E300}) EXPECT_TRUE(beyondBoltRange(n));
}

}  // namespace
}  // namespace kit::beam
