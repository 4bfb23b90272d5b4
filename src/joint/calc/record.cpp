/*
 * Turns a joint's record into a flat list of text fields and back again. Both functions rely on
 * the same fixed order, but the list counts from 0 and the slots are read from 1, so the project
 * is field 0 and slot 1. A field added or moved in one function must be added or moved in the
 * other, with the slot numbers after it shifted.
 */
#include "joint/calc/record.h"

#include <algorithm>

namespace kit::joint {
namespace {

constexpr const char* kToolTag = "joint";

}  // namespace

RecordFields recordFields(const Record& record) {
  RecordFields fields{record.names.project, record.names.jointMark,
                      flagField(record.Joint_TypeFlag), flagField(record.Joint_LayoutFlag),
                      record.rowCount};
  fields.insert(fields.end(), record.dimensions.begin(), record.dimensions.end());
  // The tool tag goes last: 5 fields, 22 dimensions and 6 more put it at field 34, counting from
  // 1.
  fields.insert(fields.end(),
                {record.boltSize, flagField(record.Joint_GradeFlag), record.slipFactor,
                 flagField(record.Joint_SteelFlag), record.moment, record.shear, kToolTag});
  return fields;
}

std::optional<Record> parseRecord(const RecordSlots& slots) {
  const std::optional<bool> type = readFlag(slots[3]);
  const std::optional<bool> layout = readFlag(slots[4]);
  const std::optional<bool> grade = readFlag(slots[29]);
  const std::optional<bool> steel = readFlag(slots[31]);
  // Only the tag and the four flags can refuse a record; the other texts are taken as they stand,
  // so a bad number in them goes unnoticed here.
  if (slots[34] != kToolTag || !type || !layout || !grade || !steel) return std::nullopt;

  DimensionTexts dimensions;
  // The 13 spans and 9 other sizes fill slots 6 to 27, which is why the bolt size follows at 28.
  std::copy_n(slots.begin() + 6, dimensions.size(), dimensions.begin());
  return Record{.names = {.project = slots[1], .jointMark = slots[2]},
                .Joint_TypeFlag = *type,
                .Joint_LayoutFlag = *layout,
                .rowCount = slots[5],
                .dimensions = dimensions,
                .boltSize = slots[28],
                .Joint_GradeFlag = *grade,
                .slipFactor = slots[30],
                .Joint_SteelFlag = *steel,
                .moment = slots[32],
                .shear = slots[33]};
}

}  // namespace kit::joint
