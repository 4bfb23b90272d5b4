/*
 * Plays the user of a window: finds controls by name, sends them input and reads back what they
 * show. Message boxes and file dialogs are modal, so the call that opens one does not return until
 * it is closed. An event filter on the application therefore notes each box as it is shown and has
 * a timer answer it from inside the box's own event loop. Answers and file paths are queued
 * beforehand and used up in order, so a test calls answer or pickFile before the click that needs
 * them. Most methods work on the window last given to use.
 */
#include "support/window_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <utility>

#include "platform/files.h"

namespace kit {
namespace {

// Qt lets a hidden tip fade out for a while, during which it still counts as shown.
void hideTipAtOnce() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The tip's class is private to Qt, so it can be told only by its name.
    if (widget->inherits("QTipLabel")) widget->hide();
  }
}

Icon iconOf(const QMessageBox& box) {
  switch (box.icon()) {
    case QMessageBox::Information: return Icon::Information;
    case QMessageBox::Question: return Icon::Question;
    case QMessageBox::Warning: return Icon::Exclamation;
    case QMessageBox::Critical: return Icon::Critical;
    default: return Icon::None;
  }
}

template <typename T>
std::optional<T> takeFirst(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T first = queue.front();
  queue.pop_front();
  return first;
}

// A box with an OK button is closed by it and uses up no queued answer; only a question takes one.
// With none queued, the default button is clicked.
void reply(QMessageBox& box, std::deque<Answer>& answers) {
  QAbstractButton* button = box.button(QMessageBox::Ok);
  if (button == nullptr) {
    const std::optional<Answer> answer = takeFirst(answers);
    button = !answer ? box.defaultButton()
                     : box.button(answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  }
  button->click();
}

void reply(QFileDialog& dialog, const std::optional<std::string>& path) {
  if (path) {
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(qt(*path));
    // QFileDialog makes accept protected, while QDialog has it public; the call is virtual and
    // still runs the file dialog's own.
    static_cast<QDialog&>(dialog).accept();
  }
  // Reached with no path queued, or when the dialog did not accept the name. Left open, it would
  // keep the test waiting in its event loop.
  if (dialog.isVisible()) dialog.reject();
}

}  // namespace

// GoogleTest finds this by its name and argument type and prints messages with it when an
// expectation fails.
void PrintTo(const Message& message, std::ostream* out) {
  *out << "[" << message.title << ", icon " << static_cast<int>(message.icon) << "] \""
       << qtLines(message.text).toStdString() << '"';
}

// A filter on the application sees the events of every widget, so boxes need not be known
// beforehand. The application object must exist before the test does.
WindowTest::WindowTest() { QApplication::instance()->installEventFilter(this); }

WindowTest::~WindowTest() { destroyAllWindows(); }

bool WindowTest::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  if (auto* box = qobject_cast<QMessageBox*>(watched)) {
    // Line breaks are kept as \r, so expected messages must be written with \r as well.
    messages_.push_back({box->text().replace('\n', '\r').toStdString(), iconOf(*box),
                         box->windowTitle().toStdString()});
    // At this point the box is only about to be shown. The zero timer fires once events are
    // processed again, and not at all if the box is gone by then.
    QTimer::singleShot(0, box, [this, box] { reply(*box, answers_); });
  } else if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
    // The path is taken when the timer fires, not when the dialog is shown.
    QTimer::singleShot(0, dialog, [this, dialog] { reply(*dialog, takeFirst(files_)); });
  }
  // The event is passed on, or the box would never handle being shown.
  return false;
}

void WindowTest::use(QWidget& window) {
  window_ = &window;
  QApplication::processEvents();
  window.activateWindow();
  // Qt gives the keyboard focus only within the active window, so later key presses depend on
  // this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QWidget* WindowTest::shownWindow(std::string_view name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->objectName() == qt(name)) return widget;
  }
  return nullptr;
}

std::string WindowTest::text(std::string_view name) const {
  const QWidget& widget = control(name);
  // Labels, text boxes and buttons have "text", a combo box "currentText" and a group box "title".
  // An invalid value means that the widget lacks the property, whereas an empty text is valid and
  // is returned.
  for (const char* property : {"text", "currentText", "title"}) {
    const QVariant value = widget.property(property);
    if (value.isValid()) return value.toString().toStdString();
  }
  throw std::runtime_error("has no text: " + std::string(name));
}

Texts WindowTest::texts(std::initializer_list<std::string_view> names) const {
  Texts all;
  for (const std::string_view name : names) all.push_back(text(name));
  return all;
}

QColor WindowTest::textColour(std::string_view name) const {
  return control(name).palette().color(QPalette::WindowText);
}

std::string WindowTest::pictureIn(std::string_view name) const {
  return control(name).accessibleDescription().toStdString();
}

std::string WindowTest::focused() const {
  // The window remembers its focus widget even while another window is active.
  const QWidget* widget = window().focusWidget();
  return widget != nullptr ? widget->objectName().toStdString() : "";
}

std::string WindowTest::tipOf(QWidget& widget) {
  // A tip left from another widget would otherwise be read as this one's; the second call clears
  // up for the next.
  hideTipAtOnce();
  const QPoint at = widget.rect().center();
  // The event that Qt sends after the mouse has rested is sent at once, so there is no delay to
  // wait for.
  QHelpEvent rest(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &rest);
  std::string tip = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
  hideTipAtOnce();
  return tip;
}

int WindowTest::textRoom(const QLineEdit& box) {
  constexpr int kQtsMargin = 2;  // on either side, within the box's contents
  QStyleOptionFrame frame;
  // The option is filled in by hand because QLineEdit's own initStyleOption is protected.
  frame.initFrom(&box);
  frame.rect = box.rect();
  frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  frame.state |= QStyle::State_Sunken;
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
  // With contents 100 wide and no text margins, 96 pixels are left for the text.
  return contents.marginsRemoved(box.textMargins()).width() - 2 * kQtsMargin;
}

void WindowTest::type(std::string_view name, std::string_view text) {
  const auto* list = qobject_cast<QComboBox*>(&control(name));
  // A list that cannot be edited has no line edit, so the null pointer fails the assertion below.
  QLineEdit* box = list != nullptr ? list->lineEdit() : &control<QLineEdit>(name);
  ASSERT_TRUE(box != nullptr && box->isEnabled() && !box->isReadOnly())
      << name << " takes no typing";
  box->selectAll();
  // Inserting replaces the selection and passes the box's validator and length limit, as typing
  // does; setText would skip the validator.
  box->insert(qt(text));
}

void WindowTest::choose(std::string_view name, std::string_view entry) {
  auto& list = control<QComboBox>(name);
  // Only an entry with exactly this text matches, and the first such if several do.
  const int index = list.findText(qt(entry));
  ASSERT_GE(index, 0) << name << " has no entry " << entry;
  list.showPopup();
  ASSERT_TRUE(list.isEnabled() && list.view()->isVisible()) << name << " does not drop down";
  list.view()->setCurrentIndex(list.model()->index(index, 0));
  // Return in the open list picks the current row as a user would, so the list's own signals
  // follow.
  QTest::keyClick(list.view(), Qt::Key_Return);
}

void WindowTest::click(std::string_view name) {
  QWidget& widget = control(name);
  ASSERT_TRUE(widget.isVisible()) << name << " is hidden";
  // Near the left edge, where a check box or radio button has its mark; the middle of a wide one
  // can lie beyond its label and miss. At a height of 24 the click lands at (8, 12).
  QTest::mouseClick(&widget, Qt::LeftButton, {}, {8, widget.height() / 2});
  QApplication::processEvents();
}

void WindowTest::focus(std::string_view name) {
  use(window());
  // Arriving by Tab makes a line edit select its whole text, as it does for a user.
  control(name).setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void WindowTest::press(Qt::Key key) {
  use(window());
  // With nothing focused the window itself gets the key.
  QTest::keyClick(window().focusWidget() != nullptr ? window().focusWidget() : &window(), key);
  QApplication::processEvents();
}

void WindowTest::moveMouse(QWidget& over, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, over.mapToGlobal(at), Qt::NoButton, {}, {});
  QApplication::sendEvent(&over, &move);
}

// Hands over the list and leaves it empty, so a second call in a row returns nothing.
Messages WindowTest::messages() { return std::exchange(messages_, {}); }

std::string WindowTest::path(std::string_view name) const {
  return folder_.filePath(qt(name)).toStdString();
}

std::string WindowTest::fileBytes(std::string_view name) const {
  // A file that cannot be read gives this text, so a comparison fails with a readable value.
  return readFile(path(name), 1 << 22).value_or("(no such file)");
}

std::string WindowTest::fileText(std::string_view name) const {
  return fromCodePage(fileBytes(name));
}

Texts WindowTest::reportLines(std::string_view name) const {
  const QString report = qt(fileText(name));
  EXPECT_TRUE(report.endsWith("\r\n")) << report.toStdString();
  Texts lines;
  // The closing \r\n is cut off first and the rest split at \r: "a\rb\r\n" gives "a" and "b".
  for (const QString& line : report.chopped(2).split('\r')) lines.push_back(line.toStdString());
  return lines;
}

std::string WindowTest::writeBytes(std::string_view name, std::string_view bytes) {
  EXPECT_TRUE(replaceFile(path(name), bytes));
  // The full path is returned so that it can go straight into pickFile.
  return path(name);
}

std::string WindowTest::writeText(std::string_view name, std::string_view text) {
  return writeBytes(name, toCodePage(text));
}

}  // namespace kit
