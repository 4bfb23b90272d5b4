/*
 * Shows pictures with captions in a fixed grid and reports a click by the key stored with the
 * item. addItem files that key in the item's data and onClick reads it back, so callers need not
 * rely on captions or positions.
 */
#include "singlebeam/ui/icon_list.h"

#include "platform/text.h"

namespace kit::singlebeam {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kIconSize = 64;  // pixels

}  // namespace

IconList::IconList(std::string_view name) {
  setObjectName(qt(name));
  setViewMode(QListView::IconMode);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setWrapping(true);
  setWordWrap(true);
  setIconSize({kIconSize, kIconSize});
  setGridSize({kIconSize + 16, kIconSize + 30});
  setSpacing(2);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void IconList::addItem(std::string_view key, std::string_view text, const Picture& icon) {
  // Given the list as its parent, the item adds itself to it and is owned by it.
  auto* item = new QListWidgetItem(toIcon(icon), qt(text), this);
  item->setData(kKeyRole, qt(key));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setToolTip(qt(text));
}

void IconList::onClick(std::function<void(const std::string&)> handler) {
  connect(this, &QListWidget::itemClicked, this,
          [handler = std::move(handler)](QListWidgetItem* item) {
            handler(item->data(kKeyRole).toString().toStdString());
          });
}

}  // namespace kit::singlebeam
