#!/usr/bin/env bash
# A Windows user who turned high contrast on, yellow on black, as Windows stores it: the flag
# of the high-contrast setting, the visual style off and the colour set under Control Panel.
# The window takes the system's colours, and its label, password and active length field read
# at the WCAG ratio for text; the keyboard focus is seen on every kind of control (focus.sh).
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/../focus.sh"

StartDisplay
CreatePrefix
Step "yellow on black under HKCU\\Control Panel\\Colors"
for pair in "Window=0 0 0" "WindowText=255 255 0" "ButtonFace=0 0 0" "ButtonText=255 255 0" \
    "Background=0 0 0" "GrayText=0 255 0" "Highlight=0 255 255" "HighlightText=0 0 0" \
    "InfoWindow=0 0 0" "InfoText=255 255 0" "ButtonHilight=255 255 0" "ButtonShadow=255 255 0"; do
    wine reg add 'HKCU\Control Panel\Colors' /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f \
        >>"$E2E_WORK/reg.log" 2>&1 || Fail "reg add ${pair%%=*} failed: $(cat "$E2E_WORK/reg.log")"
done
# HCF_HIGHCONTRASTON with the setting's other flags, as Windows writes it.
wine reg add 'HKCU\Control Panel\Accessibility\HighContrast' /v Flags /t REG_SZ /d 127 /f >>"$E2E_WORK/reg.log" 2>&1 &&
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive /t REG_SZ /d 0 /f \
        >>"$E2E_WORK/reg.log" 2>&1 || Fail "reg add failed: $(cat "$E2E_WORK/reg.log")"
wineserver -w
StartPellox
FindWindow
Generate
ExpectReadableText wine-high-contrast
PressKeys shift+Tab
ExpectFocusSeen wine-high-contrast
ClosePellox
ExpectNoneUnreadable
ExpectNoFaintFocus
