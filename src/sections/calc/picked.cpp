/*
 * Turns the results of a welded H or rectangular tube, or a row of the I-beam or channel table,
 * into the one PickedSection form that the beam designer takes. For typed sections it passes on
 * the box and result texts; for table rows it goes through rowTexts and picks entries by index. No
 * number is parsed or recomputed here.
 */
#include "sections/calc/picked.h"

namespace kit::sections {

PickedSection pickedWeldedH(const WeldedHBoxes& in, bool symmetric, const WeldedHTexts& results) {
  const std::string caption = symmetric ? "H型钢：" + in.h + "*" + in.b1 + "*" + in.tw + "*" + in.t1
                                        : "H型钢：" + in.h + "*" + in.b1 + "*(" + in.b2 + ")*" +
                                              in.tw + "*" + in.t1 + "*(" + in.t2 + ")";
  // A symmetric section has to take Wxmax, since weldedHTexts puts "---" in Wxmin for it, which
  // the designer could not read as a number.
  return {.sketch = symmetric ? SectionSketch::SymmetricH : SectionSketch::UnsymmetricH,
          .tag = symmetric ? "对称H型钢" : "不对称H型钢",
          .caption = caption,
          .webThickness = in.tw,
          .flangeThickness = in.t1,
          .ix = results.Ix,
          .wx = symmetric ? results.Wxmax : results.Wxmin,
          .sx = results.Sxmax,
          .weight = results.g};
}

PickedSection pickedRectangularTube(const RectangularTubeBoxes& in,
                                    const RectangularTubeTexts& results) {
  const bool square = in.b1 == in.b2;
  return {.sketch = square ? SectionSketch::SquareTube : SectionSketch::RectangularTube,
          .tag = square ? "等边矩形管" : "不等边矩形管",
          .caption = "矩形管：□" + in.b1 + "*" + in.b2 + "*" + in.t,
          .webThickness = in.t,
          .flangeThickness = in.t,
          .ix = results.Ix,
          .wx = results.Wx,
          .sx = results.Sx,
          .weight = results.g};
}

PickedSection pickedIBeam(const IBeamRow& row) {
  // Indexes follow the I-beam text order: 2 is d, 3 is t, 9 is Sx, 14 is g.
  const auto texts = rowTexts(row);
  return {.sketch = SectionSketch::IBeam,
          .tag = "工字钢",
          .caption = "工字钢：" + std::string(row.name),
          .webThickness = texts[2],
          .flangeThickness = texts[3],
          .ix = texts[5],
          .wx = texts[6],
          .sx = texts[9],
          .weight = texts[14]};
}

PickedSection pickedChannel(const ChannelRow& row) {
  // Without an Ix/Sx entry, Sx and g sit one place earlier than for an I-beam.
  const auto texts = rowTexts(row);
  return {.sketch = SectionSketch::Channel,
          .tag = "槽钢",
          .caption = "槽钢：" + std::string(row.name),
          .webThickness = texts[2],
          .flangeThickness = texts[3],
          .ix = texts[5],
          .wx = texts[6],
          .sx = texts[8],
          .weight = texts[13]};
}

}  // namespace kit::sections
