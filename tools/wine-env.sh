# The Wine set-up that tools/wine-run and the Wine end-to-end tests share; sourced, with
# WINEPREFIX set by the caller.

export WINEDEBUG=-all
# No Mono or Gecko installer prompts; and no menu entries on the Linux desktop for the
# shortcuts that a Windows installer makes in the prefix's Start menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The Gothic faces of a Japanese Windows, each given by the IPA face drawn to its widths:
# without them a Japanese installer page takes its glyphs from a fixed-width face, wider than
# Windows' own, and its captions outgrow their buttons.
readonly WINE_JAPANESE_FACES=("ＭＳ Ｐゴシック=IPAPGothic" "MS PGothic=IPAPGothic" "MS UI Gothic=IPAPGothic"
    "ＭＳ ゴシック=IPAGothic" "MS Gothic=IPAGothic")

# WineCreatePrefix LOG: creates the prefix in WINEPREFIX, Wine's messages going to LOG.
# Wine ships Tahoma, the face behind "MS Shell Dlg", but does not load it from its own folder
# here; in the prefix's Fonts folder it is found, as on Windows.
WineCreatePrefix() {
    wineboot --init </dev/null >"$1" 2>&1 &&
        cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || return
    # A registry file in UTF-16 carries the Japanese names whatever the locale of the shell.
    local face faces="$WINEPREFIX/japanese-faces.reg"
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        for face in "${WINE_JAPANESE_FACES[@]}"; do printf '"%s"="%s"\r\n' "${face%%=*}" "${face#*=}"; done
    } | iconv -f UTF-8 -t UTF-16 >"$faces" &&
        wine regedit /S "$faces" </dev/null >>"$1" 2>&1 && rm "$faces"
}
