#!/usr/bin/env bash
# The program on a real X display, driven with real key and mouse events as a
# user drives it: open a structure file, take a joint into the joint table's
# edit line and press OK, calculate, answer the unsaved-work question with
# Escape, open a result window, print the detailed design, the window (tool
# bar), the structure data twice and the drawing to PDF files, export DXF, and
# read the files back.
# Runs the built program under Xvfb with the openbox window manager; fails
# when a print writes nothing or an empty page, or when work is lost.
# KAVELORN_E2E_KEEP=1 keeps the scratch folder with the files and screenshots.
#
#   real_display.sh <kavelorn program> <source folder>
set -uo pipefail

program=$(realpath "$1")
source_dir=$(realpath "$2")
# Seconds a step may take; the machine may be busy with other tests.
step_timeout=30

fail() {
    echo "FAIL: $*" >&2
    [ -s "${work:-}/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    if [ -n "${program_pid:-}" ] && [ -n "${DISPLAY:-}" ]; then
        echo "the program's windows:" >&2
        for w in $(xdotool search --pid "$program_pid" 2>/dev/null); do
            echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\"" >&2
        done
        grep -E '^State' "/proc/$program_pid/status" >&2 2>/dev/null
    fi
    if [ -n "${DISPLAY:-}" ] && command -v xwd >/dev/null && [ -n "${work:-}" ]; then
        xwd -root -silent >"$work/screen.xwd" 2>/dev/null &&
            echo "screen at failure: $work/screen.xwd" >&2 && keep=1
    fi
    exit 1
}

for tool in Xvfb openbox xdotool xprop pdfinfo pdftotext python3; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing: run scripts/install-deps.sh (it installs the real-display test's packages)"
done
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d /tmp/kavelorn-e2e.XXXXXX)
keep=${KAVELORN_E2E_KEEP:-0}
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    if [ "$keep" = 0 ]; then rm -rf "$work"; else echo "kept $work" >&2; fi
}
trap cleanup EXIT
# A timeout of ctest ends the test with a signal: clean up then too.
trap "exit 1" TERM INT HUP

cp "$source_dir/data/Kavelorn.lbr" "$source_dir/tests/data/engineer_portal.kvl" "$work/" ||
    fail "cannot copy the library and the structure file"
mkdir -m 700 "$work/runtime"

# A display number of Xvfb's own choosing, so that tests in parallel do not meet;
# without -noreset the server resets when its last client leaves, and a client
# connecting just then is refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 100); do
    # The number is whole once its line has ended.
    [ "$(tail -c 1 "$work/display" 2>/dev/null)" = "" ] && [ -s "$work/display" ] &&
        display=$(head -n 1 "$work/display") && break
    sleep 0.1
done
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "no X display at $DISPLAY"

openbox --sm-disable >"$work/wm.log" 2>&1 &
pids+=($!)
# A window mapped while the window manager is still starting may never show:
# wait until it keeps the desktop number, which it does once it is running.
for _ in $(seq $((step_timeout * 10))); do
    xdotool get_desktop >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool get_desktop >/dev/null 2>&1 || fail "openbox did not start: $(cat "$work/wm.log")"

cd "$work" || fail "no working folder"
# Qt's own widget dialogs, on X; the home folder is the scratch folder.
env HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
    "$program" >"$work/program.log" 2>&1 &
pids+=($!)
program_pid=$!

# Sets $id to the window whose whole name is $1, waiting for it to show.
window() {
    id=""
    for _ in $(seq $((step_timeout * 10))); do
        alive || fail "the program ended before the window \"$1\" showed: $(tail -n 5 "$work/program.log")"
        id=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>>"$work/xdotool.log" |
            head -n 1)
        [ -n "$id" ] && return 0
        sleep 0.1
    done
    fail "no window \"$1\" after ${step_timeout}s"
}
alive() { kill -0 "$program_pid" 2>/dev/null; }
# Waits until the window manager has given window $1 the focus.
focus() {
    for _ in $(seq 100); do
        xdotool windowactivate "$1" 2>/dev/null
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $1 ($(xdotool getwindowname "$1")) did not get the focus"
}
keys() {
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.2
    done
}
# Answers the dialog named $1: the keys $2 put the focus on its name field
# (empty: it has it), then $3 is typed there and Return accepts it. A dialog
# takes a moment after its window shows before it takes keys, longer on a busy
# machine: when it is still open after a while, the same is typed again.
answer() {
    window "$1"
    local dialog=$id
    for attempt in 1 2 3; do
        focus "$dialog"
        sleep "$attempt"
        [ -n "$2" ] && keys $2
        keys ctrl+a
        xdotool type --delay 5 "$3"
        keys Return
        gone "$1" "$dialog" $((step_timeout / 3)) && return 0
        echo "the dialog \"$1\" is still open: typing again" >&2
    done
    fail "the dialog \"$1\" did not close"
}
# True when the window $2 (named $1) is gone within $3 seconds.
gone() {
    for _ in $(seq $(($3 * 10))); do
        xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null |
            grep -qx "$2" || return 0
        sleep 0.1
    done
    return 1
}
wait_for() { # description, then a command that succeeds when done
    local what=$1
    shift
    for _ in $(seq $((step_timeout * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}
named() { [ "$(xdotool getwindowname "$main" 2>/dev/null)" = "$1" ]; }

window "Kavelorn for Windows v 2.04"
main=$id
focus "$main"

# Open the structure file (F3) by typing its path in the file dialog.
keys F3
answer "Open" "" "$work/engineer_portal.kvl"
wait_for "the file was not opened: the caption is \"$(xdotool getwindowname "$main")\"" \
    named "Kavelorn for Windows v2.04 - $work/engineer_portal.kvl"

# Structure > Joints: Tab, Tab and Enter take joint 4 into the edit line; OK
# (the fifth button, 395 by 290 pixels into the window) must keep it, and with
# it member 3 and the support at joint 4: the report and the DXF file below
# show them.
focus "$main"
keys alt+s j
window "Joint Coordinates"
joints=$id
# It opens over the drawing, not over the menu bar, and stays above the main
# window when the drawing is clicked: the window manager keeps it transient.
eval "$(xdotool getwindowgeometry --shell "$joints" | grep -E '^[XY]=')"
[ "$Y" -gt 80 ] || fail "the joint table opened at $X,$Y, over the main window's menu bar"
xprop -id "$joints" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
    fail "the joint table is not transient for the main window: $(xprop -id "$joints" WM_TRANSIENT_FOR)"
focus "$main"
xdotool mousemove --window "$main" 640 950 click 1
sleep 0.5
above() { # true when window $1 stands above window $2
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g')
    [ "$(echo "$order" | grep -nix "$(printf '0x%x' "$1")" | cut -d: -f1)" -gt \
        "$(echo "$order" | grep -nix "$(printf '0x%x' "$2")" | cut -d: -f1)" ]
}
above "$joints" "$main" || fail "the joint table dropped behind the main window when the drawing was clicked"
echo "the joint table: at $X,$Y, above the main window"
focus "$joints"
sleep 1
keys Tab Tab Return
xdotool mousemove --window "$joints" 395 290 click 1
gone "Joint Coordinates" "$joints" "$step_timeout" || fail "the joint table did not close on OK"

# Calculate, then the joint displacements.
focus "$main"
keys alt+c
sleep 0.5
focus "$main"

# The calculated structure is not saved: New asks first, and Escape is
# Cancel, which keeps the structure; so does Escape on the question of Exit.
opened="Kavelorn for Windows v2.04 - $work/engineer_portal.kvl"
for item in n e; do
    command="File > $item"
    echo "the unsaved-work question of $command"
    focus "$main"
    keys alt+f
    sleep 0.5
    keys "$item"
    window "Kavelorn"
    question=$id
    focus "$question"
    keys Escape
    gone "Kavelorn" "$question" "$step_timeout" || fail "Escape did not close the question of $command"
    sleep 0.5
    alive || fail "Escape on the question of $command ended the program"
    named "$opened" || fail "Escape on the question of $command gave the structure up: the caption is \"$(xdotool getwindowname "$main")\""
done
echo "the unsaved-work question: Escape kept the structure"

focus "$main"
keys alt+r j
window "Joint Displacements"
echo "result window: Joint Displacements ($id)"

# Answers the print dialog with the PDF file $1 (typed into "Output file",
# Alt+F), and checks that the file is there with pages.
print_to() {
    answer "Print" alt+f "$1"
    wait_for "printing wrote no file $1" test -s "$1"
    wait_for "$1 is no PDF with pages: $(pdfinfo "$1" 2>&1 | head -n 3)" \
        bash -c "pdfinfo '$1' 2>/dev/null | grep -Eq '^Pages: +[1-9]'"
    echo "printed $(basename "$1"): $(pdfinfo "$1" | sed -n 's/^Pages: *//p') pages"
}

# Results > Detailed Design and its Print button (400 by 499 pixels into the
# window): the justification, its long lines wrapped on the page.
focus "$main"
keys alt+r d
window "Detailed Design"
design=$id
focus "$design"
sleep 1
xdotool mousemove --window "$design" 400 499 click 1
print_to "$work/design.pdf"
pdftotext "$work/design.pdf" - | tr -s ' \n' ' ' | grep -q "section modulus: acceptable" ||
    fail "design.pdf lacks the end of a long line: $(pdftotext "$work/design.pdf" - | head -n 8)"

# The tool bar's Print button (the printer icon, 529 by 38 pixels into the
# window): without a printer it asks for the file in the print dialog.
focus "$main"
xdotool mousemove --window "$main" 529 38 click 1
print_to "$work/window.pdf"

# The window's image is on the page.
grep -aq "/Subtype /Image" "$work/window.pdf" || fail "window.pdf holds no image of the window"

# Print > Structure Data, and again: every print writes its file. The report
# holds the structure (all four joints, the three members, both supports) and
# the results: the structure was calculated.
for name in structure.pdf structure2.pdf; do
    focus "$main"
    keys alt+p s
    print_to "$work/$name"
    pdftotext -layout "$work/$name" "$work/$name.txt" || fail "pdftotext cannot read $name"
    for line in "Number of Joints: +4" "Number of Members: +3" "Number of Restraints: +2" \
        "^ +4 +6\.00 +0\.00 *$" "^ +4 +R R +R *$" "Member Data" "^ +3 +4 +3 +HEA 200 +S235" \
        "^ +2 +2 +3 +IPE 300 +S235" "Reaction Forces"; do
        grep -Eq "$line" "$work/$name.txt" ||
            fail "$name lacks \"$line\": $(head -n 40 "$work/$name.txt")"
    done
done

# Print > Drawing: lines and text on the page, no bitmap of the window. The
# page's drawing operations are counted in its content streams: the portal's
# three members, its supports and labels make far more than a few.
focus "$main"
keys alt+p d
print_to "$work/drawing.pdf"
! grep -aq "/Subtype /Image" "$work/drawing.pdf" || fail "the drawing was printed as a bitmap"
python3 - "$work/drawing.pdf" <<'PY' || fail "the drawing's page is empty"
import re, sys, zlib
data = open(sys.argv[1], "rb").read()
content = b""
# Page content streams only: not fonts (their dictionaries name a length or a
# subtype of their own), not the character maps of the text.
for m in re.finditer(rb"<<([^<>]*)>>\s*stream\r?\n(.*?)\r?\nendstream", data, re.S):
    if re.search(rb"/(Length1|Length2|Subtype|Type)\b", m.group(1)):
        continue
    body = m.group(2)
    try:
        body = zlib.decompress(body)
    except zlib.error:
        pass
    if b"begincmap" not in body:
        content += body + b"\n"
paths = len(re.findall(rb"(?:^|\s)(?:l|c|re)(?=\s)", content))
strokes = len(re.findall(rb"(?:^|\s)(?:S|s|f|f\*|B)(?=\s)", content))
texts = len(re.findall(rb"(?:^|\s)Tj(?=\s)|\]\s*TJ", content))
print("drawing.pdf: %d path segments, %d strokes or fills, %d texts" % (paths, strokes, texts))
sys.exit(0 if paths >= 20 and strokes >= 3 and texts >= 4 else 1)
PY
pdftotext "$work/drawing.pdf" - | grep -q "HEA 200\|[1-4]" ||
    fail "the drawing's page holds no joint or member label"

# File > DXF-Files > Export DXF.
focus "$main"
keys alt+f d e
answer "Save As" "" "$work/portal.dxf"
wait_for "no DXF file was written" test -s "$work/portal.dxf"

# Read the DXF back: three LINE entities, the members of the portal 6 x 4 m.
python3 - "$work/portal.dxf" <<'PY' || fail "the DXF file does not read back as the portal"
import sys
lines = open(sys.argv[1], encoding="cp1252").read().splitlines()
pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
members, current = [], None
for code, value in pairs:
    if code == "0":
        if current is not None:
            members.append(current)
        current = {} if value == "LINE" else None
    elif current is not None:
        current[code] = value
ends = []
for m in members:
    a = tuple(float(m[c]) for c in ("10", "20", "30"))
    b = tuple(float(m[c]) for c in ("11", "21", "31"))
    ends.append((m["8"], frozenset([a, b])))
scale = max(max(abs(v) for p in e for v in p) for _, e in ends) / 6.0
got = sorted((layer, sorted(tuple(round(v / scale, 6) for v in p) for p in e)) for layer, e in ends)
want = sorted([
    ("HEA 200", sorted([(0.0, 0.0, 0.0), (0.0, 4.0, 0.0)])),
    ("IPE 300", sorted([(0.0, 4.0, 0.0), (6.0, 4.0, 0.0)])),
    ("HEA 200", sorted([(6.0, 0.0, 0.0), (6.0, 4.0, 0.0)])),
])
if got != want:
    print("DXF members:", got, file=sys.stderr)
    sys.exit(1)
print("DXF read back: %d members" % len(got))
PY

alive || fail "the program ended: $(tail -n 5 "$work/program.log")"
echo "PASS"
