#pragma once

#include <QTimer>

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/labels.h"
#include "platform/window.h"
#include "shell/status_bar.h"

namespace kit {

// "2004-4-2 9:28:05", as reports print it.
[[nodiscard]] std::string dateTimeText(const QDateTime& moment);

// The main window of a calculator. The status bar lies within its client area, at the bottom.
class ToolWindow : public Window {
 protected:
  // A tool that names a date-time label gets it, hidden and kept current.
  ToolWindow(const WindowForm& form, const std::vector<StatusPanel>& panels,
             std::string_view dateTimeLabel = {});

  [[nodiscard]] std::string dateTime() const { return dateTime_.value(); }

  void setStatusBarHeight(int twips) { statusBarHeight_ = twips; }  // before the window is shown

  void setPrintButton(Button& button, std::string_view question = "你确定要打印此界面吗？");
  void setExitButton(Button& button);
  // The label lights up under the pointer, until the pointer crosses the bare window.
  void setLink(Label& label, Handler follow);

  void resizeEvent(QResizeEvent* event) override;

 private:
  void tick();

  StatusBar statusBar_;
  int statusBarHeight_ = 375;  // twips
  Label dateTime_;
  QTimer clock_;
};

}  // namespace kit
