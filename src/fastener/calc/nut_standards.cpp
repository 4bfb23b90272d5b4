/*
 * Builds the list of nut standards, each from a title and its sizes. All but one, which is read
 * whole from a table, tie a table of dimensions to a volume formula. computed cuts the sizes at
 * blanks and weighs each one by that formula, unless the array of exceptions passed last has an
 * entry with the same text. Several standards share a list of sizes or a table of dimensions, so a
 * change to either reaches all its users.
 */
#include "fastener/calc/dimensions/plain_nuts.h"
#include "fastener/calc/dimensions/slotted_nuts.h"
#include "fastener/calc/dimensions/special_nuts.h"
#include "fastener/calc/standards.h"
#include "fastener/calc/tabulated.h"

namespace kit::fastener {
namespace {

// Serves the square, capped and domed nuts alike. The full-width brackets belong to the text of a
// size, so an exception for M14 must be spelled （M14） to match here.
constexpr std::string_view kSmallNutSizes =
    "M3 M4 M5 M6 M8 M10 M12 （M14） M16 （M18） M20 （M22） M24";
// Four standards use this list. Adjacent literals are joined as they stand, so each line but the
// last ends in a blank; without it M24 and （M27） would run together into one size.
constexpr std::string_view kHexNutSizes =
    "M1.6 M2.0 M2.5 M3.0 M4.0 M5.0 M6.0 M8.0 M10 M12 （M14） M16 （M18） M20 （M22） M24 "
    "（M27） M30 M36 M42 M48 M56 M64";
constexpr std::string_view kFineNutSizes =
    "M8×1.0 M10×1.0 M12×1.5 （M14×1.5） M16×1.5 （M18×1.5） M20×2.0 （M22×1.5） M24×2.0 "
    "（M27×2.0） M30×2.0 M30×3.0 M36×3.0 M42×3.0 M48×3.0 M56×4.0 M64×4.0";
// M14 has no brackets here, unlike in the lists above. An exception written for （M14） would match
// nothing and be passed over without notice.
constexpr std::string_view kSlottedNutSizes = "M4 M5 M6 M8 M10 M12 M14 M16 M20 M24 M30 M36";
// M10, M12 and M20 each come twice, with different pitches. Exceptions are matched on the whole
// text, so one for a bare M10 would match neither.
constexpr std::string_view kFineSlottedNutSizes =
    "M8×1.0 M10×1.0 （M10×1.25） M12×1.5 （M12×1.25） （M14×1.5） M16×1.5 （M18×1.5） M20×2.0 "
    "（M20×1.5） M22×1.5 M24×2.0 （M27×2.0） M30×2.0 （M33×2.0） M36×3.0";

}  // namespace

// Each call builds the whole list anew, in the order written. GB6172 and GB6174 share sizes,
// dimensions and formula and so get equal masses: hexNut has no term for a chamfer.
std::vector<FastenerStandard> nutStandards() {
  using enum InputMode;
  // In the last two entries the exceptions are tables of masses: a size found there takes its
  // tabulated entry, and roundNut serves only the sizes that are not.
  return {
      computed("方螺母-C级（GB39-88）", NutCount, kSmallNutSizes, derived(kSquareNuts, squareNut)),
      computed("六角厚螺母（GB56-88）", NutCount,
               "M16 （M18） M20 （M22） M24 （M27） M30 M36 M42 M48", derived(kThickNuts, hexNut)),
      computed("小六角特扁细牙螺母（GB808-88）", NutCount,
               "M4×0.5 M5×0.5 M6×0.75 M8×1.0 M8×0.75 M10×1.0 M10×0.75 M12×1.25 M12×1.0 M14×1.0 "
               "M16×1.5 M16×1.0 M18×1.5 M18×1.0 M20×1.0 M22×1.0 M24×1.5 M24×1.0",
               derived(kExtraThinNuts, hexNut)),
      tabulated("钢结构用高强度大六角螺母（GB/T1229-91）", NutCount, kStructuralNutMasses),
      computed("Ⅰ型六角螺母-C级（GB41-86）", NutCount, kHexNutSizes, derived(kStyle1NutsC, hexNut)),
      computed("Ⅰ型六角螺母-A和B级（GB6170-86）", NutCount, kHexNutSizes,
               derived(kStyle1Nuts, hexNut)),
      computed("六角薄螺母-A和B级-倒角（GB6172-86）", NutCount, kHexNutSizes,
               derived(kThinNuts, hexNut)),
      computed("六角薄螺母-B级-无倒角（GB6174-86）", NutCount, kHexNutSizes,
               derived(kThinNuts, hexNut)),
      computed("Ⅰ型六角螺母-细牙-A和B级（GB6171-86）", NutCount, kFineNutSizes,
               derived(kStyle1Nuts, hexNut), kZeroM30x3),
      computed("六角薄螺母-细牙-A和B级（GB6173-86）", NutCount, kFineNutSizes,
               derived(kThinNuts, hexNut), kZeroM30x2),
      computed("Ⅱ型六角螺母-A和B级（GB6175-86）", NutCount,
               "M5 M6 M8 M10 M12 （M14） M16 M20 M24 M30 M36", derived(kStyle2Nuts, hexNut)),
      computed("Ⅱ型六角螺母-细牙-A和B级（GB6176-86）", NutCount,
               "M8×1.0 M10×1.0 （M10×1.25） M12×1.5 （M12×1.25） （M14×1.5） M16×1.5 M20×2.0 "
               "（M20×1.5） M24×2.0 M30×2.0 M36×3.0",
               derived(kStyle2Nuts, hexNut)),
      computed("Ⅰ型六角开槽螺母-A和B级（GB6178-86）", NutCount, kSlottedNutSizes,
               derived(kStyle1SlottedNuts, slottedNut)),
      computed("Ⅰ型六角开槽螺母-C级（GB6179-86）", NutCount, kSlottedNutSizes,
               derived(kStyle1SlottedNutsC, slottedNut), kZeroM4),
      computed("六角开槽薄螺母-A和B级（GB6181-86）", NutCount, kSlottedNutSizes,
               derived(kThinSlottedNuts, slottedNut), kZeroM4),
      computed("Ⅱ型六角开槽螺母-A和B级（GB6180-86）", NutCount, kSlottedNutSizes,
               derived(kStyle2SlottedNuts, slottedNut), kZeroM4),
      computed("Ⅰ型六角开槽螺母-细牙-A和B级（GB9457-88）", NutCount, kFineSlottedNutSizes,
               derived(kStyle1SlottedNuts, slottedNut)),
      computed("Ⅱ型六角开槽螺母-细牙-A和B级（GB9458-88）", NutCount, kFineSlottedNutSizes,
               derived(kStyle2SlottedNuts, slottedNut)),
      computed("六角开槽薄螺母-细牙-A和B级（GB9459-88）", NutCount, kFineSlottedNutSizes,
               derived(kThinSlottedNuts, slottedNut)),
      computed("组合式盖形螺母（GB802-88）", NutCount, kSmallNutSizes,
               derived(kCappedNuts, cappedNut), kZeroM3AndM4),
      computed("盖型螺母（GB923-88）", NutCount, kSmallNutSizes, derived(kDomedNuts, domedNut)),
      computed("环形螺母（GB63-88）", NutCount, "M12 （M14） M16 （M18） M20 （M22） M24",
               derived(kRingNuts, ringNut)),
      computed("蝶形螺母（GB62-88）", NutCount,
               "M3×0.5 M4×0.7 M5×0.8 M6×1.0 M8×1.0 M8×1.25 M10×1.5 M10×1.25 M12×1.75 M12×1.5 "
               "（M14×2.0） （M14×1.5） M16×2.0 M16×1.5",
               derived(kWingNuts, wingNut)),
      computed("紧扣螺母（GB805-88）", NutCount,
               "M6×1.0 M8×1.25 M10×1.5 M12×1.75 （M14×2.0） M16×2.0 （M18×2.5） M20×2.5 "
               "（M22×2.5） M24×3.0 （M27×3.0） M30×3.5 M36×4.0 M42×4.5 M48×5.0",
               derived(kSheetNuts, sheetNut)),
      computed("小圆螺母（GB810-88）", NutCount,
               "M10×1.0 M12×1.25 M14×1.5 M16×1.5 M18×1.5 M20×1.5 M22×1.5 M24×1.5 M27×1.5 "
               "M30×1.5 M33×1.5 M36×1.5 M39×1.5 M42×1.5 M45×1.5 M48×1.5 M52×1.5 M56×2.0 M60×2.0 "
               "M64×2.0 M68×2.0 M72×2.0 M76×2.0 M80×2.0 M85×2.0 M90×2.0 M95×2.0 M100×2.0 "
               "M105×2.0 M110×2.0 M115×2.0 M120×2.0 M125×2.0 M130×2.0 M140×2.0 M150×2.0 "
               "M160×3.0 M170×3.0 M180×3.0 M190×3.0 M200×3.0",
               derived(kSmallRoundNuts, roundNut), kSmallRoundNutMasses),
      computed("圆螺母（GB812-88）", NutCount,
               "M10×1.0 M12×1.25 M14×1.5 M16×1.5 M18×1.5 M20×1.5 M22×1.5 M24×1.5 M25×1.5 "
               "M27×1.5 M30×1.5 M33×1.5 M35×1.5 M36×1.5 M39×1.5 M40×1.5 M42×1.5 M45×1.5 M48×1.5 "
               "M50×1.5 M52×1.5 M55×2.0 M56×2.0 M60×2.0 M64×2.0 M65×2.0 M68×2.0 M72×2.0 M75×2.0 "
               "M76×2.0 M80×2.0 M85×2.0 M90×2.0 M95×2.0 M100×2.0 M105×2.0 M110×2.0 M115×2.0 "
               "M120×2.0 M125×2.0 M130×2.0 M140×2.0 M150×2.0 M160×3.0 M170×3.0 M180×3.0 "
               "M190×3.0 M200×3.0",
               derived(kRoundNuts, roundNut), kRoundNutMasses),
  };
}

}  // namespace kit::fastener
