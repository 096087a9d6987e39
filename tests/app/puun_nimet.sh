#!/usr/bin/env bash
# The tree of one window, as a screen reader finds it, against the table that
# the Linux and the Windows checks share (ruudunlukijalle.txt):
#
#   puun_nimet.sh LOG WINDOW
#
# LOG holds trees in the lines that the UI Automation stand-in writes
# (UiaSijainen.cpp) and puu.py writes on Linux. The last tree of the window
# whose name matches the table's "ikkuna WINDOW KIND PATTERN" must be of that
# kind (a frame or a dialog) and hold an object of each name of the table's
# "puu WINDOW NAME" rows, the object named in a "kuvaus WINDOW NAME TEXT" row
# that description, and every object that takes the focus must have a name.
# In a UI Automation tree so must every object of a type that UI Automation
# names: what Microsoft's checker (Axe-Windows) asks a name of, and every
# button besides. A pane, a group that takes no focus and a text (whose name
# is what it shows, blank until there is something) may go unnamed. Prints the
# names checked; fails with what is missing.
set -euo pipefail

loki=$1
ikkuna=$2
taulukko=$(dirname "$0")/ruudunlukijalle.txt
rivi=$(sed -n "s/^ikkuna\t$ikkuna\t//p" "$taulukko")
[ -n "$rivi" ] || { echo "FAIL: no window $ikkuna in the table" >&2; exit 1; }
laji=${rivi%%$'\t'*}
malli=${rivi#*$'\t'}

# The last tree of that window, its lines without the leading "element\tDEPTH\t".
puu=$(awk -F'\t' -v malli="^[^:]*:($malli)\$" '
  $1 == "tree" { lohko = ""; oma = ($2 ~ malli); next }
  $1 == "end" { if (oma) viimeinen = lohko; oma = 0; next }
  oma && $1 == "element" { rivi = $0; sub(/^element\t[0-9]+\t/, "", rivi); lohko = lohko rivi "\n" }
  END { printf "%s", viimeinen }' "$loki")
[ -n "$puu" ] || { echo "FAIL: no tree of the window $ikkuna ($malli) in $loki" >&2; exit 1; }

# The window itself, the tree's first object: a dialog is one by its role on
# the bus, and by IsDialog in UI Automation, whose type for it is Window.
juuri=$(head -n 1 <<<"$puu")
if grep -qP '^(dialog|alert):|\tdialog=1(\t|$)' <<<"$juuri"; then oma_laji=dialogi; else oma_laji=kehys; fi
[ "$oma_laji" = "$laji" ] || { echo "FAIL: the window $ikkuna is a $oma_laji, not a $laji: $juuri" >&2; exit 1; }

puuttuu=()
while IFS= read -r nimi; do
  cut -f1 <<<"$puu" | cut -d: -f2- | grep -qxF -- "$nimi" || puuttuu+=("$nimi")
done < <(sed -n "s/^puu\t$ikkuna\t//p" "$taulukko")
while IFS=$'\t' read -r nimi kuvaus; do
  grep -qP -- "^[^:\t]*:\Q$nimi\E\tdescription=\Q$kuvaus\E\t" <<<"$puu" ||
    puuttuu+=("$nimi: $kuvaus")
done < <(sed -n "s/^kuvaus\t$ikkuna\t//p" "$taulukko")
# UI Automation's type names; the bus's roles are not written so.
nimen_vaativat='Button|Calendar|CheckBox|ComboBox|DataGrid|DataItem|Document|Edit|HeaderItem|Hyperlink|Image|List|ListItem|Menu|MenuBar|MenuItem|ProgressBar|RadioButton|SemanticZoom|Slider|Spinner|SplitButton|TabItem|Table|ToolBar|ToolTip|Tree|TreeItem|Window'
nimettomat=$(grep -P "^([^:\t]*:\t.*\bfocusable=1|($nimen_vaativat):\t)" <<<"$puu" |
  cut -f1,2 | tr '\n' ' ' || true)
if [ "${#puuttuu[@]}" -gt 0 ] || [ -n "$nimettomat" ]; then
  echo "FAIL: the window $ikkuna:" \
    "${puuttuu[*]:+missing $(printf '"%s" ' "${puuttuu[@]}")}${nimettomat:+unnamed: $nimettomat}" >&2
  exit 1
fi
echo "the window $ikkuna, a $laji, holds every name of the table: $(sed -n "s/^puu\t$ikkuna\t//p" "$taulukko" | tr '\n' '|')"
