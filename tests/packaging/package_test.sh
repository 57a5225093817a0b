#!/usr/bin/env bash
# Builds the Debian package with cpack, checks its contents and fields, unpacks it
# into a scratch folder and runs the programs from there.
# Usage: package_test.sh CPACK BUILD_DIR SCRATCH_DIR VERSION with-gui|without-gui
set -u
cpack=$1 build=$2 scratch=$3 version=$4 gui=$5
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
deb=$(ls "$scratch"/tolkara_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no tolkara_*.deb in $scratch"; ls "$scratch"; exit 1; }
echo "package: $(basename "$deb")"

# Fields: name, version, and library dependencies found by dpkg-shlibdeps.
[ "$(dpkg-deb -f "$deb" Package)" = tolkara ] || fail "Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version field: $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Conflicts)" = dict ] || fail "Conflicts field: $(dpkg-deb -f "$deb" Conflicts)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
want_depends=(libc6 libstdc++6)
[ "$gui" = with-gui ] && want_depends+=(libqt6widgets6 libqt6svg6)
for lib in "${want_depends[@]}"; do
    [[ ",$depends" == *[\ ,]$lib[\ ,]* || ",$depends" == *[\ ,]$lib ]] || fail "Depends lacks $lib"
done

# Contents: every installed file in its place, and nothing from the build tree.
dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents.txt"
want_files=(
    ./usr/bin/dict-cli ./usr/bin/dictbuild ./usr/lib/cgi-bin/cgi-launcher
    ./usr/share/man/man1/dict-cli.1 ./usr/share/man/man1/dictbuild.1
    ./usr/share/man/man8/cgi-launcher.8
    ./usr/share/bash-completion/completions/dict-cli
    ./usr/share/doc/tolkara/copyright ./usr/share/doc/tolkara/data-sources.md)
if [ "$gui" = with-gui ]; then
    want_files+=(./usr/bin/dict ./usr/share/man/man1/dict.1
        ./usr/share/applications/com.quillmore.Tolkara.desktop
        ./usr/share/icons/hicolor/scalable/apps/com.quillmore.Tolkara.svg
        ./usr/share/metainfo/com.quillmore.Tolkara.metainfo.xml)
fi
for file in "${want_files[@]}"; do
    grep -qxF "$file" "$scratch/contents.txt" || fail "the package lacks $file"
done
stray=$(grep -vxE '\./(usr/(lib/|share/)?)?|\./usr/(bin|lib/cgi-bin|share/(man|applications|icons|metainfo|bash-completion|doc))/.*' \
    "$scratch/contents.txt")
[ -z "$stray" ] || fail "unexpected files in the package: $stray"
grep -qE 'test|bench|fuzz' "$scratch/contents.txt" && fail "test programs in the package"

# Unpacked, the programs run from where they lie.
root=$scratch/root
dpkg -x "$deb" "$root" || fail "dpkg -x"
bin=$root/usr/bin
[ "$("$bin/dict-cli" --version)" = "dict-cli (Tolkara) $version" ] || fail "dict-cli --version: $("$bin/dict-cli" --version)"
[ "$("$bin/dictbuild" --version)" = "dictbuild (Tolkara) $version" ] || fail "dictbuild --version"
(unset GATEWAY_INTERFACE; "$root/usr/lib/cgi-bin/cgi-launcher" --version) | grep -qxF "cgi-launcher (Tolkara) $version" ||
    fail "cgi-launcher --version"
if [ "$gui" = with-gui ]; then
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/dict" --version)" = "dict (Tolkara) $version" ] || fail "dict --version"
fi
export TOLKARA_SETTINGS_FILE=$scratch/settings.ini
lookup=$("$bin/dict-cli" lookup --no-paradigm столове)
status=$?
echo "$lookup"
[ "$status" -eq 0 ] || fail "dict-cli lookup: exit status $status"
grep -q '^Paradigm - стол : ' <<<"$lookup" || fail "dict-cli lookup: no paradigm of стол"
grep -q '^\* ' <<<"$lookup" || fail "dict-cli lookup: no found form"

# The metadata validates where the validators are installed.
if [ "$gui" = with-gui ]; then
    share=$root/usr/share
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$share/metainfo/com.quillmore.Tolkara.metainfo.xml" || fail "appstreamcli validate"
    fi
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$share/applications/com.quillmore.Tolkara.desktop" || fail "desktop-file-validate"
    fi
fi
if command -v groff >/dev/null; then
    for page in "$root"/usr/share/man/man*/*; do
        warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1)
        [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    done
fi

# The completion offers the commands and a command's options, read from the program.
if [ -r /usr/share/bash-completion/bash_completion ]; then
    got=$(PATH=$bin:$PATH bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        complete_words() {
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
            COMPREPLY=(); _dict_cli; echo "${COMPREPLY[*]}"
        }
        complete_words dict-cli l
        complete_words dict-cli lookup --no-p
        complete_words dict-cli analyze ""
        complete_words dict-cli analyze --output-encoding utf' bash "$root/usr/share/bash-completion/completions/dict-cli")
    want=$'lookup list\n--no-paradigm\ntext frequency occurrences latin groups forms\nutf-8'
    [ "$got" = "$want" ] || fail "bash completion gave:
$got"
fi

[ "$failures" -eq 0 ] && echo "all package checks passed"
exit $((failures > 0))
