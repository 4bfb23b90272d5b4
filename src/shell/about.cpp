/*
 * Builds the program's About windows and the version histories that two of them open. Each About
 * window fills in an AboutForm; the AboutBox constructor lays out the shared parts from it, and
 * the derived constructor then adds its own texts, links or indents. EditionBox does the same for
 * the histories from a list of strings. A click on the version label of the joint or anchor window
 * opens its history through showWindow. The window classes are local to this file, so other code
 * reaches them through the functions at the end.
 */
#include "shell/about.h"

#include "pictures/icons.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/window.h"

namespace kit {
namespace {

// Serves both as the text of the address label and as the target of its click, so the two cannot
// differ.
constexpr std::string_view kContactAddress = "brakon@example.org";

// Shows version texts one below the other beside an OK button. The constructor does all the
// layout, so a derived window only passes in its data.
class EditionBox : public Window {
 protected:
  EditionBox(const WindowForm& form, const Picture& icon, std::string_view buttonName,
             int textWidth, std::initializer_list<std::string_view> versions)
      : Window(form), ok_(buttonName, "确定") {
    setWindowIcon(toIcon(icon));
    add<Label>(*this, {360, 240}, "", "版本更新记录：");
    add<Line>(*this, {360, 525, 1440, 0}, "", colour::kDarkGrey);
    // Entries start below the rule at 525 and step down by a fixed 360, whatever height a wrapped
    // text takes. Five entries land at 780, 1140, 1500, 1860 and 2220, so a longer list needs a
    // taller form, and a text that wraps needs room below it.
    int top = 780;
    for (const std::string_view version : versions) {
      // Wrapped, a line goes on under the description that follows the date.
      add<Paragraph>(*this, {360, top, textWidth}, "", version).setHangingIndent(27);
      top += 360;
    }
    // Right-aligned: the button is 1215 wide, so 1455 leaves a margin of 240. On a form 5850 wide
    // it runs from 4395 to 5610.
    place(*this, ok_, {form.width - 1455, 180, 1215, 375});
    setDefaultButton(ok_);
    ok_.onClick([this] { close(); });
  }

 private:
  Button ok_;
};

struct Joint_Edition : EditionBox {
  Joint_Edition()
      : EditionBox({"Joint_Edition", "版本信息", 5850, 2760, Border::Fixed}, icons::joint(),
                   "OKButton", 5130,
                   {"版本：1.0    02.01.16   原程序", "版本：1.1    02.02.03   增加计算文件",
                    "版本：1.2    02.03.28   增加界面保存",
                    "版本：1.25   03.08.23   调整界面及修改新规范规定",
                    "版本：1.30   03.12.03   增加保存工程、打开工程的操作"}) {}
};

struct Anchor_Edition : EditionBox {
  Anchor_Edition()
      : EditionBox({"Anchor_Edition", "版本信息", 5580, 2415}, icons::anchor(), "OKButton(1)", 4140,
                   {"版本：1.0    01.12.19  原稿", "版本：1.1    02.02.02  增加计算稿",
                    "版本：1.2    03.09.21  增加“保存工程”及              “打开已有工程”"}) {}
};

// Places in twips. The texts share one left edge.
struct AboutForm {
  // The windows below initialise these fields by name, and C++ requires declaration order there,
  // so moving a field means reordering those initialisers too.
  WindowForm window;
  Picture icon;
  std::string_view title;
  std::string_view version;
  std::string_view description;
  int iconLeft;
  int textLeft;
  int titleTop;
  int versionTop;
  int descriptionTop;
  // Applies where a window gives no width of its own; the anchor window sets 4200.
  int descriptionWidth = 3885;
  int separatorTop;
  Place ok;
};

class AboutBox : public Window {
 protected:
  explicit AboutBox(const AboutForm& form)
      : Window(form.window),
        version_("lblVersion", form.version),
        description_("lblDescription", form.description) {
    setWindowIcon(toIcon(form.icon));
    if (form.window.border == Border::Dialog) {
      // Only a window with the dialog border gets a fixed position; size() keeps the extent it
      // already has.
      setGeometry(QRect(QPoint(pixels(2340), pixels(1935)), size()));
    }
    add<PictureBox>(*this, {form.iconLeft, 240, 480, 480}, "picIcon", form.icon);
    add<Label>(*this, {form.textLeft, form.titleTop}, "lblTitle", form.title);
    place(*this, version_, {form.textLeft, form.versionTop});
    place(*this, description_, {form.textLeft, form.descriptionTop, form.descriptionWidth});

    // Leaves 120 free at either end: on a form 6015 wide the rule is 5775 long and ends at 5895.
    const int ruleWidth = form.window.width - 240;
    add<Line>(*this, {120, form.separatorTop, ruleWidth, 0}, "Line1(0)", colour::kDarkGrey);
    // White and 15 twips below the dark line, so that the pair reads as an engraved groove.
    add<Line>(*this, {120, form.separatorTop + 15, ruleWidth, 30}, "Line1(1)", colour::kWhite);

    place(*this, ok_, form.ok);
    setDefaultButton(ok_);
    // The same button is default and cancel, as closing is the only outcome.
    setCancelButton(ok_);
    ok_.onClick([this] { close(); });
  }

  // Let a derived constructor adjust the shared texts. The base is built first, so both are
  // already placed by then.
  Label& version() { return version_; }
  Paragraph& description() { return description_; }

 private:
  Label version_;
  Paragraph description_;
  Button ok_{"cmdOK", "确定"};
};

class collect_frmAbout : public AboutBox {
 public:
  collect_frmAbout()
      : AboutBox({.window = {"collect_frmAbout", "关于 Brakon Velmora", 6015, 4470, Border::Dialog},
                  .icon = icons::suite(),
                  .title = "Brakon Velmora",
                  .version = "版本  2004-04-02",
                  .description =
                      "程序说明：                                  "
                      "本程序由数个子程序组合而成，并且彼此独立。在应用时互不影响。"
                      "因此，允许多个子程序同时运行。   现阶段只添加了部分相对完整的内容。"
                      "未完成部分待日后不断完善，同时也将不断增强她的功能。",
                  .iconLeft = 240,
                  .textLeft = 1080,
                  .titleTop = 120,
                  .versionTop = 360,
                  .descriptionTop = 660,
                  .separatorTop = 2205,
                  .ok = {4200, 2640, 1500, 345}}) {
    version().setToolTip("以最近一次增改为准");
    add<Button>(*this, {4200, 3240, 1500, 345}, "cmdSysInfo", "系统信息(&S)...").setEnabled(false);

    add<Label>(*this, {120, 2340}, "Label5", "编者按：");
    auto& note = add<Paragraph>(*this, {840, 2340, 3135}, "lblDisclaimer",
                                "本程序由 Brakon 项目的贡献者编写。感谢您的使用，欢迎提出宝贵建议。"
                                "留下您的邮件地址，我们将寄上新版本；新版本也可从软件网站下载。"
                                "因程序错误造成的任何损失，编者概不负责。");
    auto& prompt = add<Label>(*this, {120, 3900, 0, 285}, "Label4", "E-Mail：");
    place(*this, address_, {840, 3900, 2100, 285});

    onMouseClick(address_, [] { openMailTo(kContactAddress); });
    // The highlight works by moves alone, with no leave event: a move over the address makes it
    // larger and red, and the next move over the window or either neighbouring text turns it small
    // and blue again.
    onMouseMove(address_, [this] { showAddress(10, QColor(0xC0, 0, 0)); });
    // The element type is spelled out because the three pointers have different types, from which
    // no common one would be deduced.
    for (QWidget* beside : std::initializer_list<QWidget*>{this, &prompt, &note}) {
      onMouseMove(*beside, [this] { showAddress(9, colour::kBlue); });
    }
  }

 private:
  void showAddress(double points, const QColor& colour) {
    address_.setFont(songFont(points));
    setTextColour(address_, colour);
  }

  Label address_{"Label2", kContactAddress};
};

struct SingleBeam_frmAbout : AboutBox {
  SingleBeam_frmAbout()
      : AboutBox({.window = {"SingleBeam_frmAbout", "单跨梁设计与计算", 6015, 3870, Border::Dialog},
                  .icon = icons::singleBeam(),
                  .title = "关于本子程序",
                  .version = "版本：2003-10-08 ",
                  .description = "本子程序用于几种常用形式下不同受荷情况的单跨梁设计计算。"
                                 "包括：两端简支、一端简支一端固定、两端固定、悬挑等类型。"
                                 "梁的截面形式可根据需要选定，并可直接输入。",
                  .iconLeft = 240,
                  .textLeft = 1170,
                  .titleTop = 240,
                  .versionTop = 720,
                  .descriptionTop = 1125,
                  .separatorTop = 2205,
                  .ok = {4200, 3390, 1500, 345}}) {
    add<Label>(*this, {120, 2340}, "Label2", "参考书目：");
    add<Paragraph>(*this, {1170, 2340, 4335}, "Label1",
                   "《钢结构》 (1994)\r《建筑结构静力计算手册》 (1998)\r"
                   "《钢结构设计与计算》 (2001)\r《建筑钢结构设计》 (2001)");
  }
};

struct Joint_frmAbout0 : AboutBox {
  Joint_frmAbout0()
      : AboutBox({.window = {"Joint_frmAbout0", "关于本程序...", 5835, 3135, Border::Fixed},
                  .icon = icons::joint(),
                  .title = "关于梁柱拼接节点设计",
                  .version = "版本  1.2       （02.03.28）",
                  .description =
                      "本程序适用于各类刚性拼接节点。             "
                      "主要验算内容： 螺栓抗拉强度、螺栓抗滑移                    "
                      "端板厚度、节点域剪应力、                    "
                      "构件腹板抗拉强度            目前只适用于螺栓排数为 2-10 排的节点。",
                  .iconLeft = 300,
                  .textLeft = 1080,
                  .titleTop = 240,
                  .versionTop = 720,
                  .descriptionTop = 1125,
                  .separatorTop = 2460,
                  .ok = {4080, 2640, 1500, 345}}) {
    description().setHangingIndent(15);
    // Joint_Edition has to be declared above this class, since it is named here as a template
    // argument.
    onMouseClick(version(), showWindow<Joint_Edition>);
  }
};

struct Anchor_frmAbout : AboutBox {
  Anchor_frmAbout()
      : AboutBox({.window = {"Anchor_frmAbout", "关于本程序... ", 5790, 2490},
                  .icon = icons::anchor(),
                  .title = "柱脚锚栓验算程序",
                  .version = "版本  1.2",
                  .description = "本程序适用于整体式刚性柱脚，锚栓直径小于60mm。"
                                 "计算时不考虑锚栓和混凝土基础的弹性性质。",
                  .iconLeft = 270,
                  .textLeft = 1080,
                  .titleTop = 240,
                  .versionTop = 600,
                  .descriptionTop = 1080,
                  .descriptionWidth = 4200,
                  .separatorTop = 1800,
                  .ok = {4035, 1980, 1500, 345}}) {
    onMouseClick(version(), showWindow<Anchor_Edition>);
  }
};

}  // namespace

void showSuiteAbout() { showWindow<collect_frmAbout>(); }
void showSingleBeamAbout() { showWindow<SingleBeam_frmAbout>(); }
void showJointAbout() { showWindow<Joint_frmAbout0>(); }
void showAnchorAbout() { showWindow<Anchor_frmAbout>(); }

}  // namespace kit
