#include "platform/labels.h"

#include <QPainter>
#include <QStyle>
#include <QtMath>

#include <algorithm>

#include "platform/text.h"

namespace kit {
namespace {

constexpr int kValuePadding = 3;
constexpr int kSmallestLegible = 9;  // pixels

int widthOf(const QString& text, const QFont& font) {
  return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

bool isGreek(QChar c) { return c.script() == QChar::Script_Greek; }

// Captions are aligned with runs of blanks, counting a Greek letter as wide as a Chinese one, as it
// is in 宋体. In a narrower face the last run takes up the difference, in pixels.
int greekShortfall(const QString& text, const QFont& font) {
  if (!text.contains("  ") || text.contains('\n')) return 0;
  int shortfall = 0;
  for (const QChar c : text) {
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
    if (used > width && fitting > 0) break;
  }
  if (fitting == text.size()) return fitting;
  for (qsizetype end = fitting; end > 0; --end) {
    const bool splitsWord = isLatinWordPart(text[end - 1]) && isLatinWordPart(text[end]);
    if (mayBeginLine(text[end]) && !splitsWord) return end;
  }
  return fitting;
}

}  // namespace

Label::Label(std::string_view name, std::string_view text) {
  setObjectName(qt(name));
  setTextFormat(Qt::PlainText);
  setValue(text);
}

Label::Label(std::string_view name, std::string_view text, const QFont& font) : Label(name, text) {
  setFont(font);
}

void Label::setValue(std::string_view text) { setText(qtLines(text)); }

// Qt's own hint has the font's line height, which for Noto is half as much again as its letters.
QSize Label::minimumSizeHint() const {
  const QStringList lines = text().split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, widthOf(line, font()));
  width += greekShortfall(text(), font());
  const int furtherLines = static_cast<int>(lines.size()) - 1;
  return {width, fontInfo().pixelSize() + 4 + furtherLines * fontMetrics().lineSpacing()};
}

void Label::paintEvent(QPaintEvent* event) {
  if (greekShortfall(text(), font()) == 0) {
    QLabel::paintEvent(event);
    return;
  }
  const QRect line = QStyle::alignedRect(Qt::LeftToRight, alignment(), sizeHint(), contentsRect());
  const qsizetype lastRun = text().lastIndexOf("  ");
  QPainter painter(this);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text().left(lastRun));
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, text().mid(lastRun));
}

ValueLabel::ValueLabel(std::string_view name, std::string_view text) : Label(name, text) {
  setBackColour(*this, colour::kLightGrey);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ValueLabel::sizeHint() const {
  return {widthOf("-00000.00", font()) + 2 * kValuePadding, minimumSizeHint().height()};
}

QSize ValueLabel::minimumSizeHint() const {
  return {widthOf("000", font()) + 2 * kValuePadding, fontInfo().pixelSize() + 5};
}

void ValueLabel::paintEvent(QPaintEvent* /*event*/) {
  const QRect room = rect().adjusted(kValuePadding, 0, -kValuePadding, 0);
  QFont fitted = font();
  for (int size = fontInfo().pixelSize() - 1;
       size >= kSmallestLegible && widthOf(text(), fitted) > room.width(); --size) {
    fitted.setPixelSize(size);
  }
  QPainter painter(this);
  painter.setFont(fitted);
  painter.drawText(room, static_cast<int>(alignment()) | Qt::TextSingleLine,
                   QFontMetricsF(fitted).elidedText(text(), Qt::ElideMiddle, room.width()));
}

Paragraph::Paragraph(std::string_view name, std::string_view text) : Label(name, text) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QStringList Paragraph::lines(int width) const {
  QStringList lines;
  for (QString rest : text().split('\n')) {
    do {
      const qsizetype length = firstLineLength(rest, font(), width);
      lines << rest.left(length);
      rest.remove(0, length);
      const bool roomToIndent = hangingIndent_ >= 0 && length > hangingIndent_;
      if (roomToIndent && rest.startsWith("  ") && !rest.trimmed().isEmpty()) {
        rest = QString(hangingIndent_, ' ') + rest.trimmed();
      } else if (wrapIndent_ > 0 && length > wrapIndent_ && !rest.trimmed().isEmpty()) {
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
