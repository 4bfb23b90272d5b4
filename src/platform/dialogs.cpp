/*
 * Runs modal message boxes, yes-or-no questions and file dialogs, each of which holds up its
 * caller until the user is done. Messages and questions share MessageBox, whose constructor counts
 * the box, then sets its text, buttons and hand-drawn sign. A Yes button is what makes a box a
 * question, and such a box refuses Escape and closing until a button is clicked. The two file
 * choosers differ only in the mode they pass to chooseFile().
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "platform/text.h"

namespace kit {
namespace {

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Qt's own signs are bitmaps, which blur on a fine screen.
QPixmap signOf(Icon icon, double pixelRatio) {
  // At a ratio of 1.5 the pixmap has 48 by 48 pixels. Setting the ratio before the painter starts
  // keeps the coordinates below within 32 by 32.
  QPixmap sign(QSize(32, 32) * pixelRatio);
  sign.setDevicePixelRatio(pixelRatio);
  sign.fill(Qt::transparent);
  QPainter painter(&sign);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto drawWith = [&painter](const QColor& colour) {
    painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
  };

  if (icon == Icon::Exclamation) {
    drawWith({0xF5, 0xB8, 0x1C});
    painter.drawPolygon(QPolygonF({{16, 3}, {30, 28}, {2, 28}}));
    drawWith(Qt::black);
    painter.drawLine(16, 12, 16, 19);
    painter.drawPoint(16, 24);
    return sign;
  }
  drawWith(icon == Icon::Critical ? QColor(0xD0, 0x2B, 0x2B) : QColor(0x2F, 0x6F, 0xC0));
  painter.drawEllipse(QRectF(2.5, 2.5, 27, 27));
  drawWith(Qt::white);
  if (icon == Icon::Critical) {
    painter.drawLine(11, 11, 21, 21);
    painter.drawLine(21, 11, 11, 21);
  } else if (icon == Icon::Information) {
    painter.drawPoint(16, 9);
    painter.drawLine(16, 15, 16, 23);
  } else {
    // Angles count in sixteenths of a degree. The arc starts at 170 degrees and runs 260 clockwise
    // to -90, the bottom of its circle at (16, 17), where the stem begins.
    painter.drawArc(QRectF(11.5, 8, 9, 9), 170 * 16, -260 * 16);
    painter.drawLine(16, 17, 16, 19);
    painter.drawPoint(16, 24);
  }
  return sign;
}

// Goes up when a box is built, so it includes one still open; file dialogs do not count.
int shownSoFar = 0;

class MessageBox : public QMessageBox {
 public:
  MessageBox(QWidget& owner, const Message& message, StandardButtons buttons)
      : QMessageBox(&owner) {
    ++shownSoFar;
    setWindowTitle(message.title.empty() ? QApplication::applicationName() : qt(message.title));
    setIcon(qtIcon(message.icon));
    setTextFormat(Qt::PlainText);
    setText(qtLines(message.text));
    setStandardButtons(buttons);
    // Must follow setStandardButtons(), since isQuestion() looks at the buttons.
    if (isQuestion()) setWindowFlag(Qt::WindowCloseButtonHint, false);

    // Through the label: setIconPixmap() would make the box forget which kind it is.
    auto* sign = findChild<QLabel*>("qt_msgboxex_icon_label");
    // signOf() would draw a question mark for Icon::None. If the label is not found, the sign set
    // by setIcon() stays.
    if (sign != nullptr && icon() != NoIcon) {
      sign->setPixmap(signOf(message.icon, owner.devicePixelRatioF()));
    }

    // The lines of a verdict are aligned in columns, and Qt would wrap them at 500 pixels.
    if (auto* label = findChild<QLabel*>("qt_msgbox_label")) {
      constexpr int kRoomForTitle = 180;
      // A text 700 pixels wide asks for 712, a very short one for 180. On a screen 1920 wide the
      // minimum stops at 1152.
      const int needed = std::max(label->fontMetrics().size(0, text()).width() + 12, kRoomForTitle);
      label->setMinimumWidth(std::min(needed, screen()->availableSize().width() * 3 / 5));
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Qt would take Escape for No, the one button with that role.
    if (!isQuestion() || event->key() != Qt::Key_Escape) QMessageBox::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    // The window system can ask to close a box that has no close button. clickedButton() is null
    // until the user has answered.
    if (isQuestion() && clickedButton() == nullptr) {
      event->ignore();
    } else {
      QMessageBox::closeEvent(event);
    }
  }

 private:
  [[nodiscard]] bool isQuestion() const { return standardButtons().testFlag(Yes); }
};

std::optional<std::string> chooseFile(QWidget& owner, const FileKind& kind,
                                      QFileDialog::AcceptMode mode) {
  QFileDialog dialog(&owner);
  dialog.setObjectName("CommonDialog1");
  dialog.setAcceptMode(mode);
  dialog.setNameFilter(qt(kind.filter));
  if (mode == QFileDialog::AcceptSave) {
    dialog.setDefaultSuffix(qt(kind.extension));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // front() needs a non-empty list, so an accepted dialog without a file counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

}  // namespace

int messagesShown() { return shownSoFar; }

void showMessage(QWidget& owner, const Message& message) {
  MessageBox(owner, message, QMessageBox::Ok).exec();
}

bool ask(QWidget& owner, const Message& question, Answer preset) {
  MessageBox box(owner, question, QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(preset == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> chooseFileToSave(QWidget& owner, const FileKind& kind) {
  return chooseFile(owner, kind, QFileDialog::AcceptSave);
}

std::optional<std::string> chooseFileToOpen(QWidget& owner, const FileKind& kind) {
  return chooseFile(owner, kind, QFileDialog::AcceptOpen);
}

}  // namespace kit
