#include "platform/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>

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
// box in the middle of a mouse press would leave that button stuck down. When a click took the
// focus to a button, it runs before the button takes the click, however quickly the button is
// released, and a message that it shows answers the click.
class Leaving : public QObject {
 public:
  Leaving(QWidget& window, std::function<void()> handler, QAbstractButton* clicked)
      : QObject(&window), handler_(std::move(handler)), clicked_(clicked) {
    if (clicked_) clicked_->installEventFilter(this);
    QMetaObject::invokeMethod(
        this, [this] { run(); }, Qt::QueuedConnection);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    return event->type() == QEvent::MouseButtonRelease && run();
  }

 private:
  // True when a message was shown.
  bool run() {
    if (std::exchange(done_, true)) return false;
    const QPointer<QAbstractButton> clicked = clicked_;
    const std::function<void()> handler = std::move(handler_);
    if (clicked) clicked->removeEventFilter(this);
    deleteLater();
    // The event loop of a message box that the handler shows deletes this object: from here on
    // only locals are used.
    const int shown = messagesShown();
    handler();
    const bool answered = messagesShown() != shown;
    if (answered && clicked) clicked->setDown(false);
    return answered;
  }

  std::function<void()> handler_;
  QPointer<QAbstractButton> clicked_;
  bool done_ = false;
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
    selectAll();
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
    auto* clicked =
        event->reason() == Qt::MouseFocusReason ? qobject_cast<QAbstractButton*>(next) : nullptr;
    new Leaving(*window(), left_, clicked);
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
