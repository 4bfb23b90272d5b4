/*
 * Lays out a row of fixed-width panels and rewrites the date and time in them on request. The
 * constructor gives each panel a label and remembers the ones showTime updates; the other labels
 * keep their first text.
 */
#include "shell/status_bar.h"

#include "pictures/icons.h"
#include "platform/controls.h"
#include "platform/placement.h"

namespace kit {

using Kind = StatusPanel::Kind;

std::vector<StatusPanel> toolPanels(std::string_view edition, std::string_view title,
                                    const std::array<int, 6>& widths) {
  return {{Kind::Text, widths[0], "程序运行中..."},
          {Kind::DateWithStopwatch, widths[1]},
          {Kind::Time, widths[2]},
          {Kind::Text, widths[3], std::string(edition) + " Edition    "},
          {Kind::Text, widths[4], "Brakon之" + std::string(title)},
          {Kind::Text, widths[5]}};
}

StatusBar::StatusBar(const std::vector<StatusPanel>& panels) {
  setObjectName("StatusBar1");
  setSizeGripEnabled(false);
  setBackColour(*this, QColor(0xE6, 0xE6, 0xE6));

  int left = 0;
  for (const StatusPanel& panel : panels) {
    // The first panel starts at 0, so it gets no divider.
    if (left > 0) add<Line>(*this, {left, 75, 0, 225});
    int inset = 75;
    if (panel.kind == Kind::DateWithStopwatch) {
      add<PictureBox>(*this, {left + 60, 30, 300, 300}, "", icons::stopwatch());
      // The picture ends 360 twips into the panel, and the text starts 45 further on.
      inset = 405;
    }
    auto& label = add<Label>(*this, {left + inset, 15, panel.width - inset, 330}, "", panel.text);
    if (panel.kind == Kind::Time) {
      time_ = &label;
    } else if (panel.kind != Kind::Text) {
      date_ = &label;
    }
    left += panel.width;
  }
}

void StatusBar::showTime(const QDateTime& now) {
  // Either pointer stays null when no panel of its kind was given.
  if (date_ != nullptr) date_->setText(now.toString(u"yyyy-M-d"));
  if (time_ != nullptr) time_->setText(now.toString(u"H:mm"));
}

}  // namespace kit
