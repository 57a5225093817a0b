#!/usr/bin/env bash
# Drives cgi-launcher copies bound to probe programs and to missing or unusable
# scripts. Usage: launcher_test.sh <to-binary> <to-script> <to-missing> <to-noexec>
set -u
to_binary=$1 to_script=$2 to_missing=$3 to_noexec=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

args=("two words" " leading and trailing " '$(touch pwned)' '`touch pwned2`' 'a;b|c&d'
      '*' '"quoted"' "it's" 'back\slash' '' $'line\nbreak' '-q' '--help' '> out.txt'
      '$HOME' $'\xd0\xb4\xd1\x83\xd0\xbc\xd0\xb0' $'\xff')
body=$'POST body\r\nwith a NUL \x01 byte and more'
export TOLKARA_PROBE='env value; with $meta & "quotes"'

# A binary target sees our own name (as invoked) first, then every argument as given.
printf '%s' "$body" | (exec -a "launcher name as invoked" "$to_binary" "${args[@]}") >got.bin
status=$?
{ printf '%s\0' "launcher name as invoked" "${args[@]}"
  printf 'ENV:%s\0' "$TOLKARA_PROBE"
  printf 'CWD:%s\0' "$work"
  printf '%s' "$body"; } >want.bin
[ "$status" -eq 0 ] || fail "binary target: exit status $status"
cmp -s got.bin want.bin || fail "binary target: arguments, environment, directory or input differ"

# A script target gets the same arguments after its own path.
printf '%s' "$body" | "$to_script" "${args[@]}" >got.sh
status=$?
{ printf '%s\0' "${args[@]}"; printf 'ENV:%s\0' "$TOLKARA_PROBE"; printf '%s' "$body"; } >want.sh
[ "$status" -eq 0 ] || fail "script target: exit status $status"
cmp -s got.sh want.sh || fail "script target: arguments, environment or input differ"

# No shell ever ran the metacharacters.
[ ! -e pwned ] && [ ! -e pwned2 ] && [ ! -e out.txt ] || fail "a shell interpreted the arguments"

# Without arguments the script still starts.
"$to_script" </dev/null >got.none
printf 'ENV:%s\0' "$TOLKARA_PROBE" >want.none
cmp -s got.none want.none || fail "no arguments: output differs"

# --version alone, run by hand, is the launcher's own; in a web request (which always
# carries GATEWAY_INTERFACE) and beside other arguments it belongs to the script.
(unset GATEWAY_INTERFACE; "$to_missing" --version) >got.version
status=$?
[ "$status" -eq 0 ] || fail "--version: exit status $status"
grep -Eq '^cgi-launcher \(Tolkara\) [0-9]+\.[0-9]+' got.version || fail "--version printed: $(cat got.version)"
for case in "GATEWAY_INTERFACE=CGI/1.1 --version" "- --version extra"; do
    read -r gateway first second <<<"$case"
    run_args=("$first"); [ -n "${second:-}" ] && run_args+=("$second")
    if [ "$gateway" = - ]; then
        (unset GATEWAY_INTERFACE; exec -a name "$to_binary" "${run_args[@]}") </dev/null >got.pass
    else
        (export "$gateway"; exec -a name "$to_binary" "${run_args[@]}") </dev/null >got.pass
    fi
    { printf '%s\0' name "${run_args[@]}"; printf 'ENV:%s\0' "$TOLKARA_PROBE"
      printf 'CWD:%s\0' "$work"; } >want.pass
    cmp -s got.pass want.pass || fail "--version ($case) did not reach the script"
done

# A missing script, and a file that is not executable: status 255, not a byte written.
for launcher in "$to_missing" "$to_noexec"; do
    echo "request" | "$launcher" a "b c" >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 255 ] || fail "$(basename "$launcher"): exit status $status, want 255"
    [ ! -s out.txt ] || fail "$(basename "$launcher"): wrote to standard output"
    [ ! -s err.txt ] || fail "$(basename "$launcher"): wrote to standard error"
    rm -f out.txt err.txt
done

[ "$failures" -eq 0 ] && echo "all launcher checks passed"
exit $((failures > 0))
