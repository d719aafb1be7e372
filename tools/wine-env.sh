# The Wine environment of everything that runs the module's programs: sourced (POSIX sh) by the
# test runner, CMake's emulator (cmake/wine-run.sh), the demo, the screenshot scripts and make.
#   brenthax_wine_env BUILD      the build's own 32-bit prefix (unless WINEPREFIX names one), quiet Wine
#   brenthax_wine_locale LOCALE  the locale Wine takes each process's system and user language from
#   brenthax_xvfb COMMAND...     runs COMMAND on a private X display of brenthax_screen
#   brenthax_wine_prefix         creates the prefix once, ready for the tests and the demo

# Every picture and the demo's virtual desktop assume this screen.
brenthax_screen=1024x768

brenthax_wine_env() {
    WINEPREFIX=${WINEPREFIX:-$1/wineprefix}
    WINEARCH=win32
    WINEDEBUG=${WINEDEBUG:--all}
    export WINEPREFIX WINEARCH WINEDEBUG
}

# Wine reads LC_ALL before LANG: both are set so that neither the caller's nor a default wins.
brenthax_wine_locale() {
    LANG=$1
    LC_ALL=$1
    export LANG LC_ALL
}

brenthax_xvfb() {
    xvfb-run -a -s "-screen 0 ${brenthax_screen}x24" "$@"
}

# Mono and Gecko are switched off while the prefix is made, so nothing asks to download. Wine reads
# its symbol font only from the prefix's Fonts folder; without it the caption's close button shows
# the letter "r".
brenthax_wine_prefix() {
    if [ ! -f "$WINEPREFIX/.created" ]; then
        mkdir -p "$WINEPREFIX"
        WINEDLLOVERRIDES="mscoree=;mshtml=" wineboot -i >/dev/null 2>&1 || true
        wineserver -w
        touch "$WINEPREFIX/.created"
    fi
    fonts=$WINEPREFIX/drive_c/windows/Fonts
    if [ ! -f "$fonts/marlett.ttf" ]; then
        mkdir -p "$fonts"
        cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
    fi
}
