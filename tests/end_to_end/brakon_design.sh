# A single-span beam from picking its section to reopening its record.
source "$(dirname "$0")/user.sh"
start
now_in collect_Form1
click Command7
now_in SingleBeam_main

# The designer outlives the launcher.
bring_up collect_Form1 "Brakon.*"
press alt+F4
now_in SingleBeam_main

choose Combo7 1 H型钢
now_in Section_Main
fill Text1 400
press Escape
now_in SingleBeam_main
see Label25 'H型钢：400\*200\*6\*8'
see Text19 "*15125.98" # (200·400³ - 194·384³) / 12

fill Text2 5
press Return
acknowledge "*ok! |*ok! |*ok! "
see Label19 117 # 93.6 · 5 / 4

click Command4
name_file report
file_holds report.doc "H型钢：400*200*6*8"
file_holds report.doc 验算通过！
click Command5
name_file design
file_holds design.brk SingleBeam

fill Text2 9
click Command6
name_file design.brk
see Text2 5

click Command2
ends
