/*
 * Shows the clauses of the standard that bear on the joint, in a fixed window with an OK button
 * that closes it. The constructor builds the whole window, taking the clauses from a table with
 * one paragraph for each entry. The texts are for reading only; the check has its own formulas and
 * limits in check.cpp.
 */
#include "joint/ui/clauses.h"

#include "pictures/icons.h"
#include "platform/placement.h"

namespace kit::joint {
namespace {

struct Clause {
  std::string_view name;
  // Set by hand for each clause, so a text that gains a line needs every later top moved down: the
  // five lines of Label4 have the room from 1650 to 2940.
  int top;    // twips
  int width;  // twips
  std::string_view text;
};

// A run of blanks ends a line and indents the next.
constexpr Clause kClauses[] = {
    {"Label3", 1080, 5340,
     "7.2.2  端板连接应按所受最大内力设计。当内力较小时，端板连        "
     "接应按能够承受不小于较小被连接截面承载力的一半设计。"},
    {"Label4", 1650, 5175,
     "7.2.4  端板连接的螺栓应成对对称布置。在斜梁的拼接处，应采        "
     "用将端板两端伸出截面高度范围以外的外伸式连接。在斜        "
     "梁与刚架柱连接处的受拉区，宜采用端板外伸式连接。当        "
     "采用端板外伸式连接时，宜使翼缘内外的螺栓群中心与翼        "
     "缘的中心重合或接近。"},
    {"Label5", 2940, 5175,
     "7.2.5  螺栓中心至翼缘板表面的距离，应满足拧紧螺栓时的施工        "
     "要求，不宜小于35mm。螺栓端距不应小于2倍螺栓孔距。"},
    {"Label6", 3510, 5175, "7.2.6  在门式刚架中，受压翼缘的螺栓不宜少于两排。"},
    {"Label7", 3840, 5295,
     "7.2.7  ... 当端板上两对螺栓间的最大距离大于400mm时，应在端        "
     "板的中部增设一对螺栓。"},
    {"Label8", 4410, 5295,
     "7.2.10  在门式刚架斜梁与柱相交的节点域，应按下列公式验算剪         "
     "应力：　τ≤fv  (τ=1.2M/(db*dc*tc))"},
};

void drawBook(Sketch& sketch) {
  sketch.rect({6.5, 3.5, 20, 25}, ink::kPaper);
  sketch.rect({5.5, 3.5, 4, 25}, ink::kDiagram);
  for (const double y : {10, 16, 22}) sketch.line({13, y}, {23, y}, {ink::kDimension, 2});
}

}  // namespace

Joint_Standard0::Joint_Standard0()
    : Window({"Joint_Standard0", "规范规定", 6285, 5085, Border::Fixed}) {
  setWindowIcon(toIcon(icons::icon("规范", drawBook)));

  auto& ok = add<Button>(*this, {4560, 120, 1215, 375}, "OKButton", "确定");
  ok.onClick([this] { close(); });
  setDefaultButton(ok);

  add<Paragraph>(*this, {360, 240, 3375, 375}, "Label1",
                 "《门式刚架轻型房屋钢结构技术规程》  CECS 102：2002")
      .setFont(bold(songFont()));
  add<Label>(*this, {360, 720, 2175, 255}, "Label2", "对 节点设计 做如下规定：");
  for (const auto& [name, top, width, text] : kClauses) {
    // Wrapped lines are indented to where the text starts after the clause number: in "7.2.2" the
    // two blanks are found at 5, which gives 7, and in "7.2.10" at 6, which gives 8. Each text
    // therefore needs two blanks right after its number.
    const auto afterNumber = static_cast<int>(text.find("  ")) + 2;
    add<Paragraph>(*this, {480, top, width}, name, text).setHangingIndent(afterNumber);
  }
}

}  // namespace kit::joint
