/*
 * Lets the user give the bearing capacity in one of two ways, directly or as a characteristic
 * value with correction factors. The selected option decides which boxes are enabled and which
 * alternative of Capacity is returned. Boxes are read only when asked, and one without a number
 * passes on NaN, which the footing check refuses.
 */
#include "foundation/ui/capacity_frame.h"

#include "numbers/number_text.h"
#include "platform/placement.h"
#include "shell/furniture.h"

namespace kit::foundation {

CapacityFrame::CapacityFrame() : Frame("Frame2", "地基承载力设计值") {
  place(*this, direct_, {240, 330, 1575, 180});
  place(*this, fPrompt_, {240, 600, 2055, 270});
  place(*this, f_, {2580, 600, 795, 270});

  place(*this, corrected_, {240, 900, 1215, 255});
  place(*this, formula_, {240, 1200, 3135, 255});
  place(*this, fkPrompt_, {240, 1560, 2055, 270});
  place(*this, fk_, {2580, 1560, 795, 270});
  place(*this, gammaPrompt_, {240, 1920, 480, 270});
  place(*this, gamma_, {720, 1920, 550, 270});
  place(*this, etaBPrompt_, {1440, 1920, 0, 270});
  place(*this, etaB_, {2580, 1920, 795, 270});
  place(*this, gammaMPrompt_, {240, 2280, 480, 270});
  place(*this, gammaM_, {720, 2280, 550, 270});
  place(*this, etaDPrompt_, {1440, 2280, 0, 270});
  place(*this, etaD_, {2580, 2280, 795, 270});
  add<Line>(*this, {1360, 1860, 0, 790}, "Line1", colour::kDarkGrey);

  gammaPrompt_.setToolTip(gamma_.toolTip());
  gammaMPrompt_.setToolTip(gammaM_.toolTip());
  etaB_.setEntries({"0", "0.15", "0.3", "0.5", "2.0", "3.0"});
  etaD_.setEntries({"1.0", "1.2", "1.4", "1.5", "1.6", "2.0", "3.0", "4.4"});
  selectAllOnFocus({&f_, &fk_, &gamma_, &gammaM_});

  direct_.onSelect([this] { enableChosenWay(); });
  corrected_.onSelect([this] { enableChosenWay(); });
  // The handlers run only on a selection, so the first state has to be set here.
  enableChosenWay();
  // Tab enters the pair at the selected option. Qt sees to that only once one has had the focus.
  direct_.setFocusPolicy(Qt::ClickFocus);
}

// Looks at direct_ alone and sets both groups on each call, so either handler may call it.
void CapacityFrame::enableChosenWay() {
  enableAll(direct_.isChecked(), {&fPrompt_, &f_});
  enableAll(!direct_.isChecked(),
            {&formula_, &fkPrompt_, &fk_, &gammaPrompt_, &gamma_, &etaBPrompt_, &etaB_,
             &gammaMPrompt_, &gammaM_, &etaDPrompt_, &etaD_});
}

Capacity CapacityFrame::capacity() const {
  if (direct_.isChecked()) return DirectCapacity{Num_ReadOrNaN(f_.value())};
  // The correction itself is made with the base pressures. With etaB 0.3, gamma 18 and a base 4 m
  // wide, the width adds 0.3 · 18 · (4 − 3) = 5.4 kPa to fk.
  return CorrectedCapacity{.fk = static_cast<float>(Num_ReadOrNaN(fk_.value())),
                           .gamma = Num_ReadOrNaN(gamma_.value()),
                           .etaB = Num_ReadOrNaN(etaB_.value()),
                           .etaD = static_cast<float>(Num_ReadOrNaN(etaD_.value()))};
}

// Kept apart from capacity() because this unit weight also enters the load on the base.
float CapacityFrame::gammaM() const { return static_cast<float>(Num_ReadOrNaN(gammaM_.value())); }

}  // namespace kit::foundation
