/*
 * Checks the calculations behind the dialog without opening a window: reading typed text, section
 * properties, and deriving length from weight or weight from length. Plates go through
 * propertiesOf, and a Member combines its result with a typed figure. Member keeps state between
 * calls, so the order of read and setSection matters in these tests.
 */
#include <gtest/gtest.h>

#include "builtup_h/calc/box_text.h"
#include "builtup_h/calc/member.h"

namespace kit::builtup_h {
namespace {

using enum Member::Box;

// 61.2928 kg/m
Properties evenSection() { return propertiesOf({400, 8, 200, 12, 200, 12}).value(); }

TEST(BoxText, ReadsTheNumberThatBeginsElevenCharacters) {
  const std::pair<std::string_view, double> cases[]{
      {" \t12.5mm", 12.5},          {"1 2", 1}, {"- 5", 0}, {"1.5e2", 150}, {"", 0}, {"inf", 0},
      {"1234.5678901", 1234.56789},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(readNumber(text), number) << text;
  // The limit counts characters, not bytes: nine digits and two ideographs make eleven, and the
  // third ideograph is cut.
  EXPECT_EQ(countedText("123456789毫米整"), "123456789毫米");
}

// One section and the same upside down; the figures are from integrating it in strips.
TEST(Section, FirstMomentHoldsWithTheAxisInEitherFlange) {
  // The centroid lies about 32.45 mm from the outer face of the 60 mm flange, inside it, so S
  // comes from that flange's outer strip alone: 300 × 32.45² / 2 mm³, about 158 cm³.
  const Properties up = propertiesOf({100, 10, 300, 60, 50, 10}).value();
  const Properties down = propertiesOf({100, 10, 50, 10, 300, 60}).value();
  EXPECT_NEAR(up.S, 157.919307, 1e-6);
  EXPECT_NEAR(down.S, 157.919307, 1e-6);
  EXPECT_EQ(fixedText(up.Wx1, 6, 2), "291.59");
  EXPECT_EQ(fixedText(down.Wx2, 6, 2), "291.59");
  EXPECT_EQ(fixedText(up.Wxmin, 6, 2), "118.93");
  EXPECT_EQ(fixedText(down.Wxmin, 6, 2), "118.93");
}

TEST(Section, EveryDimensionMustBeAboveZero) {
  for (double Plates::*dimension :
       {&Plates::H, &Plates::Tw, &Plates::B1, &Plates::T1, &Plates::B2, &Plates::T2}) {
    for (const double value : {0, -1}) {
      // Rebuilt on each pass so that just one dimension is bad at a time.
      Plates plates{400, 8, 200, 12, 200, 12};
      plates.*dimension = value;
      EXPECT_FALSE(propertiesOf(plates));
    }
  }
}

TEST(Member, FiguresTypedBeforeTheSectionWaitAndTheLengthWins) {
  Member member;
  EXPECT_FALSE(member.read(Weight, "1"));
  // The section goes to a copy, leaving the original still waiting for one: 1000 kg / 61.2928 kg/m
  // = 16.315 m.
  EXPECT_EQ(Member(member).setSection(evenSection()).value().text, " 16.315");
  EXPECT_FALSE(member.read(Length, "10"));
  EXPECT_FALSE(member.read(Weight, "2"));
  EXPECT_EQ(member.setSection(evenSection()).value().text, "  0.613");
}

TEST(Member, DerivedTextIsNotDerivedFromAgainHoweverLong) {
  Member member;
  EXPECT_FALSE(member.setSection(evenSection()));
  const Member::Update update = member.read(Length, "1e13").value();
  EXPECT_EQ(update.text, "612928000000.000");
  EXPECT_NEAR(update.totals.A4, 1.584e13, 1);
  // The first eleven characters alone would read as 61292800000, a tenth of the weight, so handing
  // the derived text back must change nothing.
  EXPECT_FALSE(member.read(Weight, update.text));
  EXPECT_EQ(member.setSection(evenSection()).value().text, update.text);
}

}  // namespace
}  // namespace kit::builtup_h
