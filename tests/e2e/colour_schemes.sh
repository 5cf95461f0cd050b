#!/usr/bin/env bash
# The window under the colour schemes that users run it in: the light default, qt6ct's
# "darker", the Adwaita-Dark style, the GTK platform theme with Adwaita:dark, and a
# yellow-on-black high-contrast scheme. In each, the password's label, the password and the
# active length field's number stand out from their background by at least the WCAG ratio
# for text, 4.5:1; a screenshot of each scheme goes to the artifacts.
source "$(dirname "$0")/harness.sh"

# The desktop's own choices stay out: each scheme below sets its own.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME

# Qt6ct's colour roles in Qt's order, from WindowText to PlaceholderText: yellow text and
# lines on black, the selection in cyan.
HighContrastScheme() {
    local y=#ffffff00 k=#ff000000 c=#ff00ffff
    local colours="$y, $k, $y, $y, $y, $y, $y, $y, $y, $k, $k, $y, $c, $k, $c, $c, $k, $k, $k, $y, $y"
    printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' \
        "$colours" "$colours" "$colours"
}

# UseQt6ct SCHEME-FILE: qt6ct's settings with that colour scheme, under the Fusion style.
UseQt6ct() {
    mkdir -p "$E2E_WORK/config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$1" \
        >"$E2E_WORK/config/qt6ct/qt6ct.conf"
}

HighContrastScheme >"$E2E_WORK/high-contrast.conf"
StartDisplay
for scheme in light darker adwaita-dark gtk3-adwaita-dark high-contrast; do
    Step "scheme $scheme"
    rm -rf "$E2E_WORK/config/qt6ct"
    case $scheme in
    light) settings=() ;;
    darker)
        UseQt6ct /usr/share/qt6ct/colors/darker.conf
        settings=(QT_QPA_PLATFORMTHEME=qt6ct)
        ;;
    adwaita-dark) settings=(QT_STYLE_OVERRIDE=Adwaita-Dark) ;;
    gtk3-adwaita-dark) settings=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark) ;;
    high-contrast)
        UseQt6ct "$E2E_WORK/high-contrast.conf"
        settings=(QT_QPA_PLATFORMTHEME=qt6ct)
        ;;
    esac
    PrepareSettings
    export "${settings[@]}"
    StartPellox
    FindWindow
    Generate
    ExpectReadableText "$scheme"
    ClosePellox
    for setting in "${settings[@]}"; do
        unset "${setting%%=*}"
    done
done
ExpectNoneUnreadable
