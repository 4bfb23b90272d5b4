// Tests drive a window as a user does: controls are found by name, and the real message boxes and
// file dialogs open and are answered.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "checks/message.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "platform/window.h"

namespace kit {

void PrintTo(const Message& message, std::ostream* out);

using Texts = std::vector<std::string>;
using Messages = std::vector<Message>;

// An input as a user gives it: typed into a box or a list, or chosen from a list. `field` is the
// field of the tool's record that holds it, counted from 1; 0 for a choice that no record keeps.
struct Entry {
  std::string control;
  std::string text;
  int field;
  bool chosen = false;
};
// Inputs given together: in a table of refusals, ones that make a design no check can judge.
using Contradiction = std::vector<Entry>;

// A tool window with a check, a report and a record, by the names of its controls; a tool
// without a report or a record leaves their buttons empty.
struct CheckingTool {
  std::function<QWidget&()> open;
  std::string check, report, save, reopen;
  std::vector<std::string> results;
};

// The record with field `field`, counted from 1, in place of its own.
[[nodiscard]] std::string withField(const std::string& record, int field, std::string_view text);

// Empty, not a number, zero, negative, beyond float and double, below the least double, digits of
// another width, a field end mark, and more digits than any box expects.
[[nodiscard]] const Texts& hostileTexts();

class WindowTest : public testing::Test, private QObject {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Shows the window and makes it the one that names are looked up in.
  template <typename W>
  W& open() {
    W& shown = showWindow<W>();
    use(shown);
    return shown;
  }
  void use(QWidget& window);
  [[nodiscard]] QWidget& window() const { return *window_; }
  // The visible window of that name, or null.
  [[nodiscard]] static QWidget* shownWindow(std::string_view name);

  template <typename Control = QWidget>
  [[nodiscard]] Control& control(std::string_view name) const {
    auto* found = dynamic_cast<Control*>(window().findChild<QWidget*>(qt(name)));
    if (found == nullptr) throw std::runtime_error("no such control: " + std::string(name));
    return *found;
  }

  // Of a label, text box, list, button or frame.
  [[nodiscard]] std::string text(std::string_view name) const;
  [[nodiscard]] Texts texts(std::initializer_list<std::string_view> names) const;
  [[nodiscard]] QColor textColour(std::string_view name) const;
  [[nodiscard]] std::string pictureIn(std::string_view name) const;
  [[nodiscard]] std::string focused() const;
  // What shows when the mouse rests on the widget: empty for no tooltip.
  [[nodiscard]] static std::string tipOf(QWidget& widget);
  // The width in which a box shows its text, in pixels, as Qt lays it out.
  [[nodiscard]] static int textRoom(const QLineEdit& box);

  void type(std::string_view name, std::string_view text);     // over a box's or a list's text
  void choose(std::string_view name, std::string_view entry);  // from a drop-down list
  void click(std::string_view name);
  void focus(std::string_view name);
  void press(Qt::Key key);
  static void moveMouse(QWidget& over, QPoint at);

  // The boxes shown since the last call.
  [[nodiscard]] Messages messages();
  // For the next question and the next file dialog; else they get their default and are cancelled.
  void answer(Answer answer) { answers_.push_back(answer); }
  void pickFile(const std::string& path) { files_.push_back(path); }

  // Files in a folder of this test's own. Texts are stored in the code page, bytes as they are.
  [[nodiscard]] std::string path(std::string_view name) const;
  [[nodiscard]] std::string fileBytes(std::string_view name) const;
  [[nodiscard]] std::string fileText(std::string_view name) const;
  [[nodiscard]] Texts reportLines(std::string_view name) const;
  std::string writeBytes(std::string_view name, std::string_view bytes);
  std::string writeText(std::string_view name, std::string_view text);

  // Nothing on show is clipped, overlaps or sticks out. With KIT_SNAPSHOTS set to a folder, a
  // picture of the window is also saved there as `snapshot`.png.
  void expectTidy(std::string_view snapshot) const;
  // Every result on show is whole, not cut short, and the longest has at least `longest`
  // characters.
  void expectValuesWhole(std::size_t longest) const;

  // Puts each hostile text into each input that the user can edit now, leaves it and clicks the
  // buttons: no nan or inf may come on show.
  void tryHostileTexts(const std::vector<std::string_view>& buttons);

  // Opens a record of these bytes: whether it opened. One that is refused changes nothing.
  bool opensRecord(std::string_view openButton, const std::string& bytes);

  // Each contradiction reaches the check in three ways: typed and the check clicked, typed with
  // Enter pressed in its last box, and opened from a record, if the tool keeps one, which must
  // keep every text. Each way the check refuses it with one message, `refusal`, and takes away the
  // verdict shown before: no result stays on show and no report is written.
  void expectRefusedEveryWay(const CheckingTool& tool, const std::vector<Contradiction>& table,
                             const Message& refusal = badInput());
  // The same three ways for inputs that the check must judge: each way it shows `verdict` and
  // then the tool's results read `results`.
  void expectJudgedEveryWay(const CheckingTool& tool, const std::vector<Contradiction>& table,
                            const Messages& verdict, const Texts& results);

  // Opens damaged copies of a good record: each changes nothing, or opens and can be checked.
  void tryDamagedRecords(std::string_view saveButton, std::string_view openButton,
                         std::string_view checkButton);

 private:
  // Gives each set of inputs to a fresh window of the tool, with a verdict on show, in each way,
  // and runs `expect` after each.
  void checkEveryWay(const CheckingTool& tool, const std::vector<Contradiction>& table,
                     const std::function<void()>& expect);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void expectOnlyNumbersOnShow();

  QPointer<QWidget> window_;
  Messages messages_;
  std::deque<Answer> answers_;
  std::deque<std::string> files_;
  QTemporaryDir folder_;
};

}  // namespace kit
