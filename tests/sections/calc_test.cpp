/*
 * Feeds fixed dimensions to the section calculators and compares the texts they produce, which
 * pins formula, rounding and number format together. A calculator test runs in two steps: one
 * function turns dimensions in mm into numbers, a second turns those numbers into strings. The
 * overloads of all() flatten the strings into one list, so a single expectation covers a whole
 * section. The SectionPick tests go a step further and check what a caller receives once such
 * texts, or a table row, are packed into a PickedSection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sections/calc/cold_formed.h"
#include "sections/calc/picked.h"
#include "sections/calc/tubes.h"
#include "sections/calc/welded_h.h"

namespace kit::sections {
namespace {

using Texts = std::vector<std::string>;

// The order here is the order of the expected lists below. Wxmin is sixth and Sxmin last, after
// the surface, so a symmetric section shows its two "---" in the sixth and twelfth places.
Texts all(const WeldedHTexts& t) {
  return {t.A, t.g, t.Ix, t.Iy, t.Wxmax, t.Wxmin, t.Wy, t.ix, t.iy, t.Sxmax, t.surface, t.Sxmin};
}
// Unlike the welded H, the moments come first here and A and g are seventh and eighth.
Texts all(const RectangularTubeTexts& t) {
  return {t.Ix, t.Wx, t.ix, t.Iy, t.Wy, t.iy, t.A, t.g, t.Sx, t.Sy, t.surface};
}
Texts all(const CircularTexts& t) { return {t.Ix, t.ix, t.Ip, t.Wt, t.A, t.g, t.surface}; }
// Takes the results that come as arrays. As vectors, two lists of different length still compare
// and fail with a readable message, where arrays of different size would not compile.
template <std::size_t N>
Texts all(const std::array<std::string, N>& texts) {
  return {texts.begin(), texts.end()};
}

constexpr WeldedHInputs kSymmetric{.h = 300, .b1 = 200, .b2 = 200, .tw = 6, .t1 = 8, .t2 = 8};
constexpr WeldedHInputs kUnsymmetric{.h = 300, .b1 = 200, .b2 = 150, .tw = 6, .t1 = 8, .t2 = 10};

TEST(WeldedH, CutsEveryResultToTwoDecimals) {
  // A = 2·200·8 + 284·6 = 4904 mm2 = 49.04 cm2, and 49.04·0.785 = 38.496 is shown as 38.49, where
  // rounding would give 38.5. The modulus 7968.14/15 = 531.209 becomes 531.2, as a trailing zero
  // is dropped.
  EXPECT_EQ(all(weldedHTexts(weldedH(kSymmetric), true)),
            (Texts{"49.04", "38.49", "7968.14", "1067.17", "531.2", "---", "106.71", "12.74",
                   "4.66", "294.09", "1.38", "---"}));
  // yc 146.29 mm below the top: the smaller modulus belongs to the bottom fibre.
  const WeldedHTexts unsymmetric = weldedHTexts(weldedH(kUnsymmetric), false);
  // With yc at 14.629 cm the top fibre gives 7681.26/14.629 = 525.08 and the bottom one
  // 7681.26/15.371 = 499.71. The two Sx texts agree because the areas above and below the centroid
  // have equal moments about it.
  EXPECT_EQ(all(unsymmetric), (Texts{"47.92", "37.61", "7681.26", "815.09", "525.08", "499.71",
                                     "81.5", "12.66", "4.12", "285.02", "1.28", "285.02"}));
  // A symmetric form that happens to be computed unsymmetric shows both moduli.
  EXPECT_EQ(weldedHTexts(weldedH(kSymmetric), false).Wxmin, "531.2");
}

TEST(WeldedH, ZeroInputsShowZerosThroughout) {
  // The moduli and radii would be 0/0 here, yet they must read 0; "---" still marks the two fields
  // a symmetric form does not use.
  EXPECT_EQ(all(weldedHTexts(weldedH({}), true)),
            (Texts{"0", "0", "0", "0", "0", "---", "0", "0", "0", "0", "0", "---"}));
}

TEST(RectangularTube, RoundsHalfUpAndShowsAnInsideOutTubeAsZero) {
  // The weight 22.56·0.785 = 17.7096 becomes 17.71, where the welded H would cut it to 17.7.
  EXPECT_EQ(all(rectangularTubeTexts(rectangularTube({120, 80, 6}))),
            (Texts{"438.16", "73.03", "4.41", "229.01", "57.25", "3.19", "22.56", "17.71", "44.86",
                   "33.58", "0.4"}));
  // A wall thicker than half a side; negative values round by their magnitude.
  EXPECT_EQ(all(rectangularTubeTexts(rectangularTube({10, 10, 20}))),
            (Texts{"0", "-13.33", "0", "0", "-13.33", "0", "0", "-6.28", "3.5", "3.5", "0.04"}));
  // No height: Wx has nothing to divide by.
  EXPECT_EQ(rectangularTubeTexts(rectangularTube({0, 80, 6})).Wx, "--");
}

TEST(Circular, RoundsAreaWeightAndInertiaButCutsTheRest) {
  // These texts have a leading space and no zero before the decimal point. The area 6.7937 rounds
  // to 6.794, but the radius 3.05951 is cut to 3.059.
  EXPECT_EQ(all(circularTexts(circular({89, 2.5}))),
            (Texts{" 63.593", " 3.059", " 127.186", " 28.581", " 6.794", " 5.333", " .28"}));
  // A wall of half the diameter leaves no bore, so this is the solid bar: the radius of gyration
  // is 89/4 = 22.25 mm.
  EXPECT_EQ(all(circularTexts(circular({89, 44.5}))),
            (Texts{" 307.985", " 2.225", " 615.97", " 138.42", " 62.211", " 48.836", " .28"}));
  // π/4·(8² − 3²) = 43.2 mm2, a value below 1 cm2 that shows the missing zero before the point.
  EXPECT_EQ(circularTexts(circular({8, 2.5})).A, " .432");
  // A wall wider than the diameter: the guarded area shows 0, the weight keeps its sign.
  EXPECT_EQ(all(circularTexts(circular({10, 20}))),
            (Texts{" 0", " 0", " 0", " 0", "0", "-4.932", " .031"}));
  EXPECT_EQ(all(circularTexts(circular({}))), (Texts{" 0", " 0", " 0", " 0", "0", " 0", " 0"}));
}

TEST(LippedC, ComputesTheSectionOfFiveStrips) {
  // The first four texts repeat the inputs. Wx follows from Ix over half the depth: 305.22/8 =
  // 38.15.
  EXPECT_EQ(all(lippedCTexts(lippedC({160, 60, 20, 2.5}))),
            (Texts{" 160", " 60", " 20", " 2.5", " 305.22", " 38.15", " 6.27", " 38.68", " 20.5",
                   " 9.4", " 2.23", " 1.88", " 7.75", " 6.08"}));
  EXPECT_EQ(all(lippedCTexts(lippedC({}))), Texts(14, " 0"));
}

TEST(ZSection, TurnsToItsPrincipalAxes) {
  const ZSection z = zSection({160, 60, 20, 2.5});
  // Turning the axes keeps the sum of the two moments: 312.508 + 73.972 = 358.716 + 27.764 =
  // 386.48. The angle between the two pairs of axes is the 21.941.
  EXPECT_EQ(all(zTexts(z)),
            (Texts{" 160",     " 60",     " 20",     " 2.5",    " 7.823", " 6.141",  " 21.941",
                   " 312.508", " 6.32",   " 39.063", " 73.972", " 3.074", " 10.148", " 358.716",
                   " 6.771",   " 48.647", " 37.304", " 27.764", " 1.883", " 8.941",  " 10.313"}));
  // An empty wall has no area: the radii have no number.
  const auto empty = zTexts(zSection({160, 60, 20, 0}));
  // Entry 8 is the radius about x1, √(312.508/7.823) = 6.32 in the full section above.
  EXPECT_EQ(empty[8], "--");
}

TEST(SectionPick, HandsOverTheSmallerModulusOfAnUnsymmetricH) {
  const WeldedHBoxes boxes{"300", "200", "150", "6", "8", "10"};
  const PickedSection unsymmetric =
      pickedWeldedH(boxes, false, weldedHTexts(weldedH(kUnsymmetric), false));
  // The brackets hold the lower flange's width and thickness, which the symmetric caption further
  // down leaves out.
  EXPECT_EQ(unsymmetric.caption, "H型钢：300*200*(150)*6*8*(10)");
  EXPECT_EQ(unsymmetric.tag, "不对称H型钢");
  EXPECT_EQ(unsymmetric.sketch, SectionSketch::UnsymmetricH);
  // The flange thickness handed over is the upper one, 8 and not 10. The modulus is Wxmin, the
  // smaller of the pair.
  EXPECT_EQ((Texts{unsymmetric.webThickness, unsymmetric.flangeThickness, unsymmetric.ix,
                   unsymmetric.wx, unsymmetric.sx, unsymmetric.weight}),
            (Texts{"6", "8", "7681.26", "499.71", "285.02", "37.61"}));

  const PickedSection symmetric = pickedWeldedH({"300", "200", "200", "6", "8", "8"}, true,
                                                weldedHTexts(weldedH(kSymmetric), true));
  EXPECT_EQ(symmetric.caption, "H型钢：300*200*6*8");
  // Wxmin reads "---" in a symmetric form, so the modulus has to come from Wxmax.
  EXPECT_EQ(symmetric.wx, "531.2");
}

TEST(SectionPick, TellsASquareTubeByItsTextsAlone) {
  const auto results = rectangularTubeTexts(rectangularTube({120, 80, 6}));
  const PickedSection tube = pickedRectangularTube({"120", "80", "6"}, results);
  EXPECT_EQ(tube.caption, "矩形管：□120*80*6");
  EXPECT_EQ(tube.tag, "不等边矩形管");
  EXPECT_EQ(
      (Texts{tube.webThickness, tube.flangeThickness, tube.ix, tube.wx, tube.sx, tube.weight}),
      (Texts{"6", "6", "438.16", "73.03", "44.86", "17.71"}));
  // The results still belong to the 120*80 tube, which shows that the tag depends on the box texts
  // and not on the computed values.
  EXPECT_EQ(pickedRectangularTube({"100", "100", "6"}, results).tag, "等边矩形管");
  // 100 and 100.0 are the same number but different texts, so this tube counts as rectangular.
  EXPECT_EQ(pickedRectangularTube({"100", "100.0", "6"}, results).sketch,
            SectionSketch::RectangularTube);
}

TEST(SectionPick, NamesARolledSectionByItsListEntry) {
  const PickedSection channel = pickedChannel(kChannels[16]);
  // The list name is taken over with its own leading space.
  EXPECT_EQ(channel.caption, "槽钢： [ 25b");
  EXPECT_EQ((Texts{channel.webThickness, channel.flangeThickness, channel.ix, channel.wx,
                   channel.sx, channel.weight}),
            (Texts{"9", "12", "3530", "282", "173.5", "31.4"}));
  const PickedSection beam = pickedIBeam(kIBeams[5]);
  EXPECT_EQ(beam.caption, "工字钢：I20a");
  // I-beam texts carry a leading space and channel texts do not; both reach the caller unchanged.
  EXPECT_EQ(
      (Texts{beam.webThickness, beam.flangeThickness, beam.ix, beam.wx, beam.sx, beam.weight}),
      (Texts{" 7", " 11.4", " 2370", " 237", " 136.1", " 27.9"}));
}

}  // namespace
}  // namespace kit::sections
