#!/usr/bin/env bash
# The checks CI makes before the tests: the includes keep to the layers
# (check_layers.sh), every C++ file is formatted as .clang-format says, the
# shell scripts pass shellcheck, clang-tidy finds nothing in any file of src/
# (the checks and the naming rules in .clang-tidy; a header through the files
# that include it), and eslint finds nothing in the page's scripts and its
# browser tests (web/eslint.config.mjs).
#   check_code.sh [BUILD_FOLDER]    build by default; JOBS sets clang-tidy's parallel runs
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-6}

bash tools/install-deps.sh test

status=0
bash tools/check_layers.sh src || status=1

mapfile -d '' sources < <(find src tests bench tools -type f \( -name '*.h' -o -name '*.cpp' \) \
  -print0 | sort -z)
if clang-format --dry-run -Werror "${sources[@]}"; then
  echo "check_code: ${#sources[@]} files formatted"
else
  status=1
fi

# Every shell script, known by its first line. An exception to shellcheck
# stands as a directive beside the line it excuses, with its reason.
scripts=()
while IFS= read -r -d '' file; do
  if head -n 1 "$file" | grep -qE '^#!(/usr)?/bin/(env )?(ba|da)?sh$'; then scripts+=("$file"); fi
done < <(find .ci bench tests tools -type f -print0 | sort -z)
if shellcheck "${scripts[@]}"; then
  echo "check_code: shellcheck found nothing in ${#scripts[@]} scripts"
else
  status=1
fi

# clang-tidy reads the compiler's commands; configuring again picks up new files.
cmake -S . -B "$build" >/dev/null
# The browser backend (src/platform/web/) is built by emscripten, for a target
# and with headers of its own: its files are checked with the page's commands,
# and em++'s own flags before them, as em++ would hand them to its clang.
# Configuring the page gives the commands; nothing of it is built.
page="$build/page-commands"
if ! configured=$(emcmake cmake -S web -B "$page" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON 2>&1); then
  echo "$configured" >&2
  exit 1
fi
emscripten_flags=()
for flag in $(em++ --cflags); do emscripten_flags+=("--extra-arg-before=$flag"); done
mapfile -d '' units < <(find src -type f -name '*.cpp' ! -path 'src/platform/web/*' -print0 |
  sort -z)
mapfile -d '' page_units < <(find src/platform/web -type f -name '*.cpp' -print0 | sort -z)
tidy_log=$(mktemp)
trap 'rm -f "$tidy_log"' EXIT
found=0
{
  printf '%s\0' "${units[@]}" | xargs -0 -P "$jobs" -n 4 clang-tidy -p "$build" --quiet ||
    found=1
  printf '%s\0' "${page_units[@]}" |
    xargs -0 -P "$jobs" -n 4 clang-tidy -p "$page" "${emscripten_flags[@]}" --quiet || found=1
} >"$tidy_log" 2>&1
if ((found == 0)); then
  echo "check_code: clang-tidy found nothing in $((${#units[@]} + ${#page_units[@]})) files of src/"
else
  # A finding in a header comes once from every file that includes it: each
  # once here, without the notes (clang-tidy -p build FILE shows them).
  findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning):' "$tidy_log" | sed "s|^$PWD/||" |
    sort -u || true)
  if [[ -n $findings ]]; then
    echo "$findings" >&2
    echo "check_code: clang-tidy found the above in src/" >&2
  else
    cat "$tidy_log" >&2
  fi
  status=1
fi

# eslint over the page (web/) and its browser tests (tests/web/), at the
# version web/package-lock.json pins.
bash tools/install-node-modules.sh
if web/node_modules/.bin/eslint --config web/eslint.config.mjs web tests/web; then
  echo "check_code: eslint found nothing in web/ and tests/web/"
else
  status=1
fi

exit "$status"
