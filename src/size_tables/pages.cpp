/*
 * Turns the rows of the size tables into finished pages. Each page function splits its rows over
 * one or more grids and passes them in a Sheet to drawn, which fixes the page size, stretches the
 * grids to fill it and returns a Picture with a function that paints it later. Sets of three pages
 * are built twice, so that all three get the same size. The numbers are only formatted and
 * arranged here.
 */
#include "size_tables/pages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "numbers/number_text.h"
#include "size_tables/grid.h"
#include "size_tables/tables.h"

namespace kit::size_tables {
namespace {

constexpr double kMargin = 14;  // px
constexpr double kGap = 16;     // between grids side by side
constexpr double kTitleHeight = 30;
constexpr double kUnitHeight = 18;
constexpr double kNoteSpacing = 18;
constexpr QColor kBeyondQ345{0xFF, 0xF0, 0xC2};
constexpr QColor kBeyondBoth{0xFB, 0xD5, 0xD5};

constexpr std::array<std::string_view, 3> kPageNumbers{"（一）", "（二）", "（三）"};

std::string text(double value) { return Num_Text(value); }

// Lists the thicknesses with two spaces between them; no thicknesses give an empty text.
std::string walls(const std::vector<double>& thicknesses) {
  std::string listed;
  for (const double t : thicknesses) listed += (listed.empty() ? "" : "  ") + text(t);
  return listed;
}

std::string_view markOf(Mark mark) {
  switch (mark) {
    case Mark::Uncommon: return "#";
    case Mark::NotProduced: return "*";
    case Mark::None: break;
  }
  return "";
}

// The series of the rows, in their order: "HN、HP".
template <typename Row>
std::string seriesOf(const std::vector<Row>& rows) {
  std::string listed;
  std::string_view last;
  for (const Row& row : rows) {
    // Compares with the row before only, so the rows must be grouped by series: one that came back
    // later would be listed twice.
    if (row.series == last) continue;
    last = row.series;
    listed += (listed.empty() ? "" : "、") + std::string(last);
  }
  return listed;
}

// What a page needs in order to be painted. The drawing function takes it over whole, so it must
// own its texts and grids.
struct Sheet {
  std::string name;
  std::string title;
  std::vector<Grid> grids;  // side by side
  std::vector<std::string> notes;
};

Picture drawn(Sheet sheet, QSize least) {
  // Refers into the sheet, so it must not be used once the sheet is moved into the lambda below.
  // There must be at least one grid: with none, the unsigned size() - 1 would wrap round.
  const auto& grids = sheet.grids;
  const double gaps = kGap * static_cast<double>(grids.size() - 1);
  const double gridsWidth =
      std::accumulate(grids.begin(), grids.end(), 0.0,
                      [](double sum, const Grid& grid) { return sum + grid.width(); });
  double gridsHeight = 0;
  for (const Grid& grid : grids) gridsHeight = std::max(gridsHeight, grid.height());
  const double notesHeight =
      sheet.notes.empty() ? 0 : 8 + kNoteSpacing * static_cast<double>(sheet.notes.size());
  // The height that the grids cannot have: 28 + 30 + 18 = 76 px without notes. Three notes add 8 +
  // 3 × 18 = 62, which makes 138.
  const double frame = 2 * kMargin + kTitleHeight + kUnitHeight + notesHeight;  // round the grids

  // The larger of the place and the contents, in each direction by itself. Rounding up keeps a
  // fraction of a pixel from being cut off.
  const QSize size(
      std::max(least.width(), static_cast<int>(std::ceil(2 * kMargin + gaps + gridsWidth))),
      std::max(least.height(), static_cast<int>(std::ceil(frame + gridsHeight))));
  // The grids take up the room the page has; rows side by side stay level.
  const double widening = (size.width() - 2 * kMargin - gaps) / gridsWidth;
  // Only a starting value that no row reaches in practice; the loop lowers it to the smallest row
  // height among the grids.
  double rowHeight = size.height() - frame;
  for (Grid& grid : sheet.grids) {
    grid.widenTo(grid.width() * widening);
    grid.heightenTo(size.height() - frame);
    rowHeight = std::min(rowHeight, grid.rowHeight());
  }
  // The grid with the most rows settles the height for all. A larger one would push that grid out
  // of the page, and separate heights would put neighbouring rows out of line.
  for (Grid& grid : sheet.grids) grid.setRowHeight(rowHeight);

  // Copied before the sheet is moved away, since the returned picture needs it as well.
  std::string name = sheet.name;
  // The lambda owns the sheet and a copy of the size, so the picture can be painted after this
  // function has returned, and more than once.
  auto draw = [sheet = std::move(sheet), size](Sketch& sketch) {
    const double right = size.width() - kMargin;
    sketch.painter().setFont(tableFont(17, true));
    sketch.text({size.width() / 2.0, kMargin + kTitleHeight / 2 - 2}, sheet.title);
    sketch.painter().setFont(tableFont(12));
    const double unitLine = kMargin + kTitleHeight + kUnitHeight / 2 - 3;
    sketch.text({right, unitLine}, "单位：mm", Side::Left);

    QPointF corner(kMargin, kMargin + kTitleHeight + kUnitHeight);
    // Follows the lowest edge of the grids, so the notes start below the tallest one, whichever
    // place it has in the row.
    double bottom = corner.y();
    for (const Grid& grid : sheet.grids) {
      grid.draw(sketch, corner);
      bottom = std::max(bottom, corner.y() + grid.height());
      corner.rx() += grid.width() + kGap;
    }
    // The grids set fonts of their own on the painter, so the font for the notes is set again.
    sketch.painter().setFont(tableFont(12));
    double y = bottom + 8 + kNoteSpacing / 2;
    for (const std::string& note : sheet.notes) {
      sketch.text({kMargin - 3, y}, note, Side::Right);
      y += kNoteSpacing;
    }
  };
  return {std::move(name), size, std::move(draw)};
}

// Splits rows into two runs of nearly equal length between two models, preferably two series.
template <typename Row>
std::pair<std::vector<Row>, std::vector<Row>> halves(const std::vector<Row>& rows) {
  constexpr std::ptrdiff_t kSeriesPreference = 4;  // rows of imbalance
  // Zero means that no boundary has been found. If that lasts, the first run is empty and the
  // second holds all the rows.
  std::size_t split = 0;
  std::ptrdiff_t best = 0;
  for (std::size_t at = 1; at < rows.size(); ++at) {
    const bool newSeries = rows[at].series != rows[at - 1].series;
    // Rows of one model share a joined cell, so a split between them would tear it apart.
    if (!newSeries && rows[at].model == rows[at - 1].model) continue;
    // The difference in length between the two runs, less 4 at a change of series. Of 40 rows, a
    // change of model at 20 scores 0, while a change of series at 21 scores 2 - 4 = -2 and wins.
    // One at 22 scores 0 too, and the earlier boundary is kept.
    const std::ptrdiff_t imbalance =
        std::abs(std::ssize(rows) - 2 * static_cast<std::ptrdiff_t>(at)) -
        (newSeries ? kSeriesPreference : 0);
    if (split == 0 || imbalance < best) {
      split = at;
      best = imbalance;
    }
  }
  // The parentheses matter: with braces, this would make a vector of two iterators instead of
  // copying the rows between them.
  return {std::vector(rows.begin(), rows.begin() + split),
          std::vector(rows.begin() + split, rows.end())};
}

Grid rectangularGrid(std::string_view heading, std::string_view size,
                     const std::vector<RectangularTube>& tubes) {
  // A heading is given as text, column, row, columns, rows; the last two are 1 if left out.
  Grid grid(2, 2, {{std::string(heading), 0, 0, 2}, {std::string(size), 0, 1}, {"壁厚 t", 1, 1}});
  for (const RectangularTube& tube : tubes) {
    const std::string sides = tube.a == tube.b ? text(tube.a) : text(tube.a) + "×" + text(tube.b);
    grid.add({{sides, walls(tube.walls)}});
  }
  // Comes after the rows, because the extra width must be added to the final one. The lists differ
  // in length and are easier to compare from a common left edge.
  grid.alignLeft(1);
  return grid;
}

// Gives each thickness that occurs on the page a column of its own, the seamless ones first and
// then the welded ones. The sets sort the thicknesses and drop repeats; a tube leaves the columns
// blank that it is not made in.
Grid roundGrid(const std::vector<RoundTube>& tubes) {
  std::set<double> seamless;
  std::set<double> welded;
  for (const RoundTube& tube : tubes) {
    seamless.insert(tube.seamless.begin(), tube.seamless.end());
    welded.insert(tube.welded.begin(), tube.welded.end());
  }
  const int k = static_cast<int>(seamless.size());
  const int m = static_cast<int>(welded.size());
  Grid grid(1 + k + m, 2,
            {{"外径\nD", 0, 0, 1, 2},
             {"无缝钢管壁厚 t", 1, 0, k, 2},
             {"焊接钢管壁厚 t", 1 + k, 0, m, 2}});
  for (const RoundTube& tube : tubes) {
    std::vector<std::string> cells(static_cast<std::size_t>(1 + k + m));
    cells[0] = text(tube.d);
    for (const double t : tube.seamless) {
      // The position in the sorted set is the column. With thicknesses 3, 4 and 5, a wall of 4
      // goes to cell 2, after the diameter in cell 0. The search cannot fail, because the sets
      // were filled from these same tubes.
      cells[1 + std::distance(seamless.begin(), seamless.find(t))] = text(t);
    }
    for (const double t : tube.welded) {
      cells[1 + k + std::distance(welded.begin(), welded.find(t))] = text(t);
    }
    grid.add({cells});
  }
  // Needs all rows in place, and at least one thickness on the page.
  grid.equalise(1, k + m);
  return grid;
}

Grid weldedHGrid(const std::vector<WeldedH>& sections) {
  Grid grid(6, 2,
            {{"序号", 0, 0, 1, 2},
             {"截面尺寸", 1, 0, 4},
             {"H", 1, 1},
             {"B", 2, 1},
             {"tw", 3, 1},
             {"tf", 4, 1},
             {"标记", 5, 0, 1, 2}});
  for (const WeldedH& section : sections) {
    const Outstand outstand = outstandOf(section);
    const std::string mark = outstand == Outstand::BeyondQ235AndQ345 ? "**"
                             : outstand == Outstand::BeyondQ345      ? "*"
                                                                     : "";
    // The row's own fill takes precedence over the banding of the grid; ink::kNone leaves the row
    // to the banding.
    const QColor fill = outstand == Outstand::BeyondQ235AndQ345 ? kBeyondBoth
                        : outstand == Outstand::BeyondQ345      ? kBeyondQ345
                                                                : QColor(ink::kNone);
    grid.add({{std::to_string(section.number), text(section.h), text(section.b), text(section.tw),
               text(section.tf), mark},
              fill});
  }
  return grid;
}

// A hot-rolled H has one column H×B; a split T has h and B.
Grid rolledGrid(const std::vector<RolledSection>& sections, bool splitT) {
  // Column 2 holds the mark and column 3 the first size, so the headings over the sizes begin at
  // 2. That makes 8 columns for a T and 7 for an H, whose height and width stand in one cell.
  std::vector<Heading> headings{
      {"类别", 0, 0, 1, 2}, {"型号\n(高度×宽度)", 1, 0, 1, 2}, {"截面尺寸", 2, 0, splitT ? 6 : 5}};
  const std::vector<std::string> sizes = splitT ? std::vector<std::string>{"B", "t1", "t2", "r"}
                                                : std::vector<std::string>{"t1", "t2", "r"};
  headings.push_back({splitT ? "h" : "H×B", 2, 1, 2});
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    headings.push_back({sizes[i], 4 + static_cast<int>(i), 1});
  }
  Grid grid(4 + static_cast<int>(sizes.size()), 2, std::move(headings));
  // Takes away the rule between the mark and the size after it, so that both read as one entry
  // under their common heading.
  grid.join(3);
  grid.shareLeading(2);
  for (const RolledSection& s : sections) {
    std::vector<std::string> cells{std::string(s.series), std::string(s.model),
                                   std::string(markOf(s.mark))};
    if (splitT) {
      cells.insert(cells.end(), {text(s.h), text(s.b)});
    } else {
      cells.push_back(text(s.h) + "×" + text(s.b));
    }
    cells.insert(cells.end(), {text(s.t1), text(s.t2), text(s.r)});
    grid.add({cells});
  }
  return grid;
}

Picture rolledPage(const std::vector<RolledSection>& rows, bool splitT, std::string title,
                   std::string name, QSize least) {
  const auto [left, right] = halves(rows);
  std::vector<Grid> grids{rolledGrid(left, splitT), rolledGrid(right, splitT)};
  // The halves are measured from different rows, so without this their columns would differ in
  // width.
  Grid::alike(grids);
  return drawn({std::move(name), std::move(title) + "  " + seriesOf(rows), std::move(grids), {}},
               least);
}

// The pages of a viewer share its display, so all of them take the size of the largest.
std::array<Picture, 3> alikeInSize(const std::function<std::array<Picture, 3>(QSize)>& pages,
                                   QSize least) {
  // The first pass only finds the size. It may combine the width of one page with the height of
  // another; in the second pass every page needs no more than that, so each comes out at exactly
  // this size.
  QSize largest = least;
  for (const Picture& page : pages(least)) largest = largest.expandedTo(page.size);
  return pages(largest);
}

}  // namespace

Picture rectangularTubePage(QSize least) {
  std::vector<RectangularTube> square;
  std::vector<RectangularTube> oblong;
  for (const RectangularTube& tube : rectangularTubes()) {
    (tube.a == tube.b ? square : oblong).push_back(tube);
  }
  // Rounds up, so the left grid gets the odd row: 9 tubes split into 5 and 4.
  const auto middle = oblong.begin() + static_cast<std::ptrdiff_t>((oblong.size() + 1) / 2);
  std::vector<Grid> oblongGrids{
      rectangularGrid("不等边矩形管", "A×B", std::vector(oblong.begin(), middle)),
      rectangularGrid("不等边矩形管（续）", "A×B", std::vector(middle, oblong.end()))};
  // Only the two halves of one list are matched. The square tubes keep their own widths.
  Grid::alike(oblongGrids);
  std::vector<Grid> grids{rectangularGrid("等边矩形管", "边长 A", square)};
  grids.insert(grids.end(), oblongGrids.begin(), oblongGrids.end());
  return drawn({"矩形管规格表", "矩形管通用规格", std::move(grids), {}}, least);
}

Picture highFrequencyHPage(QSize least) {
  const std::vector<WeldedH>& sections = highFrequencyWeldedH();
  const auto middle = sections.begin() + static_cast<std::ptrdiff_t>((sections.size() + 1) / 2);
  std::vector<Grid> grids{weldedHGrid(std::vector(sections.begin(), middle)),
                          weldedHGrid(std::vector(middle, sections.end()))};
  Grid::alike(grids);
  // The notes explain the marks that weldedHGrid writes, so the two must change together. The 12.4
  // is 15√(235/345), rounded.
  return drawn({"高频H型钢规格表",
                "普通高频焊接薄壁H型钢规格",
                std::move(grids),
                {"注：标记的截面，翼缘外伸宽厚比 (B-tw)/2/tf 超过限值 15√(235/fy)：",
                 "    “*” 大于 12.4，用于 Q345 钢时超限；",
                 "    “**” 大于 15，用于 Q235 钢和 Q345 钢时均超限。"}},
               least);
}

std::array<Picture, 3> roundTubePages(QSize least) {
  return alikeInSize(
      [](QSize size) {
        // The function without arguments from tables.h, which supplies the rows; the one being
        // defined here takes a size.
        const Pages<RoundTube> pages = size_tables::roundTubePages();
        std::array<Picture, 3> pictures;
        for (std::size_t i = 0; i < pages.size(); ++i) {
          // Takes the first and last tube as the range, so each page must have rows and they must
          // be in order of diameter.
          const std::string range = text(pages[i].front().d) + "～" + text(pages[i].back().d);
          pictures[i] = drawn({"圆钢管通用规格表 第" + std::to_string(i + 1) + "页",
                               "圆钢管通用规格" + std::string(kPageNumbers[i]) + "  D = " + range,
                               {roundGrid(pages[i])},
                               {}},
                              size);
        }
        return pictures;
      },
      least);
}

std::array<Picture, 3> hotRolledPages(QSize least) {
  return alikeInSize(
      [](QSize size) {
        // The third page holds the split T sections, hence the true passed for it alone; the flag
        // must match the kind of rows.
        const Pages<RolledSection> pages = rolledSectionPages();
        return std::array<Picture, 3>{
            rolledPage(pages[0], false, "热轧H型钢规格（一）", "热轧H型钢规格 第1页", size),
            rolledPage(pages[1], false, "热轧H型钢规格（二）", "热轧H型钢规格 第2页", size),
            rolledPage(pages[2], true, "剖分T型钢规格", "剖分T型钢规格 第3页", size)};
      },
      least);
}

}  // namespace kit::size_tables
