// Where the controls of each family frame lie. Places are in twips within the frame.
#include <QFontMetricsF>

#include "platform/placement.h"
#include "platform/text.h"
#include "sections/calc/tables.h"
#include "sections/ui/sketches.h"
#include "sections/ui/window.h"

namespace kit::sections {
namespace {

// Shared by the cells that valueRow makes, so the values and units of a column line up whenever
// its rows have the same left edge and caption width.
constexpr int kValueWidth = 1200;
constexpr int kRowHeight = 270;

// Puts the boxes over the runs of blanks of a caption such as "C：      *       *       *",
// the last after its end.
void placeOverBlanks(Label& caption, std::initializer_list<TextBox*> boxes) {
  // The blanks are measured in the caption's current font, and the boxes are set from its current
  // position in pixels, not twips. The caption must therefore have its text, font and place before
  // this runs; a later change to one of them would leave the boxes beside the gaps.
  const QFontMetricsF metrics(caption.font());
  const QString text = caption.text();
  // Walks the text once, with left as the pixel offset of character i. In "C：      *       *
  // *" there are three runs of blanks, so with four boxes the first three land on the runs and the
  // fourth is left for the loop below. If there are more runs than boxes, the walk stops once the
  // boxes are used up.
  auto box = boxes.begin();
  double left = 0;
  for (qsizetype i = 0; i < text.size() && box != boxes.end();) {
    if (text[i] != ' ') {
      left += metrics.horizontalAdvance(text[i++]);
      continue;
    }
    // Kept before the run is consumed, since left then moves to its far end. The box is inset by 2
    // pixels on both sides: a run from 30 to 70 gives a box at 32 that is 36 wide, clear of the
    // neighbouring characters.
    const double start = left;
    while (i < text.size() && text[i] == ' ') left += metrics.horizontalAdvance(text[i++]);
    (*box)->setParent(caption.parentWidget());
    (*box++)->setGeometry(caption.x() + qRound(start) + 2, caption.y() - 2,
                          qRound(left - start) - 4, caption.height() + 4);
  }
  // Boxes without a run of their own follow the end of the text, three font heights wide. The
  // thickness box of the C and Z captions is placed this way.
  for (; box != boxes.end(); ++box) {
    (*box)->setParent(caption.parentWidget());
    (*box)->setGeometry(caption.x() + qRound(left) + 4, caption.y() - 2,
                        qRound(3 * metrics.height()), caption.height() + 4);
    // The box's width plus 8 pixels, which keeps a further box from touching this one.
    left += 3 * metrics.height() + 8;
  }
}

// Makes a titled frame inside a family frame. The controls put into it are then placed relative to
// this new frame, which is why their coordinates start again near 180, 300.
Frame& group(Frame& parent, Place where, std::string_view name, std::string_view caption) {
  return add<Frame>(parent, where, name, caption);
}

}  // namespace

// Builds one line of a result table: caption, value cell, unit. Both labels are returned so that a
// caller can rewrite the caption later, as the welded H and angle frames need for captions created
// empty. The value cell begins exactly where the caption width ends, so a caption wider than
// captionWidth would run into it.
ValueRow Section_Main::valueRow(Frame& frame, int left, int top, int captionWidth,
                                std::string_view captionName, std::string_view caption,
                                std::string_view valueName, std::string_view unit) {
  auto& label = add<Label>(frame, {left, top, captionWidth, kRowHeight}, captionName, caption);
  auto& shown =
      add<ValueLabel>(frame, {left + captionWidth, top, kValueWidth, kRowHeight}, valueName);
  // The unit starts 60 twips after the cell; with left 180 and a caption of 780 that is 2220. An
  // empty unit adds no label.
  if (!unit.empty())
    add<Label>(frame, {left + captionWidth + kValueWidth + 60, top, 0, kRowHeight}, "", unit);
  return {&label, &shown};
}

// The short form for rows whose caption is fixed: the caption label gets an empty name and is not
// handed back, only the value cell is.
ValueLabel& Section_Main::value(Frame& frame, int left, int top, int captionWidth,
                                std::string_view caption, std::string_view valueName,
                                std::string_view unit) {
  return *valueRow(frame, left, top, captionWidth, "", caption, valueName, unit).value;
}

// Sets up the welded H frame and fills the member pointers to its value labels and links. Those
// pointers are assigned here, so code that writes results or changes captions has to run after
// this.
void Section_Main::layOutWeldedH() {
  Frame& f = weldedHFrame_;
  place(f, symmetry_, {240, 300, 0, 0});
  weldedHSketch_.setDrawing(symmetricHSketch());
  unsymmetricSketch_.setDrawing(unsymmetricHSketch());
  // Both sketches take practically the same spot, so just one of them can usefully be visible at a
  // time, according to the symmetry chosen.
  place(f, weldedHSketch_, {240, 840, 3345, 4215});
  place(f, unsymmetricSketch_, {240, 840, 3330, 4230});

  Frame& inputs = group(f, {3840, 300, 5745, 1440}, "Frame2", "输入截面参数");
  place(inputs, weldedHHeading_, {180, 300, 5280, kRowHeight});
  // The boxes step by 1200 and are 1080 wide, which leaves gaps of 120: they start at 180, 1380,
  // 2580 and 3780. The order h, b1, tw, t1 is also the order in which pickedWeldedH writes a
  // symmetric caption.
  int left = 180;
  for (TextBox* box : {&h_, &b1_, &tw_, &t1_}) {
    place(inputs, *box, {left, 660, 1080, 300});
    left += 1200;
  }
  // The second flange has its own line and its own caption members, apart from the four sizes that
  // both forms use.
  place(inputs, b2Caption_, {180, 1020, 0, 300});
  place(inputs, b2_, {720, 1020, 1080, 300});
  place(inputs, t2Caption_, {1980, 1020, 0, 300});
  place(inputs, t2_, {2520, 1020, 1080, 300});

  Frame& geometry = group(f, {3840, 1860, 5745, 2100}, "Frame3", "几何特性");
  constexpr int kCaption = 780;
  // Two columns, at 180 and 2940. A left row ends its value at 2160 and starts its unit at 2220,
  // so it stays clear of the right column.
  hIx_ = &value(geometry, 180, 330, kCaption, "Ix：", "Label5", "cm4");
  hIx_->setToolTip("绕3轴截面惯性矩");
  hIy_ = &value(geometry, 180, 660, kCaption, "Iy：", "Label6", "cm4");
  hIy_->setToolTip("绕2轴截面惯性矩");
  // This row and the three like it start with an empty caption and keep the caption label in a
  // member, because the wording depends on whether the section is symmetric. The rows with fixed
  // wording go through value instead.
  auto [wxmaxCaption, wxmax] =
      valueRow(geometry, 180, 990, kCaption, "Label18", "", "Label7", "cm3");
  wxmaxCaption_ = wxmaxCaption;
  hWxmax_ = wxmax;
  hWxmax_->setToolTip("绕3轴截面抵抗矩");
  auto [wxminCaption, wxmin] =
      valueRow(geometry, 180, 1320, kCaption, "Label19", "", "Label17", "cm3");
  wxminCaption_ = wxminCaption;
  hWxmin_ = wxmin;
  hWy_ = &value(geometry, 180, 1650, kCaption, "Wy：", "Label8", "cm3");
  hix_ = &value(geometry, 2940, 330, kCaption, "ix：", "Label9", "cm");
  hix_->setToolTip("绕3轴回转半径");
  hiy_ = &value(geometry, 2940, 660, kCaption, "iy：", "Label10", "cm");
  hiy_->setToolTip("绕轴回转半径");
  auto [sxmaxCaption, sxmax] =
      valueRow(geometry, 2940, 990, kCaption, "Label21", "", "Label20", "cm3");
  sxmaxCaption_ = sxmaxCaption;
  hSxmax_ = sxmax;
  hSxmax_->setToolTip("半截面面积矩");
  auto [sxminCaption, sxmin] =
      valueRow(geometry, 2940, 1320, kCaption, "Label22", "", "Label16", "cm3");
  sxminCaption_ = sxminCaption;
  hSxmin_ = sxmin;
  // Right-aligned so that wordings of different length still end next to their value.
  for (Label* caption : {wxmaxCaption_, wxminCaption_, sxmaxCaption_, sxminCaption_}) {
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  Frame& physical = group(f, {3840, 4080, 5745, 2460}, "Frame4", "物理特性");
  hA_ = &value(physical, 180, 330, 1320, "截面面积：", "Label3", "cm2");
  hg_ = &value(physical, 180, 690, 1320, "单位重量：", "Label4", "kg/m");
  hSurface_ = &value(physical, 180, 1050, 1320, "每米表面积：", "Label35", "m2/m");
  // These two labels act as links: they turn grey under the pointer and open a size table when
  // clicked.
  rolledLink_ =
      &add<Label>(physical, {180, 1620, 0, 300}, "Label118", "查看热轧H型钢、剖分T型钢规格>>");
  highFrequencyLink_ =
      &add<Label>(physical, {3240, 1620, 0, 300}, "Label117", "查看高频H型钢规格>>");
  for (Label* link : {rolledLink_, highFrequencyLink_}) {
    // The link is captured by value. The loop variable is gone by the time the handler runs, so a
    // reference to it would dangle.
    link->setAlignment(Qt::AlignCenter);
    onMouseMove(*link, [link] { setBackColour(*link, colour::kGrey); });
  }
  // The links have no handler for the pointer leaving them. Their normal colour comes back when
  // the pointer moves over the surrounding frame, so this handler has to cover both.
  onMouseMove(physical, [this] {
    for (Label* link : {rolledLink_, highFrequencyLink_}) setBackColour(*link, colour::kFace);
  });
  // The pointer to member names which handler of SizeTableViews is to run; the table itself is a
  // separate window that the program joins to this one.
  onMouseClick(*rolledLink_, [] { show(&SizeTableViews::showHotRolledH); });
  onMouseClick(*highFrequencyLink_, [] { show(&SizeTableViews::showHighFrequencyH); });
}

// Sets up the lipped C frame. The labels are collected in lippedCValues_ in exactly the order of
// rowTexts(LippedCRow): h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A, g. A label is known
// by its index alone, so moving a push_back without changing the text order would show a value
// under the wrong caption.
void Section_Main::layOutLippedC() {
  Frame& f = lippedCFrame_;
  add<PictureBox>(f, {240, 300, 3045, 3810}, "Picture3", lippedCSketch());
  add<Label>(f, {3540, 300, 0, kRowHeight}, "", "选择截面型号（应优先选择列表内规格）：");
  // The caption is placed by add before its boxes are measured against it. Its blanks set the box
  // widths, so editing the spaces in this text resizes the boxes.
  placeOverBlanks(add<Label>(f, {3540, 720, 0, kRowHeight}, "", "C：      *       *       *"),
                  {&cH_, &cB_, &cC_, &cT_});
  lippedCs_.setRows(kLippedCs);
  place(f, lippedCs_, {3540, 1200, 2520, 5340});

  Frame& results = group(f, {6240, 1200, 3465, 5340}, "Frame11", "截面特性");
  constexpr int kCaption = 900;
  add<Label>(results, {180, 300, 0, kRowHeight}, "", "截面尺寸：");
  std::vector<ValueLabel*>& v = lippedCValues_;
  // A narrow pair without a unit, so that two fit on one line: the left pair ends at 1580 and the
  // right one starts at 1740. It appends to v like the full rows below.
  const auto dimension = [&](int left, int top, std::string_view symbol, std::string_view name) {
    add<Label>(results, {left, top, 300, kRowHeight}, "", symbol);
    v.push_back(&add<ValueLabel>(results, {left + 300, top, 1100, kRowHeight}, name));
  };
  dimension(180, 630, "h：", "Label83");
  dimension(1740, 630, "b：", "Label85");
  dimension(180, 960, "c：", "Label87");
  dimension(1740, 960, "t：", "Label89");
  add<Label>(results, {180, 1320, 0, kRowHeight}, "", "X-X轴");
  v.push_back(&value(results, 180, 1650, kCaption, "Ix：", "Label101", "cm4"));
  v.push_back(&value(results, 180, 1980, kCaption, "Wx：", "Label102", "cm3"));
  v.push_back(&value(results, 180, 2310, kCaption, "ix：", "Label103", "cm"));
  add<Label>(results, {180, 2670, 0, kRowHeight}, "", "Y-Y轴");
  v.push_back(&value(results, 180, 3000, kCaption, "Iy：", "Label112", "cm4"));
  v.push_back(&value(results, 180, 3330, kCaption, "Wymax：", "Label113", "cm3"));
  v.push_back(&value(results, 180, 3660, kCaption, "Wymin：", "Label114", "cm3"));
  v.push_back(&value(results, 180, 3990, kCaption, "iy：", "Label115", "cm"));
  v.push_back(&value(results, 180, 4350, kCaption, "x0：", "Label122", "cm"));
  v.push_back(&value(results, 180, 4680, kCaption, "截面面积：", "Label92", "cm2"));
  v.push_back(&value(results, 180, 5010, kCaption, "单位重量：", "Label93", "kg/m"));
}

// Sets up the Z frame. zValues_ follows the 21 texts of rowTexts(ZRow), which unlike the lipped C
// put A, g and θ straight after the sizes and the radius ahead of the modulus. Both the order of
// the calls and the captions have to keep to that.
void Section_Main::layOutZ() {
  Frame& f = zFrame_;
  add<PictureBox>(f, {240, 300, 3270, 3705}, "Picture12", zSketch());
  zSections_.setRows(kZSections);
  place(f, zSections_, {240, 4140, 3270, 2460});
  add<Label>(f, {3720, 300, 0, kRowHeight}, "", "选择截面型号（应优先选择列表内规格）：");
  placeOverBlanks(add<Label>(f, {3720, 720, 0, kRowHeight}, "", "Z：      *       *       *"),
                  {&zH_, &zB_, &zC_, &zT_});

  Frame& results = group(f, {3720, 1200, 5985, 5400}, "Frame23", "截面特性");
  std::vector<ValueLabel*>& v = zValues_;
  constexpr int kLeft = 180;
  constexpr int kRight = 3060;
  add<Label>(results, {kLeft, 300, 0, kRowHeight}, "", "截面尺寸：");
  const auto dimension = [&](int left, int top, std::string_view symbol, std::string_view name) {
    add<Label>(results, {left, top, 300, kRowHeight}, "", symbol);
    v.push_back(&add<ValueLabel>(results, {left + 300, top, 1000, kRowHeight}, name));
  };
  dimension(kLeft, 630, "h：", "Label52");
  dimension(kLeft + 1440, 630, "b：", "Label51");
  dimension(kLeft, 960, "c：", "Label50");
  dimension(kLeft + 1440, 960, "t：", "Label13");
  v.push_back(&value(results, kLeft, 1320, 900, "截面面积：", "Label2", "cm2"));
  v.push_back(&value(results, kLeft, 1650, 900, "单位重量：", "Label11", "kg/m"));
  v.push_back(&value(results, kLeft, 1980, 900, "θ：", "Label88", "（°）"));
  // These six values are about x1 and y1, and the right column is about the principal axes. The
  // caption Wx1 therefore occurs twice with different meanings: index 9 is the row's Wx1_1, index
  // 15 its Wx1. Wy1 repeats likewise at 12 and 19.
  add<Label>(results, {kLeft, 2400, 0, kRowHeight}, "", "X1-X1、Y1-Y1轴");
  v.push_back(&value(results, kLeft, 2730, 900, "Ix1：", "Label53", "cm4"));
  v.push_back(&value(results, kLeft, 3060, 900, "ix1：", "Label64", "cm"));
  v.push_back(&value(results, kLeft, 3390, 900, "Wx1：", "Label54", "cm3"));
  v.push_back(&value(results, kLeft, 3720, 900, "Iy1：", "Label90", "cm4"));
  v.push_back(&value(results, kLeft, 4050, 900, "iy1：", "Label96", "cm"));
  v.push_back(&value(results, kLeft, 4380, 900, "Wy1：", "Label91", "cm3"));
  add<Label>(results, {kRight, 300, 0, kRowHeight}, "", "X-X、Y-Y轴（主轴）");
  v.push_back(&value(results, kRight, 630, 780, "Ix：", "Label70", "cm4"));
  v.push_back(&value(results, kRight, 960, 780, "ix：", "Label86", "cm"));
  v.push_back(&value(results, kRight, 1290, 780, "Wx1：", "Label82", "cm3"));
  v.push_back(&value(results, kRight, 1620, 780, "Wx2：", "Label84", "cm3"));
  v.push_back(&value(results, kRight, 1950, 780, "Iy：", "Label97", "cm4"));
  v.push_back(&value(results, kRight, 2280, 780, "iy：", "Label105", "cm"));
  v.push_back(&value(results, kRight, 2610, 780, "Wy1：", "Label98", "cm3"));
  v.push_back(&value(results, kRight, 2940, 780, "Wy2：", "Label100", "cm3"));
}

// Sets up the I-beam frame, with iBeamValues_ in the order of rowTexts(IBeamRow). pickedIBeam
// reads the same texts by fixed index, so a change to that order has to be made in the table code,
// here and there together.
void Section_Main::layOutIBeam() {
  Frame& f = iBeamFrame_;
  add<PictureBox>(f, {240, 300, 3270, 3615}, "Picture2", iBeamSketch());
  add<Label>(f, {240, 4020, 0, kRowHeight}, "", "选择工字钢截面：");
  iBeams_.setRows(kIBeams);
  place(f, iBeams_, {240, 4380, 3270, 2160});

  Frame& results = group(f, {3720, 300, 5985, 3900}, "Frame6", "几何特性：");
  std::vector<ValueLabel*>& v = iBeamValues_;
  constexpr int kLeft = 180;
  constexpr int kRight = 3060;
  v.push_back(&value(results, kLeft, 330, 900, "h：", "Label37", "mm"));
  v.push_back(&value(results, kLeft, 660, 900, "b：", "Label80", "mm"));
  v.push_back(&value(results, kLeft, 990, 900, "d：", "Label81", "mm"));
  v.push_back(&value(results, kLeft, 1320, 900, "t：", "Label43", "mm"));
  v.push_back(&value(results, kLeft, 1650, 900, "R：", "Label45", "mm"));
  add<Label>(results, {kRight, 330, 0, kRowHeight}, "", "X-X轴");
  v.push_back(&value(results, kRight, 660, 780, "Ix：", "Label61", "cm4"));
  v.push_back(&value(results, kRight, 990, 780, "Wx：", "Label62", "cm3"));
  v.push_back(&value(results, kRight, 1320, 780, "ix：", "Label65", "cm"));
  v.push_back(&value(results, kRight, 1650, 780, "Ix/Sx：", "Label66", "cm"));
  v.push_back(&value(results, kRight, 1980, 780, "Sx：", "Label107", "cm3"));
  add<Label>(results, {kRight, 2340, 0, kRowHeight}, "", "Y-Y轴");
  v.push_back(&value(results, kRight, 2670, 780, "Iy：", "Label74", "cm4"));
  v.push_back(&value(results, kRight, 3000, 780, "Wy：", "Label75", "cm3"));
  v.push_back(&value(results, kRight, 3330, 780, "iy：", "Label76", "cm"));
  // Shown in the left column but appended last, because A and g are entries 13 and 14 of the
  // texts.
  v.push_back(&value(results, kLeft, 2670, 900, "截面面积：", "Label47", "cm2"));
  v.push_back(&value(results, kLeft, 3000, 900, "单位重量：", "Label49", "kg/m"));
}

// Sets up the channel frame. The position on screen and the position in channelValues_ are
// independent here, so the rows can be rearranged by changing coordinates, while the order of the
// calls has to stay with the texts.
void Section_Main::layOutChannel() {
  Frame& f = channelFrame_;
  // One character to a line: the captions stand upright beside the sketch and the list.
  add<Paragraph>(f, {240, 420, 180}, "", "热轧普通槽钢");
  add<PictureBox>(f, {660, 300, 3105, 3855}, "Picture7", channelSketch());
  add<Paragraph>(f, {240, 4380, 180}, "", "选择槽钢截面：");
  channels_.setFont(songFont(12));
  channels_.setRows(kChannels);
  place(f, channels_, {660, 4260, 3105, 2340});

  Frame& results = group(f, {3960, 300, 5745, 4260}, "Frame7", "几何特性：");
  std::vector<ValueLabel*>& v = channelValues_;
  constexpr int kLeft = 180;
  constexpr int kRight = 2940;
  // In the order of the table's texts: h, b, d, t, R, Ix, Wx, ix, Sx, Iy, Wy, iy, A, g, Iy1, z0.
  v.push_back(&value(results, kLeft, 330, 900, "h：", "Label182", "mm"));
  // The second entry, though it is drawn third: down the column the order is h, t, b, R, d.
  v.push_back(&value(results, kLeft, 990, 900, "b：", "Label184", "mm"));
  v.push_back(&value(results, kLeft, 1650, 900, "d：", "Label186", "mm"));
  v.push_back(&value(results, kLeft, 660, 900, "t：", "Label183", "mm"));
  v.push_back(&value(results, kLeft, 1320, 900, "R：", "Label185", "mm"));
  add<Label>(results, {kRight, 330, 0, kRowHeight}, "", "X-X轴");
  v.push_back(&value(results, kRight, 660, 780, "Ix：", "Label187", "cm4"));
  v.push_back(&value(results, kRight, 990, 780, "Wx：", "Label188", "cm3"));
  v.push_back(&value(results, kRight, 1320, 780, "ix：", "Label189", "cm"));
  v.push_back(&value(results, kRight, 1650, 780, "Sx：", "Label108", "cm3"));
  add<Label>(results, {kRight, 2010, 0, kRowHeight}, "", "Y-Y轴");
  v.push_back(&value(results, kRight, 2340, 780, "Iy：", "Label191", "cm4"));
  v.push_back(&value(results, kRight, 2670, 780, "Wy：", "Label192", "cm3"));
  v.push_back(&value(results, kRight, 3000, 780, "iy：", "Label193", "cm"));
  v.push_back(&value(results, kLeft, 2670, 900, "截面面积：", "Label194", "cm2"));
  v.push_back(&value(results, kLeft, 3000, 900, "单位重量：", "Label195", "kg/M"));
  // Drawn above the area and the weight but appended after them, since the channel texts end with
  // Iy1 and z0.
  v.push_back(&value(results, kLeft, 2010, 900, "Iy1：", "Label198", "cm4"));
  v.push_back(&value(results, kLeft, 2340, 900, "z0：", "Label200", "cm"));
}

// Sets up one frame for both kinds of angle. Each kind has its own sketch, option and list, but
// they share a single table of result rows, kept in angleRows_ with captions as well as values.
void Section_Main::layOutAngles() {
  Frame& f = angleFrame_;
  angleSketch_.setDrawing(equalAngleSketch());
  // Until a row is picked, the angle of the first row, whose legs the sketch is drawn to.
  unequalSketch_.setDrawing(unequalAngleSketch(kUnequalAngles.front()));
  // The two sketches occupy the same rectangle, so one covers the other unless it is hidden.
  place(f, angleSketch_, {240, 300, 3960, 2625});
  place(f, unequalSketch_, {240, 300, 3960, 2625});

  Frame& lists = group(f, {240, 3060, 3960, 3540}, "Frame13", "选择角钢截面");
  place(lists, equalAngles_, {180, 330, 0, 300});
  place(lists, unequalAngles_, {1980, 330, 0, 300});
  equalAngleList_.setRows(kEqualAngles);
  unequalAngleList_.setRows(kUnequalAngles);
  place(lists, equalAngleList_, {180, 720, 1680, 2640});
  place(lists, unequalAngleList_, {1980, 720, 1800, 2640});

  Frame& results = group(f, {4440, 300, 5265, 6240}, "Frame14", "截面特性");
  constexpr int kCaption = 1260;
  // Caption comes before captionName here, whereas valueRow takes the name first. All four fields
  // are string_view, so a mix-up would compile without complaint; the call below passes them by
  // field name.
  struct Row {
    std::string_view caption, captionName, valueName, unit;
  };
  // R, z0 or zx, zy, Ix, Iy, Wxmax, Wxmin, ix, ix0, iy, iy0, A, g.
  static constexpr std::array<Row, 13> kRows{{
      {"圆角    R：", "Label36(93)", "Label137", "mm"},
      {"", "Label36(94)", "Label138", "mm"},
      {"", "Label36(95)", "Label139", "mm"},
      {"惯性矩 Ix：", "Label36(96)", "Label140", "cm4"},
      {"", "Label36(97)", "Label141", "cm4"},
      {"", "Label156", "Label157", "cm3"},
      {"", "Label158", "Label159", "cm3"},
      {"回转半径 ix：", "Label134", "Label142", "cm"},
      {"", "Label178", "Label179", "cm"},
      {"", "Label135", "Label143", "cm"},
      {"       iy0：", "Label136", "Label144", "cm"},
      {"截面积 A：", "Label128", "Label130", "cm2"},
      {"单位重量 g：", "Label129", "Label131", "kg/m"},
  }};
  // The heading goes in just before this row and takes one step of 390 itself. Rows 0 to 4 run
  // from 330 to 1890, the heading is at 2280, Wxmax at 2670 and the last row at 5400. If a row is
  // inserted ahead of Wxmax, this index must move with it.
  constexpr std::size_t kFirstModulus = 5;  // Wxmax, the first under its heading
  int top = 330;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (i == kFirstModulus) {
      add<Label>(results, {180, top, 0, kRowHeight}, "Label155", "截面抵抗矩");
      top += 390;
    }
    const Row& row = kRows[i];
    // The 13 rows are the union of what the two kinds show, while each kind has 10 texts, so a
    // text index is not a row index. Ix is text 2 of an equal angle and text 3 of an unequal one,
    // but row 3 for both; A is text 8 for both and row 11.
    angleRows_.push_back(valueRow(results, 180, top, kCaption, row.captionName, row.caption,
                                  row.valueName, row.unit));
    top += 390;
  }
}

// Sets up the frame shared by the circular tube and the solid bar. The wall caption is a member
// because it matters for the tube alone: solidBar derives the wall from the diameter.
void Section_Main::layOutCircular() {
  Frame& f = circularFrame_;
  place(f, circularSketch_, {240, 300, 3120, 3405});

  Frame& inputs = group(f, {3720, 300, 5985, 1800}, "Frame16", "输入截面参数：");
  place(inputs, tubeOption_, {240, 330, 0, 300});
  place(inputs, barOption_, {1500, 330, 0, 300});
  add<Label>(inputs, {240, 780, 1020, 300}, "", "直径 D：");
  place(inputs, diameter_, {1260, 780, 1200, 300});
  add<Label>(inputs, {2520, 780, 0, 300}, "", "mm");
  place(inputs, wallCaption_, {240, 1200, 1020, 300});
  place(inputs, wall_, {1260, 1200, 1200, 300});
  add<Label>(inputs, {2520, 1200, 0, 300}, "", "mm");
  auto& common = add<Button>(inputs, {3600, 1140, 1920, 375}, "Command5", "查看普通规格>>");
  common.onClick([] { show(&SizeTableViews::showRoundTubes); });

  Frame& results = group(f, {3720, 2280, 5985, 3060}, "Frame17", "截面特性：");
  // Filled in the member order of CircularTexts: Ix, ix, Ip, Wt, A, g, surface.
  std::vector<ValueLabel*>& v = circularValues_;
  constexpr int kCaption = 1440;
  v.push_back(&value(results, 180, 330, kCaption, "轴惯性矩Ix：", "Label174", "cm4"));
  v.push_back(&value(results, 180, 690, kCaption, "        ix：", "Label175", "cm"));
  v.push_back(&value(results, 180, 1050, kCaption, "极惯性矩Ip：", "Label94", "cm4"));
  v.push_back(&value(results, 180, 1410, kCaption, "抗扭系数Wt：", "Label95", "cm3"));
  v.push_back(&value(results, 180, 1770, kCaption, "截面面积 A：", "Label168", "cm2"));
  v.push_back(&value(results, 180, 2130, kCaption, "单位重量 g：", "Label169", "kg/m"));
  v.push_back(&value(results, 180, 2490, kCaption, "每米外表面积：", "Label111", "m2/m"));
}

// Sets up the rectangular tube frame, whose sketch doubles as the button that opens the table of
// common sizes.
void Section_Main::layOutRectangularTube() {
  Frame& f = tubeFrame_;
  tubeSketch_.setDrawing(rectangularTubeSketch());
  tubeSketch_.setToolTip("点击查看常用规格");
  place(f, tubeSketch_, {240, 300, 4065, 5145});
  onMouseClick(tubeSketch_, [] { show(&SizeTableViews::showRectangularTubes); });
  auto& hint = add<Label>(f, {300, 360, 0, kRowHeight}, "", "点击查看常用规格");
  // The hint lies on top of the sketch. Without this attribute it would take the clicks on its own
  // area, and the size table would not open there.
  hint.setAttribute(Qt::WA_TransparentForMouseEvents);
  // Keeps the hint above the sketch, which shares its parent and would otherwise be able to cover
  // it.
  hint.raise();

  Frame& inputs = group(f, {4560, 300, 5145, 1080}, "Frame20", "输入截面参数：");
  add<Label>(inputs, {180, 480, 0, 300}, "", "b1*b2*t：");
  place(inputs, tubeB1_, {1320, 480, 1080, 300});
  place(inputs, tubeB2_, {2520, 480, 1080, 300});
  place(inputs, tubeT_, {3720, 480, 1080, 300});

  Frame& results = group(f, {4560, 1560, 5145, 4980}, "Frame21", "截面特性：");
  std::vector<ValueLabel*>& v = tubeValues_;
  constexpr int kIndent = 540;
  constexpr int kCaption = 600;
  add<Label>(results, {180, 330, 0, kRowHeight}, "", "X-X 轴：");
  v.push_back(&value(results, kIndent, 660, kCaption, "Ix：", "Label26", "cm4"));
  v.push_back(&value(results, kIndent, 990, kCaption, "Wx：", "Label27", "cm3"));
  v.push_back(&value(results, kIndent, 1320, kCaption, "ix：", "Label28", "cm"));
  add<Label>(results, {180, 2010, 0, kRowHeight}, "", "Y-Y 轴：");
  v.push_back(&value(results, kIndent, 2340, kCaption, "Iy：", "Label30", "cm4"));
  v.push_back(&value(results, kIndent, 2670, kCaption, "Wy：", "Label31", "cm3"));
  v.push_back(&value(results, kIndent, 3000, kCaption, "iy：", "Label32", "cm"));
  v.push_back(&value(results, 180, 3720, 1260, "截面面积：", "Label33", "cm2"));
  v.push_back(&value(results, 180, 4050, 1260, "单位重量：", "Label34", "kg/m"));
  // Sx and Sy are drawn under their own axis, below ix and iy, but appended after the weight:
  // tubeValues_ follows the members of RectangularTubeTexts, where they come after g.
  v.push_back(&value(results, kIndent, 1650, kCaption, "Sx：", "Label109", "cm3"));
  v.push_back(&value(results, kIndent, 3330, kCaption, "Sy：", "Label110", "cm3"));
  v.push_back(&value(results, 180, 4380, 1260, "每米外表面积：", "Label116", "m2/m"));
}

// Sets up what lies outside the family frames: the command buttons and the banner. Unlike the
// controls above, these are placed in the window itself.
void Section_Main::layOutCommands() {
  const auto button = [this](Button& command, int left) {
    command.setFont(songFont(9.75));
    place(*this, command, {left, 7440, 1575, 375});
  };
  // Steps of 2280 with a width of 1575 leave even gaps of 705.
  button(calculate_, 600);
  button(clear_, 2880);
  button(print_, 5160);
  button(exit_, 7440);
  calculate_.onClick([this] { calculate(); });
  clear_.onClick([this] { clearWeldedH(); });
  exit_.onClick([this] { leave(); });
  setDefaultButton(calculate_);
  setCancelButton(exit_);
  setPrintButton(print_);
  place(*this, banner_, {4200, 7920, 5745, 300});
  banner_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextColour(banner_, colour::kRed);
  // Hidden from the start, so an ordinary opening of the window shows no banner; its text belongs
  // to called mode.
  banner_.hide();
}

}  // namespace kit::sections
