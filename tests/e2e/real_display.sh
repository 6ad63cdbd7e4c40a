#!/usr/bin/env bash
# The program on a real X display, driven with real key and mouse events as a
# user drives it: open a structure file, calculate, open a result window, print
# the structure data to a PDF file, export DXF, and read both files back.
# Runs the built program under Xvfb with the openbox window manager.
#
#   real_display.sh <kavelorn program> <source folder>
set -uo pipefail

program=$(realpath "$1")
source_dir=$(realpath "$2")
step_timeout=20

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v xwd >/dev/null && [ -n "${work:-}" ]; then
        xwd -root -silent >"$work/screen.xwd" 2>/dev/null &&
            echo "screen at failure: $work/screen.xwd" >&2 && keep=1
    fi
    exit 1
}

for tool in Xvfb openbox xdotool pdfinfo python3; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing: run scripts/install-deps.sh (it installs the real-display test's packages)"
done
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d /tmp/kavelorn-e2e.XXXXXX)
keep=0
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    if [ "$keep" = 0 ]; then rm -rf "$work"; else echo "kept $work" >&2; fi
}
trap cleanup EXIT

cp "$source_dir/data/Kavelorn.lbr" "$source_dir/tests/data/engineer_portal.kvl" "$work/" ||
    fail "cannot copy the library and the structure file"
mkdir -m 700 "$work/runtime"

# A display number of Xvfb's own choosing, so that tests in parallel do not meet.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 100); do
    read -r -t 0.1 display <&3 && break
done
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

openbox --sm-disable >"$work/wm.log" 2>&1 &
pids+=($!)

cd "$work" || fail "no working folder"
# Qt's own widget dialogs, on X; the home folder is the scratch folder.
env HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
    "$program" >"$work/program.log" 2>&1 &
pids+=($!)
program_pid=$!

# Sets $id to the window whose whole name is $1, waiting for it to show.
window() {
    id=$(timeout "$step_timeout" xdotool search --all --sync --onlyvisible --pid "$program_pid" \
        --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] || fail "no window \"$1\" after ${step_timeout}s"
}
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
# Types $2 into the file name of the file dialog named $1 and accepts it.
answer_file_dialog() {
    window "$1"
    focus "$id"
    settle
    keys ctrl+a
    xdotool type --delay 5 "$2"
    keys Return
    closed "$1" "$id"
}
# A dialog takes a moment after its window shows before it takes keys.
settle() { sleep 1; }
# Waits until the window $2 (named $1) is gone.
closed() {
    for _ in $(seq $((step_timeout * 10))); do
        xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null |
            grep -qx "$2" || return 0
        sleep 0.1
    done
    fail "the dialog \"$1\" did not close"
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
answer_file_dialog "Open" "$work/engineer_portal.kvl"
wait_for "the file was not opened: the caption is \"$(xdotool getwindowname "$main")\"" \
    named "Kavelorn for Windows v2.04 - $work/engineer_portal.kvl"

# Calculate, then the joint displacements.
focus "$main"
keys alt+c
sleep 0.5
focus "$main"
keys alt+r j
window "Joint Displacements"
echo "result window: Joint Displacements ($id)"

# Answers the print dialog with the PDF file $1 (typed into "Output file",
# Alt+F), and checks that the file is there with pages.
print_to() {
    window "Print"
    focus "$id"
    settle
    keys alt+f ctrl+a
    xdotool type --delay 5 "$1"
    keys Return
    closed "Print" "$id"
    wait_for "printing wrote no file $1" test -s "$1"
    wait_for "$1 is no PDF with pages: $(pdfinfo "$1" 2>&1 | head -n 3)" \
        bash -c "pdfinfo '$1' 2>/dev/null | grep -Eq '^Pages: +[1-9]'"
    echo "printed $(basename "$1"): $(pdfinfo "$1" | sed -n 's/^Pages: *//p') pages"
}

# The tool bar's Print button (the printer icon, 529 by 38 pixels into the
# window): without a printer it asks for the file in the print dialog.
focus "$main"
xdotool mousemove --window "$main" 529 38 click 1
print_to "$work/window.pdf"

# Print > Structure Data, and again: every print writes its file.
for name in structure.pdf structure2.pdf; do
    focus "$main"
    keys alt+p s
    print_to "$work/$name"
done

# File > DXF-Files > Export DXF.
focus "$main"
keys alt+f d e
answer_file_dialog "Save As" "$work/portal.dxf"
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

kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 5 "$work/program.log")"
echo "PASS"
