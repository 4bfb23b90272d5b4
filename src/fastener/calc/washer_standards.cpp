/*
 * Builds the washer part of the catalogue, one entry for each standard. An entry joins a title,
 * the kind of input to ask for, the sizes on offer and a source of mass. For most standards that
 * source is a dimension table paired with a shape formula, and a last argument can name the sizes
 * that are treated apart. Only GB/T1230 rests on tabulated masses alone.
 */
#include "fastener/calc/dimensions/plain_washers.h"
#include "fastener/calc/dimensions/special_washers.h"
#include "fastener/calc/standards.h"
#include "fastener/calc/tabulated.h"

namespace kit::fastener {
namespace {

// One string holds the whole list, with a space between sizes, so no size may contain a space. Six
// standards share it, and kNoneBelow3 and kNoneBelow5 repeat its spelling, such as d=3.0.
constexpr std::string_view kPlainWasherSizes =
    "d=1.6 d=2.0 d=2.5 d=3.0 d=4.0 d=5.0 d=6.0 d=8.0 d=10 d=12 d=14 d=16 d=20 d=24 d=30 d=36";
constexpr std::string_view kSphericalWasherSizes =
    "d=6 d=8 d=10 d=12 d=16 d=20 d=24 d=30 d=36 d=42 d=48";
// The full-width brackets are part of the size text.
constexpr std::string_view kTaperWasherSizes =
    "d=6 d=8 d=10 d=12 d=16 （d=18） d=20 （d=22） d=24 （d=27） d=30 d=36";

}  // namespace

// The window finds a standard again by its title, so titles must be unique. Every entry asks for a
// washer count, which hides the bolt count row.
std::vector<FastenerStandard> washerStandards() {
  using enum InputMode;
  // GB97.1 and GB97.2 share one dimension table and formula, so the chamfered type gets the same
  // mass as the plain one.
  return {
      computed("平垫圈-C级（GB95-85）", WasherCount, kPlainWasherSizes,
               derived(kPlainWashersC, plainWasher), kNoneBelow5),
      computed("大垫圈-A和C级（GB96-85）", WasherCount, kPlainWasherSizes,
               derived(kLargeWashers, plainWasher), kNoneBelow3),
      computed("特大垫圈-C级（GB5287-85）", WasherCount, kPlainWasherSizes,
               derived(kExtraLargeWashers, plainWasher), kNoneBelow5),
      computed("小垫圈-A级（GB848-85）", WasherCount, kPlainWasherSizes,
               derived(kSmallWashers, plainWasher)),
      computed("平垫圈-A级（GB97.1-85）", WasherCount, kPlainWasherSizes,
               derived(kPlainWashersA, plainWasher)),
      computed("平垫圈 倒角型-A级（GB97.2-85）", WasherCount, kPlainWasherSizes,
               derived(kPlainWashersA, plainWasher)),
      computed("垫圈（JB/ZQ4335-86）", WasherCount,
               "d=39 d=42 d=45 d=48 d=52 d=56 d=64 d=72 d=76 d=80 d=85 d=90 d=95 d=100",
               derived(kHeavyBoltWashers, plainWasher)),
      tabulated("结构用高强度垫圈（GB/T1230-97）", WasherCount, kStructuralWasherMasses),
      computed("球面垫圈（GB849-88）", WasherCount, kSphericalWasherSizes,
               derived(kSphericalWashers, sphericalWasher)),
      computed("锥面垫圈（GB850-88）", WasherCount, kSphericalWasherSizes,
               derived(kConicalSeats, conicalSeat)),
      computed("工字钢用方斜垫圈（GB852-88）", WasherCount, kTaperWasherSizes,
               derived(kIBeamWashers, taperWasher)),
      computed("槽钢用方斜垫圈（GB853-88）", WasherCount, kTaperWasherSizes,
               derived(kChannelWashers, taperWasher)),
      computed("标准型弹簧垫圈（GB93-87）", WasherCount,
               "d=2 d=2.5 d=3 d=4 d=5 d=6 d=8 d=10 d=12 （d=14） d=16 （d=18） d=20 （d=22） "
               "d=24 （d=27） d=30 （d=33） d=36 （d=39） d=42 （d=45） d=48",
               derived(kSpringWashers, springWasher), kSpringWasherMasses),
      computed("轻型弹簧垫圈（GB859-87）", WasherCount,
               "d=3 d=4 d=5 d=6 d=8 d=10 d=12 （d=14） d=16 （d=18） d=20 （d=22） d=24 "
               "（d=27） d=30",
               derived(kLightSpringWashers, springWasher)),
      computed("重型弹簧垫圈（GB7244-87）", WasherCount,
               "d=6 d=8 d=10 d=12 （d=14） d=16 （d=18） d=20 （d=22） d=24 （d=27） d=30 "
               "（d=33） d=36",
               derived(kHeavySpringWashers, springWasher)),
  };
}

}  // namespace kit::fastener
