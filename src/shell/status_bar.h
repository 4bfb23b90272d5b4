#pragma once

#include <QDateTime>
#include <QStatusBar>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/labels.h"

namespace kit {

struct StatusPanel {
  enum class Kind { Text, Date, DateWithStopwatch, Time };

  Kind kind;
  int width;  // twips
  std::string text;
};

// The six panels of most tools: run text, date, time, edition ("03-12-03"), title and a spare.
[[nodiscard]] std::vector<StatusPanel> toolPanels(std::string_view edition, std::string_view title,
                                                  const std::array<int, 6>& widths);

// Panels of fixed width that do not stretch with the window.
class StatusBar : public QStatusBar {
 public:
  explicit StatusBar(const std::vector<StatusPanel>& panels);

  void showTime(const QDateTime& now);

 private:
  Label* date_ = nullptr;
  Label* time_ = nullptr;
};

}  // namespace kit
