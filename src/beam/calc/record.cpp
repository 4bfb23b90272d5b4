/*
 * Converts a typed design between its stored fields and the numbers that the beam check works on.
 * recordFields and parseRecord are a pair that must keep the same order of fields, while inputsOf
 * reads the numbers out of the texts. Storing keeps the texts as typed, so an unreadable number
 * survives a round trip and becomes NaN only in inputsOf.
 */
#include "beam/calc/record.h"

#include "checks/rules.h"
#include "numbers/number_text.h"

namespace kit::beam {
namespace {

// Written as the last field and demanded by parseRecord: changing it makes records already stored
// unreadable.
constexpr const char* kToolTag = "SB";

}  // namespace

Inputs inputsOf(const Record& record) {
  return {.l = Num_ReadOrNaN(record.span),
          .b = static_cast<float>(Num_ReadOrNaN(record.spacing)),
          .g = Num_ReadOrNaN(record.deadLoad),
          .q = Num_ReadOrNaN(record.liveLoad),
          .gammaG = Num_ReadOrNaN(record.deadFactor),
          .gammaQ = Num_ReadOrNaN(record.liveFactor),
          .limit = deflectionLimit(record.deflectionLimit),
          .section = sectionOf(record.section)};
}

RecordFields recordFields(const Record& record) {
  return {record.name,
          record.span,
          record.spacing,
          record.deadLoad,
          record.liveLoad,
          record.deadFactor,
          record.liveFactor,
          record.deflectionLimit,
          record.section.H,
          record.section.B,
          record.section.tw,
          record.section.tf,
          flagField(record.section.q345),
          kToolTag};
}

// Slots run one ahead of recordFields: the name, field 0 there, is slot 1 here, and the tag, field
// 13, is slot 14.
std::optional<Record> parseRecord(const RecordSlots& slots) {
  const std::optional<bool> q345 = readFlag(slots[13]);
  if (slots[14] != kToolTag || !q345) return std::nullopt;
  return Record{
      .name = slots[1],
      .span = slots[2],
      .spacing = slots[3],
      .deadLoad = slots[4],
      .liveLoad = slots[5],
      .deadFactor = slots[6],
      .liveFactor = slots[7],
      .deflectionLimit = slots[8],
      .section = {.H = slots[9], .B = slots[10], .tw = slots[11], .tf = slots[12], .q345 = *q345}};
}

}  // namespace kit::beam
