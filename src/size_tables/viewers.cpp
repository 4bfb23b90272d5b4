/*
 * Shows the size tables in windows, two with a single page and two that turn between three. Each
 * asks for a page at least as large as its display, works out how much larger the page became, and
 * then enlarges the window and moves or stretches its contents by that amount. Places are given in
 * twips, pictures and window sizes in pixels. PagedViewer holds what the paged windows share; its
 * layOut must be called by the derived constructor, since it also shows the first page.
 */
#include "size_tables/viewers.h"

#include <QFontMetrics>
#include <QPainter>

#include "pictures/icons.h"
#include "platform/labels.h"
#include "size_tables/pages.h"

namespace kit::size_tables {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 120;

QSize pixelsOf(int width, int height) { return {pixels(width), pixels(height)}; }

// In twips, how much `page` is larger than `least`.
QSize grownBy(const Picture& page, QSize least) {
  // Negative differences count as zero. For a place of 529 × 441 px, a page of 560 × 441 has grown
  // by 31 × 0 px, or 465 × 0 twips.
  return (page.size - least).expandedTo({0, 0}) * kTwipsPerPixel;
}

}  // namespace

PageBox::PageBox(std::string_view name, bool bordered) : PictureBox(name), bordered_(bordered) {}

void PageBox::paintEvent(QPaintEvent* event) {
  // The picture goes first, so that it does not paint over the border.
  PictureBox::paintEvent(event);
  if (!bordered_) return;
  QPainter painter(this);
  painter.setPen(colour::kDarkGrey);
  // Qt draws the right and bottom edges of a rectangle one pixel outside its size, where the
  // widget would clip them; the adjustment brings them inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Section_Tabel::Section_Tabel() : Window({"Section_Tabel", "矩形管规格表", 8595, 7680}) {
  setWindowIcon(toIcon(icons::section()));
  // Must match the size given to page_ below; the growth is measured against it.
  const QSize least = pixelsOf(7935, 6615);
  Picture page = rectangularTubePage(least);
  const QSize grown = grownBy(page, least);
  resize(size() + grown / kTwipsPerPixel);

  // Moves right with the growing page but not down, because it stands above the page.
  place(*this, exit_, {7140 + grown.width(), 120, kButtonWidth, kButtonHeight});
  setDefaultButton(exit_);
  setCancelButton(exit_);
  exit_.onClick([this] { close(); });
  place(*this, page_, {330, 600, 7935 + grown.width(), 6615 + grown.height()});
  // The page is moved from here, so its size had to be read before.
  page_.setDrawing(std::move(page));
}

Section_Tabel3::Section_Tabel3() : Window({"Section_Tabel3", "高频H型钢规格表", 8610, 9270}) {
  setWindowIcon(toIcon(icons::section()));
  const QSize least = pixelsOf(6465, 8985);
  Picture page = highFrequencyHPage(least);
  const QSize grown = grownBy(page, least);
  resize(size() + grown / kTwipsPerPixel);

  place(*this, exit_, {7155 + grown.width(), 120, kButtonWidth, kButtonHeight});
  setDefaultButton(exit_);
  exit_.onClick([this] { close(); });
  // The button stands to the right of this page, not above it, so the extra width pushes the
  // button aside and the extra height concerns the page alone.
  place(*this, page_, {120, 120, 6465 + grown.width(), 8985 + grown.height()});
  page_.setDrawing(std::move(page));
}

PagedViewer::PagedViewer(const WindowForm& form, std::string_view displayName,
                         std::string_view exitCaption, std::array<Picture, 3> pages)
    : Window(form),
      exit_("Command3", exitCaption),
      display_(displayName, false),
      pages_(std::move(pages)) {
  setWindowIcon(toIcon(icons::section()));
  // On the first page the subtraction gives a huge unsigned page number, which turnTo turns down.
  previous_.onClick([this] { turnTo(shown_ - 1); });
  next_.onClick([this] { turnTo(shown_ + 1); });
  exit_.onClick([this] { close(); });
}

// One page is enough to measure, because the pages of a set are all made the same size.
QSize PagedViewer::growth(QSize least) const { return grownBy(pages_.front(), least); }

void PagedViewer::layOut(Place display, int buttonsTop, int right) {
  place(*this, display_, display);
  // Works back from the right edge over three buttons and two gaps, 3885 twips. With the edge at
  // 10845 they start at 6960, 8295 and 9630, and the last one ends at 10845.
  int left = right - 3 * kButtonWidth - 2 * kButtonGap;
  for (Button* button : {&previous_, &next_, &exit_}) {
    place(*this, *button, {left, buttonsTop, kButtonWidth, kButtonHeight});
    left += kButtonWidth + kButtonGap;
  }
  setTabSequence({&exit_, &previous_, &next_});
  // Shows the first page and sets which buttons can be used.
  turnTo(0);
}

void PagedViewer::turnTo(std::size_t page) {
  // Ignores a page outside the set, so the window keeps showing the one it has.
  if (page >= pages_.size()) return;
  shown_ = page;
  display_.setDrawing(pages_[page]);
  previous_.setEnabled(page > 0);
  next_.setEnabled(page + 1 < pages_.size());
}

Section_Tabel2::Section_Tabel2()
    : PagedViewer({"Section_Tabel2", "圆钢管通用规格表", 11085, 9330}, "Image1", "退   出 &E",
                  roundTubePages(pixelsOf(9840, 7905))) {
  // The same size as was passed for the pages above and as is given to the display below; all
  // three must change together.
  const QSize grown = growth(pixelsOf(9840, 7905));
  resize(size() + grown / kTwipsPerPixel);
  const int bottom = grown.height();
  layOut({622, 120, 9840 + grown.width(), 7905 + grown.height()}, 8400 + bottom,
         10845 + grown.width());
  setDefaultButton(exit_);
  setCancelButton(exit_);

  // Each line begins under the words of the line above that it goes on from.
  constexpr std::array<std::string_view, 3> kLines{"注：钢管的通常长度：热轧钢管为3-12.5M；",
                                                   "焊接钢管：当30mm≤D≤70mm时为3-10M；",
                                                   "当D＞70mm时为4-10M。"};
  const QFontMetrics metrics(songFont());
  // Measures the opening words of the line above to find the indent, so these words must repeat
  // the start of the texts in kLines. The third indent adds to the second.
  const int second = metrics.horizontalAdvance("注：钢管的通常长度：") * kTwipsPerPixel;
  const int third = second + metrics.horizontalAdvance("焊接钢管：") * kTwipsPerPixel;
  place(*this, notes_, {240, 8160 + bottom, 6600, 810});
  add<Label>(notes_, {0, 0, 0, 255}, "Label1", kLines[0]);
  add<Label>(notes_, {second, 270, 0, 255}, "Label2", kLines[1]);
  add<Label>(notes_, {third, 540, 0, 255}, "Label3", kLines[2]);
}

Section_HotRolledH::Section_HotRolledH()
    : PagedViewer({"Section_HotRolledH", "热轧H型钢和剖分T型钢规格", 10140, 10245}, "Picture1",
                  "退 出 &E", hotRolledPages(pixelsOf(8655, 8655))) {
  const QSize grown = growth(pixelsOf(8655, 8655));
  const int bottom = grown.height();
  layOut({742, 120, 8655 + grown.width(), 8655 + grown.height()}, 9600 + bottom,
         9900 + grown.width());
  auto& note = add<Paragraph>(
      *this, {240, 8880 + bottom, 4095}, "Label1",
      "注：1、“#”表示的规格为非常用规格。              2、“*”表示的规格，目前国内尚未生产。"
      "        3、型号属同一范围的产品，其内侧尺寸高度是一致的。                        "
      "                  4、以上数据均取自《热轧H型钢和剖分T型钢》GB/T 11263-1998。");
  note.setHangingIndent(4);  // each note under the first
  note.setWrapIndent(7);     // and a note's second line under its words
  // Its lines wrap in that width; the window grows to keep the last one.
  resize(size() + grown / kTwipsPerPixel);
  // The note has a width but no fixed height, so its bottom edge is known only after wrapping,
  // which the indents affect. This comes after the first resize because it reads the grown width
  // and height; it can make the window taller, never shorter.
  resize(width(), std::max(height(), note.geometry().bottom() + 8));
}

}  // namespace kit::size_tables
