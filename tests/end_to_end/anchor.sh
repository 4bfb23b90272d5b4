source "$(dirname "$0")/user.sh"
start
now_in collect_Form1
click Command4
now_in Anchor_Main
fill Text2 200
choose Combo2 6 M48
press Return
acknowledge "*Ok!"
click Command5
name_file report
file_holds report.doc 满足要求
bring_up collect_Form1 "Brakon.*"
click Command5
ends
