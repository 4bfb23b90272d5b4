/*
 * Joins the bolt, nut and washer standards into one list on first use and answers every lookup
 * from it. The list never changes afterwards, so pointers into it stay valid until static
 * destruction.
 */
#include "fastener/calc/catalogue.h"

#include <algorithm>

#include "checks/rules.h"
#include "fastener/calc/standards.h"

namespace kit::fastener {
namespace {

const std::vector<FastenerStandard>& catalogue() {
  static const std::vector<FastenerStandard> standards = [] {
    std::vector<FastenerStandard> all;
    for (const auto& group : {boltStandards(), nutStandards(), washerStandards()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return standards;
}

}  // namespace

const SizeEntry* FastenerStandard::sizeOf(std::string_view text) const {
  const std::optional<std::size_t> index = entryIndex(sizes, text, &SizeEntry::text);
  // Points into this standard's own vector, so it must not outlive the standard or a change to its
  // sizes.
  return index ? &sizes[*index] : nullptr;
}

std::vector<std::string_view> Catalogue_List(ConnectionType type) {
  std::vector<std::string_view> names;
  for (const FastenerStandard& standard : catalogue()) {
    if (standard.type == type) names.push_back(standard.name);
  }
  return names;
}

const FastenerStandard* Catalogue_Find(std::string_view name) {
  // Of two equal names the first wins, with bolts searched before nuts and nuts before washers.
  const auto standard = std::ranges::find(catalogue(), name, &FastenerStandard::name);
  return standard != catalogue().end() ? &*standard : nullptr;
}

}  // namespace kit::fastener
