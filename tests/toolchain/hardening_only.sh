# HardeningOnly CHECK...: the options that make the machine's hardening-check judge only the
# checks named (by their option's name: pie, relro, ...). Each release's tool has checks of its
# own (Debian 13's adds branch protection, which only AArch64 programs can have), so the ones to
# leave out are read from the tool itself; a check that the tool does not know fails.
HardeningOnly() {
    local known check option
    known=$( (hardening-check --help 2>&1 || true) | grep -o -- '--no[a-z]\+' | sort -u)
    for check in "$@"; do
        grep -qx -- "--no$check" <<<"$known" || { echo "FAIL: hardening-check has no check --no$check" >&2; return 1; }
    done
    for option in $known; do
        for check in "$@"; do [ "$option" = "--no$check" ] && continue 2; done
        printf '%s\n' "$option"
    done
}
