# The colour schemes and styles that users run the window in, for the scenarios that try it
# under each: the light default, qt6ct's "darker", the Adwaita styles light and dark, the GTK
# platform theme with Adwaita:dark, and a yellow-on-black high-contrast scheme. Sourced after
# harness.sh.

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

SCHEME_SETTINGS=()
# UseScheme NAME: the environment of the next StartPellox is that scheme's, and only that.
UseScheme() {
    local setting
    for setting in "${SCHEME_SETTINGS[@]}"; do
        unset "${setting%%=*}"
    done
    rm -rf "$E2E_WORK/config/qt6ct"
    case $1 in
    light) SCHEME_SETTINGS=() ;;
    darker)
        UseQt6ct /usr/share/qt6ct/colors/darker.conf
        SCHEME_SETTINGS=(QT_QPA_PLATFORMTHEME=qt6ct)
        ;;
    adwaita) SCHEME_SETTINGS=(QT_STYLE_OVERRIDE=Adwaita) ;;
    adwaita-dark) SCHEME_SETTINGS=(QT_STYLE_OVERRIDE=Adwaita-Dark) ;;
    gtk3-adwaita-dark) SCHEME_SETTINGS=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark) ;;
    high-contrast)
        HighContrastScheme >"$E2E_WORK/high-contrast.conf"
        UseQt6ct "$E2E_WORK/high-contrast.conf"
        SCHEME_SETTINGS=(QT_QPA_PLATFORMTHEME=qt6ct)
        ;;
    *) Fail "no colour scheme named $1" ;;
    esac
    [ ${#SCHEME_SETTINGS[@]} -eq 0 ] || export "${SCHEME_SETTINGS[@]}"
}
