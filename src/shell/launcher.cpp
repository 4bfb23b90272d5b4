/*
 * Builds the main window, from which the tools are opened by menu, tool bar or large button. The
 * caller supplies a Tools set of handlers, and the constructor hands each one to the controls that
 * open that tool. Menu and tool bar entries share addItem, so a tool without a handler is greyed
 * in both. Leaving the program and the About window are wired in here and do not come from Tools.
 */
#include "shell/launcher.h"

#include <QMenuBar>
#include <QToolBar>

#include "pictures/icons.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/about.h"

namespace kit {
namespace {

constexpr int kMenuHeight = 360;  // twips
constexpr int kToolBarHeight = 420;

// The parent is a template parameter because QMenuBar and QMenu each have their own addMenu, which
// QWidget lacks. This allows a menu inside a menu, as for interpolation.
QMenu& addMenu(auto& parent, std::string_view name, std::string_view caption) {
  QMenu& menu = *parent.addMenu(qt(caption));
  menu.setObjectName(qt(name));
  menu.menuAction()->setObjectName(qt(name));
  return menu;
}

// Without a handler it is greyed.
QAction& addItem(QWidget& parent, std::string_view name, std::string_view caption,
                 const Handler& handler) {
  QAction& item = *parent.addAction(qt(caption));
  item.setObjectName(qt(name));
  item.setEnabled(static_cast<bool>(handler));
  // The parent is the context object, so the connection ends when the parent or the item is
  // destroyed.
  if (handler) QObject::connect(&item, &QAction::triggered, &parent, handler);
  return item;
}

class collect_Form1 : public Window {
 public:
  // Tools is read only during construction and not kept, so a handler set later does not enable a
  // greyed item.
  explicit collect_Form1(const Tools& tools)
      : Window({"collect_Form1", "Brakon (Velmora)", 6870, kMenuHeight + 3840}),
        menuBar_(this),
        toolBar_(this) {
    setWindowIcon(toIcon(icons::suite()));
    addMenus(tools);
    addToolButtons(tools);
    addButtons(tools);
  }

 protected:
  // Both bars are plain children with no layout, so they are stretched to the window's width here.
  // Qt also delivers a resize event before the first show, which gives them their initial places.
  void resizeEvent(QResizeEvent* /*event*/) override {
    menuBar_.setGeometry(0, 0, width(), pixels(kMenuHeight));
    toolBar_.setGeometry(0, pixels(kMenuHeight), width(), pixels(kToolBarHeight));
  }

 private:
  void addMenus(const Tools& tools) {
    addItem(addMenu(menuBar_, "file", "文件(&F)"), "exit", "退出(&E)", endProgram);

    QMenu& designs = addMenu(menuBar_, "program", "程序(&P)");
    addItem(designs, "joint", "节点设计...(&J)", tools.joint);
    addItem(designs, "beam", "简支梁设计...(&B)", tools.beam);
    addItem(designs, "anchor", "柱脚锚栓设计...(&A)", tools.anchor);
    addItem(designs, "Foundation", "基础设计...(&F)", tools.foundation);
    addItem(designs, "singlebeam", "单跨梁设计...(&S)", tools.singleBeam);

    QMenu& aids = addMenu(menuBar_, "tools", "工具(&T)");
    addItem(aids, "section", "截面特性(&S)", tools.section);
    QMenu& interpolation = addMenu(aids, "cal", "插入法求值(&C)");
    addItem(interpolation, "Single_Insert", "单向插入法求值(&S)", tools.oneWayInterpolation);
    addItem(interpolation, "Double_Insert", "双向插入法求值(&D)", tools.twoWayInterpolation);

    QMenu& others = addMenu(menuBar_, "others", "其他(&O)");
    addItem(others, "cdrom", "CDROM(&R)", nullptr);
    addItem(others, "srceenchief", "屏幕保护(&S)", nullptr);

    addItem(addMenu(menuBar_, "help", "关于本程序(&H)"), "about", "关于本程序(A)", showSuiteAbout);
  }

  void addToolButtons(const Tools& tools) {
    toolBar_.setObjectName("Toolbar1");
    toolBar_.setIconSize({16, 16});
    const auto button = [this](std::string_view key, std::string_view tip, const Picture& icon,
                               const Handler& open) {
      QAction& action = addItem(toolBar_, key, tip, open);
      action.setIcon(toIcon(icon));
      // The tool bar creates this widget when the action is added, so it can be looked up only
      // after addItem. Without focus, the tool buttons stay out of the tab order.
      toolBar_.widgetForAction(&action)->setFixedSize(23, 22);
      toolBar_.widgetForAction(&action)->setFocusPolicy(Qt::NoFocus);
    };
    button("Beam", "简支梁设计", icons::beamForm(), tools.beam);
    button("Section", "截面特性", icons::section(), tools.section);
    button("Joint", "节点设计", icons::joint(), tools.joint);
    button("Anchor", "锚栓设计", icons::anchor(), tools.anchor);
    button("Foundation", "基础设计", icons::foundation(), tools.foundation);
    button("SingleBeam", "单跨梁设计", icons::singleBeam(), tools.singleBeam);
    button("Evaluation", "插入法求值", icons::keypad(), tools.twoWayInterpolation);
  }

  // In tab order.
  void addButtons(const Tools& tools) {
    // Places are given from below the menu bar and shifted here: a top of 840 becomes 1200. The
    // window's height includes the same kMenuHeight, so both must change together.
    const auto button = [this](std::string_view name, std::string_view caption, Place where,
                               const Handler& handler, Face face = Face::ThinHei) {
      where.top += kMenuHeight;
      auto& added = add<Button>(*this, where, name, caption);
      added.setFont(fontOf(face, 12));
      added.onClick(handler);
    };
    // The order of these calls counts, not the numbers in the names: Command6 is added before
    // Command5.
    button("Command1", "简支梁设计", {480, 840, 1575, 735}, tools.beam);
    button("Command2", "截面特性", {2520, 840, 1575, 735}, tools.section);
    button("Command3", "节点设计", {4560, 840, 1575, 735}, tools.joint);
    button("Command4", "锚栓设计", {2520, 1800, 1575, 735}, tools.anchor);
    button("Command6", "基础设计", {4560, 1800, 1575, 735}, tools.foundation);
    button("Command5", "退出", {4560, 2880, 1575, 495}, endProgram);
    button("Command7", "单跨梁设计", {480, 1800, 1575, 735}, tools.singleBeam, Face::Song);
    button("Command8", "插入法求值", {480, 2760, 1575, 735}, tools.twoWayInterpolation, Face::Song);
  }

  // As members, the bars are destroyed before the Window base and leave its child list by then, so
  // Qt does not delete them a second time.
  QMenuBar menuBar_;
  QToolBar toolBar_;
};

}  // namespace

void showLauncher(const Tools& tools) { (new collect_Form1(tools))->present(); }

}  // namespace kit
