#include "fastener/calc/mass.h"

#include <gtest/gtest.h>

#include <limits>

namespace kit::fastener {
namespace {

constexpr std::string_view kBolt = "钢结构用高强度大六角头螺栓（GB/T1228-91）";
constexpr std::string_view kNut = "钢结构用高强度大六角螺母（GB/T1229-91）";
constexpr std::string_view kTHead = "T形头地脚螺栓（JB/ZQ4362-86）";
constexpr std::string_view kUBolt = "双头U型螺栓（JB/ZQ4321-86）";

struct Case {
  std::string_view standard;
  std::string_view size;
  Inputs inputs;
  std::string single;
  std::string total;
};

std::optional<std::string> lineFor(const Case& c) {
  return massLine(Catalogue_Find(c.standard)->constantsOf(c.size), c.inputs);
}

void expectMasses(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(lineFor(c), "单个质量为：" + c.single + "千克；总质量为：" + c.total + "千克")
        << c.standard << c.size;
  }
}

TEST(Mass, FollowsTheRuleOfItsStandard) {
  expectMasses({
      {kBolt, "M20", {100, 10}, " .334", " 3.34"},
      {kBolt, "（M22）", {50, 0}, " .2035", " 0"},
      {kNut, "M20", {0, -2}, " .11877", "-.23754"},
      {"结构用高强度垫圈（GB/T1230-97）", "d=20", {0, 2}, " .03355", " .0671"},
      {"标准型弹簧垫圈（GB93-87）", "d=2", {0, 1}, " 1E-05", " 1E-05"},
      {kUBolt, "D0=14", {0, 10}, " .02175144", " .2175144"},
      {kUBolt, "D0=219", {0, 2}, " 1.073269", " 2.146537"},
  });
}

TEST(Mass, OfATHeadBoltGrowsFromThatOfOneMetre) {
  expectMasses({
      {kTHead, "M24", {1000, 1}, " 3.66", " 3.66"},
      {kTHead, "M24", {500, 4}, " 1.91", " 7.64"},
      {kTHead, "M160×6", {2000, 1}, " 343.7", " 343.7"},
      {kTHead, "M24", {0, 4}, " 0", " 0"},
  });
}

TEST(Mass, IsZeroForASizeWithoutConstants) {
  expectMasses({
      {"平垫圈-C级（GB95-85）", "d=1.6", {0, -5}, " 0", " 0"},
      {kBolt, "M22", {100, 1}, " 0", " 0"},
      {kBolt, "M20 ", {100, 1}, " 0", " 0"},
      {kTHead, "M72x6", {1000, 1}, " 0", " 0"},
  });
}

TEST(Mass, IsRefusedWhenNotFinite) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{kBolt, "M20", {1e200, 1e200}},
                        {kBolt, "M20", {kInfinity, 0}},
                        {kNut, "M20", {0, 1e308}},
                        {kUBolt, "D0=219", {0, 1e39}}}) {
    EXPECT_EQ(lineFor(c), std::nullopt) << c.standard;
  }
}

}  // namespace
}  // namespace kit::fastener
