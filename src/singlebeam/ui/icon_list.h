#pragma once

#include <QListWidget>

#include <string>
#include <string_view>

#include "pictures/picture.h"
#include "platform/events.h"

namespace kit::singlebeam {

// The load cases of one support form, shown as icons. Their texts cannot be edited.
class IconList : public QListWidget {
 public:
  explicit IconList(std::string_view name);

  void addItem(std::string_view key, std::string_view text, const Picture& icon);

  // The key of the item clicked.
  void onClick(std::function<void(const std::string&)> handler);
};

}  // namespace kit::singlebeam
