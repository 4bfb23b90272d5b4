/*
 * Measures, adjusts and paints a ruled table. Widths start from the headings and grow with each
 * added row; equalising, matching other grids and stretching come after the last row, because a
 * later row could widen a single column again. Nothing is painted before draw, which lays fills
 * first, then headings, columns and the frame on top. Both the bands and the joined cells rest on
 * one test, whether a row continues the cell above it.
 */
#include "size_tables/grid.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <numeric>

#include "platform/look.h"
#include "platform/text.h"

namespace kit::size_tables {
namespace {

// Used for measuring as well as for drawing. If the two differed, the measured widths would no
// longer hold the texts.
constexpr int kTextPixels = 12;
constexpr double kPadding = 6;  // px, on each side of the widest text of a column
constexpr double kRowHeight = 18;
constexpr double kTallestRow = 24;
constexpr double kHeadingRowHeight = 21;
constexpr double kLineSpacing = 15;  // between the lines of a heading

constexpr Stroke kFrame{ink::kOutline, 1.3};
constexpr Stroke kRule{ink::kOutline, 0.9};
constexpr Stroke kThinRule{ink::kDimension, 0.5};
constexpr QColor kHeadingFill{0xE4, 0xEA, 0xF2};
constexpr QColor kBand{0xF3, 0xF6, 0xFA};

// Each line is measured by itself, so a text with line feeds needs only the width of its longest
// line. An empty text measures 0, which leaves its column the padding alone.
double textWidth(const std::string& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  double widest = 0;
  for (const QString& line : qt(text).split('\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

}  // namespace

QFont tableFont(int pixels, bool bold) {
  QFont font = songFont();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void centredText(Sketch& sketch, QPointF centre, const std::string& text, const QFont& font) {
  sketch.painter().setFont(font);
  const QStringList lines = qt(text).split('\n');
  // Puts the middle of the block on the centre: one line stands at the centre itself, two stand
  // 7.5 px above and below it.
  double y = centre.y() - kLineSpacing * static_cast<double>(lines.size() - 1) / 2;
  for (const QString& line : lines) {
    sketch.text({centre.x(), y}, line.toStdString());
    y += kLineSpacing;
  }
}

Grid::Grid(int columns, int headingRows, std::vector<Heading> headings)
    : headingRows_(headingRows),
      headings_(std::move(headings)),
      joined_(static_cast<std::size_t>(columns), false),
      leftAligned_(static_cast<std::size_t>(columns), false),
      widths_(static_cast<std::size_t>(columns), 0),
      rowHeight_(kRowHeight) {
  widenForHeadings();
}

void Grid::add(GridRow row) {
  // A short row is filled up with empty cells and a long one loses its surplus, so every stored
  // row has one cell for each column and later indexing stays in range.
  row.cells.resize(widths_.size());
  const QFont font = tableFont(kTextPixels);
  for (std::size_t column = 0; column < widths_.size(); ++column) {
    widths_[column] = std::max(widths_[column], textWidth(row.cells[column], font) + 2 * kPadding);
  }
  rows_.push_back(std::move(row));
  widenForHeadings();
}

void Grid::alignLeft(int column) {
  leftAligned_.at(column) = true;
  // Each call adds the padding again. A wider row added afterwards would swallow it, since add
  // only takes the larger width.
  widths_.at(column) += kPadding;  // the ragged ends need room to stay clear of the rule
}

void Grid::widenForHeadings() {
  const QFont font = tableFont(kTextPixels, true);
  for (const Heading& heading : headings_) {
    // The heading must lie within the columns of the grid, since this iterator arithmetic is
    // unchecked.
    const auto first = widths_.begin() + heading.column;
    const double has = std::accumulate(first, first + heading.columns, 0.0);
    const double needs = textWidth(heading.text, font) + 2 * kPadding;
    if (has >= needs) continue;
    // The shortfall is shared equally, not in proportion: a heading that needs 100 over columns of
    // 30 and 50 lacks 20, so they become 40 and 60. With no columns the loop does not run and
    // nothing is divided by zero.
    for (auto width = first; width != first + heading.columns; ++width) {
      *width += (needs - has) / heading.columns;
    }
  }
}

// Needs a count of at least 1, as the maximum of an empty range cannot be read.
void Grid::equalise(int first, int count) {
  const auto begin = widths_.begin() + first;
  const double widest = *std::max_element(begin, begin + count);
  std::fill(begin, begin + count, widest);
}

// Needs at least one grid. The first sets how many columns are matched; a later grid with fewer
// makes at() throw.
void Grid::alike(std::vector<Grid>& grids) {
  for (std::size_t column = 0; column < grids.front().widths_.size(); ++column) {
    double widest = 0;
    for (const Grid& grid : grids) widest = std::max(widest, grid.widths_.at(column));
    for (Grid& grid : grids) grid.widths_.at(column) = widest;
  }
}

void Grid::widenTo(double width) {
  const double scale = width / this->width();
  // Never narrows, so texts that fitted still fit. Columns of 40 and 60 widened to 150 become 60
  // and 90.
  if (scale <= 1) return;
  for (double& column : widths_) column *= scale;
}

void Grid::heightenTo(double height) {
  // Avoids dividing by zero rows; the row height stays as it was.
  if (rows_.empty()) return;
  const double fits = (height - headingRows_ * kHeadingRowHeight) / static_cast<double>(rowCount());
  // With two heading rows and 17 rows in 400 px, (400 - 42) / 17 gives about 21. With 30 rows it
  // would be about 12, which is raised to 18, so the grid may end up taller than asked.
  rowHeight_ = std::clamp(fits, kRowHeight, kTallestRow);
}

double Grid::width() const { return std::accumulate(widths_.begin(), widths_.end(), 0.0); }

double Grid::height() const {
  return headingRows_ * kHeadingRowHeight + static_cast<double>(rows_.size()) * rowHeight_;
}

// The column may equal the number of columns, which gives the right edge of the grid; drawHeadings
// relies on this for a heading that ends there.
double Grid::left(int column) const {
  return std::accumulate(widths_.begin(), widths_.begin() + column, 0.0);
}

bool Grid::continues(int row, int column) const {
  if (row == 0 || column >= shared_) return false;
  // Compares all columns up to this one, not this one alone. Equal entries under different groups
  // thus stay apart: after the row A, x the row B, x starts a new cell in both columns.
  for (int c = 0; c <= column; ++c) {
    if (rows_[row].cells[c] != rows_[row - 1].cells[c]) return false;
  }
  return true;
}

double Grid::bodyTop(QPointF corner) const { return corner.y() + headingRows_ * kHeadingRowHeight; }

// Bands, a change of group at a time, leave the shared cells plain.
void Grid::drawBands(Sketch& sketch, QPointF corner) const {
  const double top = bodyTop(corner);
  const double left = corner.x() + this->left(shared_);
  const double right = corner.x() + width();
  // Is -1 when no columns are shared; each row then counts as a group of its own.
  const int groupColumn = shared_ - 1;
  bool banded = true;
  for (int row = 0; row < rowCount(); ++row) {
    // Row 0 never continues anything, so it flips the flag at once: the first group is plain, the
    // second banded. Rows with their own fill are counted too, which keeps the alternation steady.
    if (groupColumn < 0 || !continues(row, groupColumn)) banded = !banded;
    const QColor fill = rows_[row].fill.alpha() != 0 ? rows_[row].fill
                        : banded                     ? kBand
                                                     : ink::kNone;
    if (fill.alpha() == 0) continue;
    sketch.rect({left, top + row * rowHeight_, right - left, rowHeight_}, fill, stroke::kNone);
  }
  sketch.rect({corner, QPointF(right, top)}, kHeadingFill, stroke::kNone);
}

void Grid::drawHeadings(Sketch& sketch, QPointF corner) const {
  const auto x = [&](int column) { return corner.x() + left(column); };
  const QFont boldFont = tableFont(kTextPixels, true);
  for (const Heading& heading : headings_) {
    const QRectF cell(QPointF(x(heading.column), corner.y() + heading.row * kHeadingRowHeight),
                      QPointF(x(heading.column + heading.columns),
                              corner.y() + (heading.row + heading.rows) * kHeadingRowHeight));
    // The first heading row has no rule above it, because the outer frame runs there.
    if (heading.row > 0) sketch.line(cell.topLeft(), cell.topRight(), kThinRule);
    if (heading.column > 0 && !joined_[heading.column]) {
      sketch.line(cell.topLeft(), cell.bottomLeft(), kThinRule);
    }
    centredText(sketch, cell.center(), heading.text, boldFont);
  }
}

// A cell that the rows below share stands once, in the middle of them all.
void Grid::drawColumn(Sketch& sketch, QPointF corner, int column) const {
  const double top = bodyTop(corner);
  const auto rowTop = [&](int row) { return top + row * rowHeight_; };
  const double left = corner.x() + this->left(column);
  const double right = left + widths_.at(column);
  const QFont font = tableFont(kTextPixels);
  for (int row = 0; row < rowCount(); ++row) {
    const bool startsCell = !continues(row, column);
    if (startsCell && row > 0) {
      // A change in the first column gets the heavier rule across every column, so the main groups
      // stand out.
      const bool newSeries = shared_ > 0 && !continues(row, 0);
      sketch.line({left, rowTop(row)}, {right, rowTop(row)}, newSeries ? kRule : kThinRule);
    }
    if (!startsCell) continue;
    // Finds the last row of the shared cell. If rows 4 to 6 share it, the text is centred between
    // the tops of rows 4 and 7, the middle of row 5.
    int last = row;
    while (last + 1 < rowCount() && continues(last + 1, column)) ++last;
    const double middle = (rowTop(row) + rowTop(last + 1)) / 2;
    if (leftAligned_[column]) {
      // Unlike centredText, sketch.text is given no font, so it must be set on the painter first.
      sketch.painter().setFont(font);
      sketch.text({left + kPadding - 3, middle}, rows_[row].cells[column], Side::Right);
    } else {
      centredText(sketch, {(left + right) / 2, middle}, rows_[row].cells[column], font);
    }
  }
  if (column > 0 && !joined_[column]) {
    sketch.line({left, top}, {left, rowTop(rowCount())}, kThinRule);
  }
}

void Grid::draw(Sketch& sketch, QPointF corner) const {
  drawBands(sketch, corner);
  drawHeadings(sketch, corner);
  const int columns = static_cast<int>(widths_.size());
  for (int column = 0; column < columns; ++column) drawColumn(sketch, corner, column);
  const double top = bodyTop(corner);
  const QPointF bottomRight(corner.x() + width(), top + rowCount() * rowHeight_);
  // The rule under the headings and the frame come last, so that they cover the ends of the
  // thinner rules.
  sketch.line({corner.x(), top}, {bottomRight.x(), top}, kRule);
  sketch.rect({corner, bottomRight}, ink::kNone, kFrame);
}

}  // namespace kit::size_tables
