#include "fastener/calc/mass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <span>

#include "fastener/calc/dimensions/bolts.h"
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

// The tabulated mass at 100 mm in the proportion of the piece at the length to the piece at 100 mm.
// GB/T1228 M20 (s 34, k 12.5, b 40): the rows give 0.3295 kg at 100 mm, 0.2062 at 50 and 0.5761 at
// 200; M22 (s 36, k 14, b 45) 0.4027 and 0.2535. GB5782 M3 (s 5.5, k 2, b 12) gives 5.824 g at
// 100 mm, of which the table keeps 5 g: 0.8585 of 11.30 g at 200 mm (b 18), 0.8526 g at 10 mm.
// M4 (s 7, k 2.8, b 14): 10.50 g at 100 mm against the table's 8 g, 3.103 g at 25 mm.
TEST(Mass, SpreadsATabulatedMassOverEveryLength) {
  expectMasses({
      {kBolt, "M20", {50, 1}, " .209", " .209"},
      {kBolt, "M20", {200, 1}, " .584", " .584"},
      {kBolt, "（M22）", {50, 0}, " .2562", " 0"},
      {kHexBolt, "M3", {100, 1}, " .005", " .005"},
      {kHexBolt, "M3", {200, 1}, " .009705", " .009705"},
      {kHexBolt, "M3", {10, 1}, " .000732", " .000732"},
      {kHexBolt, "M4", {25, 1}, " .002364", " .002364"},
      {kHexBolt, "M4", {0, 1}, " 0", " 0"},
  });
}

// Hexagon bolts weighed apart from the code, from their rows of dimensions: the head a hexagonal
// prism s across flats and k high, the thread a cylinder of the basic pitch diameter d - 0.649519 P
// over the thread length, the rest of the rod at d, steel at 7850 kg/m3. Where the table gives the
// mass at 100 mm, each length is weighed in the proportion of that mass to this one at 100 mm.
struct HexBoltStandard {
  std::string_view name;
  std::span<const Row<HeadedBolt>> rows;
  enum { Series, Fixed, Throughout } thread;
  std::map<double, double> tabulated;  // kg at 100 mm, by d
};

double pitchOf(double d) {
  // The coarse pitches of ISO 261.
  const std::map<double, double> coarse{{3, 0.5},  {4, 0.7},   {5, 0.8}, {6, 1},    {8, 1.25},
                                        {10, 1.5}, {12, 1.75}, {14, 2},  {16, 2},   {18, 2.5},
                                        {20, 2.5}, {22, 2.5},  {24, 3},  {27, 3},   {30, 3.5},
                                        {36, 4},   {42, 4.5},  {48, 5},  {56, 5.5}, {64, 6}};
  return coarse.at(d);
}

double kilograms(const HexBoltStandard& standard, const Row<HeadedBolt>& row, double length) {
  constexpr double kPi = 3.14159265358979;
  const auto [s, k, b] = row.shape;
  const double d = row.d;
  double thread = b;
  if (standard.thread == HexBoltStandard::Throughout) {
    thread = length;
  } else if (standard.thread == HexBoltStandard::Series && length > 200) {
    thread = std::max(b, 2 * d + 25);
  } else if (standard.thread == HexBoltStandard::Series && length > 125) {
    thread = std::max(b, 2 * d + 12);
  }
  thread = std::min(thread, length);
  const double d2 = d - 0.649519 * pitchOf(d);
  const double head = std::sqrt(3.0) / 2 * s * s * k;
  const double rod = kPi / 4 * (d2 * d2 * thread + d * d * (length - thread));
  return (head + rod) * 7850 / 1e9;
}

std::string sizeText(const FastenerStandard& standard, double d) {
  const std::string plain = "M" + Num_Text(d);
  return standard.sizeOf(plain) != nullptr ? plain : "（" + plain + "）";
}

double singleOf(const std::string& line) {
  constexpr std::string_view kSingle = "单个质量为：";
  return Num_Read(line.substr(kSingle.size(), line.find("千克") - kSingle.size()));
}

TEST(Mass, OfHexagonBoltsIsWhatTheirDimensionsGiveAtEveryLength) {
  const std::map<double, double> smallSizes{{3, 0.005}, {4, 0.008}};
  const HexBoltStandard standards[]{
      {kHexBolt, kHexBolts, HexBoltStandard::Series, smallSizes},
      {kFullyThreaded, kHexBolts, HexBoltStandard::Throughout, smallSizes},
      // Slots and pin holes are not weighed, so these are the hexagon bolt again.
      {"六角头头部带槽螺栓-A和B级（GB29.1-88）", kHexBolts, HexBoltStandard::Series, smallSizes},
      {"六角头螺杆带孔螺栓-A和B级（GB31.1-88）", kHexBolts, HexBoltStandard::Series, smallSizes},
      {"六角头头部带孔螺栓-A和B级（GB32.1-88）", kHexBolts, HexBoltStandard::Series, smallSizes},
      {kBolt,
       kStructuralBolts,
       HexBoltStandard::Fixed,
       {{12, 0.108}, {16, 0.203}, {20, 0.334}, {22, 0.407}, {24, 0.502}, {27, 0.666}, {30, 0.828}}},
  };
  for (const HexBoltStandard& standard : standards) {
    const FastenerStandard& listed = *Catalogue_Find(standard.name);
    for (const Row<HeadedBolt>& row : standard.rows) {
      const auto tabulated = standard.tabulated.find(row.d);
      const double share = tabulated == standard.tabulated.end()
                               ? 1
                               : tabulated->second / kilograms(standard, row, 100);
      for (const double length : {5, 10, 12, 20, 30, 50, 80, 100, 125, 150, 200, 300, 500}) {
        const std::string size = sizeText(listed, row.d);
        const std::optional<std::string> line = massLine(listed, size, {length, 1});
        ASSERT_TRUE(line.has_value()) << standard.name << size;
        // Four significant digits are within half a unit of the last of them.
        EXPECT_NEAR(singleOf(*line) / (share * kilograms(standard, row, length)), 1, 0.0005)
            << standard.name << size << " x " << length;
      }
    }
  }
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
                        {kBolt, "M20", {1e308, 1}},
                        {kBolt, "M20", {kInfinity, 0}},
                        {kBolt, "M20", {std::nan(""), 1}}}) {
    EXPECT_EQ(lineFor(c), std::nullopt) << c.standard << c.size;
  }
}

// Below 2^53 every whole number is read as itself, so each is the count that was typed.
TEST(Mass, CountsWholePiecesOnlyOfEveryKindAlike) {
  constexpr double kLargest = 9007199254740991;  // 2^53 - 1
  const std::pair<std::string_view, std::string_view> kinds[]{
      {kBolt, "M20"},    {kNut, "M20"},   {"结构用高强度垫圈（GB/T1230-97）", "d=20"},
      {kUBolt, "D0=14"}, {kTHead, "M24"},
  };
  for (const auto& [standard, size] : kinds) {
    for (const double count : {0.5, 1.5, 1e-9, 2.9999, kLargest + 1, 1e308, std::nan("")}) {
      EXPECT_EQ(lineFor({standard, size, {100, count}}), std::nullopt) << standard << ' ' << count;
    }
    for (const double count : {0.0, 3.0, 1e15, kLargest}) {
      EXPECT_NE(lineFor({standard, size, {1000, count}}), std::nullopt) << standard << ' ' << count;
    }
  }
}

}  // namespace
}  // namespace kit::fastener
