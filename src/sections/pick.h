// What crosses between the single-span beam designer and the section property window: the family
// the designer asks for, and the section it gets back. Neither window includes the other; the
// program joins them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kit::sections {

// The first four entries of the designer's section type list, in list order.
enum class PickFamily { WeldedH = 1, IBeam = 2, Channel = 3, RectangularTube = 4 };

// The banner text that puts the section window in called mode for one family.
[[nodiscard]] constexpr std::string_view callerMessage(PickFamily family) {
  constexpr std::array<std::string_view, 4> messages{
      "正被单跨梁程序调用“H型钢” 仅能调整选定的类型",
      "正被单跨梁程序调用“工字钢” 仅能调整选定的类型",
      "正被单跨梁程序调用“槽钢” 仅能调整选定的类型",
      "正被单跨梁程序调用“矩形管” 仅能调整选定的类型",
  };
  return messages.at(static_cast<std::size_t>(family) - 1);
}

// The designer's seven section sketches, in the order of its sketch store.
enum class SectionSketch {
  SymmetricH = 1,
  UnsymmetricH,
  IBeam,
  Channel,
  SquareTube,
  RectangularTube,
  Custom,
};

// Every value is the text the section window shows; the designer reads it as a number itself.
struct PickedSection {
  SectionSketch sketch = SectionSketch::SymmetricH;
  std::string tag;  // "对称H型钢", "不对称H型钢", "工字钢", "槽钢", "等边矩形管", "不等边矩形管"
  std::string caption;          // such as "H型钢：400*200*6*8"
  std::string webThickness;     // tw, mm
  std::string flangeThickness;  // tf, mm
  std::string ix;               // cm4
  std::string wx;               // cm3
  std::string sx;               // cm3
  std::string weight;           // kg/m
};

// What the designer can ask of the section window; the program fills it in.
struct SectionPick {
  // Opens the section window (creating it if need be) in called mode for the family.
  std::function<void(PickFamily)> request;
  // Closes a section window that is open in called mode; creates none.
  std::function<void()> release;
};

// Where the section window delivers its section on leaving in called mode; the program fills it in.
using SectionReceiver = std::function<void(const PickedSection&)>;

}  // namespace kit::sections
