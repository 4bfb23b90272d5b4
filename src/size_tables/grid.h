// A ruled table of sizes as an engineering handbook sets it: headings over one or more columns,
// the leading columns joined where consecutive rows share their entry, thin rules within and a
// heavier frame around. It measures its columns from its own texts, so nothing is cut short.
#pragma once

#include <QColor>
#include <QPointF>

#include <string>
#include <vector>

#include "pictures/sketch.h"

namespace kit::size_tables {

struct Heading {
  std::string text;  // a line feed breaks it
  int column;
  int row;
  int columns = 1;
  int rows = 1;
};

struct GridRow {
  std::vector<std::string> cells;
  QColor fill = ink::kNone;  // else every other group of rows is banded
};

class Grid {
 public:
  Grid(int columns, int headingRows, std::vector<Heading> headings);

  // Column `column` continues the one on its left, with no rule between them.
  void join(int column) { joined_.at(column) = true; }
  // The texts of the column begin at its left, as in a list. Call it after the last row.
  void alignLeft(int column);
  // Consecutive rows that agree in the first `columns` columns share one cell in each of them.
  void shareLeading(int columns) { shared_ = columns; }
  void add(GridRow row);

  // The `count` columns from `first` on as wide as the widest of them.
  void equalise(int first, int count);
  // Columns as wide as the widest of each column over all the grids.
  static void alike(std::vector<Grid>& grids);
  // Widens the columns in proportion to their width.
  void widenTo(double width);
  // Rows as tall as fits in `height`, within what still reads as one table.
  void heightenTo(double height);
  [[nodiscard]] double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height) { rowHeight_ = height; }

  [[nodiscard]] double width() const;
  [[nodiscard]] double height() const;
  [[nodiscard]] int rowCount() const { return static_cast<int>(rows_.size()); }
  void draw(Sketch& sketch, QPointF corner) const;

 private:
  void widenForHeadings();
  [[nodiscard]] double left(int column) const;
  [[nodiscard]] bool continues(int row, int column) const;  // the row above shares this cell

  // The parts of a drawing, with the grid's top left corner at `corner`.
  void drawBands(Sketch& sketch, QPointF corner) const;
  void drawHeadings(Sketch& sketch, QPointF corner) const;
  void drawColumn(Sketch& sketch, QPointF corner, int column) const;
  [[nodiscard]] double bodyTop(QPointF corner) const;

  int headingRows_;
  std::vector<Heading> headings_;
  std::vector<bool> joined_;
  std::vector<bool> leftAligned_;
  int shared_ = 0;
  std::vector<GridRow> rows_;
  std::vector<double> widths_;
  double rowHeight_;
};

// Text in the face of the tables, `pixels` high.
[[nodiscard]] QFont tableFont(int pixels, bool bold = false);

// Lines of text centred on `centre`.
void centredText(Sketch& sketch, QPointF centre, const std::string& text, const QFont& font);

}  // namespace kit::size_tables
