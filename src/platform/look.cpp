/*
 * Gives the program one appearance: a Fusion-based style with its own group box frames, a light
 * palette, and fonts picked from the installed families. applyLook installs these for the whole
 * application; the other public functions make a font or recolour a single widget. Contents, text
 * and border of a group box all derive from one caption rectangle, so they agree. Font families
 * are chosen on first use and then kept, so the application object must exist before a font is
 * asked for.
 */
#include "platform/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

namespace kit {
namespace {

// Asking Qt for a family that is not installed costs a search of all fonts, so we choose once.
QString firstInstalled(const QStringList& families) {
  // Read once; a font installed while the program runs is not noticed.
  static const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (installed.contains(family)) return family;
  }
  // With none installed the last name is returned all the same and Qt substitutes a font. The list
  // must not be empty.
  return families.back();
}

QString familyOf(Face face) {
  // Song is chosen first because it is the last resort of the other two lists.
  static const QString song = firstInstalled({"宋体", "SimSun", "Noto Sans Mono CJK SC"});
  static const QString kai = firstInstalled({"楷体_GB2312", "KaiTi", "Noto Serif CJK SC", song});
  static const QString thinHei = firstInstalled({"华文细黑", "STXihei", song});
  return face == Face::Song ? song : face == Face::Kai ? kai : thinHei;
}

// Fusion, with the compact frames that a dense calculation sheet needs: the caption sits in the
// border instead of above it.
class SheetStyle : public QProxyStyle {
 public:
  SheetStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    switch (hint) {
      case SH_ComboBox_Popup:
      case SH_EtchDisabledText:
      case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
      case SH_DialogButtonLayout: return QDialogButtonBox::WinLayout;
      default: return QProxyStyle::styleHint(hint, option, widget, data);
    }
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control == CC_GroupBox && frame != nullptr && part == SC_GroupBoxContents) {
      // An ascent of 11 makes the caption 12 high, so the contents start 9 down, below the border
      // line at 6.
      return frame->rect.adjusted(0, captionRect(*frame).height() * 3 / 4, 0, 0);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || frame == nullptr) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QRect caption = captionRect(*frame);
    painter->save();
    painter->setPen(frame->palette.color(QPalette::WindowText));
    // The rectangle is only an ascent and one pixel high, so descenders need TextDontClip. The
    // text must be drawn before the clip region is set, since that shuts out the caption.
    painter->drawText(caption, Qt::AlignCenter | Qt::TextDontClip, frame->text);
    painter->setClipRegion(QRegion(frame->rect) - caption);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(colour::kGrey);
    const QRect border = frame->rect.adjusted(0, caption.height() / 2, 0, 0);
    // Half a pixel inward puts the one-pixel pen on pixel centres, so the antialiased line stays
    // sharp and inside the frame.
    painter->drawRoundedRect(QRectF(border).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter->restore();
  }

 private:
  static QRect captionRect(const QStyleOptionGroupBox& frame) {
    // Without a caption the height is 0: the border then runs unbroken round the whole frame and
    // the contents fill it.
    if (frame.text.isEmpty()) return {};
    const QFontMetrics& metrics = frame.fontMetrics;
    return {7, 0, metrics.horizontalAdvance(frame.text) + 6, metrics.ascent() + 1};
  }
};

// Light whatever the desktop's theme: the fixed verdict colours assume it.
QPalette lightPalette() {
  QPalette palette(colour::kFace, colour::kFace);
  palette.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xC0));
  palette.setColor(QPalette::HighlightedText, colour::kWhite);
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, colour::kBlack);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, colour::kDarkGrey);
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, colour::kFace);
  return palette;
}

}  // namespace

QFont songFont(double points) { return fontOf(Face::Song, points); }

// Sized in logical pixels like the places of the controls, so that both scale together.
QFont fontOf(Face face, double points) {
  QFont font(QStringList{familyOf(face)});
  // 9 points become 12 pixels, 10.5 become 14.
  font.setPixelSize(qRound(points * 96 / 72));
  return font;
}

QFont bold(QFont font) {
  font.setBold(true);
  return font;
}

QFont italic(QFont font) {
  font.setItalic(true);
  return font;
}

void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  // Labels draw with WindowText, fields with Text and buttons with ButtonText; setting all three
  // spares a look at the widget's type.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
  }
  widget.setPalette(palette);
}

void setBackColour(QWidget& widget, const QColor& colour) {
  const bool field = qobject_cast<QLineEdit*>(&widget) != nullptr ||
                     qobject_cast<QComboBox*>(&widget) != nullptr ||
                     qobject_cast<QAbstractItemView*>(&widget) != nullptr;
  const QPalette::ColorRole role = field ? QPalette::Base : widget.backgroundRole();
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
  // A child widget does not paint its Window role by itself; without this the colour would stay
  // unseen.
  if (role == QPalette::Window) widget.setAutoFillBackground(true);
}

void applyLook() {
  QApplication::setStyle(new SheetStyle);
  QApplication::setPalette(lightPalette());
  QApplication::setFont(songFont());
  QToolTip::setPalette(lightPalette());
}

}  // namespace kit
