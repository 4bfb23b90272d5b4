#include "fastener/calc/catalogue.h"

#include <algorithm>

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

MassConstants FastenerStandard::constantsOf(std::string_view size) const {
  const auto entry = std::ranges::find(sizes, size, &SizeEntry::text);
  return entry != sizes.end() ? entry->constants : NoConstants{};
}

std::vector<std::string_view> Catalogue_List(ConnectionType type) {
  std::vector<std::string_view> names;
  for (const FastenerStandard& standard : catalogue()) {
    if (standard.type == type) names.push_back(standard.name);
  }
  return names;
}

const FastenerStandard* Catalogue_Find(std::string_view name) {
  const auto standard = std::ranges::find(catalogue(), name, &FastenerStandard::name);
  return standard != catalogue().end() ? &*standard : nullptr;
}

}  // namespace kit::fastener
