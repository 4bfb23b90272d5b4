/*
 * Declares the program's one dialog, which owns its controls and the state behind them as plain
 * members. The boxes fall into plates typed in, section properties shown, and a member's weight or
 * length with the totals that follow. The constructor lays them out and connects the handlers;
 * after that, events drive compute() and the handlers from mirror().
 */
#pragma once

#include <optional>

#include "builtup_h/calc/member.h"
#include "builtup_h/ui/parts.h"
#include "platform/window.h"

namespace kit::builtup_h {

class Pelsin : public Window {
 public:
  Pelsin();

 private:
  void layOutPlates();
  void layOutProperties();
  void layOutMember();
  void layOutCommands();
  void mirror(TextBox& box, Member::Box meaning);

  void compute();
  void showProperties(const Properties& section);
  void showMember(const std::optional<Member::Update>& update);

  Button compute_{"IDOK", "显示结果"};
  Button about_{"IDM_ABOUT", "关于本软件"};
  Button exit_{"IDM_EXIT", "关闭退出"};

  // Members are constructed after the Window base, so *this can already be handed to a group as a
  // Window here.
  Group platesGroup_{*this, "截面参数", units(3, 3, 97, 83)};
  TextBox H_{"ID_H"};
  TextBox B1_{"ID_B1"};
  TextBox Tw_{"ID_Tw"};
  TextBox T1_{"ID_T1"};
  TextBox B2_{"ID_B2"};
  TextBox T2_{"ID_T2"};

  Group sketchGroup_{*this, "截面示意图", units(110, 3, 80, 83)};

  Group propertiesGroup_{*this, "截面特性", units(3, 90, 289, 72)};
  OutputBox Y0_{"ID_Y0"};
  OutputBox A_{"ID_A"};
  OutputBox M_{"ID_M"};
  OutputBox Aw_{"ID_Aw"};
  OutputBox S_{"ID_S"};
  OutputBox Ix_{"ID_IX"};
  OutputBox Wx_{"ID_WX"};
  OutputBox Rx_{"ID_RX"};
  OutputBox S1_{"ID_S1"};
  OutputBox S2_{"ID_S2"};
  OutputBox Iy_{"ID_IY"};
  OutputBox Wy_{"ID_WY"};
  OutputBox Ry_{"ID_RY"};
  OutputBox Wx1_{"ID_Wx1"};
  OutputBox Wx2_{"ID_Wx2"};

  Group memberGroup_{*this, "附加计算", units(3, 166, 289, 48)};
  NumberBox weight_{"ID_G"};
  NumberBox length_{"ID_L"};
  OutputBox Gu_{"ID_Gu"};
  OutputBox Gd_{"ID_Gd"};
  OutputBox Gw_{"ID_Gw"};
  OutputBox Gt_{"ID_Gt"};
  OutputBox A3_{"ID_A3"};
  OutputBox A4_{"ID_A4"};

  // Carries the section and the weight or length from one event to the next, so that either can
  // change alone.
  Member member_;
};

}  // namespace kit::builtup_h
