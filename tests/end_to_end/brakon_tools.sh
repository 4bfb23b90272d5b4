# Every other calculator along its main path, then the launcher's exit with all of them open.
source "$(dirname "$0")/user.sh"
start
now_in collect_Form1

launch() {
  bring_up collect_Form1 "Brakon.*"
  click "$1"
  now_in "$2"
}

launch Command1 beam_Form1
press Return
acknowledge "*201.01N/mm2 < *"
click Command5
now_in beam_Form2
press Return
acknowledge "螺栓、连接板抗剪均满足要求！"
press Escape

launch Command3 Joint_Main
fill Text17 0
click Command2
acknowledge "ew 不应 ≤ 0 "
fill Text17 61
press alt+c
acknowledge "*79.28KN < *"
# Two edges need 16.589 mm, which above 16 mm takes sqrt(215/205): 16.989.
see Label55 16.9

launch Command4 Anchor_Main
fill Text2 200
choose Combo2 6 M48
press Return
acknowledge "*336.75KN  < *Ok!"

launch Command6 Foundation_Main
press Return
acknowledge "底面积验算均通过！"

bring_up collect_Form1 "Brakon.*"
press alt+t c s
now_in Insert_Main
fill Text3 4
fill Text4 10
fill Text5 1
press Return
see Label3 2.5

launch Command8 Evaluation_Main
write 7
see Text1 7
press Escape
state=.local/share/Brakon/evaluation.txt
file_holds $state " 7"
launch Command8 Evaluation_Main
see Text1 7
fill Text1 8

bring_up collect_Form1 "Brakon.*"
click Command5
ends
file_holds $state " 7"
