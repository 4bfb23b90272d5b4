#include "platform/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/text.h"

namespace kit {
namespace {

int fieldHeight(const QWidget& field) { return field.fontInfo().pixelSize() + 8; }

int captionWidth(const QAbstractButton& button) {
  return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
}

bool movesWithinWindow(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
         event.reason() != Qt::MenuBarFocusReason;
}

// What is to happen on leaving a box runs once the event that moved the focus is over: a message
// box in the middle of a mouse press would leave that button stuck down. When a click or an access
// key took the focus to a button, it runs before the button takes the click, however quick the
// click, and a message that it shows answers the click.
class Leaving : public QObject {
 public:
  enum class Trigger { Other, Click, Key };

  Leaving(QWidget& window, std::function<void()> handler, QAbstractButton* button, Trigger trigger)
      : QObject(&window),
        handler_(std::move(handler)),
        button_(button),
        trigger_(button != nullptr ? trigger : Trigger::Other) {
    if (trigger_ != Trigger::Other) button_->installEventFilter(this);
    QMetaObject::invokeMethod(
        this, [this] { run(); }, Qt::QueuedConnection);
    // A key's click that never comes, as when the button was disabled meanwhile, is not awaited.
    if (trigger_ == Trigger::Key) {
      QTimer::singleShot(1000, this, [this] {
        keyClicked_ = true;
        finishIfDone();
      });
    }
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (trigger_ == Trigger::Click && event->type() == QEvent::MouseButtonRelease) return run();
    if (trigger_ == Trigger::Key && event->type() == QEvent::Timer && !keyClicked_) {
      return takeKeyClick(event);
    }
    return false;
  }

 private:
  // True when the handler showed a message. The handler may close the window, and this with it.
  bool run() {
    if (std::exchange(started_, true)) return false;
    const QPointer<Leaving> alive(this);
    const std::function<void()> handler = handler_;
    const int shown = messagesShown();
    handler();
    const bool answered = messagesShown() != shown;
    if (!alive) return answered;
    finished_ = true;
    answered_ = answered;
    if (button_ && answered) button_->setDown(false);
    if (button_ && clickHeld_ && !answered) button_->click();
    finishIfDone();
    return answered;
  }

  // An access key clicks its button from a timer, a moment after the focus moved. That click waits
  // for the leave action; when the action shows a message, or is still showing one, the timer is
  // let run with the button's signals blocked, which ends it without a click.
  bool takeKeyClick(QEvent* event) {
    keyClicked_ = true;
    const QPointer<Leaving> alive(this);
    if (!started_) run();
    if (!alive || !button_) return true;
    if (finished_ && !answered_) {
      finishIfDone();
      return false;
    }
    {
      const QSignalBlocker unheard(button_.data());
      QCoreApplication::sendEvent(button_.data(), event);
    }
    if (!finished_) clickHeld_ = true;
    finishIfDone();
    return true;
  }

  void finishIfDone() {
    if (!finished_ || (trigger_ == Trigger::Key && !keyClicked_)) return;
    if (button_) button_->removeEventFilter(this);
    deleteLater();
  }

  std::function<void()> handler_;
  QPointer<QAbstractButton> button_;
  Trigger trigger_;
  bool started_ = false;
  bool finished_ = false;
  bool answered_ = false;
  bool keyClicked_ = false;
  bool clickHeld_ = false;
};

}  // namespace

TextBox::TextBox(std::string_view name, std::string_view text, std::string_view tip) {
  setObjectName(qt(name));
  setToolTip(qt(tip));
  setValue(text);
}

void TextBox::setValue(std::string_view text) {
  if (text == value()) return;
  setText(qt(text));
  setCursorPosition(0);  // of a long number, the leading digits stay in view
}

void TextBox::onChange(Handler handler) {
  connect(this, &QLineEdit::textChanged, this, std::move(handler));
}

QSize TextBox::sizeHint() const {
  return {fontMetrics().horizontalAdvance("00000000") + 9, fieldHeight(*this)};
}

QSize TextBox::minimumSizeHint() const {
  return {fontMetrics().horizontalAdvance("000") + 9, fieldHeight(*this) - (hasFrame() ? 0 : 3)};
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (std::exchange(holdsFocus_, true) && !movesWithinWindow(*event)) return;
  if (selectsAll_) {
    // Selected from the end back to the start, the caret stands at the start: of a long number
    // the leading digits stay in view.
    setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));
    focusedByClick_ = event->reason() == Qt::MouseFocusReason;
  } else {
    deselect();
  }
  if (entered_) entered_();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!movesWithinWindow(*event)) return;
  holdsFocus_ = false;
  QWidget* next = QApplication::focusWidget();
  if (left_ && next != nullptr && next->window() == window()) {
    using enum Leaving::Trigger;
    const Leaving::Trigger trigger = event->reason() == Qt::MouseFocusReason      ? Click
                                     : event->reason() == Qt::ShortcutFocusReason ? Key
                                                                                  : Other;
    new Leaving(*window(), left_, qobject_cast<QAbstractButton*>(next), trigger);
  }
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  // The click that brought the focus would otherwise undo the selection.
  if (!std::exchange(focusedByClick_, false)) QLineEdit::mousePressEvent(event);
}

ComboBox::ComboBox(std::string_view name, std::string_view text, Kind kind) {
  setObjectName(qt(name));
  setMaxVisibleItems(20);
  if (kind == Kind::Editable) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // Qt would choose the entry that equals a typed text once the editing ends.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  } else if (!text.empty()) {
    addItem(qt(text));
  }
  setFocusPolicy(Qt::StrongFocus);
  showQuietly(qt(text));

  const auto choose = [this](int index) {
    awaitsChoice_ = false;
    if (index >= 0 && chosen_) chosen_();
  };
  connect(this, &QComboBox::currentIndexChanged, this, choose);
  connect(this, &QComboBox::activated, this, [this, choose](int index) {
    if (awaitsChoice_) choose(index);
  });
}

void ComboBox::append(QStringList& entries, std::string_view entry) { entries << qt(entry); }

void ComboBox::replaceEntries(const QStringList& entries) {
  const QSignalBlocker quiet(this);
  const QString shown = currentText();
  clear();
  addItems(entries);
  showQuietly(shown);
}

void ComboBox::showQuietly(const QString& text) {
  const QSignalBlocker quiet(this);
  setCurrentIndex(findText(text));
  if (!isEditable()) return;
  setEditText(text);
  lineEdit()->setCursorPosition(0);
}

void ComboBox::setValue(std::string_view text) {
  if (text == value()) return;
  if (isEditable()) {
    showQuietly(qt(text));
    Q_EMIT currentTextChanged(currentText());
  } else {
    setCurrentIndex(findText(qt(text)));
  }
}

void ComboBox::onChange(Handler handler) {
  connect(this, &QComboBox::currentTextChanged, this, std::move(handler));
}

void ComboBox::setLocked(bool locked) {
  locked_ = locked;
  if (isEditable()) lineEdit()->setReadOnly(locked);
}

void ComboBox::showPopup() {
  if (locked_) return;
  awaitsChoice_ = true;
  QComboBox::showPopup();
}

QSize ComboBox::sizeHint() const {
  QSize hint = minimumSizeHint();
  const int padding = hint.width() - fontMetrics().horizontalAdvance("000");
  for (int i = 0; i < count(); ++i) {
    hint.setWidth(std::max(hint.width(), fontMetrics().horizontalAdvance(itemText(i)) + padding));
  }
  return hint;
}

QSize ComboBox::minimumSizeHint() const {
  constexpr int kArrowAndBorders = 29;
  return {fontMetrics().horizontalAdvance("000") + kArrowAndBorders, fieldHeight(*this)};
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  if (locked_) {
    event->ignore();
  } else {
    QComboBox::keyPressEvent(event);
  }
}

// A turn of the wheel in passing must not change a grade or a factor.
void ComboBox::wheelEvent(QWheelEvent* event) {
  if (locked_ || !hasFocus()) {
    event->ignore();
  } else {
    QComboBox::wheelEvent(event);
  }
}

Button::Button(std::string_view name, std::string_view caption, std::string_view tip)
    : QPushButton(qt(caption)) {
  setObjectName(qt(name));
  setToolTip(qt(tip));
}

// An access key takes the focus to its button before the button clicks, as a click does, so that
// the box just left is checked first.
bool Button::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && isEnabled() && focusPolicy() != Qt::NoFocus) {
    setFocus(Qt::ShortcutFocusReason);
  }
  return QPushButton::event(event);
}

void Button::onClick(Handler handler) {
  connect(this, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
    QCoreApplication::sendPostedEvents(window(), QEvent::MetaCall);  // the box just left goes first
    handler();
  });
}

QSize Button::minimumSizeHint() const { return {captionWidth(*this) + 10, fieldHeight(*this) + 2}; }

OptionButton::OptionButton(std::string_view name, std::string_view caption, bool selected)
    : QRadioButton(qt(caption)) {
  setObjectName(qt(name));
  // Tab enters a group of options at the selected one.
  const auto takeTabIf = [this](bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); };
  connect(this, &QRadioButton::toggled, this, takeTabIf);
  takeTabIf(false);
  setChecked(selected);
}

// Left to itself, Qt would count the options in nested frames to this group too.
void OptionButton::changeEvent(QEvent* event) {
  QRadioButton::changeEvent(event);
  if (event->type() != QEvent::ParentChange || parent() == nullptr) return;
  auto* siblings = parent()->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
  (siblings != nullptr ? siblings : new QButtonGroup(parent()))->addButton(this);
}

void OptionButton::onSelect(Handler handler) {
  connect(this, &QRadioButton::toggled, this, [handler = std::move(handler)](bool selected) {
    if (selected) handler();
  });
}

QSize OptionButton::minimumSizeHint() const {
  constexpr int kIndicator = 22;
  return {captionWidth(*this) + kIndicator, fontInfo().pixelSize() + 5};
}

Frame::Frame(std::string_view name, std::string_view caption) : QGroupBox(qt(caption)) {
  setObjectName(qt(name));
}

Panel::Panel(std::string_view name) { setObjectName(qt(name)); }

Line::Line(std::string_view name, const QColor& colour) {
  setObjectName(qt(name));
  setBackColour(*this, colour);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace kit
