/*
 * Checks the section size tables against figures entered by hand: row counts per series, single
 * rows at fixed positions, the flange outstand ratio with its classification, and the split of
 * rows over three pages. The tests share no state of their own, so they can run in any order.
 * Several look rows up by index, so inserting or reordering rows breaks them even when the figures
 * stay right.
 */
#include "size_tables/tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace kit::size_tables {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <typename Row>
std::map<std::string, int> countBySeries(const std::vector<Row>& rows) {
  // Series are counted from zero on first sight, so one with no rows has no key. Comparing whole
  // maps therefore fails on an unexpected series as well as on a wrong count.
  std::map<std::string, int> counts;
  for (const Row& row : rows) ++counts[std::string(row.series)];
  return counts;
}

// Row counts of the figures the tables were taken from.
TEST(SizeTables, HoldEveryListedSize) {
  const auto& rectangular = rectangularTubes();
  EXPECT_EQ(rectangular.size(), 72U);
  EXPECT_EQ(std::ranges::count_if(rectangular, [](const auto& t) { return t.a == t.b; }), 28);
  EXPECT_EQ(roundTubes().size(), 37U);
  EXPECT_EQ(highFrequencyWeldedH().size(), 45U);
  EXPECT_EQ(countBySeries(hotRolledH()),
            (std::map<std::string, int>{{"HM", 12}, {"HN", 32}, {"HP", 19}, {"HW", 21}}));
  EXPECT_EQ(countBySeries(splitT()),
            (std::map<std::string, int>{{"TM", 12}, {"TN", 22}, {"TW", 19}}));
}

TEST(SizeTables, KeepTheFiguresOfARow) {
  const RectangularTube& last = rectangularTubes().back();
  EXPECT_EQ(last.a, 600);
  EXPECT_EQ(last.b, 400);
  EXPECT_THAT(last.walls, ElementsAre(8, 10, 12, 14, 16));

  const RoundTube& d635 = roundTubes().at(11);
  EXPECT_EQ(d635.d, 63.5);
  EXPECT_THAT(d635.seamless, ElementsAre(3, 3.5, 4, 4.5, 5, 5.5, 6));
  EXPECT_THAT(d635.welded, ElementsAre(2, 2.5, 3, 3.5));
  EXPECT_THAT(roundTubes().at(2).seamless, IsEmpty());  // D 40 is listed as welded only

  const RolledSection& heaviest = hotRolledH().at(20);
  EXPECT_EQ(heaviest.model, "400×400");
  EXPECT_EQ((std::array{heaviest.h, heaviest.b, heaviest.t1, heaviest.t2, heaviest.r}),
            (std::array{498.0, 432.0, 45.0, 70.0, 24.0}));
  EXPECT_EQ(heaviest.mark, Mark::NotProduced);
  EXPECT_EQ(splitT().at(1).model, "62.5×125");
  EXPECT_EQ(splitT().at(5).mark, Mark::Uncommon);
}

TEST(SizeTables, MarkFlangesBeyondTheOutstandLimit) {
  struct Case {
    WeldedH section;
    double ratio;  // (B - tw) / 2 / tf, worked by hand
    Outstand outstand;
  };
  for (const auto& [section, ratio, outstand] : {
           // (50 - 2.3) / 2 / 3.2 = 7.453125. The last two rows are made up to land on the limits:
           // (130 - 6) / 2 / 5 = 12.4 still counts as within, and (100 - 10) / 2 / 3 = 15 is
           // beyond the lower limit only.
           Case{{1, 100, 50, 2.3, 3.2}, 7.453125, Outstand::Within},
           Case{{18, 200, 150, 4.5, 6}, 12.125, Outstand::Within},
           Case{{5, 120, 120, 3.2, 4.5}, 12.977778, Outstand::BeyondQ345},
           Case{{39, 350, 175, 4.5, 6}, 14.208333, Outstand::BeyondQ345},
           Case{{13, 200, 100, 3, 3}, 16.166667, Outstand::BeyondQ235AndQ345},
           Case{{0, 0, 130, 6, 5}, 12.4, Outstand::Within},  // at a limit is within it
           Case{{0, 0, 100, 10, 3}, 15, Outstand::BeyondQ345},
       }) {
    EXPECT_NEAR(flangeOutstandRatio(section), ratio, 1e-6) << section.number;
    EXPECT_EQ(outstandOf(section), outstand) << section.number;
  }

  std::vector<int> beyondQ345;
  std::vector<int> beyondBoth;
  for (const WeldedH& section : highFrequencyWeldedH()) {
    if (outstandOf(section) == Outstand::BeyondQ345) beyondQ345.push_back(section.number);
    if (outstandOf(section) == Outstand::BeyondQ235AndQ345) beyondBoth.push_back(section.number);
  }
  // A section appears in one list at most, as outstandOf gives a single result; 5, 39 and 13 are
  // also worked by hand above.
  EXPECT_THAT(beyondQ345, ElementsAre(5, 22, 39));
  EXPECT_THAT(beyondBoth, ElementsAre(13, 17, 21, 26, 31, 36));
}

TEST(SizeTables, SpreadOverThreePagesWithoutLosingARow) {
  const Pages<RoundTube> tubes = roundTubePages();
  // Needs a page with at least one row, since front and back of an empty vector are undefined.
  const auto range = [](const std::vector<RoundTube>& page) {
    return std::array{page.front().d, page.back().d};
  };
  EXPECT_EQ(range(tubes[0]), (std::array{32.0, 83.0}));
  EXPECT_EQ(range(tubes[1]), (std::array{89.0, 146.0}));
  EXPECT_EQ(range(tubes[2]), (std::array{152.0, 299.0}));
  EXPECT_EQ(tubes[0].size() + tubes[1].size() + tubes[2].size(), roundTubes().size());

  const Pages<RolledSection> rolled = rolledSectionPages();
  // HN is the series cut by the page break: 10 rows here and 22 on the next page make up the 32 of
  // the whole table.
  EXPECT_EQ(countBySeries(rolled[0]),
            (std::map<std::string, int>{{"HM", 12}, {"HN", 10}, {"HW", 21}}));
  EXPECT_EQ(rolled[0].back().model, "300×150");
  EXPECT_EQ(countBySeries(rolled[1]), (std::map<std::string, int>{{"HN", 22}, {"HP", 19}}));
  EXPECT_EQ(rolled[1].front().model, "350×175");
  EXPECT_EQ(rolled[2].size(), splitT().size());
}

}  // namespace
}  // namespace kit::size_tables
