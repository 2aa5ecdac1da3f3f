#!/usr/bin/env bash
# Drives the real program from the keyboard in a private desktop session, as a
# payroll clerk would: three cards in the three clock formats, refused
# punches, save through the file dialog (and over the same file ten times,
# the keyboard back in the punch boxes after each replace question), open,
# print to the default printer,
# and the exit questions; and one whole card by the keys alone (a break, a
# row edited, inserted and deleted in the Time Editor, an undo, Ctrl+S and
# Ctrl+O), its file checked after every step; that card then corrected
# (F2, a reason, the Time Editor), the program ended by SIGTERM in the middle
# and the correction saved after the next start, the card and its
# corrections file checked byte for byte. Everything it starts (X
# server, window manager, sound server, print server) lives in a temporary
# folder and is stopped at the end.
#
#   tests/e2e/run_e2e.sh <build-dir>
#
# On failure the screen is saved as <build-dir>/e2e/failure.png and the logs
# are left in <build-dir>/e2e/. HOURLEAF_E2E_SCREENSHOT=<file.png> also saves
# the main window with a filled card there.
set -uo pipefail

build=$(cd "${1:?usage: run_e2e.sh <build-dir>}" && pwd)
app=$build/app/hourleaf
artifacts=$build/e2e
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png "$artifacts"/*.log "$artifacts"/*.txt "$artifacts"/*.hlc "$artifacts"/*_log

for tool in Xvfb openbox xdotool xwininfo xprop xmodmap import pulseaudio pactl cupsd lpadmin \
  lpstat pdftotext; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/setup.sh --test installs it)"
    exit 1
  fi
done
if [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
  echo "FAIL: the cups-pdf backend is missing (printer-driver-cups-pdf)"
  exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
  # The cups-pdf backend runs only as root, and its settings live in /etc/cups.
  echo "FAIL: the print server of this test needs root"
  exit 1
fi
if [ ! -x "$app" ]; then
  echo "FAIL: $app is not built"
  exit 1
fi

# Short path: the print server's socket name must fit in a socket address.
tmp=$(mktemp -d /tmp/hle2e.XXXXXX)
chmod 755 "$tmp"  # the print filters run as the lp user
pdfconf=/etc/cups/cups-pdf-${tmp##*.}.conf
pids=()
app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null; done
  cp "$tmp"/log/* "$artifacts"/ 2>/dev/null
  rm -f "$pdfconf"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$tmp"/{home/.config,run,out,pdf,log,cups,spool/tmp,cache,state}
chmod 700 "$tmp/run"
# The program and the services see a fresh user: no settings, no sound or
# print configuration from the machine's own session.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_RUNTIME_DIR=$tmp/run
export CUPS_SERVER=$tmp/cups.sock LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER PULSE_SERVER WAYLAND_DISPLAY

. "$(dirname "$0")/../support/desktop_session.sh"

# --- the session ------------------------------------------------------

start_desktop
# The employee name the card file cannot carry.
bind_keysyms Lstroke U1EC5

step "print server"
cat >"$tmp/cups/cupsd.conf" <<EOF
LogLevel info
Listen $tmp/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$tmp/cups/cups-files.conf" <<EOF
SystemGroup root
ServerRoot $tmp/cups
RequestRoot $tmp/spool
TempDir $tmp/spool/tmp
CacheDir $tmp/cache
StateDir $tmp/state
DataDir /usr/share/cups
ServerBin /usr/lib/cups
AccessLog $tmp/log/cups_access_log
ErrorLog $tmp/log/cups_error_log
PageLog $tmp/log/cups_page_log
Printcap $tmp/printcap
User lp
Group lp
EOF
# cups-pdf reads /etc/cups/cups-pdf-<instance>.conf for the queue cups-pdf:/<instance>;
# this run's own instance writes into this run's folder.
cat >"$pdfconf" <<EOF
Out $tmp/pdf
Spool $tmp/pdfspool
Log $tmp/log
Label 1
Grp root
EOF
cupsd -f -c "$tmp/cups/cupsd.conf" -s "$tmp/cups/cups-files.conf" >"$tmp/log/cupsd.log" 2>&1 &
pids+=($!)
cups_ready() { lpstat -r 2>/dev/null | grep "is running" >/dev/null; }
wait_for 30 cups_ready || fail "cupsd does not answer"
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -p HourleafPDF -E -v "cups-pdf:/${tmp##*.}" -m "$ppd" \
  -o pdftops-renderer-default=pdftocairo >"$tmp/log/lpadmin.log" 2>&1 ||
  fail "lpadmin could not add the PDF queue: $(cat "$tmp/log/lpadmin.log")"
lpadmin -d HourleafPDF || fail "lpadmin could not make the PDF queue the default"
[ "$(lpstat -d)" = "system default destination: HourleafPDF" ] || fail "default printer: $(lpstat -d)"

# Answers a box titled with the application's title.
answer() {
  local what=$1 key=$2 w
  w=$(wait_box '^Hourleaf Calculator$' "$what") || exit 1
  keys "$key"
  closed "$w"
}


# Row k of a card file (row 0 begins after the opening quote).
file_row() { tr '\r' '\n' <"$1" | sed -n "$(($2 + 1))p" | sed '1s/^"//'; }

pdf_count() { find "$tmp/pdf" -name '*.pdf' | wc -l; }
more_pdfs() { [ "$(pdf_count)" -gt "$1" ]; }
no_jobs() { [ -z "$(lpstat -o 2>/dev/null)" ]; }

# An entry row's cells after its number: IN, OUT and the elapsed hours,
# right-aligned behind 13 blanks (12 before a minus sign).
entry() {
  local blanks=13
  [[ $3 == -* ]] && blanks=12
  printf '%s\t%s\t%*s%s' "$1" "$2" "$blanks" "" "$3"
}
empty_entry=$'\t\t'

# The whole card file: 104 rows, the header rows for the name $2, the entry
# rows given after the total $3, every later entry row empty, and the total
# in the spare row.
expect_card() {
  local card=$1 name=$2 total=$3 what k
  shift 3
  what=$(basename "$card")
  local -a row
  mapfile -t row < <(tr '\r' '\n' <"$card")
  expect_eq "$what: carriage returns" "$(tr -cd '\r' <"$card" | wc -c)" 104
  local dated=$'^"\tDate Tabulated:\tDate Tabulated:\t[A-Z][a-z]+,[0-9]{2},[0-9]{4}$'
  [[ ${row[0]} =~ $dated ]] || fail "$what: row 0 is [${row[0]}]"
  expect_eq "$what: row 1" "${row[1]}" $'\t          Employee:\t          Employee:\t'"$name"
  expect_eq "$what: row 2" "${row[2]}" $'ROW\t     IN\t   OUT\t   Elapsed Hours'
  for ((k = 1; k <= 100; k++)); do
    if [ $# -gt 0 ]; then
      expect_eq "$what: entry $k" "${row[k + 2]}" " # $k"$'\t'"$1"
      shift
    else
      expect_eq "$what: entry $k" "${row[k + 2]}" " # $k"$'\t'"$empty_entry"
    fi
  done
  expect_eq "$what: spare row" "${row[103]}" $'\t\t\t'"$total\""
  cmp -s <(tail -c 2 "$card") <(printf '\r\n') || fail "$what does not end with CR and LF"
}

# From the IN box the grid is two stops on, past the saved list. Home puts
# its row cursor on entry 1, Down moves it on, and Enter selects the row as
# a click does: the Time Editor opens with its "Edit Row" button focused.
select_entry() {
  local i
  keys Tab Tab Home
  for ((i = 1; i < $1; i++)); do keys Down; done
  keys Return
  settle 0.2
}

# Prints the card through the menu and leaves the report's text in $1.
print_card() {
  local out=$1 before
  before=$(pdf_count)
  menu h p
  wait_for 90 more_pdfs "$before" || fail "no PDF came out of the printer"
  wait_for 30 no_jobs || fail "the print job did not finish"
  local pdf
  pdf=$(ls -t "$tmp"/pdf/*.pdf | sed -n 1p)
  pdftotext -layout "$pdf" "$out" || fail "pdftotext could not read $pdf"
  cp "$out" "$artifacts/"
}

# A line of the report must be there. Text extraction guesses the blanks
# from the glyph positions, so runs of blanks count as one.
squeeze() { sed 's/[[:space:]]\+/ /g; s/^ //; s/ $//'; }
expect_line() {
  local report=$1 line
  line=$(squeeze <<<"$2")
  squeeze <"$report" | grep -xF -- "$line" >/dev/null ||
    fail "report $(basename "$report") has no line [$line]; it reads:
$(cat "$report")"
}

win_width() { xdotool getwindowgeometry "$main" 2>/dev/null | awk '/Geometry/ {print $2}'; }
width_is() { [ "$(win_width)" = "$1" ]; }
width_is_not() { [ "$(win_width)" != "$1" ]; }
settings_file=$XDG_CONFIG_HOME/Hourleaf/Hourleaf.conf
stored() { grep -qx "$1" "$settings_file" 2>/dev/null; }

# The options panel opens with Alt+O; "Close Options" stores its settings.
# The focus starts on "Start Hourleaf"; going backwards, the panel's
# controls come in the order Close Options, the breaks' help picture, the
# two break boxes, the padlock, the three rounding options, the keypad
# picture, Decimal, 24 Hour, 12 Hour.
narrow_width=""
open_options() {
  narrow_width=$(win_width)
  keys alt+o
  wait_for 10 width_is_not "$narrow_width" || fail "the options panel did not open"
  settle
}
# After "Close Options": the panel is gone and the setting $1 is stored.
options_closed() {
  wait_for 10 width_is "$narrow_width" || fail "the options panel did not close"
  wait_for 10 stored "$1" ||
    fail "Close Options did not store $1: $(cat "$settings_file" 2>/dev/null)"
  settle
}

# Picks the clock format $2, $1 stops back from "Start Hourleaf".
choose_clock() {
  local backtabs=$1 value=$2 i
  open_options
  for ((i = 0; i < backtabs; i++)); do keys shift+Tab; done
  keys space
  settle 0.2
  for ((i = 1; i < backtabs; i++)); do keys Tab; done
  keys space  # Close Options
  options_closed "clockformat=$value"
}

# The break deduction's box is the third stop back from "Start Hourleaf".
# Enter there moves on to "Close Options", and Enter clicks that button.
set_break_deduction() {
  local minutes=$1
  open_options
  keys shift+Tab shift+Tab shift+Tab
  keys End BackSpace BackSpace BackSpace BackSpace
  typed "$minutes"
  keys Return
  settle 0.2
  keys Return
  options_closed "breakdeduct=$minutes"
}

start_card() {  # name [key for OK]
  keys space  # "Start Hourleaf" has the focus
  settle
  typed "$1"
  keys Return  # today's date goes into the date box
  settle 0.2
  keys Return  # the date is checked; OK takes the focus
  settle 0.2
  keys "${2:-space}"
  settle
}

# With the save file dialog on its way: waits for it, types the name $1 and
# waits for the file $2 it must write (the dialog adds .hlc to a bare name).
save_through_dialog() {
  local w
  w=$(wait_box '^Save' "save file dialog") || exit 1
  typed "$1"
  keys Return
  closed "$w"
  wait_for 10 test -s "$2" || fail "no file $2 was written"
  cp "$2" "$artifacts/"
}

# Saves the card over its own file again and again, as a clerk does between
# entries, each time through the "already exists" question of the save
# dialog; after it the next punches must land in the punch boxes. The
# keyboard was lost now and then, so it is tried ten times. Each time a row
# of two decimal punches (18.1 and 18.2, then 18.3 and 18.4, ...) is typed,
# and the next save must hold it.
save_over_keeps_the_focus() {
  local card=$1 i pin pout w q row_before=""
  for i in $(seq 1 11); do
    keys ctrl+s
    w=$(wait_box '^Save' "save file dialog") || exit 1
    typed "$card"
    keys Return
    q=""
    wait_for 20 eval 'q=$(replace_question "$w")' || fail "save $i: no question about replacing"
    wait_for 10 has_focus "$q" || fail "save $i: the replace question did not take the keyboard"
    keys alt+y
    wait_for 20 is_gone "$q" || fail "save $i: the replace question stayed open"
    closed "$w"
    if [ -n "$row_before" ]; then
      wait_for 10 eval 'tr "\r" "\n" <"$card" | grep -qF "$row_before"' ||
        fail "save $i: the punches typed after the last save are not on the card [$row_before]"
    fi
    [ "$i" -eq 11 ] && break
    pin=$((180 + 2 * i - 1))
    pout=$((180 + 2 * i))
    punch "$((pin / 10)).$((pin % 10))"
    punch "$((pout / 10)).$((pout % 10))"
    settle 0.2
    row_before=$(printf '  %d.%d0\t  %d.%d0' $((pin / 10)) $((pin % 10)) $((pout / 10)) $((pout % 10)))
  done
}

# The box asking whether to replace a file: a window titled as the save
# dialog $1, other than it.
replace_question() {
  local w
  for w in $(visible_named '^Save'); do
    [ "$w" != "$1" ] && [ "$w" != "$main" ] && echo "$w" && return 0
  done
  return 1
}

# --- slips that must not cost a card -----------------------------------

# With a working card: Ctrl+Q, then Escape on the save question. The command
# is called off: the program runs on with the card, which is saved to show it.
escape_on_exit_keeps_the_card() {
  step "Ctrl+Q, Escape on the save question: the program stays with its card"
  local w kept=$tmp/out/escaped.hlc
  keys ctrl+q
  w=$(wait_box '^Hourleaf Calculator$' "save question") || exit 1
  keys Escape
  closed "$w"
  settle 1
  app_ended && fail "the program ended on Escape at the save question"
  keys ctrl+s
  save_through_dialog "$kept" "$kept"
  expect_eq "row 3 after Escape" "$(file_row "$kept" 3)" $' # 1\t  08.50\t  12.25\t             3.75'
  expect_eq "row 4 after Escape" "$(file_row "$kept" 4)" $' # 2\t  13.00\t  17.50\t             4.50'
}

# From "Start Hourleaf" with no card: a name the card file cannot carry is
# refused when Enter is pressed, the name box keeps the keyboard, and the
# mended name starts a card that saves. The card is erased at the end.
name_refused_on_the_start_panel() {
  step "a name the card file cannot carry is refused on the start panel"
  local w named=$tmp/out/named.hlc
  keys space
  settle
  typed "Łukasz Nguyễn"
  keys Return
  w=$(wait_box '^Hourleaf Calculator$' "refused name") || exit 1
  keys Return
  closed "$w"
  keys ctrl+a BackSpace  # still in the name box
  typed "Lukasz Nguyen"
  keys Return
  settle 0.2
  keys Return
  settle 0.2
  keys space
  settle
  punch 8.5
  punch 9.5
  keys ctrl+s
  save_through_dialog "$named" "$named"
  expect_eq "name row" "$(file_row "$named" 1 | cut -f4)" "Lukasz Nguyen"
  menu h e
  answer "save question" alt+n
}

# --- Correct This Card ------------------------------------------------

# The card file $1 with the records given after it as pairs: a record's
# number from 0 (0 the date row, 2 + k entry k, 103 the spare row with its
# closing quote) and its new text. Every other byte is $1's.
card_with() {
  local card=$1
  shift
  { head -c -1 "$card" | replace_records "$@"; printf '\n'; }  # the last byte, LF, put back
}
replace_records() {
  [ $# -eq 0 ] && { cat; return; }
  local n=$1 text=$2
  shift 2
  awk -v RS='\r' -v ORS='\r' -v n="$n" -v text="$text" 'NR - 1 == n { $0 = text } 1' |
    replace_records "$@"
}

# A line of the corrections trail: its time by pattern, every other field
# exactly. $1 the file, $2 the line's number (1 the header), $3 the fields
# before the time, $4 those after it.
trail_time='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})'
expect_trail_line() {
  local line
  line=$(sed -n "$2p" "$1")
  [[ $line == "$3,"* ]] || fail "trail line $2 is [$line], want it to begin [$3,]"
  line=${line#"$3,"}
  [[ $line =~ ^$trail_time(,.*)$ ]] || fail "trail line $2 has no time with its offset: [$line]"
  expect_eq "trail line $2 after the time" "${BASH_REMATCH[2]}" ",$4"$'\r'
}

# The saved card $1 corrected by the keyboard alone: opened, F2, the reason,
# entry 3's OUT mended in the Time Editor; the program is then ended by
# SIGTERM with the correction unsaved. The next start offers it back as the
# correction it was: entry 5's IN is mended in the card's own format, and
# Ctrl+S replaces the original file and writes the trail.
correct_a_saved_card() {
  local card=$1 before trail=$1-corrections.csv user w kept_folder
  user=$(id -un)
  kept_folder=$HOME/.local/share/hourleaf/recovered
  before=$tmp/out/before-correction.hlc
  cp "$card" "$before"

  step "Correct This Card: F2, the reason, entry 3's OUT in the Time Editor"
  menu h e  # the opened card is a view: no question
  settle
  keys ctrl+o
  w=$(wait_box '^Open' "open file dialog") || exit 1
  typed "$card"
  keys Return
  closed "$w"
  keys F2
  w=$(wait_box '^Correct This Card$' "reason") || exit 1
  typed "wrong OUT on row 3"
  keys Return
  closed "$w"
  select_entry 3
  keys Return  # Edit Row: the row's punches wait in the boxes
  keys Return  # the IN stays 13:00
  keys BackSpace BackSpace BackSpace BackSpace BackSpace
  punch 1720
  settle

  step "SIGTERM with the correction unsaved; the next start offers it"
  kill -TERM "$app_pid"
  wait_for 10 app_ended || fail "the program did not end on SIGTERM"
  wait "$app_pid"
  expect_eq "exit status after SIGTERM" "$?" 0
  app_pid=""
  cmp -s "$card" "$before" || fail "the card changed before the correction was saved"
  [ -e "$trail" ] && fail "a trail was written before the correction was saved"
  local kept
  kept=$(find "$kept_folder" -name '*.hlc')
  [ -n "$kept" ] && [ -s "$kept-correction" ] || fail "no card was kept with its correction: $(ls -l "$kept_folder")"
  start_program
  w=$(wait_box '^Hourleaf Calculator$' "recovered card question") || exit 1
  keys alt+y
  closed "$w"
  [ -z "$(find "$kept_folder" -name '*hlc*')" ] || fail "the card put back is still kept: $(ls "$kept_folder")"
  # Typed in the card's own 24-hour format, though the user's choice is decimal.
  step "after the start, entry 5's IN mended too"
  select_entry 5
  keys Return  # Edit Row
  keys BackSpace BackSpace BackSpace BackSpace BackSpace
  punch 1810
  keys Return  # the OUT stays 19:30
  settle

  step "Ctrl+S replaces the original; the card and its trail, byte for byte"
  keys ctrl+s
  w=$(wait_box '^Correct This Card$' "replace question") || exit 1
  keys alt+y
  closed "$w"
  wait_for 10 test -s "$trail" || fail "no corrections file was written"
  cp "$card" "$trail" "$artifacts/"
  expect_eq "the original's entry 3" "$(file_row "$before" 5)" " # 3"$'\t'"$(entry 13:00 17:00 4.00)"
  expect_eq "the original's total" "$(file_row "$before" 103)" $'\t\t\t9.50"'
  expect_eq "the original's entry 5" "$(file_row "$before" 7)" " # 5"$'\t'"$(entry 18:00 19:30 1.50)"
  card_with "$before" 5 " # 3"$'\t'"$(entry 13:00 17:20 4.33)" 7 " # 5"$'\t'"$(entry 18:10 19:30 1.33)" \
    103 $'\t\t\t9.66"' >"$tmp/out/want.hlc"
  cmp -s "$card" "$tmp/out/want.hlc" || fail "the corrected card is not as expected: $(cmp "$card" "$tmp/out/want.hlc")"
  expect_eq "trail lines" "$(wc -l <"$trail")" 6
  expect_eq "trail header" "$(sed -n 1p "$trail")" $'\xEF\xBB\xBFKind,Time,User,Reason,Row,Field,Old,New,Agreement\r'
  local why="$user,wrong OUT on row 3"
  expect_trail_line "$trail" 2 Correction "$why,3,Out,17:00,17:20,"
  expect_trail_line "$trail" 3 Correction "$why,3,Elapsed,4.00,4.33,"
  expect_trail_line "$trail" 4 Correction "$why,5,In,18:00,18:10,"
  expect_trail_line "$trail" 5 Correction "$why,5,Elapsed,1.50,1.33,"
  expect_trail_line "$trail" 6 Correction "$why,,Total,9.50,9.66,"
  menu h e  # the corrected card is shown as saved: no question
  settle
}

# --- the program ------------------------------------------------------

start_program() {
  "$app" >>"$tmp/log/app.log" 2>&1 &
  app_pid=$!
  main=""
  wait_for 30 eval 'main=$(visible_named "^Hourleaf Calculator$" | sed -n 1p); [ -n "$main" ]' ||
    fail "the main window did not appear"
}
focus_main() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1
  wait_for 10 has_focus "$main" || fail "the main window did not take the keyboard"
  settle 1
}

step "start the program"
start_program
focus_main

step "card 1, 12-hour punches, with a refused one"
start_card "Crew 12"
punch 8  # no a/p in the 12-hour format
w=$(wait_box '^12 Hour Clock Format' "12 Hour Clock Format") || exit 1
keys Return
closed "$w"
punch 8/     # the slash types "a"
punch '12*'  # the asterisk types "p"
punch 1230p
punch 5p
settle

step "save card 1 through the file dialog"
menu h s
card=$tmp/out/crew12.hlc
save_through_dialog "$tmp/out/crew12" "$card"
expect_eq "first byte" "$(head -c1 "$card")" '"'
expect_eq "carriage returns" "$(tr -cd '\r' <"$card" | wc -c)" 104
expect_eq "rows" "$(tr '\r' '\n' <"$card" | sed '$d' | wc -l)" 104
expect_eq "row 1" "$(file_row "$card" 1)" $'\t          Employee:\t          Employee:\tCrew 12'
expect_eq "row 2" "$(file_row "$card" 2)" $'ROW\t     IN\t   OUT\t   Elapsed Hours'
expect_eq "row 3" "$(file_row "$card" 3)" $' # 1\t08:00a\t12:00p\t             4.00'
expect_eq "row 4" "$(file_row "$card" 4)" $' # 2\t12:30p\t05:00p\t             4.50'
expect_eq "row 5" "$(file_row "$card" 5)" $' # 3\t\t\t'
expect_eq "row 103" "$(file_row "$card" 103)" $'\t\t\t8.50"'
cmp -s <(tail -c 8 "$card") <(printf '\t8.50"\r\n') || fail "the file does not end with the total, a quote, CR and LF"
[[ "$(file_row "$card" 0)" =~ ^$'\t'Date\ Tabulated:$'\t'Date\ Tabulated:$'\t'[A-Z][a-z]+,[0-9]{2},[0-9]{4}$ ]] ||
  fail "row 0: [$(file_row "$card" 0)]"

step "print card 1"
print_card "$tmp/report1.txt"
expect_line "$tmp/report1.txt" "Employee... Crew 12"
expect_line "$tmp/report1.txt" "Punch In   08:00a"
expect_line "$tmp/report1.txt" "4.00"
expect_line "$tmp/report1.txt" "Punch Out  12:00p"
expect_line "$tmp/report1.txt" "Punch In   12:30p"
expect_line "$tmp/report1.txt" "4.50"
expect_line "$tmp/report1.txt" "Punch Out  05:00p"
expect_line "$tmp/report1.txt" "Total Hours = 8.50"
grep -q "Page 1" "$tmp/report1.txt" || fail "the report has no page number"

step "erase card 1, not saving it again"
menu h e
answer "save question" alt+n

step "card 2, 24-hour punches"
choose_clock 11 24
start_card "Crew 24"
punch 0700
punch 1130
punch 12.00
punch 8a  # a marker in the 24-hour format
answer "24-hour marker" Return
punch 1530
punch 1545
punch 1800
punch 1830
punch 1900
settle
if [ -n "${HOURLEAF_E2E_SCREENSHOT:-}" ]; then
  import -window "$main" "$HOURLEAF_E2E_SCREENSHOT" || fail "no screenshot"
fi
import -window "$main" "$artifacts/card2.png" 2>/dev/null

step "print card 2"
print_card "$tmp/report2.txt"
expect_line "$tmp/report2.txt" "Employee... Crew 24"
expect_line "$tmp/report2.txt" "Punch In   07:00"
expect_line "$tmp/report2.txt" "Punch Out  11:30"
expect_line "$tmp/report2.txt" "Punch In   12:00"
expect_line "$tmp/report2.txt" "Punch Out  15:30"
expect_line "$tmp/report2.txt" "2.25"
expect_line "$tmp/report2.txt" ".50"
expect_line "$tmp/report2.txt" "Total Hours = 10.75"

step "erase card 2"
menu h e
answer "save question" alt+n

step "keyboard card: break amount, start by Enter, punches and a break"
# Keyboard only from here to the card's erase: no pointer event at all.
kc=$tmp/out/keys
set_break_deduction -30
day_before=$(date +%B,%d,%Y)
start_card "Keys 24" Return
day_after=$(date +%B,%d,%Y)
punch 0800
punch 1200
punch 1230
punch 1700
keys Delete  # the IN box's key for a break deduction row
punch 1800
punch 1930
keys ctrl+s
save_through_dialog "$kc-1" "$kc-1.hlc"
first=$(entry 08:00 12:00 4.00)
second=$(entry 12:30 17:00 4.50)
deduction=$(entry Break Deduct -0.50)
last=$(entry 18:00 19:30 1.50)
expect_card "$kc-1.hlc" "Keys 24" 9.50 "$first" "$second" "$deduction" "$last"
tabulated=$(file_row "$kc-1.hlc" 0 | cut -f4)
[ "$tabulated" = "$day_before" ] || [ "$tabulated" = "$day_after" ] ||
  fail "tabulation date [$tabulated], today is [$day_after]"

step "keyboard card: edit entry 2 in the Time Editor"
select_entry 2
keys Return  # Edit Row: the row is emptied, its punches wait in the boxes
keys BackSpace BackSpace BackSpace BackSpace BackSpace
punch 1300
keys Return  # the OUT box still holds 17:00: Enter takes it again
edited=$(entry 13:00 17:00 4.00)
keys ctrl+s
save_through_dialog "$kc-2.hlc" "$kc-2.hlc"
expect_card "$kc-2.hlc" "Keys 24" 9.00 "$first" "$edited" "$deduction" "$last"

step "keyboard card: Insert Row before entry 2, then fill it"
select_entry 2
keys Tab Return  # Insert Row, the button after Edit Row
keys ctrl+s
save_through_dialog "$kc-3.hlc" "$kc-3.hlc"
expect_card "$kc-3.hlc" "Keys 24" 9.00 "$first" "$empty_entry" "$edited" "$deduction" "$last"
punch 1215
punch 1245
inserted=$(entry 12:15 12:45 0.50)
keys ctrl+s
save_through_dialog "$kc-4.hlc" "$kc-4.hlc"
expect_card "$kc-4.hlc" "Keys 24" 9.50 "$first" "$inserted" "$edited" "$deduction" "$last"

step "keyboard card: Delete Row on the break"
select_entry 4
keys shift+Tab Return  # Delete Row, the button before Edit Row
keys ctrl+s
save_through_dialog "$kc-5.hlc" "$kc-5.hlc"
expect_card "$kc-5.hlc" "Keys 24" 10.00 "$first" "$inserted" "$edited" "$last"

step "keyboard card: Ctrl+Z undoes the Delete Row and nothing more"
keys ctrl+z
keys24=$tmp/out/keys24.hlc
keys ctrl+s
save_through_dialog "$keys24" "$keys24"
cmp -s "$keys24" "$kc-4.hlc" ||
  fail "after the undo the card is not as it was before Delete Row: $(cmp "$keys24" "$kc-4.hlc")"

step "keyboard card: reopen it with Ctrl+O"
keys ctrl+o
w=$(wait_box '^Hourleaf Calculator$' "save question") || exit 1
keys alt+n  # it was saved just now
wait_for 20 is_gone "$w" || fail "the save question stayed open"
w=$(wait_box '^Open' "open file dialog") || exit 1
typed "$keys24"
keys Return
closed "$w"
# An opened card has no step to undo; the working card still had one (the
# 12:45 punch), so the file saved next tells the two apart.
keys ctrl+z
# Saved again, the opened card gives back the file it came from, byte for byte.
keys ctrl+s
save_through_dialog "$tmp/out/keys24-again.hlc" "$tmp/out/keys24-again.hlc"
cmp -s "$tmp/out/keys24-again.hlc" "$keys24" ||
  fail "the reopened card saves differently: $(cmp "$tmp/out/keys24-again.hlc" "$keys24")"

step "erase the opened card"
menu h e  # an opened card is only a view: no question
settle

step "card 3, decimal punches"
choose_clock 10 0
start_card "Crew 0"
punch 8.5
punch 1230  # no decimal point
answer "decimal point" Return
punch 12.25
punch 13.
punch 17.5
settle

escape_on_exit_keeps_the_card

step "exit, say yes to saving, cancel the file dialog: the program stays"
menu h x
w=$(wait_box '^Hourleaf Calculator$' "save question") || exit 1
keys alt+y  # the file dialog takes over from the question
wait_for 20 is_gone "$w" || fail "the save question stayed open"
w=$(wait_box '^Save' "save file dialog") || exit 1
keys Escape
closed "$w"
app_ended && fail "the program ended although the save was cancelled"

step "save card 3"
menu h s
card0=$tmp/out/crew0.hlc
save_through_dialog "$card0" "$card0"
expect_eq "decimal row 3" "$(file_row "$card0" 3)" $' # 1\t  08.50\t  12.25\t             3.75'
expect_eq "decimal row 4" "$(file_row "$card0" 4)" $' # 2\t  13.00\t  17.50\t             4.50'
expect_eq "decimal row 103" "$(file_row "$card0" 103)" $'\t\t\t8.25"'

step "save card 3 over its file ten times, punching between"
save_over_keeps_the_focus "$card0"

step "erase card 3, then open card 1 read-only"
menu h e
answer "save question" alt+n
name_refused_on_the_start_panel
menu h o
w=$(wait_box '^Open' "open file dialog") || exit 1
typed "$card"
keys Return
closed "$w"
settle

step "print the opened card"
print_card "$tmp/report3.txt"
expect_line "$tmp/report3.txt" "Employee... Crew 12"
expect_line "$tmp/report3.txt" "Punch In   12:30p"
expect_line "$tmp/report3.txt" "Total Hours = 8.50"

correct_a_saved_card "$keys24"

step "exit through the menu"
menu h x
answer "exit question" alt+y
wait_for 30 app_ended || fail "the program did not end"
wait "$app_pid"
status=$?
app_pid=""
expect_eq "exit status" "$status" 0

step "settings kept"
stored "clockformat=0" || fail "the decimal format was not stored: $(cat "$settings_file")"
stored "breakdeduct=-30" || fail "the break deduction was not kept: $(cat "$settings_file")"
# A fresh user with a sound server: the device check after the window
# showed found the null sink and turned the sounds on.
stored "noise=1" || fail "sounds were not found on: $(cat "$settings_file")"

echo "e2e desktop: 1 passed, 0 failed"
