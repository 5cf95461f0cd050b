#!/usr/bin/env bash
# The window under the colour schemes that users run it in (schemes.sh). In each, the
# password's label, the password and the active length field's number stand out from their
# background by at least the WCAG ratio for text, 4.5:1; a screenshot of each scheme goes to
# the artifacts.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/schemes.sh"

StartDisplay
for scheme in light darker adwaita-dark gtk3-adwaita-dark high-contrast; do
    Step "scheme $scheme"
    UseScheme "$scheme"
    PrepareSettings
    StartPellox
    FindWindow
    Generate
    ExpectReadableText "$scheme"
    ClosePellox
done
ExpectNoneUnreadable
