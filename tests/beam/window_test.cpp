#include "beam/ui/window.h"

#include "checks/steel.h"
#include "support/window_test.h"

namespace kit::beam {
namespace {

class BeamWindow : public WindowTest {
 protected:
  const CheckingTool tool_{
      .open = []() -> QWidget& { return showWindow<beam_Form1>(); },
      .check = "Command1",
      .report = "Command4",
      .save = "Command6",
      .reopen = "Command7",
      .results = {"Label13", "Label15", "Label58", "Label17", "Label19", "Label21", "Label23",
                  "Label25", "Label27", "Label29", "Label50", "Label51", "Label52", "Label30",
                  "Label31", "Label32", "Label33"}};

  BeamWindow() { open<beam_Form1>(); }

  Texts results() const {
    return texts({"Label30", "Label31", "Label32", "Label33", "Label13", "Label15", "Label58",
                  "Label17", "Label19", "Label21", "Label23", "Label25", "Label27", "Label29",
                  "Label50", "Label51", "Label52"});
  }

  Texts slenderness() const { return texts({"Label62", "Label64", "Label63", "Label65"}); }

  Message answerTo(std::string_view button) {
    click(button);
    const Messages shown = messages();
    return shown.empty() ? Message{} : shown.back();
  }

  Texts report() {
    pickFile(path("report.doc"));
    click("Command4");
    return reportLines("report.doc");
  }
};

// A deep girder over a long span: its section properties run to 7 digits before the point, and
// every value shows whole in the window's font.
TEST_F(BeamWindow, ADeepGirderShowsEveryValueWhole) {
  for (const auto& [box, value] : {std::pair{"Text1", "24"},
                                   {"Text2", "9"},
                                   {"Text3", "12.5"},
                                   {"Text4", "20"},
                                   {"Text5", "2400"},
                                   {"Text6", "800"},
                                   {"Text7", "20"},
                                   {"Text8", "50"}}) {
    type(box, value);
  }
  click("Command1");
  EXPECT_FALSE(messages().empty());  // the verdict
  expectValuesWhole(10);
  expectTidy("beam_girder");
}

TEST_F(BeamWindow, ShowsPassFailureAndRefusal) {
  press(Qt::Key_Return);
  EXPECT_EQ(results(),
            (Texts{"6262.43", "417.49", "235.69", "32", "5", "6.4", "15", "19.2", "88.12", "58.75",
                   "201.01", "36.85", "20.03", "299.5", " ok! ", " ok! ", " ok! "}));
  EXPECT_EQ(messages().at(0).icon, Icon::Exclamation);

  type("Text1", "9");
  click("Command1");
  EXPECT_EQ(texts({"Label50", "Label51", "Label52"}), (Texts{" false! ", " ok! ", " false! "}));
  for (const char* name : {"Label50", "Label23", "Label52", "Label27"}) {
    EXPECT_EQ(textColour(name), colour::kRed) << name;
  }
  EXPECT_EQ(textColour("Label25"), colour::kBlue);
  expectTidy("beam");

  type("Combo3", "1/0");
  EXPECT_EQ(answerTo("Command1"), badInput());
  EXPECT_EQ(results(), Texts(17));
  expectTidy("beam_refused");
}

// Each box of the check, by its field of the record, with texts that hold no number, and sizes
// of 0 or below. Loads of 0 are loads, and the self-weight alone is checked.
TEST_F(BeamWindow, RefusesContradictoryInputsHoweverTheyCome) {
  const struct {
    const char* box;
    int field;
    std::vector<const char*> texts;
  } boxes[] = {
      {"Text1", 2, {"", "abc", "0", "-6"}},        // span
      {"Text2", 3, {"", "１００", "0", "-3"}},     // loaded width
      {"Text3", 4, {"", "abc", "-3"}},             // dead load
      {"Text4", 5, {"", "１００", "-2"}},          // live load
      {"Combo1", 6, {"", "abc", "0", "-1.2"}},     // γG
      {"Combo2", 7, {"", "abc", "0", "-1.4"}},     // γQ
      {"Combo3", 8, {"", "1/", "1/0", "1/-250"}},  // deflection limit
      {"Text5", 9, {"", "abc", "0", "-300"}},      // H
      {"Text6", 10, {"", "１００", "0", "-150"}},  // B
      {"Text7", 11, {"", "abc", "0", "-6"}},       // tw
      {"Text8", 12, {"", "abc", "0", "-8"}},       // tf
  };
  std::vector<Contradiction> table;
  for (const auto& [box, field, texts] : boxes) {
    for (const char* text : texts) table.push_back({{box, text, field}});
  }
  // A flange 0 wide or 0 thick passed on a short span, while b/t said 不满足！.
  table.push_back({{"Text1", "1", 2}, {"Text6", "0", 10}});
  table.push_back({{"Text1", "1", 2}, {"Text8", "0", 12}});
  expectRefusedEveryWay(tool_, table);

  // Flanges that meet, and a web as wide as the flanges, with the message that says so.
  expectRefusedEveryWay(tool_, {{{"Text8", "20", 12}, {"Text5", "30", 9}}},
                        notice("截面不成H形！\r两翼缘厚 2*tf= 40mm 不小于截面高 H= 30mm"));
  expectRefusedEveryWay(tool_, {{{"Text7", "150", 11}}},
                        notice("截面不成H形！\r腹板厚 tw= 150mm 不小于截面宽 B= 150mm"));
}

// The self-weight alone, G = 0.32 kN/m: M = 1.2·0.32·6²/8 = 1.728, V = 1.2·0.32·6/2 = 1.152.
TEST_F(BeamWindow, ChecksTheSelfWeightAlone) {
  type("Text3", "0");
  type("Text4", "0");
  EXPECT_EQ(answerTo("Command1").icon, Icon::Exclamation);
  EXPECT_EQ(texts({"Label19", "Label21"}), (Texts{"1.72", "1.15"}));
}

TEST_F(BeamWindow, TypedDeflectionLimitCounts) {
  type("Combo3", "L/320");
  EXPECT_THAT(answerTo("Command1").text, testing::EndsWith("1/ 320 false! "));
  EXPECT_EQ(report().at(36), "     验算未通过！");
}

TEST_F(BeamWindow, SlendernessFollowsTheTypingAndTheGrade) {
  EXPECT_EQ(slenderness(), (Texts{"9", "满足！", "47.3", "可不配加劲肋！"}));
  type("Text5", "496");
  type("Text6", "246");
  EXPECT_EQ(slenderness(), (Texts{" 15", "满足！", " 80", "可不配加劲肋！"}));
  click("Option2");
  EXPECT_EQ(slenderness(), (Texts{" 15", "不满足！", " 80", "应配横加劲肋！"}));
  EXPECT_EQ(textColour("Label64"), colour::kRed);
  type("Text7", "0.5");
  type("Text8", "12.5");  // (246 - 0.5) / 2 / 12.5 = 9.82, (496 - 25) / 0.5 = 942
  EXPECT_EQ(slenderness(), (Texts{" 9.8", "满足！", " 942", "配横纵加劲肋！"}));
  EXPECT_EQ(textColour("Label64"), colour::kBlack);
  expectTidy("beam_unchecked");
}

// Dimensions that describe no H have no slenderness: however they come, typed, opened from a
// record or judged again for the other grade, the four labels show no ratio and no verdict, and
// show both again as soon as the boxes describe an H.
TEST_F(BeamWindow, SlendernessIsShownOnlyForAnH) {
  pickFile(path("default.brk"));
  click("Command6");
  const std::string defaults = fileText("default.brk");
  const Texts none(4);
  const struct {
    std::vector<Entry> boxes;
    Texts shown;
  } cases[] = {
      {{{"Text6", "abc", 10}}, none},  // was 0 and 满足！
      {{{"Text5", "", 9}}, none},      // was 0 and 可不配加劲肋！
      {{{"Text7", "", 11}}, none},     // was 2840000 and 配横纵加劲肋！
      {{{"Text5", "0", 9}}, none},
      {{{"Text6", "-150", 10}}, none},
      {{{"Text7", "-0", 11}}, none},
      {{{"Text8", "0", 12}}, none},
      {{{"Text8", "150", 12}}, none},  // 2·tf = H
      // (150 - 6) / 2 / 149.5 = 0.48 and (300 - 299) / 6 = 0.17
      {{{"Text8", "149.5", 12}}, {" .4", "满足！", " .1", "可不配加劲肋！"}},
      {{{"Text7", "150", 11}}, none},  // tw = B
      // (150 - 149) / 2 / 8 = 0.06 and 284 / 149 = 1.91
      {{{"Text7", "149", 11}}, {" 0", "满足！", " 1.9", "可不配加劲肋！"}},
      {{{"Text5", "30", 9}, {"Text8", "20", 12}}, none},
  };
  const Texts sound{" 9", "满足！", " 47.3", "可不配加劲肋！"};
  for (const auto& [boxes, shown] : cases) {
    SCOPED_TRACE(boxes.back().control + " holds \"" + boxes.back().text + '"');
    for (const Entry& entry : boxes) type(entry.control, entry.text);
    EXPECT_EQ(slenderness(), shown) << "typed";
    click("Option2");
    EXPECT_EQ(slenderness(), shown) << "Q345";
    click("Option1");
    EXPECT_EQ(slenderness(), shown) << "Q235";
    for (const auto& [box, text] :
         {std::pair{"Text5", "300"}, {"Text6", "150"}, {"Text7", "6"}, {"Text8", "8"}}) {
      type(box, text);
    }
    EXPECT_EQ(slenderness(), sound) << "typed again";

    std::string record = defaults;
    for (const Entry& entry : boxes) record = withField(record, entry.field, entry.text);
    pickFile(writeText("other.brk", record));
    click("Command7");
    EXPECT_EQ(slenderness(), shown) << "opened";
    pickFile(path("default.brk"));
    click("Command7");
    EXPECT_EQ(slenderness(), sound) << "opened again";
  }
  EXPECT_EQ(messages(), Messages{});

  // Beside the check's own refusal of the flanges that meet.
  type("Text8", "150");
  EXPECT_THAT(answerTo("Command1").text, testing::StartsWith("截面不成H形！"));
  EXPECT_EQ(slenderness(), none);
  expectTidy("beam_no_h");
}

// b/t = (246.8 - 6) / 2 / 8 = 15.05 and h0/tw = (496.5 - 16) / 6 = 80.08 are shown cut, but exceed
// the limits of 15 and 80.
TEST_F(BeamWindow, SlendernessIsJudgedBeforeItsRatiosAreCut) {
  type("Text5", "496.5");
  type("Text6", "246.8");
  EXPECT_EQ(slenderness(), (Texts{" 15", "不满足！", " 80", "应配横加劲肋！"}));
  expectTidy("beam_slender");

  type("Text8", "101");
  EXPECT_EQ(answerTo("Command1").text, thicknessOutOfRange().text);
  EXPECT_EQ(results(), Texts(17));
}

TEST_F(BeamWindow, ReportSetsOutTheCheck) {
  click("Command1");
  type("Text9", "LL2");
  Texts lines = report();
  EXPECT_THAT(lines.at(2), testing::MatchesRegex("简支梁名称： LL2 {10}[-0-9]+ [:0-9]+"));
  lines.erase(lines.begin() + 2);
  const Texts expected{
      "                    简支梁设计验算",
      "---------------------------------------------------------------------",
      "",
      "一、简支梁几何条件：",
      "          梁长               L： 6   M",
      "          梁间距（受荷面宽） B： 3   M",
      "",
      "二、荷载参数及挠度控制：",
      "          恒载标准值         g： 3   KN/M2",
      "          活载标准值         q： 2   KN/M2",
      "          恒载分项系数     γG： 1.2",
      "          活载分项系数     γQ： 1.4",
      "          挠度控制：             1/ 250",
      "",
      "三、截面选择（H型截面）：",
      "          H 截面高*截面宽*腹板厚*翼缘厚：H 300* 150* 6* 8   mm",
      "                                   材性：Q235",
      "                          截面特性： Ix： 6262.43   cm4",
      "                                     Wx： 417.49   cm3",
      "                                     Sx： 235.69   cm3",
      "                           (单位自重) G： 32   Kg/M",
      "",
      "四、验算结果：",
      "          梁上荷载标准值：               qk=g+q= 5   KN/M2",
      "          梁上荷载设计值：       qd=γG*g+γQ*q= 6.4   KN/M2",
      "          单元长度荷载标准值：         qkl=qk*B= 15   KN/M",
      "          单元长度荷载设计值：         qdl=qd*B= 19.2   KN/M",
      "          跨中弯矩：  Mmax=1/8*(qdl+γG*0.01*G)*L^2= 88.12   KN.M",
      "          支座剪力：    Vmax=1/2*(qdl+γG*0.01*G)*L= 58.75   KN",
      "          弯曲正应力:σ=Mmax/(1.05*Wx)   支座最大剪应力:τ=Vmax*Sx/(I*tw)",
      "          弯曲正应力    σ=  201.01N/mm2 <  抗弯设计值 σk : 215N/mm2 ok! ",
      "          支座最大剪应力 v=  36.85N/mm2 <  抗剪设计值 vk :  125N/mm2 ok! ",
      "          跨中挠度相对值 1/［］= 1/ 299.5 <  挠度控制值 1/［］:1/ 250 ok! ",
      "          跨中挠度:f=5/384*((qkl+0.01*G)*L^4)/(206E3*Ix)= 20.03 mm",
      "",
      "     验算通过！",
      "-------------------------Brakon之简支梁设计-------------------------",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(text("Label54"), path("report.doc"));
  expectTidy("beam_reported");
}

TEST_F(BeamWindow, ReportNeedsACurrentCheck) {
  const Message guard = notice(" 次梁尚未进行验算！");
  EXPECT_EQ(answerTo("Command4"), guard);
  click("Command1");
  click("Option2");
  EXPECT_EQ(answerTo("Command4"), guard);
}

TEST_F(BeamWindow, RecordKeepsEveryTextAsTyped) {
  pickFile(path("default.brk"));
  click("Command6");
  EXPECT_EQ(fileText("default.brk"),
            "工程一之LL1\0016\0013\0013\0012\0011.2\0011.4\0011/250\001"
            "300\001150\0016\0018\001 0\001SB\001\001");

  const Texts typed{"LL2", "7.50",  "2.5", "4",   "3.5", "1.35",
                    "1.5", "L/400", "400", "200", "8",   "12"};
  std::string fields;
  for (const std::string& field : typed) fields += field + '\1';
  pickFile(writeText("no grade.brk", fields + "Q345\1SB\1\1"));
  EXPECT_EQ(answerTo("Command7").title, "文件打开错误");
  EXPECT_EQ(text("Text1"), "6");

  pickFile(writeText("other.brk", fields + " 1\1SB\1\1"));
  click("Command7");
  EXPECT_EQ(texts({"Text9", "Text1", "Text2", "Text3", "Text4", "Combo1", "Combo2", "Combo3",
                   "Text5", "Text6", "Text7", "Text8"}),
            typed);
  pickFile(path("again.brk"));
  click("Command6");
  EXPECT_EQ(fileBytes("again.brk"), fileBytes("other.brk"));
}

TEST_F(BeamWindow, ConnectionNeedsABeamCheck) {
  EXPECT_EQ(answerTo("Command5"), (Message{"构件未进行验算！", Icon::Information, "注意！"}));
  EXPECT_EQ(shownWindow("beam_Form2"), nullptr);
}

TEST_F(BeamWindow, SurvivesHostileTexts) { tryHostileTexts({"Command1"}); }

TEST_F(BeamWindow, SurvivesDamagedRecords) {
  tryDamagedRecords("Command6", "Command7", "Command1");
}

class ConnectionWindow : public BeamWindow {
 protected:
  ConnectionWindow() {
    click("Command1");
    openConnection();
  }

  void openConnection() {
    use(theWindow<beam_Form1>());
    click("Command5");
    ASSERT_NE(shownWindow("beam_Form2"), nullptr);
    use(*shownWindow("beam_Form2"));
  }

  const Message holds_{"螺栓、连接板抗剪均满足要求！", Icon::Exclamation, "验算结果"};
  const Message slips_{"螺栓抗剪不满足要求！\r连接板抗剪满足要求！", Icon::Critical, "验算结果"};
};

TEST_F(ConnectionWindow, ChecksWhatIsOnShow) {
  EXPECT_EQ(answerTo("Command1"), holds_);
  expectTidy("beam_connection");
  type("Combo1", "0.15");  // 3 × 20.9 kN against 58.75
  EXPECT_EQ(answerTo("Command1"), holds_);
  type("Combo2", "M 16");
  EXPECT_EQ(answerTo("Command1"), slips_);

  type("Combo2", "M20");
  type("Text2", "2");  // τ = 168.8
  EXPECT_EQ(answerTo("Command1").text, "螺栓抗剪满足要求！\r连接板抗剪不满足要求！");
  click("Option2");
  EXPECT_EQ(answerTo("Command1"), holds_);
}

// The plate width proposed at opening stays; the shear is that of the beam check of the inputs on
// show, and of none once they change.
TEST_F(ConnectionWindow, TakesTheShearOfTheCurrentBeamCheckButKeepsItsPlate) {
  use(theWindow<beam_Form1>());
  type("Text3", "12");  // V = 156 kN against 146.4
  type("Text5", "400");
  click("Command1");
  openConnection();
  EXPECT_EQ(text("Text3"), " 240");
  EXPECT_EQ(answerTo("Command1"), slips_);

  use(theWindow<beam_Form1>());
  type("Text5", "500");
  EXPECT_EQ(answerTo("Command5"), beamNotChecked());
  use(*shownWindow("beam_Form2"));
  EXPECT_EQ(answerTo("Command1"), beamNotChecked());

  press(Qt::Key_Escape);
  use(theWindow<beam_Form1>());
  click("Command1");
  openConnection();
  EXPECT_EQ(text("Text3"), " 440");
  EXPECT_EQ(answerTo("Command1"), slips_);
  // Closed with its check current, the beam leaves it to the connection, until a beam window opens
  // again with no check.
  theWindow<beam_Form1>().close();
  EXPECT_EQ(answerTo("Command1"), slips_);
  showWindow<beam_Form1>();
  EXPECT_EQ(answerTo("Command1"), beamNotChecked());
}

TEST_F(ConnectionWindow, NeedsACompletedCheckOfTheBeam) {
  // A span of 0 is refused, and leaves no shear of 0 to check against.
  use(theWindow<beam_Form1>());
  type("Text1", "0");
  click("Command1");
  std::ignore = messages();
  use(*shownWindow("beam_Form2"));
  EXPECT_EQ(answerTo("Command1"), beamNotChecked());
  use(theWindow<beam_Form1>());
  EXPECT_EQ(answerTo("Command5"), beamNotChecked());

  // Closed with a stale check, and opened afresh, the beam leaves nothing either.
  type("Text1", "6");
  click("Command1");
  type("Text1", "7");
  theWindow<beam_Form1>().close();
  use(*shownWindow("beam_Form2"));
  EXPECT_EQ(answerTo("Command1"), beamNotChecked());
  open<beam_Form1>();
  click("Command1");
  std::ignore = messages();
  use(*shownWindow("beam_Form2"));
  EXPECT_EQ(answerTo("Command1"), holds_);
}

// Each box, by the button and by Enter: no number, 0 and below, a slip factor beyond the lists,
// and a plate that does not fit between the flanges, 300 - 2·8 = 284 mm apart.
TEST_F(ConnectionWindow, RefusesWhatDescribesNoConnection) {
  const Message slip = notice("摩擦面抗滑移系数应大于 0 且不大于 0.55！");
  const auto wide = [](const char* L) {
    return notice(std::string("连接板宽度L= ") + L + "mm 大于梁腹板净高 H-2*tf= 284mm！");
  };
  const struct {
    const char* box;
    const char* text;
    Message refusal;
  } cases[] = {
      {"Combo1", "", badInput()},      {"Combo1", "abc", badInput()},
      {"Combo1", "5", slip},           {"Combo1", "0.56", slip},
      {"Combo1", "0", slip},           {"Combo1", "-0.35", slip},
      {"Text2", "", badInput()},       {"Text2", "１０", badInput()},
      {"Text2", "0", badInput()},      {"Text2", "-10", badInput()},
      {"Text3", "", badInput()},       {"Text3", "abc", badInput()},
      {"Text3", "0", badInput()},      {"Text3", "-240", badInput()},
      {"Text3", "1000", wide("1000")}, {"Text3", "284.5", wide("284.5")},
      {"Combo2", "M18", badInput()},
  };
  for (const auto& [box, text, refusal] : cases) {
    SCOPED_TRACE(std::string(box) + " holds \"" + text + '"');
    const std::string before = this->text(box);
    type(box, text);
    EXPECT_EQ(answerTo("Command1"), refusal);
    focus(box);
    press(Qt::Key_Return);
    EXPECT_EQ(messages(), Messages{refusal});
    type(box, before);
  }
  type("Text3", "1000");
  EXPECT_EQ(answerTo("Command1"), wide("1000"));
  expectTidy("beam_connection_refused");
  type("Combo1", "0.55");
  type("Text3", "284");
  EXPECT_EQ(answerTo("Command1"), holds_);
}

TEST_F(ConnectionWindow, CountOutOfRangeBlocksTheCheck) {
  std::ignore = messages();
  type("Text1", "40000");
  press(Qt::Key_Return);
  EXPECT_EQ(messages(), (Messages{{"数据超出界限！", Icon::Critical, "注意！"}}));
  type("Text1", "1");
  EXPECT_EQ(answerTo("Command1"), slips_);
}

// A count is a whole number of bolts, at least one; anything else is refused with no verdict, by
// the button and by Enter. Against V = 58.75 kN with M20 at μ 0.35, Nvb = 0.9·0.35·155 = 48.8 kN
// and the net plate is (240 - n·22)·10 mm2 in shear.
TEST_F(ConnectionWindow, CountsOnlyWholeBolts) {
  const struct {
    const char* count;
    Message answer;
  } cases[] = {
      {"2.5", badInput()}, {"0", badInput()},   {"-3", badInput()},    {"-0", badInput()},
      {"", badInput()},    {"abc", badInput()}, {"0.999", badInput()}, {"3颗", badInput()},
      {"1", slips_},                       // 1·48.8 < 58.75; τ = 58750 / 2180 = 26.95
      {"1e0", slips_},     {"2", holds_},  // 2·48.8 = 97.6; τ = 58750 / 1960 = 29.97 against 125
      {"2.0", holds_},     {" 3 ", holds_},     {"+2", holds_},
  };
  std::ignore = messages();
  for (const auto& [count, answer] : cases) {
    SCOPED_TRACE(std::string("count \"") + count + '"');
    type("Text1", count);
    EXPECT_EQ(messages(), Messages{}) << "typed";
    EXPECT_EQ(answerTo("Command1"), answer);
    focus("Text1");
    press(Qt::Key_Return);
    EXPECT_EQ(messages(), Messages{answer});
  }
  // A single bolt passes on its own merits: M24 at μ 0.35 takes 0.9·0.35·225 = 70.8 kN ≥ 58.75.
  type("Text1", "1");
  choose("Combo2", "M24");
  EXPECT_EQ(answerTo("Command1"), holds_);
  type("Text1", "0.999");
  EXPECT_EQ(answerTo("Command1"), badInput());
  expectTidy("beam_connection_count_refused");
}

TEST_F(ConnectionWindow, SurvivesHostileTexts) { tryHostileTexts({"Command1"}); }

}  // namespace
}  // namespace kit::beam
