// Every file the kit keeps opens again, whatever number it holds: each number field in turn holds
// one of the extremes of the double range, the file is saved, opened in a fresh window and saved
// again, and the second file is the first, byte for byte.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "anchor/ui/window.h"
#include "beam/ui/window.h"
#include "interpolation/ui/two_way_window.h"
#include "joint/ui/window.h"
#include "numbers/number_text.h"
#include "singlebeam/ui/window.h"
#include "support/window_test.h"

namespace kit {
namespace {

constexpr std::string_view kStateFile = "data/Brakon/evaluation.txt";
// The example of the two-way window: ten inputs and the five results that they give.
constexpr std::string_view kExampleState =
    " 10\1 20\1 15\1 1\1 3\1 2.5\1 100\1 200\1 300\1 400\1 150\1 250\1 300\1 350\1 350\1\1";

struct NumberField {
  int field;                     // counted from 1
  std::string_view before = "";  // of the number, as "L/" of "L/250"
};

std::vector<NumberField> fields(int first, int last) {
  std::vector<NumberField> numbers;
  for (int field = first; field <= last; ++field) numbers.push_back({field});
  return numbers;
}

std::vector<NumberField> operator+(std::vector<NumberField> left,
                                   const std::vector<NumberField>& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// A file that a window keeps: a project record, which its buttons save and open, or the state
// file, which the window reads when it opens and writes when it is left by its exit button.
struct KeptFile {
  std::string name;
  QWidget& (*open)();
  std::string_view save, reopen;  // none for the state file
  std::vector<NumberField> numbers;
  std::vector<int> singles;  // the fields held in single precision, and their boxes
  std::vector<std::string_view> singleBoxes;
  std::vector<std::string_view> shownLabels;  // results that the file restores
};

template <typename W>
QWidget& shows() {
  return showWindow<W>();
}

const std::vector<KeptFile>& keptFiles() {
  static const std::vector<KeptFile> files{
      {"Anchor", &shows<anchor::Anchor_Main>, "Command6", "Command7", fields(3, 7)},
      {"Beam", &shows<beam::beam_Form1>, "Command6", "Command7",
       fields(2, 7) + std::vector<NumberField>{{8, "1/"}} + fields(9, 12)},
      {"Joint", &shows<joint::Joint_Main>, "Command5", "Command6",
       fields(6, 27) + fields(30, 30) + fields(32, 33)},
      {"SingleBeam", &shows<singlebeam::SingleBeam_main>, "Command5", "Command6",
       fields(5, 26) + fields(29, 34) + fields(36, 36) + std::vector<NumberField>{{37, "L/"}}},
      {"TwoWayState",
       &shows<interpolation::Evaluation_Main>,
       "",
       "",
       fields(1, 15),
       {10, 15},
       {"Text8", "Label3"},
       {"Label1", "Label2", "Label3", "Label4", "Label5"}},
  };
  return files;
}

void PrintTo(const KeptFile& file, std::ostream* out) { *out << file.name; }

struct Extreme {
  std::string name;
  std::string text;  // in full, as a user would type it
};

void PrintTo(const Extreme& extreme, std::ostream* out) { *out << extreme.text; }

// From the binary64 format: the largest finite double, the least normal one, the least
// subnormal; and a value of 15 significant digits, all that the number text keeps.
const std::vector<Extreme>& extremes() {
  static const std::vector<Extreme> values{{"Largest", "1.7976931348623157E+308"},
                                           {"LargestNegative", "-1.7976931348623157E+308"},
                                           {"LeastNormal", "2.2250738585072014E-308"},
                                           {"LeastNormalNegative", "-2.2250738585072014E-308"},
                                           {"LeastSubnormal", "4.9406564584124654E-324"},
                                           {"Zero", "0"},
                                           {"FifteenDigits", "123456.789012345"}};
  return values;
}

std::size_t fieldStart(const std::string& file, int field) {
  std::size_t start = 0;
  for (int i = 1; i < field; ++i) start = file.find('\x01', start) + 1;
  return start;
}

std::string fieldOf(const std::string& file, int field) {
  const std::size_t start = fieldStart(file, field);
  return file.substr(start, file.find('\x01', start) - start);
}

// The same text or, for a value held in single precision, the same finite single.
bool shownAlike(const std::string& left, const std::string& right, bool single) {
  if (left == right) return true;
  const auto held = [](const std::string& text) { return static_cast<float>(Num_Read(text)); };
  return single && std::isfinite(held(left)) && Num_Text(held(left)) == Num_Text(held(right));
}

using Boxes = std::vector<std::pair<std::string, std::string>>;  // name and text

class RoundTrip : public WindowTest,
                  public testing::WithParamInterface<std::tuple<KeptFile, Extreme>> {
 protected:
  RoundTrip() {
    qputenv("XDG_DATA_HOME", path("data").c_str());
    QDir().mkpath(qt(path("data/Brakon")));
  }
  ~RoundTrip() override { qputenv("XDG_DATA_HOME", dataHome_); }

  [[nodiscard]] const KeptFile& kept() const { return std::get<0>(GetParam()); }
  [[nodiscard]] bool isState() const { return kept().save.empty(); }

  // What the window keeps when nothing was typed.
  std::string firstFile() {
    if (isState()) return std::string(kExampleState);
    use(kept().open());
    return saved("opening.brk");
  }

  // In a fresh window.
  void open(const std::string& file) {
    if (isState()) {
      writeBytes(kStateFile, file);
      use(kept().open());
      return;
    }
    window().close();
    use(kept().open());
    ASSERT_TRUE(opensRecord(kept().reopen, file));
  }

  std::string saved(const std::string& name) {
    if (isState()) {
      click("Command3");
      return fileBytes(kStateFile);
    }
    pickFile(path(name));
    click(kept().save);
    return fileBytes(name);
  }

  // Every box, list and option, and the results that the file restores.
  [[nodiscard]] Boxes boxes() const {
    Boxes all;
    for (const QLineEdit* box : window().findChildren<QLineEdit*>()) {
      if (qobject_cast<QComboBox*>(box->parent()) == nullptr) {
        all.emplace_back(box->objectName().toStdString(), box->text().toStdString());
      }
    }
    for (const QComboBox* list : window().findChildren<QComboBox*>()) {
      all.emplace_back(list->objectName().toStdString(), list->currentText().toStdString());
    }
    for (const QAbstractButton* option : window().findChildren<QAbstractButton*>()) {
      if (option->isCheckable()) {
        all.emplace_back(option->objectName().toStdString(), option->isChecked() ? "(x)" : "( )");
      }
    }
    for (const std::string_view label : kept().shownLabels) all.emplace_back(label, text(label));
    return all;
  }

  void expectShownAlike(const Boxes& after, const Boxes& before) const {
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      const auto& [name, text] = after[i];
      const bool single = std::ranges::find(kept().singleBoxes, name) != kept().singleBoxes.end();
      EXPECT_TRUE(name == before[i].first && shownAlike(text, before[i].second, single))
          << name << " shows \"" << text << "\", not \"" << before[i].second << '"';
    }
  }

 private:
  const QByteArray dataHome_ = qgetenv("XDG_DATA_HOME");
};

TEST_P(RoundTrip, EachNumberFieldOpensAgainAsItWasSaved) {
  const Extreme& extreme = std::get<1>(GetParam());
  const std::string opening = firstFile();
  for (const NumberField& number : kept().numbers) {
    SCOPED_TRACE("field " + std::to_string(number.field));
    const bool single = std::ranges::find(kept().singles, number.field) != kept().singles.end();
    open(withField(opening, number.field, std::string(number.before) + extreme.text));
    const Boxes shown = boxes();
    const std::string turn = std::to_string(number.field) + ".brk";
    const std::string first = saved("first" + turn);
    const std::string stored = fieldOf(first, number.field);
    ASSERT_TRUE(stored.starts_with(number.before)) << stored;
    EXPECT_TRUE(shownAlike(Num_Text(Num_Read(stored.substr(number.before.size()))),
                           Num_Text(Num_Read(extreme.text)), single))
        << "saved as \"" << stored << '"';

    open(first);
    expectShownAlike(boxes(), shown);
    EXPECT_EQ(saved("second" + turn), first);
    std::ignore = messages();
  }
}

INSTANTIATE_TEST_SUITE_P(Kit, RoundTrip,
                         testing::Combine(testing::ValuesIn(keptFiles()),
                                          testing::ValuesIn(extremes())),
                         [](const auto& turn) {
                           return std::get<0>(turn.param).name + "_" + std::get<1>(turn.param).name;
                         });

}  // namespace
}  // namespace kit
