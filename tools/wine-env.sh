# The Wine set-up that tools/wine-run and the Wine end-to-end tests share; sourced, with
# WINEPREFIX set by the caller.

export WINEDEBUG=-all
# No Mono or Gecko installer prompts; and no menu entries on the Linux desktop for the
# shortcuts that a Windows installer makes in the prefix's Start menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# WineCreatePrefix LOG: creates the prefix in WINEPREFIX, Wine's messages going to LOG.
# Wine ships Tahoma, the face behind "MS Shell Dlg", but does not load it from its own folder
# here; in the prefix's Fonts folder it is found, as on Windows.
WineCreatePrefix() {
    wineboot --init </dev/null >"$1" 2>&1 &&
        cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}
