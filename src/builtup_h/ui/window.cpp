/*
 * Builds the dialog and carries data between its boxes and the calculation. compute() reads the
 * six plate boxes, and an accepted section goes both to the property boxes and to member_, which
 * keeps it for the weight and length. Those two boxes need no button: each edit or visit passes
 * through the handler from mirror() to member_, and showMember() writes the answer. Sections and
 * typed weights or lengths thus end in the same function.
 */
#include "builtup_h/ui/window.h"

#include <QApplication>

#include "builtup_h/calc/box_text.h"
#include "builtup_h/ui/about.h"
#include "builtup_h/ui/sketch.h"
#include "platform/dialogs.h"

namespace kit::builtup_h {
namespace {

constexpr Place kDialog = units(0, 0, 296, 218);

// Where the prompts of the three columns begin.
constexpr int kFirst = 10;
// A column's captions start just right of the boxes before them: in the property rows the first
// boxes end at 66 + 34 = 100 and the second at 160 + 34 = 194.
constexpr int kSecond = 106;
constexpr int kThird = 200;

}  // namespace

Pelsin::Pelsin()
    : Window({"Pelsin", "组合H型钢截面特性", kDialog.width, kDialog.height,
              Border::FixedMinimisable, Start::Centred}) {
  setWindowIcon(toIcon(programIcon()));
  setFont(dialogFont());
  layOutCommands();
  layOutPlates();
  layOutProperties();
  layOutMember();
  sketchGroup_.put(*new PictureBox("", sectionSketch()), units(116, 13, 68, 70));

  // The order is a ring: the buttons come before the height, which has the focus at first.
  setTabSequence(
      {&H_, &B1_, &Tw_, &T1_, &B2_, &T2_, &weight_, &length_, &compute_, &about_, &exit_});
  for (TextBox* box : {&H_, &B1_, &Tw_, &T1_, &B2_, &T2_}) box->selectAllOnFocus();

  // The flanges are alike until a bottom one is typed.
  B1_.onChange([this] { B2_.setValue(countedText(B1_.value())); });
  // The copy runs one way: editing T2 leaves T1 alone, while a later edit of T1 replaces a T2
  // typed before it.
  T1_.onChange([this] { T2_.setValue(countedText(T1_.value())); });

  mirror(weight_, Member::Box::Weight);
  mirror(length_, Member::Box::Length);
}

void Pelsin::layOutCommands() {
  place(*this, compute_, units(220, 10, 60, 16));
  place(*this, about_, units(220, 35, 60, 16));
  place(*this, exit_, units(220, 60, 60, 16));
  setDefaultButton(compute_);
  compute_.onClick([this] { compute(); });
  about_.onClick([this] { showAbout(*this); });
  exit_.onClick([this] { close(); });
}

void Pelsin::layOutPlates() {
  Group& group = platesGroup_;
  group.putRow(kFirst, "截面总高度 H (mm)", H_, 72, 12, 23);
  group.putRow(kFirst, "上翼缘宽度 B1(mm)", B1_, 72, 24, 23);
  group.putRow(kFirst, "腹板厚度  Tw (mm)", Tw_, 72, 36, 23);
  group.putRow(kFirst, "上翼缘厚度 T1(mm)", T1_, 72, 48, 23);
  group.putRow(kFirst, "下翼缘宽度 B2(mm)", B2_, 72, 60, 23);
  group.putRow(kFirst, "下翼缘厚度 T2(mm)", T2_, 72, 72, 23);
}

void Pelsin::layOutProperties() {
  // Each box has room for 11 characters, as the widest of them first had; their right edges stay.
  Group& group = propertiesGroup_;
  group.putRow(kFirst, "形心轴Y0(mm)=", Y0_, 66, 100, 34);
  group.putRow(kFirst, "截面积A(cm2)=", A_, 66, 112, 34);
  group.putRow(kFirst, "每米重M(kg)=", M_, 66, 124, 34);
  group.putRow(kFirst, "腹板面积Aw(cm2)=", Aw_, 66, 136, 34);
  group.putRow(kFirst, "截面面积矩S(cm3)=", S_, 66, 148, 34);

  group.putRow(kSecond, "X惯性矩Ix(cm4)=", Ix_, 160, 100, 34);
  group.putRow(kSecond, "X抵抗矩Wx(cm3)=", Wx_, 160, 112, 34);
  group.putRow(kSecond, "X回转半径Rx(cm)=", Rx_, 160, 124, 34);
  group.putRow(kSecond, "1面积矩S1(cm3)=", S1_, 160, 136, 34);
  group.putRow(kSecond, "2面积矩S2(cm3)=", S2_, 160, 148, 34);

  group.putRow(kThird, "Y惯性矩Iy(cm4)=", Iy_, 254, 100, 34);
  group.putRow(kThird, "Y抵抗矩Wy(cm3)=", Wy_, 254, 112, 34);
  group.putRow(kThird, "Y回转半径Ry(cm)=", Ry_, 254, 124, 34);
  group.putRow(kThird, "1抵抗矩Wx1(cm3)=", Wx1_, 254, 136, 34);
  group.putRow(kThird, "2抵抗矩Wx2(cm3)=", Wx2_, 254, 148, 34);
}

void Pelsin::layOutMember() {
  // Rows are placed in the coordinates of the window, not of their group: this group begins at 166
  // and its first row at 176. The boxes are wider than those of the properties but end at the same
  // 100, 194 and 288.
  Group& group = memberGroup_;
  group.putRow(kFirst, "输入总重G(t)=", weight_, 60, 176, 40);
  group.putRow(kFirst, "或者总长L(m)=", length_, 60, 188, 40);

  group.putRow(kSecond, "上翼缘重Gu(t)=", Gu_, 158, 176, 36);
  group.putRow(kSecond, "下翼缘重Gd(t)=", Gd_, 158, 188, 36);
  group.putRow(kSecond, "表面积A3(m2)=", A3_, 158, 200, 36);

  group.putRow(kThird, "腹板总重Gw(t)=", Gw_, 252, 176, 36);
  group.putRow(kThird, "翼缘总重Gt(t)=", Gt_, 252, 188, 36);
  group.putRow(kThird, "表面积A4(m2)=", A4_, 252, 200, 36);
}

// Visiting the length or the weight makes it the one that the other follows, as typing does.
void Pelsin::mirror(TextBox& box, Member::Box meaning) {
  // The handler runs long after this call has returned. It may hold the box by reference because
  // mirror() is given members of the window, not locals; the meaning is copied, since the
  // parameter is gone by then.
  const Handler read = [this, &box, meaning] { showMember(member_.read(meaning, box.value())); };
  box.selectAllOnFocus();
  box.onChange(read);
  box.onEnter(read);
  box.onLeave(read);
}

void Pelsin::compute() {
  // Designated initialisers have to follow the order in which the struct declares its fields,
  // which is not the order of the boxes on the screen.
  const std::optional<Properties> section = propertiesOf({.H = readNumber(H_.value()),
                                                          .Tw = readNumber(Tw_.value()),
                                                          .B1 = readNumber(B1_.value()),
                                                          .T1 = readNumber(T1_.value()),
                                                          .B2 = readNumber(B2_.value()),
                                                          .T2 = readNumber(T2_.value())});
  // A refusal returns before member_ or an output box is touched, so the figures of the last
  // accepted section remain.
  if (!section) {
    QApplication::beep();
    showMessage(*this, badPlates());
    return;
  }
  showProperties(*section);
  showMember(member_.setSection(*section));
  // Moving the focus here counts as a visit to the weight and can run its handler from mirror().
  // It comes last, so that the handler reads the box after showMember() has filled it.
  weight_.setFocus();
}

void Pelsin::showProperties(const Properties& section) {
  const auto write = [](OutputBox& box, double value, int width = 6) {
    box.showNumber(fixedText(value, width, 2));
  };
  // The caption promises millimetres while y0 is in centimetres: 12.5 is shown as 125. The other
  // values are written in the unit they come in.
  write(Y0_, 10 * section.y0);
  write(A_, section.A);
  write(M_, section.M);
  write(Ix_, section.Ix, 7);
  write(Wx_, section.Wxmin);
  write(Rx_, section.Rx, 5);
  write(Iy_, section.Iy, 7);
  write(Wy_, section.Wymin);
  write(Ry_, section.Ry, 5);
  write(Aw_, section.Aw);
  write(S_, section.S);
  write(S1_, section.S1);
  write(S2_, section.S2);
  write(Wx1_, section.Wx1);
  write(Wx2_, section.Wx2);
}

void Pelsin::showMember(const std::optional<Member::Update>& update) {
  // Without an update the totals and both input boxes stay as they are. With one, just the box
  // that it names is rewritten, along with all six totals.
  if (!update) return;
  (update->box == Member::Box::Length ? length_ : weight_).showNumber(update->text);
  const Totals& totals = update->totals;
  A3_.showNumber(totalText(totals.A3));
  A4_.showNumber(totalText(totals.A4));
  Gw_.showNumber(totalText(totals.Gw));
  Gu_.showNumber(totalText(totals.Gu));
  Gd_.showNumber(totalText(totals.Gd));
  Gt_.showNumber(totalText(totals.Gt));
}

}  // namespace kit::builtup_h
