#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays two levels from there, as
# a user of the installed game would: the binary must find its shipped files
# (resources and remote configuration) under <prefix>/share/clinic, away from
# the source and build trees.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
cd "$prefix"
out=$("$prefix/bin/clinic" --autoplay --levels 2 --quiet --data-dir "$prefix/data" 2>"$prefix/stderr") || {
  echo "the installed game exited with $?"; cat "$prefix/stderr"; exit 1; }
echo "$out"
fail() { echo "FAILED: $*"; exit 1; }
[ -s "$prefix/stderr" ] && { cat "$prefix/stderr"; fail "--quiet still wrote to stderr"; }
grep -q "levels: 2 played, 2 won, 0 lost" <<<"$out" || fail "two levels were not won"
grep -q "files in $prefix/data: prefs.sqlite3, analytics.jsonl" <<<"$out" || fail "the files written are not named"
# The shipped configuration answered the fetch: its id is what analytics reports as applied.
grep -q '"AppliedConfig":"Shipped-1"' "$prefix/data/analytics.jsonl" || fail "the shipped remote configuration did not answer"
echo "installed tree plays"
