#include "fastener/calc/standards.h"

#include <algorithm>

namespace kit::fastener {
namespace {

ConnectionType typeOf(InputMode mode) {
  switch (mode) {
    case InputMode::NutCount: return ConnectionType::Nut;
    case InputMode::WasherCount: return ConnectionType::Washer;
    default: return ConnectionType::Bolt;
  }
}

}  // namespace

FastenerStandard tabulated(std::string_view name, InputMode mode,
                           std::span<const SizeEntry> sizes) {
  return {name, typeOf(mode), mode, {sizes.begin(), sizes.end()}};
}

FastenerStandard computed(std::string_view name, InputMode mode, std::string_view sizes,
                          const Volume& volume, std::span<const SizeEntry> exceptions) {
  FastenerStandard standard{name, typeOf(mode), mode};
  for (std::size_t start = 0; start < sizes.size();) {
    const std::size_t end = std::min(sizes.find(' ', start), sizes.size());
    const std::string_view size = sizes.substr(start, end - start);
    start = end + 1;
    const auto exception = std::ranges::find(exceptions, size, &SizeEntry::text);
    if (exception != exceptions.end()) {
      standard.sizes.push_back(*exception);
    } else if (standard.type == ConnectionType::Bolt) {
      standard.sizes.push_back({size, massPer100mm(volume(size))});
    } else {
      standard.sizes.push_back({size, massPerThousand(volume(size))});
    }
  }
  return standard;
}

}  // namespace kit::fastener
