/*
 * Shows a fixed-size dialog with the program's title, contact line and disclaimer, which OK
 * closes.
 */
#include "builtup_h/ui/about.h"

#include <QDialog>

#include "builtup_h/ui/parts.h"
#include "platform/labels.h"

namespace kit::builtup_h {
namespace {

class AboutDlg : public QDialog {
 public:
  explicit AboutDlg(QWidget& owner) : QDialog(&owner) {
    setObjectName("AboutDlg");
    setWindowTitle("关于本软件");
    // Nobody keeps a pointer to the dialog, so it has to delete itself; accept() counts as
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    // Comes to 450 by 247 pixels, as the half pixel in 247.5 is dropped by the integer division in
    // units.
    constexpr Place kDialog = units(0, 0, 180, 110);
    setFixedSize(pixels(kDialog.width), pixels(kDialog.height));

    const auto line = [this](Place where, std::string_view text) {
      add<Label>(*this, where, "", text).setAlignment(Qt::AlignCenter);
    };
    line(units(15, 15, 150, 12), "组合H型钢截面特性计算程序   V 0.01");
    line(units(40, 30, 100, 12), "作者：Brakon 项目的贡献者");
    line(units(45, 45, 90, 12), "E-Mail：brakon@example.org");
    add<Paragraph>(*this, units(15, 65, 150, 20), "",
                   "警告：使用本软件是你的自愿行为，"
                   "作者不对因为使用本软件所造成的任何结果负任何责任！")
        .setAlignment(Qt::AlignHCenter);

    auto& ok = add<Button>(*this, units(70, 90, 40, 14), "IDOK", "OK");
    ok.setDefault(true);
    ok.onClick([this] { accept(); });
  }
};

}  // namespace

// It must be on the heap because open() returns while the dialog is still showing. The owner is
// its parent and would delete it if destroyed first.
void showAbout(QWidget& owner) { (new AboutDlg(owner))->open(); }

}  // namespace kit::builtup_h
