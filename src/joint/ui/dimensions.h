#pragma once

#include <array>
#include <vector>

#include "joint/calc/record.h"
#include "numbers/number_text.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/labels.h"

namespace kit::joint {

// The boxes of the bolt spans and of the sizes of plate and panel zone. It keeps those open that
// the rows, the arrangement and the joint type call for.
class DimensionFrame : public Frame {
 public:
  DimensionFrame();

  void setRows(int rows);
  // In a symmetric arrangement the spans of the bottom half are copies of those of the top half.
  void setSymmetric(bool symmetric);
  // Open for a beam-to-column joint; a splice has no panel zone, and its boxes are emptied.
  void setPanelZone(bool present);

  // After any warning on leaving a box of the frame.
  void onWarned(Handler handler) { warned_ = std::move(handler); }

  // Fills in the lengths, after the joint type. A box that the check reads and that holds no number
  // gives NaN; the edge distances, the spans past the rows and the panel zone of a splice count as
  // 0 when empty.
  void read(Inputs& inputs) const;

  [[nodiscard]] DimensionTexts texts() const;
  void setTexts(const DimensionTexts& texts);

 private:
  struct Span {
    Label prompt;
    TextBox box;
  };

  void layOutSpans();
  void layOutSizes();
  // The warning on leaving the box when its number fails the test.
  void warnOnLeaving(TextBox& box, std::string warning, bool (*fails)(double));

  [[nodiscard]] Span& span(int number) { return spans_[number - 1]; }
  [[nodiscard]] const Span& span(int number) const { return spans_[number - 1]; }
  [[nodiscard]] bool inUse(int number) const { return number <= lastSpan(rows_); }
  void setSpanOpen(int number, bool open);
  void copyToTwin(int odd);

  Handler warned_;
  int rows_ = 4;
  bool Joint_Symmetric = true;

  std::array<Span, kSpanCount> spans_{{
      {Label("", "ef1:"), TextBox("Text3")},
      {Label("", "ef2:"), TextBox("Text4")},
      {Label("", "ef3:"), TextBox("Text5", "50")},
      {Label("", "ef4:"), TextBox("Text6", "50")},
      {Label("", "ef5"), TextBox("Text7", "60")},
      {Label("", "ef6:"), TextBox("Text8", "60")},
      {Label("", "ef7:"), TextBox("Text9", "230")},
      {Label("", "ef8:"), TextBox("Text10")},
      {Label("", "ef9:"), TextBox("Text11")},
      {Label("", "ef10:"), TextBox("Text12")},
      {Label("", "ef11:"), TextBox("Text13")},
      {Label("", "ef12:"), TextBox("Text14")},
      {Label("", "ef13:"), TextBox("Text15")},
  }};
  TextBox plateWidth_{"Text16", "220"};
  TextBox stiffenerWidth_{"Text18", "100"};
  TextBox boltToWeb_{"Text17", "61"};
  TextBox boltToFlange_{"Text19", "50"};
  TextBox panelDepth_{"Text27", "400"};
  TextBox panelWidth_{"Text28", "400"};
  TextBox panelThickness_{"Text29", "6"};
  TextBox webThickness_{"Text23", "6"};
  TextBox pitch_{"Text20", "0"};

  std::vector<TextBox*> boxes_;  // in the order of DimensionTexts
};

}  // namespace kit::joint
