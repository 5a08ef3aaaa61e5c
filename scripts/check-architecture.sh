#!/usr/bin/env bash
# Checks the house rules a machine can see, over the whole tree; prints each breach and exits 1 if
# there is one:
#   - no include points up the layers (core → platform → ui → app), and src/core includes no Qt;
#   - inside src/app, the base (the files directly in src/app) includes no feature folder, a
#     feature folder includes no other feature folder and the session includes no feature: only
#     the composition file includes them all;
#   - no cycle between the folders of src/core;
#   - the words of each query outcome exist once, in the core's catalogue;
#   - no work that holds up the event loop by hand (processEvents, nested QEventLoop, BusyWork) and
#     no hand-made memory fence in src/;
#   - window vocabulary that the code no longer uses (form prefixes, numbered controls, grid
#     verbs, click handlers) appears only inside string literals, where object names keep it;
#   - no allusion to another, older program;
#   - no public data members in Q_OBJECT classes;
#   - no source file over 400 lines.
set -uo pipefail
cd "$(dirname "$0")/.."
failed=0
report() {
    echo "$1"
    sed 's/^/    /'
    failed=1
}

sources() { git ls-files "$@" | grep -E '\.(h|cpp)$'; }

# Layers: which include prefixes each layer may use.
layer_of_include() {
    case "$1" in
        platform/*) echo platform ;;
        ui/*) echo ui ;;
        app/*) echo app ;;
        Q* | qt*) echo qt ;;
        */*) echo core ;;
        q*.h) echo qt ;;
        *) echo core ;;
    esac
}
rank() { case "$1" in core) echo 0 ;; platform) echo 1 ;; ui) echo 2 ;; app) echo 3 ;; esac; }
upward=$(for file in $(sources src); do
    layer=$(echo "$file" | cut -d/ -f2)
    [ "$layer" = cli ] && layer=platform
    grep -hoE '^#include [<"][^>"]+' "$file" | sed -E 's/^#include [<"]//' | while read -r inc; do
        target=$(layer_of_include "$inc")
        if [ "$target" = qt ]; then
            [ "$layer" = core ] && echo "$file: $inc"
            continue
        fi
        # Standard headers (<vector>) and core's folder paths both read as core here.
        [ "$(rank "$target")" -gt "$(rank "$layer")" ] && echo "$file: $inc"
    done
done)
[ -n "$upward" ] && report "Includes that point up the layers, or Qt in src/core:" <<<"$upward"

# Inside src/app: base files, the session (app/session/) and feature folders (every other folder).
# The composition creates the features and wires them, so it alone may include them all.
composition="src/app/Composition.h src/app/Composition.cpp"
app_part_of() { # a path below src/app -> base, session or the feature folder's name
    case "$1" in
        */*) echo "${1%%/*}" ;;
        *) echo base ;;
    esac
}
crossing=$(for file in $(sources src/app); do
    case " $composition " in *" $file "*) continue ;; esac
    part=$(app_part_of "${file#src/app/}")
    grep -hoE '^#include "app/[^"]+' "$file" | sed -E 's/^#include "app\///' | while read -r inc; do
        target=$(app_part_of "$inc")
        # Everyone may use the base and the session, and a folder its own files; nothing but the
        # composition uses a feature.
        case "$target" in base | session | "$part") continue ;; esac
        echo "$file ($part): app/$inc"
    done
done)
[ -n "$crossing" ] && report "Includes from the base, the session or a feature into a feature folder:" <<<"$crossing"

cycles=$(bash scripts/check-core-cycles.sh 2>&1) || report "Cycles between the folders of src/core:" <<<"$cycles"

held=$(git grep -nE 'processEvents|\bQEventLoop\b|BusyWork|atomic_thread_fence|atomic_signal_fence' -- src)
[ -n "$held" ] && report "Event loop held up by hand, or a hand-made fence:" <<<"$held"

# The words of each query outcome live in one catalogue; no other source of src/ spells them out.
catalogue=src/core/query/QueryOutcomeWords.cpp
repeated=$(grep -v '^#include' "$catalogue" | grep -oE '"([^"\\]|\\.)*"' | sed -E 's/^"|"$//g' |
    grep -E '^[^\\]{12,}$' | sort -u | while read -r words; do
    git grep -lF -- "$words" -- src | grep -vx "$catalogue" | sed "s|\$|: \"$words\"|"
done)
[ -n "$repeated" ] && report "Query outcome words spelt out outside $catalogue:" <<<"$repeated"

old=$(for file in $(sources src tests bench); do
    sed -E 's/"([^"\\]|\\.)*"//g' "$file" |
        grep -nE '\b(frm|dlg)[A-Z][A-Za-z]*|\bModule1\b|Get_Regional|[A-Za-z]+_Click\b|\b(Label|Frame|Command|Text|Picture|Line|Option|List|Combo|Check|HScroll|VScroll)[0-9]+\b|\bMSComm1?\b|UserCtlCalib|TextMatrix|textMatrix|AddItem|\b(txt|cmd|cbo|lbl|opt|mnu|chk|lst)[A-Z][A-Za-z0-9]*' |
        sed "s|^|$file:|"
done)
[ -n "$old" ] && report "Form-era names outside string literals:" <<<"$old"

# The words are spelt as character classes so that this check does not find itself.
allusions=$(git grep -niE '\bcl[a]ssic\b|\bori[g]inal (program|system|application|version)\b|\bold(er)? (pro[g]ram|system|application|version)\b|\bV[B]6?\b|vi[s]ual basic' -- src tests bench README.md CONTRIBUTING.md)
[ -n "$allusions" ] && report "Allusions to another program:" <<<"$allusions"

public_members=$(for file in $(sources src); do
    grep -q 'Q_OBJECT' "$file" || continue
    awk -v f="$file" '
        /Q_OBJECT/ { inq = 1; access = "private" }
        inq && /^[[:space:]]*public:/ { access = "public" }
        inq && /^[[:space:]]*(private|protected)( Q_SLOTS| slots)?:/ { access = "hidden" }
        inq && /^[[:space:]]*(public Q_SLOTS|public slots|Q_SIGNALS|signals):/ { access = "hidden" }
        inq && /^};/ { inq = 0 }
        inq && access == "public" && /^[[:space:]]+[A-Za-z_:<>,* ]+[ *&]m?_?[A-Za-z0-9_]+(\[[^]]*\])?( = [^()]*| \{[^()]*\})?;[[:space:]]*(\/\/.*)?$/ \
            && !/\(/ && !/^[[:space:]]*(using|friend|typedef|static constexpr|static const|enum)/ {
            print f ":" FNR ": " $0
        }' "$file"
done)
[ -n "$public_members" ] && report "Public data members in Q_OBJECT classes:" <<<"$public_members"

long=$(for file in $(sources src tests bench); do
    lines=$(wc -l <"$file")
    [ "$lines" -gt 400 ] && echo "$file: $lines lines"
done)
[ -n "$long" ] && report "Source files over 400 lines:" <<<"$long"

[ "$failed" = 0 ] && echo "Architecture checks passed."
exit "$failed"
