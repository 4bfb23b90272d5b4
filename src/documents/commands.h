// Saving and opening, with the dialogs, questions and failure messages that go with them.
// Cancelling is silent and changes nothing.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "documents/formats.h"

class QLabel;
class QWidget;

namespace kit {

void Record_Save(QWidget& owner, const RecordFields& fields);

namespace detail {
void openRecord(QWidget& owner, std::size_t bound,
                const std::function<bool(const RecordSlots&)>& accept);
}

// `parse` checks the whole record and gives the tool's own value of it, or nothing when it is not
// this tool's record. So a window is changed by a whole record or not at all.
template <typename Record>
[[nodiscard]] std::optional<Record> Record_Open(
    QWidget& owner, std::size_t bound, std::optional<Record> (*parse)(const RecordSlots&)) {
  std::optional<Record> record;
  detail::openRecord(owner, bound, [&](const RecordSlots& slots) {
    record = parse(slots);
    return record.has_value();
  });
  return record;
}

// Once the report is written, `pathLabel` shows its path and both labels become visible.
void Report_Save(QWidget& owner, std::string_view report, QLabel& pathCaption, QLabel& pathLabel);

}  // namespace kit
