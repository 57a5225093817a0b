#!/bin/sh
# Shell-script stand-in for the CGI program: arguments (after the script's own
# name, which the kernel supplies for an interpreted file), the probe variable,
# then standard input.
for arg in "$@"; do printf '%s\0' "$arg"; done
printf 'ENV:%s\0' "${TOLKARA_PROBE-(unset)}"
cat
