#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "support/window_test.h"

namespace kit {
namespace {

// What the user could change: texts, chosen entries and options.
Texts contentsOf(const QWidget& window) {
  Texts contents;
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    contents.push_back(box->text().toStdString());
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    if (!list->isEditable()) contents.push_back(list->currentText().toStdString());
  }
  for (const QAbstractButton* option : window.findChildren<QAbstractButton*>()) {
    if (option->isCheckable()) contents.emplace_back(option->isChecked() ? "(x)" : "( )");
  }
  return contents;
}

}  // namespace

const Texts& hostileTexts() {
  static const Texts texts{"",
                           "abc",
                           "0",
                           "-1",
                           "1E39",
                           "1E308",
                           "1E999",
                           "1E-320",
                           "１２３",
                           "\x01",
                           std::string(400, '9')};
  return texts;
}

void WindowTest::expectOnlyNumbersOnShow() {
  static const QRegularExpression kNotANumber("(?<![a-z])(nan|inf)",
                                              QRegularExpression::CaseInsensitiveOption);
  QStringList shown;
  for (const QLabel* label : window().findChildren<QLabel*>()) shown << label->text();
  for (const std::string& content : contentsOf(window())) shown << qt(content);
  for (const Message& message : messages()) {
    shown << qt(message.text);
    // Number text shows what is not finite as two hyphens, and a verdict must not rest on that.
    EXPECT_THAT(message.text, testing::Not(testing::HasSubstr("--")));
  }
  for (const QString& text : shown) EXPECT_FALSE(text.contains(kNotANumber)) << text.toStdString();
}

void WindowTest::tryHostileTexts(const std::vector<std::string_view>& buttons) {
  int tried = 0;
  for (QLineEdit* box : window().findChildren<QLineEdit*>()) {
    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
    const QString name =
        box->objectName().isEmpty() ? box->parent()->objectName() : box->objectName();
    const QString before = box->text();
    for (const std::string& text : hostileTexts()) {
      SCOPED_TRACE(name.toStdString() + " holds \"" + text.substr(0, 10) + '"');
      use(window());
      box->setFocus(Qt::TabFocusReason);
      box->setText(qt(text));
      press(Qt::Key_Tab);
      for (const std::string_view button : buttons) click(button);
      expectOnlyNumbersOnShow();
      ++tried;
    }
    box->setText(before);
  }
  EXPECT_GT(tried, 0);
}

bool WindowTest::opensRecord(std::string_view openButton, const std::string& bytes) {
  const Message mismatch{"打开的文件与本子程序不匹配！", Icon::Exclamation, "文件打开错误"};
  const Texts before = contentsOf(window());
  pickFile(writeBytes("damaged.brk", bytes));
  click(openButton);
  const bool refused = testing::Value(messages(), testing::Contains(mismatch));
  EXPECT_TRUE(!refused || contentsOf(window()) == before) << "half opened";
  return !refused;
}

void WindowTest::tryDamagedRecords(std::string_view saveButton, std::string_view openButton,
                                   std::string_view checkButton) {
  pickFile(path("good.brk"));
  click(saveButton);
  const std::string good = fileBytes("good.brk");
  ASSERT_TRUE(good.ends_with("\x01\x01"));

  const auto opens = [&](const std::string& bytes) { return opensRecord(openButton, bytes); };

  for (const std::string& foreign :
       {std::string(), good.substr(0, good.size() / 2), "\x01" + good,
        good + std::string(50, '\x01'), good + std::string(1 << 21, 'x'),
        std::string("\xFF\x81\x00\x01\x80", 5)}) {
    EXPECT_FALSE(opens(foreign)) << foreign.substr(0, 40);
  }

  // The first field, a name, with bytes that are no text in the code page at its end: they could
  // be neither shown nor saved again as they were. A byte that begins no character, a character
  // cut short by the field end mark, a second byte that follows no first, the first four bytes
  // past U+FFFF's 84 31 A4 39 that name nothing, and the four past U+10FFFF's E3 32 9A 35.
  const std::size_t nameEnd = good.find('\x01');
  const auto withName = [&](std::string_view end) {
    return good.substr(0, nameEnd) + std::string(end) + good.substr(nameEnd);
  };
  for (const std::string_view damage :
       {"\xFF", "\xB9", "\xB9\x7F", "\x84\x31\xA5\x30", "\xE3\x32\x9A\x36"}) {
    EXPECT_FALSE(opens(withName(damage))) << "a name that ends in " << damage;
  }
  // The euro sign of code page 936, and the last characters of GB18030's planes, open and are
  // saved again as they were.
  const std::string rare = withName("\x80\x84\x31\xA4\x39\xE3\x32\x9A\x35");
  EXPECT_TRUE(opens(rare));
  pickFile(path("again.brk"));
  click(saveButton);
  EXPECT_EQ(fileBytes("again.brk"), rare);

  // Each field in turn, with one of the hostile texts in its place.
  std::size_t turn = 0;
  for (std::size_t start = 0; start < good.size(); start = good.find('\x01', start) + 1) {
    const std::string& text = hostileTexts()[turn++ % hostileTexts().size()];
    SCOPED_TRACE("field " + std::to_string(turn));
    if (opens(good.substr(0, start) + text + good.substr(good.find('\x01', start)))) {
      click(checkButton);
      expectOnlyNumbersOnShow();
    }
  }
  EXPECT_TRUE(opens(good));
}

}  // namespace kit
