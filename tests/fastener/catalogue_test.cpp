/*
 * Pins the catalogue of fasteners from several sides: a digest over its texts, a count of the
 * kinds of mass constants, and masses compared with figures found apart from the code. The tests
 * reach the sizes through allStandards, and constantOf brings the different kinds of constants
 * down to one number to compare. The last test turns the check around and runs the formulas on
 * sizes whose masses are tabulated.
 */
#include "fastener/calc/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "fastener/calc/derivation.h"
#include "fastener/calc/dimensions/bolts.h"
#include "fastener/calc/tabulated.h"

namespace kit::fastener {
namespace {

// The order, bolts before nuts before washers and each in the order of its list, is part of what
// the digest and the list of zeros below check. Callers use the pointers without a test, so each
// listed name must be one that Catalogue_Find knows.
std::vector<const FastenerStandard*> allStandards() {
  std::vector<const FastenerStandard*> all;
  for (const auto type : {ConnectionType::Bolt, ConnectionType::Nut, ConnectionType::Washer}) {
    for (const std::string_view name : Catalogue_List(type)) all.push_back(Catalogue_Find(name));
  }
  return all;
}

// Of a bolt or stud weighed from its dimensions, the mass of 100 mm to the gram.
double constantOf(const MassConstants& constants) {
  if (const auto* perThousand = std::get_if<MassPerThousand>(&constants)) return perThousand->K;
  if (const auto* per100mm = std::get_if<MassPer100mm>(&constants)) return per100mm->K;
  const double kilograms = steelMass(std::get<FromDimensions>(constants).piece.volume(100));
  // Rounding to whole grams and dividing by 1000 gives the same double as a literal of three
  // decimals, so the tests can compare exactly: 0.1883 becomes 188, then 0.188.
  return std::round(kilograms * 1000) / 1000;
}

// The opening bracket and the hyphen fence the number in, so that "GB8" does not find GB802 or
// GB808. The size must be written as it is listed, with × and not x.
double constantOf(const std::string& number, std::string_view size) {
  for (const FastenerStandard* standard : allStandards()) {
    if (standard->name.find("（" + number + "-") != std::string_view::npos) {
      return constantOf(standard->sizeOf(size)->constants);
    }
  }
  throw std::runtime_error("no such standard: " + number);
}

// The digest is FNV-1a over every name and size text in order, each ended by a line feed.
TEST(Catalogue, NoNameOrSizeTextChangesUnnoticed) {
  std::string listing;
  for (const FastenerStandard* standard : allStandards()) {
    listing.append(standard->name).push_back('\n');
    for (const SizeEntry& size : standard->sizes) listing.append(size.text).push_back('\n');
  }
  std::uint64_t digest = 0xcbf29ce484222325;
  // The bytes must be unsigned: as a signed char, each byte of a Chinese character would be
  // widened with ones and change the digest. The product is meant to wrap at 64 bits.
  for (const unsigned char byte : listing) digest = (digest ^ byte) * 0x100000001b3;
  EXPECT_EQ(digest, 0xc8cebe41fed429b0);
}

TEST(Catalogue, EverySizeHasAMassButThoseKnownToLackOne) {
  // Counted by the position of the alternative in the variant, so reordering the alternatives
  // moves the counts, and adding one stops the comparison below from compiling.
  std::array<int, std::variant_size_v<MassConstants>> kinds{};
  std::string zeros;
  for (const FastenerStandard* standard : allStandards()) {
    for (const auto& [text, constants] : standard->sizes) {
      ++kinds[constants.index()];
      if (const auto* bolt = std::get_if<MassPer100mm>(&constants)) {
        EXPECT_GE(bolt->K, 0.002) << standard->name << text;
        EXPECT_GT(bolt->piece.fixed, 0) << "other lengths need the rod: " << standard->name << text;
      } else if (const auto* body = std::get_if<FromDimensions>(&constants)) {
        EXPECT_GT(steelMass(body->piece.volume(1)), 0) << standard->name << text;
      } else if (const auto* other = std::get_if<MassPerThousand>(&constants)) {
        if (other->K > 0) continue;
        // Six bytes from "GB" on are the whole of "GB6171" but take in the hyphen of a shorter
        // number, hence "GB802-M3" in the expected text.
        zeros.append(standard->name.substr(standard->name.find("GB"), 6)).append(text) += ' ';
      }
    }
  }
  EXPECT_EQ(kinds, (std::array{13, 646, 17, 443, 15, 23}));
  EXPECT_EQ(zeros, "GB6171M30×3.0 GB6173M30×2.0 GB6179M4 GB6181M4 GB6180M4 GB802-M3 GB802-M4 ");
}

// K is in kilograms: for 100 mm of a bolt or stud, such as 0.188, and for a thousand nuts or
// washers, such as 38.23.
struct Case {
  const char* standard;
  const char* size;
  double K;
};

// Worked out apart from the code, with cones, bevels and spheres integrated numerically.
TEST(Catalogue, EachShapeWeighsWhatItsDimensionsGive) {
  for (const auto& [standard, size, K] :
       {Case{"GB5782", "M16", 0.188},  {"GB5783", "M16", 0.172},    {"GB5786", "M16×1.5", 0.178},
        {"GB5780", "M64", 4.681},      {"GB5784", "M16", 0.170},    {"GB27", "M16", 0.201},
        {"GB8", "M16", 0.194},         {"GB10", "M16", 0.161},      {"GB11", "M16", 0.165},
        {"GB37", "M16", 0.239},        {"GB798", "M16", 0.197},     {"GB799", "M16", 0.261},
        {"GB953", "M16", 0.139},       {"GB900", "M16", 0.191},     {"GB39", "M16", 41.46},
        {"GB6170", "M16", 38.23},      {"GB808", "M16×1.5", 8.05},  {"GB808", "M16×1.0", 5.88},
        {"GB6178", "M16", 47.82},      {"GB6178", "M20", 83.05},    {"GB802", "M16", 44.19},
        {"GB923", "M16", 59.34},       {"GB62", "M16×2.0", 105.56}, {"GB805", "M16×2.0", 3.79},
        {"GB812", "M100×2.0", 861.73}, {"GB97.1", "d=16", 11.30},   {"GB849", "d=16", 16.17},
        {"GB850", "d=16", 12.41},      {"GB852", "d=16", 37.87},    {"GB859", "d=16", 7.35}}) {
    EXPECT_EQ(constantOf(standard, size), K) << standard << ' ' << size;
  }
  // With the exact length of the oval, which the formula only approximates.
  EXPECT_NEAR(constantOf("GB63", "M16"), 195.3, 1);
}

TEST(Catalogue, TabulatedMassesHoldOverComputedOnes) {
  // The table has to win here: the dimensions of GB5782 M3 give 5.824 g at 100 mm, which would
  // round to 0.006 instead of 0.005.
  for (const char* standard : {"GB5782", "GB5783", "GB29.1", "GB31.1", "GB32.1"}) {
    EXPECT_EQ(constantOf(standard, "M3"), 0.005) << standard;
    EXPECT_EQ(constantOf(standard, "M4"), 0.008) << standard;
  }
  for (const auto& [standard, size, K] : {Case{"GB810", "M56×2.0", 171.9},
                                          {"GB810", "M60×2.0", 162.8},
                                          {"GB812", "M200×3.0", 3978}}) {
    EXPECT_EQ(constantOf(standard, size), K) << standard << ' ' << size;
  }
}

// The high-strength standards, whose masses are tabulated, put the formulas to the proof.
// clang-format off
constexpr Row<PlainNut> kStructuralNuts[] = {
    {12, {21, 12.3}, kRecalled},
    {16, {27, 17.1}, kRecalled},
    {20, {34, 20.7}, kRecalled},
    {22, {36, 23.6}, kRecalled},
    {24, {41, 24.2}, kRecalled},
    {27, {46, 27.6}, kRecalled},
    {30, {50, 30.7}, kRecalled},
};
// Keep these rows in the order of kStructuralWasherMasses, because the test below pairs the two by
// position.
constexpr Row<PlainWasher> kStructuralWashers[] = {
    {12, {13, 25, 3}, kRecalled},
    {16, {17, 33, 4}, kRecalled},
    {20, {21, 40, 4}, kRecalled},
    {22, {23, 42, 5}, kRecalled},
    {24, {25, 47, 5}, kRecalled},
    {27, {28, 52, 5}, kRecalled},
    {30, {31, 56, 5}, kRecalled},
};
// clang-format on

TEST(Derivation, ComesCloseToTheTabulatedHighStrengthMasses) {
  for (const auto& [size, tabulated] : kStructuralBoltMasses) {
    const double K = steelMass(derived(kStructuralBolts, hexBolt)(size).volume(kPieceLength));
    // A ratio holds small and large sizes to the same relative tolerance. For M20 the rows give
    // 0.3295 kg against 0.334 in the table, a ratio of 0.987.
    EXPECT_NEAR(K / constantOf(tabulated), 1, 0.025) << size;
  }
  for (const auto& [size, tabulated] : kStructuralNutMasses) {
    const double K = massPerThousand(derived(kStructuralNuts, hexNut)(size)).K;
    EXPECT_NEAR(K / constantOf(tabulated), 1, 0.01) << size;
  }
  // The tabulated washers weigh as if they were 0.6 to 0.8 mm thicker than nominal.
  for (int i = 0; const auto& [size, tabulated] : kStructuralWasherMasses) {
    const double K = massPerThousand(derived(kStructuralWashers, plainWasher)(size)).K;
    const double h = kStructuralWashers[i++].shape.h;
    // At fixed diameters the mass grows with the thickness, so h times the ratio of the masses is
    // the thickness that the tabulated mass implies. For d=20, a ring of 21 by 40 by 4 mm weighs
    // 28.58 kg a thousand against 33.55 in the table: 4 * 33.55 / 28.58 - 4 = 0.70.
    EXPECT_NEAR(h * constantOf(tabulated) / K - h, 0.7, 0.1) << size;
  }
}

}  // namespace
}  // namespace kit::fastener
