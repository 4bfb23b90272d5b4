// The input controls and containers: standard widgets with the events that the calculators use.
// The first argument of each is its objectName.
//
// A window holds its controls as members. Declare a Frame or Panel before the members that lie in
// it, so that they are destroyed before it would delete them.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/events.h"
#include "platform/look.h"

namespace kit {

class TextBox : public QLineEdit {
 public:
  explicit TextBox(std::string_view name, std::string_view text = {}, std::string_view tip = {});

  [[nodiscard]] std::string value() const { return text().toStdString(); }
  void setValue(std::string_view text);

  // Typing then replaces the text.
  void selectAllOnFocus() { selectsAll_ = true; }

  // The text became a different one, by typing or from code.
  void onChange(Handler handler);
  // The focus moved within the window. A message box or another window taking it does not count,
  // or a message shown on leaving a box would raise itself again.
  void onEnter(Handler handler) { entered_ = std::move(handler); }
  void onLeave(Handler handler) { left_ = std::move(handler); }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Handler entered_;
  Handler left_;
  bool selectsAll_ = false;
  bool holdsFocus_ = false;  // within its window, whether or not that is active
  bool focusedByClick_ = false;
};

// A drop-down list. It counts as the text it shows.
class ComboBox : public QComboBox {
 public:
  enum class Kind { Editable, Fixed };

  explicit ComboBox(std::string_view name, std::string_view text = {}, Kind kind = Kind::Editable);

  // Replaces the entries; the text on show stays. `name` picks the name out of a table row.
  template <typename Table, typename Name = std::identity>
  void setEntries(const Table& table, Name name = {}) {
    QStringList entries;
    for (const auto& row : table) append(entries, std::invoke(name, row));
    replaceEntries(entries);
  }
  void setEntries(std::initializer_list<std::string_view> entries) {
    setEntries(entries, std::identity{});
  }

  [[nodiscard]] std::string value() const { return currentText().toStdString(); }
  // An editable list takes any text and chooses nothing; a fixed list chooses the equal entry.
  void setValue(std::string_view text);

  // The text became a different one, in whatever way.
  void onChange(Handler handler);
  // An entry was chosen, also the same one again. Typing chooses nothing.
  void onChoose(Handler handler) { chosen_ = std::move(handler); }

  // A locked list looks as ever but ignores the user.
  void setLocked(bool locked);
  [[nodiscard]] bool isLocked() const { return locked_; }

  void showPopup() override;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  static void append(QStringList& entries, std::string_view entry);
  void replaceEntries(const QStringList& entries);
  void showQuietly(const QString& text);

  Handler chosen_;
  bool locked_ = false;
  bool awaitsChoice_ = false;
};

class Button : public QPushButton {
 public:
  Button(std::string_view name, std::string_view caption, std::string_view tip = {});

  void onClick(Handler handler);

  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
};

// The options of one parent exclude one another.
class OptionButton : public QRadioButton {
 public:
  OptionButton(std::string_view name, std::string_view caption, bool selected = false);

  // The option became the selected one, by the user or from code.
  void onSelect(Handler handler);

  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
};

class Frame : public QGroupBox {
 public:
  explicit Frame(std::string_view name, std::string_view caption = {});
};

// A container without a border.
class Panel : public QWidget {
 public:
  explicit Panel(std::string_view name = {});
};

// A level or upright rule: place it with a height or a width of 0.
class Line : public QFrame {
 public:
  explicit Line(std::string_view name = {}, const QColor& colour = colour::kGrey);

  [[nodiscard]] QSize minimumSizeHint() const override { return {1, 1}; }
};

}  // namespace kit
