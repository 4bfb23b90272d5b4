// The tables are the printed ones. These relations hold across every row within a few per cent, so
// a misprinted digit in any of them shows.
#include "sections/calc/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kit::sections {
namespace {

// At 7850 kg/m3, one cm2 over a metre of length is 1e-4 m3, or 0.785 kg.
constexpr double kSteel = 0.785;  // kg/m per cm2

// The tolerance is a fraction of the implied value, so 0.02 allows 2 %, and an implied value of
// zero would need an exact match. A miss does not stop the test, so one run reports every misfit;
// the text in what is the only clue to the row and column.
void expectNear(double listed, double implied, double tolerance, const std::string& what) {
  EXPECT_LE(std::abs(listed - implied), tolerance * std::abs(implied)) << what;
}

// Positions matter as much as names, since other tests reach rows by index: kChannels[16] has to
// stay the 25b.
TEST(Tables, HoldEveryRowOfTheirSections) {
  EXPECT_EQ(kIBeams.size() + kChannels.size() + kLippedCs.size() + kZSections.size() +
                kEqualAngles.size() + kUnequalAngles.size(),
            251U);
  EXPECT_EQ(kIBeams.front().name, "I10");
  EXPECT_EQ(kIBeams.back().name, "I63c");
  EXPECT_EQ(kChannels.front().name, " [ 5 ");
  EXPECT_EQ(kChannels[16].name, " [ 25b");
  EXPECT_EQ(kLippedCs.back().name, " C250*75*20*2.5");
  EXPECT_EQ(kZSections.front().name, " Z140*50*20*2.0");
  // Rows after the first of a size group name the wall alone, so such a name tells a row only
  // together with its position.
  EXPECT_EQ(kEqualAngles[1].name, "      4 ");
  EXPECT_EQ(kEqualAngles[52].name, "       10 ");
  EXPECT_EQ(kUnequalAngles[64].name, "           18");
}

// How far a row's mass, modulus about x and radii of gyration may stray from its area and moments.
struct Tolerances {
  double g, Wx, ix, iy;
};

// The relations that every doubly or singly symmetric section keeps about its x and y axes.
template <typename Row>
void expectOwnRelations(const Row& r, Tolerances tolerance) {
  const std::string row(r.name);
  expectNear(r.g, kSteel * r.A, tolerance.g, row + " g");
  // Ix is in cm4 and h in mm, so half the depth is h/20 cm. For the I20a this gives 20·2370/200 =
  // 237, as listed.
  expectNear(r.Wx, 20 * r.Ix / r.h, tolerance.Wx, row + " Wx");
  // For the I20a √(2370/35.5) = 8.17 against a listed 8.15, well within the 2 % allowed.
  expectNear(r.ix, std::sqrt(r.Ix / r.A), tolerance.ix, row + " ix");
  expectNear(r.iy, std::sqrt(r.Iy / r.A), tolerance.iy, row + " iy");
}

TEST(Tables, RolledSectionsAgreeWithTheirOwnRows) {
  for (const IBeamRow& r : kIBeams) {
    expectOwnRelations(r, {.g = 0.02, .Wx = 0.03, .ix = 0.02, .iy = 0.02});
    // The I-beam is symmetric about y too, so half the flange width is the lever: 20·158/100 =
    // 31.6 against a listed 31.5.
    expectNear(r.Wy, 20 * r.Iy / r.b, 0.02, std::string(r.name) + " Wy");
  }
  for (const ChannelRow& r : kChannels) {
    expectOwnRelations(r, {.g = 0.02, .Wx = 0.01, .ix = 0.02, .iy = 0.02});
    // The flange tips are the far fibre, b less the centroid distance, with b in mm and z0 in cm.
    // The first channel gives 10·8.3/(37 − 13.5) = 3.53 against a listed 3.55.
    expectNear(r.Wy, 10 * r.Iy / (r.b - 10 * r.z0), 0.04, std::string(r.name) + " Wy");
  }
}

TEST(Tables, ColdFormedSectionsAgreeWithTheirOwnRows) {
  for (const LippedCRow& r : kLippedCs) {
    expectOwnRelations(r, {.g = 0.01, .Wx = 0.01, .ix = 0.01, .iy = 0.04});
    // Iy and x0 are both in centimetre units, so no factor is needed.
    expectNear(r.Wymax, r.Iy / r.x0, 0.01, std::string(r.name) + " Wymax");
  }
  // Within a size group the principal moduli grow with the wall as Ix does.
  for (std::size_t i = 1; i < kZSections.size(); ++i) {
    const ZRow& r = kZSections[i];
    const ZRow& thinner = kZSections[i - 1];
    // The ratio depends on the size, so the first row of a group has no partner. This relies on
    // rows of one size standing next to each other.
    if (r.h != thinner.h || r.b != thinner.b) continue;
    const std::string row(r.name);
    expectNear(r.Wx1 / r.Ix, thinner.Wx1 / thinner.Ix, 0.02, row + " Wx1");
    expectNear(r.Wx2 / r.Ix, thinner.Wx2 / thinner.Ix, 0.02, row + " Wx2");
    expectNear(r.Wy1 / r.Iy, thinner.Wy1 / thinner.Iy, 0.02, row + " Wy1");
  }
  for (const ZRow& r : kZSections) {
    const std::string row(r.name);
    expectNear(r.g, kSteel * r.A, 0.01, row + " g");
    // The sum of the moments about two perpendicular axes does not change when the axes turn, so a
    // wrong digit in any of the four columns upsets it.
    expectNear(r.Ix + r.Iy, r.Ix1 + r.Iy1, 0.01, row + " Ix + Iy");
    expectNear(r.ix, std::sqrt(r.Ix / r.A), 0.01, row + " ix");
    expectNear(r.iy, std::sqrt(r.Iy / r.A), 0.01, row + " iy");
    // Wx1_1 belongs to the level axis x1, whose far fibre is at h/2. Wx1 and Wx2 belong to the
    // turned axis, where h/2 is not the lever, hence their check by ratio above.
    expectNear(r.Wx1_1, 20 * r.Ix1 / r.h, 0.01, row + " Wx1 about x1");
  }
}

// The leg widths of an angle's size group, from the first row of the group.
struct Legs {
  double long_ = 0;
  // Stays 0 for an equal angle, whose one width is in long_.
  double short_ = 0;
};

// A name without an L keeps the group's legs. Otherwise stod reads up to the first star, so "L
// 200*125*12" gives 200, and a second star means the number after the first is the short leg. With
// one star that number is the wall and is left alone. With no star at all, npos + 1 wraps to 0 and
// the second search also finds nothing.
Legs legsOf(std::string_view name, Legs group) {
  const std::size_t l = name.find('L');
  if (l == std::string_view::npos) return group;
  const std::string size(name.substr(l + 2));
  Legs legs{std::stod(size), 0};
  if (const std::size_t star = size.find('*'); size.find('*', star + 1) != std::string::npos) {
    legs.short_ = std::stod(size.substr(star + 1));
  }
  return legs;
}

TEST(Tables, AnglesAgreeWithTheirOwnRows) {
  Legs legs;
  for (const EqualAngleRow& r : kEqualAngles) {
    // The legs carry over from row to row, so the table has to be walked in its own order.
    legs = legsOf(r.name, legs);
    // Names that give just the wall repeat between groups; the leg in front tells them apart in a
    // failure.
    const std::string row = std::to_string(legs.long_) + std::string(r.name);
    expectNear(r.g, kSteel * r.A, 0.02, row + " g");
    expectNear(r.ix, std::sqrt(r.Ix / r.A), 0.03, row + " ix");
    // z0 is in mm here, not in cm as for the channels. The first row gives 10·0.4/6 = 0.667,
    // listed as 0.67.
    expectNear(r.Wxmax, 10 * r.Ix / r.z0, 0.05, row + " Wxmax");
    expectNear(r.Wxmin, 10 * r.Ix / (legs.long_ - r.z0), 0.03, row + " Wxmin");
  }
  for (const UnequalAngleRow& r : kUnequalAngles) {
    legs = legsOf(r.name, legs);
    const std::string row = std::to_string(legs.long_) + std::string(r.name);
    expectNear(r.g, kSteel * r.A, 0.02, row + " g");
    expectNear(r.ix, std::sqrt(r.Ix / r.A), 0.04, row + " ix");
    expectNear(r.iy, std::sqrt(r.Iy / r.A), 0.02, row + " iy");
    // The long leg lies along x, so the section is wider than it is high: the last row has 30.6
    // against 67.8 and 677 against 2238.
    EXPECT_LT(r.zx, r.zy) << row;
    EXPECT_LT(r.Ix, r.Iy) << row;
  }
}

TEST(Tables, ShowTheirValuesAsPrinted) {
  // Each table keeps its own style: I-beams, lipped Cs and Zs lead with a space, channels and
  // angles do not.
  EXPECT_EQ(
      rowTexts(kIBeams[5]),
      (std::array<std::string, 15>{" 200", " 100", " 7", " 11.4", " 9", " 2370", " 237", " 8.15",
                                   " 17.2", " 136.1", " 158", " 31.5", " 2.12", " 35.5", " 27.9"}));
  // Six digits must come out in full, without an exponent.
  EXPECT_EQ(rowTexts(kIBeams[33])[5], " 102250");
  EXPECT_EQ(rowTexts(kIBeams[33])[12], " 3.27");
  EXPECT_EQ(rowTexts(kChannels[0]),
            (std::array<std::string, 16>{"50", "37", "4.5", "7", "7", "26", "10.4", "1.94", "6.4",
                                         "8.3", "3.55", "1.1", "6.9", "5.4", "20.9", "1.35"}));
  EXPECT_EQ(rowTexts(kLippedCs[1])[3], " 2");
  EXPECT_EQ(rowTexts(kZSections[17])[13], " 1057.3");
  EXPECT_EQ(rowTexts(kZSections[10])[18], " 2.2");
  EXPECT_EQ(rowTexts(kZSections[0])[20], " 8.067");
  EXPECT_EQ(rowTexts(kEqualAngles[0]),
            (std::array<std::string, 10>{"3.5", "6", "0.4", "0.67", "0.29", "0.59", "0.75", "0.39",
                                         "1.13", "0.89"}));
  EXPECT_EQ(rowTexts(kUnequalAngles[64]),
            (std::array<std::string, 10>{"14", "30.6", "67.8", "677", "2238", "3.49", "6.35", "2.7",
                                         "55.5", "43.6"}));
  EXPECT_EQ(rowTexts(kUnequalAngles[21])[4], "34.9");
}

TEST(Tables, CarryTheEightCorrectedDigits) {
  // Compared exactly, because the relations above are too loose for a last digit: 3 % of 962 is
  // about 29.
  EXPECT_EQ(kIBeams[18].Wx, 962);
  EXPECT_EQ(kLippedCs[11].A, 7.27);
  EXPECT_EQ(kZSections[7].Ix, 448.592);
  EXPECT_EQ(kZSections[16].Wx1, 78.87);
  EXPECT_EQ(kEqualAngles[16].A, 2.97);
  EXPECT_EQ(kEqualAngles[63].Wxmin, 47.2);
  EXPECT_EQ(kUnequalAngles[5].A, 2.47);
  // The F matters: 5.69 as a float and as a double are different numbers, and the comparison is
  // exact.
  EXPECT_EQ(kUnequalAngles[7].Iy, 5.69F);
}

}  // namespace
}  // namespace kit::sections
