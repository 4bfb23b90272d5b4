/*
 * Builds top-level windows from a WindowForm and handles their keys, closing and destruction.
 * Closing marks a window and leaves its deletion to the event loop, while destroyAllWindows
 * deletes at once. The closed mark lets the templates in the header create a successor during that
 * interval.
 */
#include "platform/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

#include "platform/placement.h"
#include "platform/text.h"

namespace kit {
namespace {

Qt::WindowFlags flagsOf(Border border) {
  // CustomizeWindowHint drops the default title bar buttons, so only those named here appear.
  const Qt::WindowFlags plain = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (border) {
    case Border::SizableNoMaximise:
    case Border::FixedMinimisable: return Qt::Window | plain | Qt::WindowMinimizeButtonHint;
    case Border::Fixed: return Qt::Window | plain;
    case Border::Dialog: return Qt::Dialog | plain;
    case Border::Sizable: break;
  }
  return Qt::Window;
}

}  // namespace

Window::Window(const WindowForm& form) : QWidget(nullptr, flagsOf(form.border)) {
  setObjectName(qt(form.name));
  setWindowTitle(qt(form.caption));
  setAttribute(Qt::WA_DeleteOnClose);

  resize(pixels(form.width), pixels(form.height));
  if (form.border != Border::Sizable && form.border != Border::SizableNoMaximise) {
    setFixedSize(size());
  }
  if (form.start == Start::Centred) {
    const QRect desktop = screen()->availableGeometry();
    const QPoint corner = desktop.center() - rect().center();
    // A window 900 high on a desktop of 768 would start at -66; the limit makes that 0 and keeps
    // the title bar in reach.
    move(std::max(corner.x(), desktop.left()), std::max(corner.y(), desktop.top()));
  }
}

void Window::present() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void Window::setDefaultButton(QPushButton& button) {
  defaultButton_ = &button;
  button.setDefault(true);
}

void Window::keyPressEvent(QKeyEvent* event) {
  QPushButton* button = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button = qobject_cast<QPushButton*>(focusWidget());
    if (button == nullptr) button = defaultButton_;
  } else if (event->key() == Qt::Key_Escape) {
    button = cancelButton_;
  }
  if (button != nullptr) {
    // click() does nothing on a disabled button, yet the key counts as handled.
    button->click();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void Window::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QWidget::closeEvent(event);
}

void destroyAllWindows() {
  // Destroying a window takes its menus and lists along, which are top-level widgets too.
  QList<QPointer<QWidget>> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (dynamic_cast<Window*>(widget) != nullptr) windows << widget;
  }
  // Deleting one window may delete another in the list; its QPointer is then null, and deleting
  // null does nothing.
  for (const QPointer<QWidget>& window : windows) {
    if (window) window->hide();
    delete window.data();
  }
}

}  // namespace kit
