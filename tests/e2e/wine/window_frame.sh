#!/usr/bin/env bash
# The window's frame as Windows has it, read by a Win32 probe at 96 and 192 DPI: a caption and
# a system menu, no minimise or maximise box, a fixed border (no WS_THICKFRAME, so no resize
# cursors on its edges), and the whole frame, title bar included, centred on the work area.
source "$(dirname "$0")/harness.sh"

: "${PELLOX_E2E_STYLE_PROBE:?the window style probe is not given}"
readonly WS_CAPTION=0x00C00000 WS_SYSMENU=0x00080000 WS_THICKFRAME=0x00040000
readonly WS_MINIMIZEBOX=0x00020000 WS_MAXIMIZEBOX=0x00010000

# Room for the window at 192 DPI: a client area of 836 by 934 and its frame.
StartDisplay 1280x1024
CreatePrefix
for dpi in 96 192; do
    UseDpi "$dpi"
    StartPellox
    FindWindow
    probed=$(wine "$PELLOX_E2E_STYLE_PROBE" </dev/null 2>>"$E2E_WORK/probe.log" | tr -d '\r') ||
        Fail "the probe found no window: $(cat "$E2E_WORK/probe.log")"
    Step "probe: $probed"
    [[ $probed =~ ^style=(0x[0-9A-F]{8})\ frame=(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+)\ work=([0-9]+),([0-9]+),([0-9]+),([0-9]+)\ dpi=([0-9]+)$ ]] ||
        Fail "the probe printed «$probed»"
    style=${BASH_REMATCH[1]}
    read -r left top right bottom <<<"${BASH_REMATCH[*]:2:4}"
    read -r work_left work_top work_right work_bottom <<<"${BASH_REMATCH[*]:6:4}"
    [ "${BASH_REMATCH[10]}" -eq "$dpi" ] || Fail "the window runs at ${BASH_REMATCH[10]} DPI, not $dpi"

    for bit in WS_CAPTION WS_SYSMENU; do
        ((style & ${!bit})) || Fail "the style $style lacks $bit"
    done
    for bit in WS_THICKFRAME WS_MINIMIZEBOX WS_MAXIMIZEBOX; do
        ((!(style & ${!bit}))) || Fail "the style $style has $bit"
    done
    ((left >= work_left && top >= work_top && right <= work_right && bottom <= work_bottom)) ||
        Fail "the frame $left,$top-$right,$bottom is not within the work area $work_left,$work_top-$work_right,$work_bottom"
    # Equal room on either side, within two of the window's own pixels (dpi / 96 of the
    # screen's): one for halving an odd size, one for a border that is no whole number of them.
    slack=$((2 * dpi / 96))
    for pair in "$((left - work_left)) $((work_right - right)) left right" \
        "$((top - work_top)) $((work_bottom - bottom)) top bottom"; do
        read -r one other one_name other_name <<<"$pair"
        ((one - other <= slack && other - one <= slack)) ||
            Fail "the frame is not centred: $one px of work area to its $one_name, $other px to its $other_name"
    done
    Screenshot "wine-frame-${dpi}dpi"
    ClosePellox
done
