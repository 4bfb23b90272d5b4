source "$(dirname "$0")/user.sh"
start
now_in Pelsin
for dimension in 600 250 10 14 300 16; do
  write $dimension
  press Tab
done
press Return
see ID_A 140.00 # 25·1.4 + 57·1 + 30·1.6
fill ID_L 10
see ID_G "*1.099" # 140 · 0.785 · 10 kg

click IDM_ABOUT
now_in AboutDlg
press Return
now_in Pelsin
click IDM_EXIT
ends
