/*
 * Gives calculator windows their status bar, clock, hidden date-time label and the wiring of
 * buttons and links. The constructor calls tick once; each tick refreshes both displays and
 * schedules the next.
 */
#include "shell/tool_window.h"

#include "platform/dialogs.h"
#include "platform/placement.h"
#include "platform/printing.h"

namespace kit {

std::string dateTimeText(const QDateTime& moment) {
  return moment.toString(u"yyyy-M-d H:mm:ss").toStdString();
}

ToolWindow::ToolWindow(const WindowForm& form, const std::vector<StatusPanel>& panels,
                       std::string_view dateTimeLabel)
    : Window(form), statusBar_(panels), dateTime_(dateTimeLabel), clock_(this) {
  // These members are destroyed before the base class and detach from it then, so Qt does not
  // delete them as children.
  statusBar_.setParent(this);
  dateTime_.setParent(this);
  dateTime_.hide();

  clock_.setObjectName("Timer1");
  clock_.setTimerType(Qt::PreciseTimer);
  connect(&clock_, &QTimer::timeout, this, [this] { tick(); });
  tick();
}

// Wakes once a second, as the second changes.
void ToolWindow::tick() {
  const QDateTime now = QDateTime::currentDateTime();
  statusBar_.showTime(now);
  dateTime_.setValue(dateTimeText(now));
  // Waiting out only the rest of the second stops delays adding up: at 250 ms past, it waits 750.
  clock_.start(1000 - now.time().msec());
}

void ToolWindow::setPrintButton(Button& button, std::string_view question) {
  button.onClick([this, asked = Message{std::string(question), Icon::Question, "提示"}] {
    if (ask(*this, asked)) printOnDefaultPrinter(*this);
  });
}

void ToolWindow::setExitButton(Button& button) {
  button.onClick([this] { close(); });
}

void ToolWindow::setLink(Label& label, Handler follow) {
  // The handlers hold label by reference, so it must outlive them.
  const auto show = [&label](const QColor& text, const QColor& back) {
    setTextColour(label, text);
    setBackColour(label, back);
  };
  label.setAlignment(Qt::AlignCenter);
  show(colour::kBlack, colour::kGrey);
  onMouseMove(label, [show] { show(colour::kBlue, colour::kLightGrey); });
  onMouseMove(*this, [show] { show(colour::kBlack, colour::kGrey); });
  onMouseClick(label, std::move(follow));
}

void ToolWindow::resizeEvent(QResizeEvent* /*event*/) {
  const int barHeight = pixels(statusBarHeight_);
  statusBar_.setGeometry(0, height() - barHeight, width(), barHeight);
  // Keeps the bar above sibling controls that reach into the bottom strip.
  statusBar_.raise();
}

}  // namespace kit
