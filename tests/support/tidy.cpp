/*
 * Measures the layout of a window as it stands on the screen. expectTidy walks the tree of visible
 * widgets from the window down, and at each level checks that a child has the room it needs, stays
 * within its parent and covers none of its siblings. What a widget covers comes from inkOf, which
 * takes captions by their letters and plain containers as empty, so that only what can be seen
 * collides. Cut value labels are judged apart, by their tooltips or by expectValuesWhole.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

#include "platform/labels.h"
#include "support/window_test.h"

namespace kit {
namespace {

// Reads the text as a property, so it serves widgets of any class; one without a text gives empty
// quotes.
std::string describe(const QWidget& widget) {
  return widget.objectName().toStdString() + " \"" +
         widget.property("text").toString().toStdString() + '"';
}

// A label whose room is taken by its text alone.
const Label* asCaption(const QWidget& widget) {
  // A ValueLabel is left out because its whole box counts as covered, whatever it shows at the
  // moment.
  const auto* label = dynamic_cast<const Label*>(&widget);
  const bool plain = label != nullptr && !label->text().isEmpty() && !label->wordWrap() &&
                     dynamic_cast<const ValueLabel*>(label) == nullptr;
  return plain ? label : nullptr;
}

// What the widget covers in its parent: of a caption, the stretches between its runs of blanks.
QRegion inkOf(const QWidget& widget) {
  const Label* caption = asCaption(widget);
  if (caption == nullptr) {
    const bool shows = qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
                       qobject_cast<const QLineEdit*>(&widget) != nullptr ||
                       qobject_cast<const QComboBox*>(&widget) != nullptr ||
                       qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
                       qobject_cast<const QGroupBox*>(&widget) != nullptr ||
                       qobject_cast<const QStatusBar*>(&widget) != nullptr ||
                       dynamic_cast<const ValueLabel*>(&widget) != nullptr ||
                       dynamic_cast<const Paragraph*>(&widget) != nullptr;
    // A container or other widget not listed covers nothing itself, but expectTidyChildren still
    // goes into it.
    return shows ? widget.geometry() : QRect();
  }
  // The text's smallest box, placed in the label as its alignment places it, in the parent's
  // coordinates. Two pixels come off the top and the bottom, so lines set close together do not
  // count as overlapping.
  const QRect block = QStyle::alignedRect(Qt::LeftToRight, caption->alignment(),
                                          caption->minimumSizeHint(), caption->geometry())
                          .adjusted(0, 2, 0, -2);
  // With several lines the running width below would not give a letter's place, so the whole block
  // counts.
  if (caption->text().contains('\n')) return block;
  QRegion ink;
  double left = block.left();
  for (const QChar c : caption->text()) {
    // Each letter covers its advance less a pixel on either side: from 10 with an advance of 8 it
    // takes the pixels 11 to 16. Blanks add no area but still move `left` on, so another widget
    // may stand in a gap of the caption.
    const double width = QFontMetricsF(caption->font()).horizontalAdvance(c);
    if (!c.isSpace())
      ink += QRect(qRound(left) + 1, block.top(), qRound(width) - 2, block.height());
    left += width;
  }
  return ink;
}

void expectUnclipped(const QWidget& widget) {
  if (asCaption(widget) != nullptr || qobject_cast<const QAbstractButton*>(&widget) != nullptr) {
    if (widget.inherits("QToolButton")) return;
    EXPECT_GE(widget.width(), widget.minimumSizeHint().width())
        << describe(widget) << " is clipped";
    // Two pixels of height may be lacking: a hint of 20 passes at 18 and fails at 17.
    EXPECT_GE(widget.height(), widget.minimumSizeHint().height() - 2)
        << describe(widget) << " is clipped";
  } else if (dynamic_cast<const Paragraph*>(&widget) != nullptr) {
    // A paragraph wraps, so the height it needs depends on the width it was given.
    EXPECT_GE(widget.height(), widget.heightForWidth(widget.width()))
        << describe(widget) << " is clipped";
  }
}

void expectTidyChildren(const QWidget& parent) {
  QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // A child that is a window of its own is not laid out in its parent, so its geometry says
  // nothing here.
  children.removeIf([](const QWidget* child) { return !child->isVisible() || child->isWindow(); });
  for (qsizetype i = 0; i < children.size(); ++i) {
    const QWidget& child = *children[i];
    const QRegion ink = inkOf(child);
    expectUnclipped(child);
    EXPECT_TRUE((ink - parent.rect()).isEmpty()) << describe(child) << " sticks out";
    // Comparing only with the children before this one takes each pair once.
    for (const QWidget* other : children.first(i)) {
      EXPECT_FALSE(ink.intersects(inkOf(*other)))
          << describe(child) << " overlaps " << describe(*other);
    }
    // The inner parts of scroll areas and combo boxes are Qt's own arrangement and are not walked.
    if (!child.inherits("QAbstractScrollArea") && !child.inherits("QComboBox")) {
      expectTidyChildren(child);
    }
  }
}

}  // namespace

void WindowTest::expectTidy(std::string_view snapshot) const {
  QApplication::processEvents();
  expectTidyChildren(window());
  // A label may be too short only for a text beyond any realistic value.
  for (Label* label : window().findChildren<Label*>()) {
    // The tooltip must begin with the full value and may say more after it.
    if (label->isVisible() && label->isCut()) {
      EXPECT_EQ(tipOf(*label).substr(0, label->value().size()), label->value())
          << describe(*label) << " is cut short without a tooltip";
    }
  }
  if (const QString folder = qEnvironmentVariable("KIT_SNAPSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(window().grab().save(folder + '/' + qt(snapshot) + ".png"));
  }
}

// The longest value found must reach `longest`, or the test would pass on a window that shows only
// short values or none: with 12 asked for and 10 the longest on show, it fails.
void WindowTest::expectValuesWhole(std::size_t longest) const {
  std::size_t longestShown = 0;
  for (const ValueLabel* value : window().findChildren<ValueLabel*>()) {
    if (!value->isVisible()) continue;
    EXPECT_FALSE(value->isCut()) << describe(*value) << " is cut short";
    longestShown = std::max(longestShown, static_cast<std::size_t>(value->text().size()));
  }
  EXPECT_GE(longestShown, longest) << "no value is as long as that";
}

}  // namespace kit
