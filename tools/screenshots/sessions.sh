#!/bin/bash
# Saves the dialog of an advertising session, as the demo host's session mode shows it, in English,
# German and Japanese: sessions.sh BUILD [OUTPUT_DIR]  ->  OUTPUT_DIR/session-<code>.png
. "$(dirname "$0")/prologue" "$@"

. "$root/tools/demo/capture-offer.sh"
LANG=en_US.UTF-8 wine regsvr32 /s "$bin/Brenthax2.dll" || exit 1
rc=0
# Language code, locale, and the missing features named in that language.
shoot() {
  local code=$1 locale=$2; shift 2
  local png=$out/session-$code.png
  rm -f "$png"
  LANG=$locale LC_ALL=$locale capture_offer "$png" --session "$code" "$@" >/dev/null
  [ -f "$png" ] && echo "Screenshot: $png" || rc=1
}
shoot ENG en_US.UTF-8 "Charts" "Mail Merge" "Spell Check"
shoot DEU de_DE.UTF-8 "Diagramme" "Serienbriefe" "Rechtschreibprüfung"
shoot JPN ja_JP.UTF-8 "グラフ" "差し込み印刷" "スペルチェック"
exit $rc
