/*
 * Turns a column base record into the text fields of a saved file and back. recordFields gives
 * eleven fields, and parseRecord reads them from slots 1 to 11 in the same order, so a change to
 * one needs the same change in the other. Both go by isStoredBoltCount, so a count that was
 * written is also accepted when read.
 */
#include "anchor/calc/record.h"

#include <cmath>

#include "checks/rules.h"
#include "numbers/number_text.h"

namespace kit::anchor {
namespace {

// findEntry alone is not enough: the text must equal the entry's name to the last blank, or be
// kInitialBoltCount, which lacks the final blank.
bool isStoredBoltCount(std::string_view text) {
  const BoltCount* count = findEntry(kBoltCounts, text);
  return text == kInitialBoltCount || (count != nullptr && count->name == text);
}

bool numbersAreFinite(const Inputs& in) {
  return allFinite(in.moment, in.axial, in.length, in.width, in.boltDepth);
}

}  // namespace

std::optional<RecordFields> recordFields(const Record& record) {
  const Inputs& in = record.inputs;
  // A count that matches an entry without being in a stored form is written as that entry's own
  // name.
  const BoltCount* count = findEntry(kBoltCounts, in.boltCount);
  if (count == nullptr || !numbersAreFinite(in)) return std::nullopt;
  return RecordFields{record.names.project,
                      record.names.boltMark,
                      Num_SignText(in.moment),
                      Num_SignText(in.axial),
                      Num_SignText(in.length),
                      Num_SignText(in.width),
                      Num_SignText(in.boltDepth),
                      in.concrete,
                      in.boltSize,
                      isStoredBoltCount(in.boltCount) ? in.boltCount : std::string(count->name),
                      steelGrade(in)};
}

std::optional<Record> parseRecord(const RecordSlots& slots) {
  Record record{.names = {.project = slots[1], .boltMark = slots[2]},
                .inputs = {.moment = Num_ReadOrNaN(slots[3]),
                           .axial = Num_ReadOrNaN(slots[4]),
                           .length = Num_ReadOrNaN(slots[5]),
                           .width = Num_ReadOrNaN(slots[6]),
                           .boltDepth = Num_ReadOrNaN(slots[7]),
                           .concrete = slots[8],
                           .boltSize = slots[9],
                           .boltCount = slots[10],
                           .q345 = slots[11] == "Q345"}};
  const Inputs& in = record.inputs;
  // Any grade but the two known ones fails here: "Q390" leaves q345 false, steelGrade then gives
  // "Q235", and the texts differ.
  if (!isStoredBoltCount(in.boltCount) || slots[11] != steelGrade(in)) return std::nullopt;
  for (std::size_t i = 0; i < record.boxTexts.size(); ++i) {
    // The five numbers start at slot 3, in the order of boxTexts.
    const std::string& field = slots[3 + i];
    const double number = Num_ReadOrNaN(field);
    record.boxTexts.at(i) = std::isfinite(number) ? Num_Text(number) : field;
  }
  return record;
}

}  // namespace kit::anchor
