/*
 * Measures and paints plain text by its font, so that a label's size hint, its ellipsis and its
 * tooltip follow from the same widths. Label compares textWidth() with textRoom() to decide
 * whether its text is cut; ValueLabel narrows that room and sizes itself by a number of digits
 * instead of its text. Paragraph breaks its text itself in lines(), which both its height and its
 * painting use, so the two agree for a given width.
 */
#include "platform/labels.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

#include "platform/text.h"

namespace kit {
namespace {

constexpr int kValuePadding = 3;

int widthOf(const QString& text, const QFont& font) {
  // Rounded up, or a text could miss a fraction of a pixel in a label made to its own width.
  return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

bool isGreek(QChar c) { return c.script() == QChar::Script_Greek; }

// Captions are aligned with runs of blanks, counting a Greek letter as wide as a Chinese one, as it
// is in 宋体. In a narrower face the last run takes up the difference, in pixels.
int greekShortfall(const QString& text, const QFont& font) {
  if (!text.contains("  ") || text.contains('\n')) return 0;
  int shortfall = 0;
  for (const QChar c : text) {
    // With two blanks 14 pixels wide and a Greek letter 8, each such letter adds 6. Letters wider
    // than the blanks count against it, and a negative sum becomes 0.
    if (isGreek(c)) shortfall += widthOf("  ", font) - widthOf(c, font);
  }
  return std::max(shortfall, 0);
}

bool mayBeginLine(QChar c) { return !QStringView(u"，。、；：！？）》”").contains(c); }
bool isLatinWordPart(QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); }

// How many characters of `text` make its first line.
qsizetype firstLineLength(const QString& text, const QFont& font, int width) {
  const QFontMetricsF metrics(font);
  qsizetype fitting = 0;
  for (double used = 0; fitting < text.size(); ++fitting) {
    used += metrics.horizontalAdvance(text[fitting]);
    // The first character is taken even when it is too wide, so that lines() gets on with any
    // width.
    if (used > width && fitting > 0) break;
  }
  if (fitting == text.size()) return fitting;
  // Steps back from the last fitting character to a place where a break is allowed. When 5
  // characters of "ab cdef" fit, 5 and 4 would split the word, so the line is "ab " with length 3.
  // Without such a place the text breaks where the room ends.
  for (qsizetype end = fitting; end > 0; --end) {
    const bool splitsWord = isLatinWordPart(text[end - 1]) && isLatinWordPart(text[end]);
    if (mayBeginLine(text[end]) && !splitsWord) return end;
  }
  return fitting;
}

// The widest line of the text.
int textWidth(const QString& text, const QFont& font) {
  int width = 0;
  for (const QString& line : text.split('\n')) width = std::max(width, widthOf(line, font));
  return width + greekShortfall(text, font);
}

}  // namespace

Label::Label(std::string_view name, std::string_view text) {
  setObjectName(qt(name));
  setTextFormat(Qt::PlainText);
  setText(qtLines(text));  // no tip is on show yet
}

Label::Label(std::string_view name, std::string_view text, const QFont& font) : Label(name, text) {
  setFont(font);
}

// A tip on show keeps to the text: it shows a text that is still cut whole, and goes with the cut.
void Label::setValue(std::string_view text) {
  setText(qtLines(text));
  // All widgets share one tooltip, so comparing its text tells whether the one on show is still
  // this label's.
  if (shownTip_.isEmpty() || !QToolTip::isVisible() || QToolTip::text() != shownTip_) return;
  if (isCut()) {
    showTip(shownAt_);
  } else {
    QToolTip::showText(shownAt_, this->text(), this);  // so that it fades out with the new text
    QToolTip::hideText();
    shownTip_.clear();
  }
}

void Label::showTip(QPoint at) {
  shownTip_ = toolTip().isEmpty() ? text() : text() + '\n' + toolTip();
  shownAt_ = at;
  QToolTip::showText(at, shownTip_, this);
}

// Qt's own hint has the font's line height, which for Noto is half as much again as its letters.
QSize Label::minimumSizeHint() const {
  // Two lines in a 12 pixel font with a line spacing of 18 need 12 + 4 + 18 = 34 pixels.
  const auto furtherLines = static_cast<int>(text().count('\n'));
  return {textWidth(text(), font()),
          fontInfo().pixelSize() + 4 + furtherLines * fontMetrics().lineSpacing()};
}

// A label that wraps, such as a Paragraph, never counts as cut and so gets no ellipsis and no tip
// of its whole text.
bool Label::isCut() const { return !wordWrap() && textWidth(text(), font()) > textRoom().width(); }

bool Label::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && isCut()) {
    showTip(static_cast<QHelpEvent*>(event)->globalPos());
    return true;
  }
  return QLabel::event(event);
}

void Label::paintEvent(QPaintEvent* event) {
  // A text of several lines can be cut and have its tip, but QLabel draws it, as the ellipsis is
  // for a single line.
  const bool cut = isCut() && !text().contains('\n');
  if (!cut && greekShortfall(text(), font()) == 0) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
  if (cut) {
    const QRect room = textRoom();
    painter.drawText(room, flags,
                     QFontMetricsF(font()).elidedText(text(), elideMode(), room.width()));
    return;
  }
  // sizeHint() includes the shortfall. Drawing the part before the last two blanks from the left
  // edge and the rest up to the right edge leaves that difference in the gap between them.
  const QRect line = QStyle::alignedRect(Qt::LeftToRight, alignment(), sizeHint(), contentsRect());
  const qsizetype lastRun = text().lastIndexOf("  ");
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text().left(lastRun));
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, text().mid(lastRun));
}

ValueLabel::ValueLabel(std::string_view name, std::string_view text) : Label(name, text) {
  setBackColour(*this, colour::kLightGrey);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ValueLabel::minimumSizeHint() const {
  // Independent of the text, so a new result does not change the hint. With digits 7 pixels wide,
  // 11 characters need 77 + 6 = 83.
  return {widthOf(QString(characters_, '0'), font()) + 2 * kValuePadding,
          fontInfo().pixelSize() + 5};
}

QRect ValueLabel::textRoom() const {
  return contentsRect().adjusted(kValuePadding, 0, -kValuePadding, 0);
}

void ValueLabel::paintEvent(QPaintEvent* /*event*/) {
  const QRect room = textRoom();
  QPainter painter(this);
  painter.drawText(room, static_cast<int>(alignment()) | Qt::TextSingleLine,
                   QFontMetricsF(font()).elidedText(text(), elideMode(), room.width()));
}

Paragraph::Paragraph(std::string_view name, std::string_view text) : Label(name, text) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QStringList Paragraph::lines(int width) const {
  QStringList lines;
  for (QString rest : text().split('\n')) {
    // Runs at least once, so an empty line of the text keeps its row.
    do {
      const qsizetype length = firstLineLength(rest, font(), width);
      lines << rest.left(length);
      rest.remove(0, length);
      // The line taken off must be longer than the indent put back, here and below, or the rest
      // would never get shorter and the loop would not end. A negative indent turns this off,
      // while 0 strips the run of blanks.
      const bool roomToIndent = hangingIndent_ >= 0 && length > hangingIndent_;
      if (roomToIndent && rest.startsWith("  ") && !rest.trimmed().isEmpty()) {
        rest = QString(hangingIndent_, ' ') + rest.trimmed();
      } else if (wrapIndent_ > 0 && length > wrapIndent_ && !rest.trimmed().isEmpty()) {
        // The blank between two words at the break would otherwise add to the indent.
        if (rest.startsWith(' ')) rest.remove(0, 1);
        rest = QString(wrapIndent_, ' ') + rest;
      }
    } while (!rest.isEmpty());
  }
  return lines;
}

int Paragraph::lineHeight() const { return fontInfo().pixelSize() + 4; }

int Paragraph::heightForWidth(int width) const {
  return static_cast<int>(lines(width).size()) * lineHeight();
}

void Paragraph::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Rows start at the top whatever the vertical alignment; only the horizontal part of it is used
  // below.
  QRect row(0, 0, width(), lineHeight());
  for (const QString& line : lines(width())) {
    painter.drawText(row,
                     static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                         Qt::TextDontClip,
                     line);
    row.translate(0, lineHeight());
  }
}

}  // namespace kit
