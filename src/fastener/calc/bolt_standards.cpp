/*
 * Builds the catalogue of bolt, stud and U-bolt standards, one entry for each. A computed entry
 * joins a title, an input mode and a list of sizes to a rule made from a table of dimensions and a
 * function for the shape; some add a table of masses. A tabulated entry has a table in place of
 * the sizes and the rule. Standards that differ only in title share the same lists, tables and
 * shape functions, so a change to one of these reaches every entry that names it.
 */
#include "fastener/calc/dimensions/bolts.h"
#include "fastener/calc/dimensions/studs.h"
#include "fastener/calc/standards.h"
#include "fastener/calc/tabulated.h"

namespace kit::fastener {
namespace {

// The same sizes as in the next list without M3 and M4. Both entries that use it draw on kHexBolts
// but are given no table of masses.
constexpr std::string_view kHexBoltSizesC =
    "M5 M6 M8 M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 M36 M42 M48 M56 M64";
// Every entry with this list also passes kSmallHexBoltMasses, so a new standard that takes over
// the list should be checked for whether it needs the masses too.
constexpr std::string_view kHexBoltSizes =
    "M3 M4 M5 M6 M8 M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 M36 M42 M48 M56 M64";
// Goes with kThinShankBolts and steppedBolt in three entries, which differ in nothing but their
// titles.
constexpr std::string_view kThinShankSizes = "M3 M4 M5 M6 M8 M10 M12 （M14） M16 M20";
// Adjacent literals are joined with nothing between them, so each piece but the last must end in a
// blank, or two sizes would run into one. The fine threads use kHexBolts just as the coarse ones
// do; here the pitch after the × is what tells them apart. Two other fine-thread standards have
// lists of their own below, with pitches such as M10×1.25 where this one has M10×1.0.
constexpr std::string_view kFineBoltSizes =
    "M8×1.0 M10×1.0 M12×1.5 （M14×1.5） M16×1.5 （M18×1.5） M20×2.0 （M22×2.0） M24×2.0 "
    "（M27×2.0） M30×2.0 M36×3.0 M42×3.0 M48×3.0 M56×4.0 M64×4.0";
// Both entries with this list use steppedBolt, as the thin-shank bolts do, but with the dimensions
// of kFitBolts and without inSeries.
constexpr std::string_view kFitBoltSizes =
    "M6 M8 M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 M36 M42 M48";
// Shared by two standards that have neither table nor shape in common, so a size added here needs
// a row in both kSquareNeckBolts and kNibBolts.
constexpr std::string_view kCountersunkSizes = "M6 M8 M10 M12 （M14） M16 M20 （M22） M24";
// Four stud standards share this list and the shape tapEndStud. Only the table changes with the bm
// of the title: kTapEndStuds125 belongs to bm=1.25d, for instance. A new size therefore concerns
// four tables.
constexpr std::string_view kTapEndStudSizes =
    "M2 M2.5 M3 M4 M5 M6 M8 M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 （M33） M36 "
    "（M39） M42 M48";

}  // namespace

std::vector<FastenerStandard> boltStandards() {
  using enum InputMode;
  // Whether a rule is wrapped in inSeries is decided entry by entry and does not follow from the
  // shape: hexBolt has it for GB5782 and goes without it for GB/T1228. The input mode likewise
  // belongs to the entry, with StudLength for the studs and UBoltCount for the U-bolts. The braces
  // make an initialiser list, whose elements are copied into the vector, so FastenerStandard has
  // to remain copyable.
  return {
      computed("六角头螺栓-C级（GB5780-86）", BoltLength, kHexBoltSizesC,
               inSeries(derived(kHexBolts, hexBolt))),
      computed("六角头螺栓-全螺纹-C级（GB5781-86）", BoltLength, kHexBoltSizesC,
               derived(kHexBolts, fullyThreadedHexBolt)),
      computed("六角头螺栓-A和B级（GB5782-86）", BoltLength, kHexBoltSizes,
               inSeries(derived(kHexBolts, hexBolt)), kSmallHexBoltMasses),
      computed("六角头螺栓-全螺纹-A和B级（GB5783-86）", BoltLength, kHexBoltSizes,
               derived(kHexBolts, fullyThreadedHexBolt), kSmallHexBoltMasses),
      computed("六角头螺栓-细杆-B级（GB5784-86）", BoltLength, kThinShankSizes,
               inSeries(derived(kThinShankBolts, steppedBolt))),
      computed("六角头螺栓-细牙-A和B级（GB5785-86）", BoltLength, kFineBoltSizes,
               inSeries(derived(kHexBolts, hexBolt))),
      computed("六角头螺栓-细牙-全螺纹-A和B级（GB5786-86）", BoltLength, kFineBoltSizes,
               derived(kHexBolts, fullyThreadedHexBolt)),
      computed("钢结构用高强度大六角头螺栓（GB/T1228-91）", BoltLength,
               "M12 M16 M20 （M22） M24 （M27） M30", derived(kStructuralBolts, hexBolt),
               kStructuralBoltMasses),
      computed("六角头头部带槽螺栓-A和B级（GB29.1-88）", BoltLength, kHexBoltSizes,
               inSeries(derived(kHexBolts, hexBolt)), kSmallHexBoltMasses),
      computed("六角头螺杆带孔螺栓-A和B级（GB31.1-88）", BoltLength, kHexBoltSizes,
               inSeries(derived(kHexBolts, hexBolt)), kSmallHexBoltMasses),
      computed("六角头螺杆带孔螺栓-细杆-B级（GB31.2-88）", BoltLength, kThinShankSizes,
               inSeries(derived(kThinShankBolts, steppedBolt))),
      computed("六角头螺杆带孔螺栓-细牙-A和B级（GB31.3-88）", BoltLength,
               "M8×1.0 M10×1.25 M12×1.5 （M14×1.5） M16×1.5 （M18×2.0） M20×2.0 （M22×2.0） "
               "M24×2.0 （M27×2.0） M30×2.0 M36×3.0 M42×3.0 M48×3.0",
               inSeries(derived(kHexBolts, hexBolt))),
      computed("六角头头部带孔螺栓-A和B级（GB32.1-88）", BoltLength, kHexBoltSizes,
               inSeries(derived(kHexBolts, hexBolt)), kSmallHexBoltMasses),
      computed("六角头头部带孔螺栓-细杆-B级（GB32.2-88）", BoltLength, kThinShankSizes,
               inSeries(derived(kThinShankBolts, steppedBolt))),
      computed("六角头头部带孔螺栓-细牙-A和B级（GB32.3-88）", BoltLength,
               "（M10×1.25） （M12×1.25） （M20×1.5）", inSeries(derived(kHexBolts, hexBolt))),
      computed("六角头铰制孔用螺栓-A和B级（GB27-88）", BoltLength, kFitBoltSizes,
               derived(kFitBolts, steppedBolt)),
      computed("六角头螺杆带孔铰制孔用螺栓-A和B级（GB28-88）", BoltLength, kFitBoltSizes,
               derived(kFitBolts, steppedBolt)),
      computed("方头螺栓-C级（GB8-88）", BoltLength,
               "M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 M36 M42 M48",
               inSeries(derived(kSquareBolts, squareBolt))),
      computed("小方头螺栓-B级（GB35-88）", BoltLength,
               "M5 M6 M8 M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 M36 M42 M48",
               inSeries(derived(kSmallSquareBolts, squareBolt))),
      computed("沉头方颈螺栓-C级（GB10-88）", BoltLength, kCountersunkSizes,
               inSeries(derived(kSquareNeckBolts, squareNeckBolt))),
      computed("沉头带榫螺栓-C级（GB11-88）", BoltLength, kCountersunkSizes,
               inSeries(derived(kNibBolts, countersunkBolt))),
      computed("T形槽用螺栓-B级（GB37-88）", BoltLength,
               "M5 M6 M8 M10 M12 M16 M20 M24 M30 M36 M42 M48",
               inSeries(derived(kTSlotBolts, tSlotBolt))),
      computed("活节螺栓（粗制）-C级（GB798-88）", BoltLength,
               "M4 M5 M6 M8 M10 M12 M16 M20 M24 M30 M36", derived(kEyeBolts, eyeBolt)),
      computed("地脚螺栓-C级（GB799-88）", BoltLength, "M6 M8 M10 M12 M16 M20 M24 M30 M36 M42 M48",
               derived(kHookedBolts, hookedBolt)),
      tabulated("T形头地脚螺栓（JB/ZQ4362-86）", BoltLength, kTHeadBoltMasses),
      computed("等长双头螺柱-C级（GB953-88）", StudLength,
               "M8 M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 （M33） M36 （M39） "
               "M42 M48",
               derived(kEqualEndStudsC, equalEndStud)),
      computed("等长双头螺柱-B级（GB901-88）", StudLength,
               "M2 M2.5 M3 M4 M5 M6 M8 M10 M12 （M14） M16 （M18） M20 （M22） M24 （M27） M30 "
               "（M33） M36 （M39） M42 M48 M56",
               derived(kEqualEndStudsB, equalEndStud)),
      computed("双头螺柱B级 bm=1d（GB897-88）", StudLength, kTapEndStudSizes,
               inSeries(derived(kTapEndStuds100, tapEndStud))),
      computed("双头螺柱B级 bm=1.25d（GB898-88）", StudLength, kTapEndStudSizes,
               inSeries(derived(kTapEndStuds125, tapEndStud))),
      computed("双头螺柱B级 bm=1.5d（GB899-88）", StudLength, kTapEndStudSizes,
               inSeries(derived(kTapEndStuds150, tapEndStud))),
      computed("双头螺柱B级 bm=2d（GB900-88）", StudLength, kTapEndStudSizes,
               inSeries(derived(kTapEndStuds200, tapEndStud))),
      tabulated("双头U型螺栓（JB/ZQ4321-86）", UBoltCount, kUBoltRods),
  };
}

}  // namespace kit::fastener
