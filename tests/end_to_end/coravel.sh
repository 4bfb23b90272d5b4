source "$(dirname "$0")/user.sh"
start
now_in Form1
press Return
acknowledge "请选择联结类型！"

choose Combo1 2 螺母
choose Combo2 1 "*"
see Label1 "请输入螺母个数："
choose Combo1 1 螺栓
choose Combo2 8 "*GB/T1228*"
choose Combo3 3 M20
fill Text2 10
press Return
see Label2 "单个质量为： .334千克；总质量为： 3.34千克"

press Escape
ends
