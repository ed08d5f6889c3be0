#!/bin/sh
# help-to-man.sh BINARY VERSION TEMPLATE: writes the man page to standard output,
# its synopsis, options, keys and files taken from BINARY --help, so the two
# always say the same. The template holds the rest, with @VERSION@, @SYNOPSIS@ and @HELP@.
set -eu
help=$("$1" --help)
printf '%s\n' "$help" | awk -v version="$2" -v template="$3" '
  function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    return text
  }
  function flush() {
    if (term == "") return
    body = body ".TP\n.B " roff(term) "\n"
    if (what != "") body = body roff(what) "\n"
    term = ""; what = ""
  }
  NR == 1 {
    sub(/^Usage: */, "")
    split($0, words, " ")
    synopsis = ".SH SYNOPSIS\n.B " words[1] "\n" roff(substr($0, length(words[1]) + 2)) "\n"
    body = ".SH OPTIONS\n"
    next
  }
  /^$/ { flush(); next }
  /^[^ ].*:$/ { flush(); sub(/:$/, ""); body = body ".SH " toupper($0) "\n"; next }
  /^     / { sub(/^ +/, ""); what = (what == "" ? $0 : what " " $0); next }
  /^  / {
    flush()
    line = substr($0, 3)
    split_at = index(line, "  ")
    if (split_at == 0) { term = line; what = "" }
    else { term = substr(line, 1, split_at - 1); what = substr(line, split_at); sub(/^ +/, "", what) }
    next
  }
  END {
    flush()
    while ((getline line < template) > 0) {
      gsub(/@VERSION@/, version, line)
      if (line == "@SYNOPSIS@") printf "%s", synopsis
      else if (line == "@HELP@") printf "%s", body
      else print line
    }
  }'
