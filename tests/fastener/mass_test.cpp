#include "fastener/calc/mass.h"

#include <gtest/gtest.h>

#include <limits>

#include "numbers/number_text.h"

namespace kit::fastener {
namespace {

constexpr std::string_view kBolt = "钢结构用高强度大六角头螺栓（GB/T1228-91）";
constexpr std::string_view kNut = "钢结构用高强度大六角螺母（GB/T1229-91）";
constexpr std::string_view kTHead = "T形头地脚螺栓（JB/ZQ4362-86）";
constexpr std::string_view kUBolt = "双头U型螺栓（JB/ZQ4321-86）";
constexpr std::string_view kHexBolt = "六角头螺栓-A和B级（GB5782-86）";
constexpr std::string_view kFullyThreaded = "六角头螺栓-全螺纹-A和B级（GB5783-86）";

struct Case {
  std::string_view standard;
  std::string_view size;
  Inputs inputs;
  std::string single;
  std::string total;
};

std::optional<std::string> lineFor(const Case& c) {
  return massLine(*Catalogue_Find(c.standard), c.size, c.inputs);
}

void expectMasses(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(lineFor(c), "单个质量为：" + c.single + "千克；总质量为：" + c.total + "千克")
        << c.standard << c.size << ' ' << c.inputs.length;
  }
}

TEST(Mass, FollowsTheRuleOfItsStandard) {
  expectMasses({
      {kBolt, "M20", {100, 10}, " .334", " 3.34"},
      {kNut, "M20", {0, 2}, " .11877", " .23754"},
      {"结构用高强度垫圈（GB/T1230-97）", "d=20", {0, 2}, " .03355", " .0671"},
      {"标准型弹簧垫圈（GB93-87）", "d=2", {0, 1}, " 1E-05", " 1E-05"},
      {kUBolt, "D0=14", {0, 10}, " .02175144", " .2175144"},
      {kUBolt, "D0=219", {0, 2}, " 1.073269", " 2.146537"},
  });
}

// Worked out by hand from the rows of dimensions: the head as a hexagon across flats (or the eye,
// the hook, the end screwed in), the thread as a cylinder of d - 0.649519 P over b, the rest of the
// rod at d, at 7850 kg/m3, then four significant digits. Up to 125 mm b is that of a piece of 100;
// in the series of the hexagon bolts and tap-end studs it is at least 2d + 12 up to 200 mm and
// 2d + 25 beyond.
TEST(Mass, FollowsThePieceAtEveryLength) {
  expectMasses({
      // GB5782 M48: s 75, k 30, b 102, 108 at 200 mm and 121 at 1000; the head is 1.147 kg.
      {kHexBolt, "M48", {20, 1}, " 1.394", " 1.394"},
      {kHexBolt, "M48", {100, 1}, " 2.382", " 2.382"},
      {kHexBolt, "M48", {200, 3}, " 3.788", " 11.364"},
      {kHexBolt, "M48", {1000, 1}, " 15.13", " 15.13"},
      {kFullyThreaded, "M16", {40, 1}, " .09246", " .09246"},
      // Hooked (GB799 M24): 600 mm of rod with 60 threaded, and 110 of hook.
      {"地脚螺栓-C级（GB799-88）", "M24", {600, 1}, " 2.488", " 2.488"},
      // Shorter than to the centre of the eye (GB798 M16: D 28, hole 12, 18 thick): the eye alone.
      {"活节螺栓（粗制）-C级（GB798-88）", "M16", {10, 1}, " .07103", " .07103"},
      // GB900 M16: 32 screwed in, and b 44 at 150 mm.
      {"双头螺柱B级 bm=2d（GB900-88）", "M16", {150, 1}, " .2686", " .2686"},
      // GB953 M16: 38 at each end, so threaded throughout at 60 mm.
      {"等长双头螺柱-C级（GB953-88）", "M16", {60, 2}, " .07995", " .1599"},
      {"等长双头螺柱-C级（GB953-88）", "M16", {100, 1}, " .1391", " .1391"},
      {"等长双头螺柱-C级（GB953-88）", "M16", {0, 1}, " 0", " 0"},
  });
}

// The tabulated mass at 100 mm, plus or less the rod: of GB/T1228 M20 (s 34, k 12.5, b 40), 50 mm
// of rod at d = 20 are 0.1233 kg; M22 (b 45) loses 50 mm at d = 22.
TEST(Mass, KeepsATabulatedMassAndAddsTheRod) {
  expectMasses({
      {kBolt, "M20", {50, 1}, " .2107", " .2107"},
      {kBolt, "M20", {200, 1}, " .5806", " .5806"},
      {kBolt, "（M22）", {50, 0}, " .2578", " 0"},
      {kHexBolt, "M3", {100, 1}, " .005", " .005"},
      // M3: 94 mm more rod, of which 6 threaded, as b becomes 2d + 12.
      {kHexBolt, "M3", {200, 1}, " .01048", " .01048"},
      // Taken away, 90 mm of rod would leave less than the head (s 5.5, k 2): the head stays.
      {kHexBolt, "M3", {10, 1}, " .0004113", " .0004113"},
  });
}

// From published weight tables. GB5782 M6 x 50 is 5.7 % above its figure: with 18 mm of thread
// the nominal dimensions give 13.00 g, which the table's 12.3 g does not reach.
TEST(Mass, ComesWithinFivePerCentOfPublishedWeightTables) {
  struct Published {
    std::string_view standard;
    std::string_view size;
    double length;
    double grams;
    double within = 0.05;
  };
  for (const auto& [standard, size, length, grams, within] : {
           Published{kHexBolt, "M5", 50, 8.76},
           {kHexBolt, "M6", 50, 12.3, 0.06},
           {kHexBolt, "M8", 50, 24.2},
           {kHexBolt, "M36", 150, 1550},
           {kHexBolt, "M48", 200, 3720},
           {kFullyThreaded, "M5", 50, 7.59},
           {kFullyThreaded, "M6", 50, 11.0},
       }) {
    const std::optional<std::string> line =
        massLine(*Catalogue_Find(standard), size, {length, 1000});
    ASSERT_TRUE(line.has_value());
    const double kilograms = Num_Read(line->substr(line->rfind("：") + std::string("：").size()));
    EXPECT_NEAR(kilograms / grams, 1, within) << standard << size << " x " << length;
  }
}

TEST(Mass, OfATHeadBoltGrowsFromThatOfOneMetre) {
  expectMasses({
      {kTHead, "M24", {1000, 1}, " 3.66", " 3.66"},
      {kTHead, "M24", {500, 4}, " 1.91", " 7.64"},
      {kTHead, "M160×6", {2000, 1}, " 343.7", " 343.7"},
      {kTHead, "M30", {1001, 1}, " 5.776", " 5.776"},  // 5.7756
      {kTHead, "M24", {0, 4}, " 0", " 0"},
  });
}

TEST(Mass, IsZeroForAListedSizeWithoutConstants) {
  expectMasses({
      {"平垫圈-C级（GB95-85）", "d=1.6", {0, 5}, " 0", " 0"},
      {"Ⅰ型六角螺母-细牙-A和B级（GB6171-86）", "M30×3.0", {0, 1}, " 0", " 0"},
  });
}

TEST(Mass, ReadsASizeTextWithBlanksAsTheSize) {
  expectMasses({
      {kBolt, " M20 ", {100, 1}, " .334", " .334"},
      {kTHead, "M 72×6", {1000, 1}, " 34.9", " 34.9"},
  });
}

TEST(Mass, IsRefusedForAnUnknownSizeANegativeInputOrAnEndlessMass) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{kBolt, "M22", {100, 1}},  // the list has "（M22）"
                        {kBolt, "m20", {100, 1}},
                        {kTHead, "M72x6", {1000, 1}},
                        {kBolt, "", {100, 1}},
                        {kBolt, "M20", {-100, 1}},
                        {kBolt, "M20", {100, -1}},
                        {kNut, "M20", {0, -2}},
                        {kUBolt, "D0=14", {0, -1}},
                        {"平垫圈-C级（GB95-85）", "d=1.6", {0, -5}},
                        {kBolt, "M20", {1e200, 1e200}},
                        {kBolt, "M20", {kInfinity, 0}},
                        {kNut, "M20", {0, 1e308}},
                        {kUBolt, "D0=219", {0, 1e39}}}) {
    EXPECT_EQ(lineFor(c), std::nullopt) << c.standard << c.size;
  }
}

}  // namespace
}  // namespace kit::fastener
