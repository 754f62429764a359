#!/usr/bin/env bash
# Fails when an #include in src/ points the wrong way.
#
# The layers are the top folders of src/, from the top down:
#   app -> game -> dice, text, mouse -> platform
# A file includes from its own layer or from one below it: never from a layer
# above, never from a layer beside its own. The subfolders of platform/ are its
# backends (sdl/, memory/, web/): a backend includes platform/ and itself, not
# another backend, and nothing else includes a backend; main.cpp, which picks
# the backend, may include anything in src/. No file in src/ includes anything
# from bench/ or tests/, nor any quoted name that is not a file in src/.
#
#   check_layers.sh [SRC_FOLDER]    the src/ of this checkout by default
set -euo pipefail

src=$(cd "${1:-"$(dirname "$0")/../src"}" && pwd)
root=$(dirname "$src")

# The rank of a layer, 0 at the bottom; -1 for a folder that is no layer.
rank() {
  case "$1" in
    app) echo 3 ;;
    game) echo 2 ;;
    dice | text | mouse) echo 1 ;;
    platform) echo 0 ;;
    *) echo -1 ;;
  esac
}

# The layer and the backend (empty outside one) of a path relative to src/.
layer_of() {
  local path=$1
  if [[ $path != */* ]]; then
    [[ $path == main.cpp ]] && echo main || echo "-"
  else
    echo "${path%%/*}"
  fi
}
backend_of() {
  local path=$1
  if [[ $path == platform/*/* ]]; then
    path=${path#platform/}
    echo "${path%%/*}"
  fi
}

# Every file under bench/ and tests/, to tell their headers by name.
outside=()
for tree in "$root/bench" "$root/tests"; do
  [[ -d $tree ]] || continue
  while IFS= read -r -d '' file; do outside+=("$file"); done < <(find "$tree" -type f -print0)
done

# The file of bench/ or tests/ that an include names, if there is one.
outside_file() {
  local name=$1 file
  for file in "${outside[@]}"; do
    if [[ $file == */"$name" ]]; then
      echo "${file#"$root"/}"
      return
    fi
  done
}

failures=0
fail() {
  echo "src/$1: $2" >&2
  failures=$((failures + 1))
}

# Why the include from one path to another (both relative to src/) breaks the
# layering; nothing when it does not.
verdict() {
  local from=$1 to=$2
  local from_layer to_layer from_backend to_backend
  from_layer=$(layer_of "$from")
  to_layer=$(layer_of "$to")
  from_backend=$(backend_of "$from")
  to_backend=$(backend_of "$to")
  if [[ $to_layer == main || $to_layer == "-" ]]; then
    echo "includes src/$to, which is in no layer"
    return
  fi
  [[ $from_layer == main ]] && return
  local from_rank to_rank
  from_rank=$(rank "$from_layer")
  to_rank=$(rank "$to_layer")
  if ((from_rank < 0)); then
    echo "is in no layer"
  elif ((to_rank > from_rank)); then
    echo "points up a layer, from $from_layer/ to $to_layer/"
  elif ((to_rank == from_rank)) && [[ $to_layer != "$from_layer" ]]; then
    echo "points sideways, from $from_layer/ to $to_layer/"
  elif [[ -n $to_backend && ($from_layer != platform || $from_backend != "$to_backend") ]]; then
    echo "reaches into the backend platform/$to_backend/, which only main.cpp includes"
  fi
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r -d '' file; do
  from=${file#"$src"/}
  folder=$(dirname "$file")
  number=0
  while IFS= read -r line; do
    number=$((number + 1))
    [[ $line =~ $include_line ]] || continue
    quote=${BASH_REMATCH[1]}
    name=${BASH_REMATCH[2]}
    [[ $quote == '"' ]] && close='"' || close='>'
    where="$from:$number: #include $quote$name$close"
    if [[ $name == bench/* || $name == tests/* ]]; then
      fail "$where" "reaches into ${name%%/*}/"
      continue
    fi
    # A quoted name is looked up beside the file first, then from src/.
    target=""
    if [[ $quote == '"' && -f $folder/$name ]]; then
      target=$(realpath -m "$folder/$name")
    elif [[ -f $src/$name ]]; then
      target=$(realpath -m "$src/$name")
    fi
    if [[ -z $target ]]; then
      found=$(outside_file "$name")
      if [[ -n $found ]]; then
        fail "$where" "reaches into $found"
      elif [[ $quote == '"' ]]; then
        fail "$where" "names no file in src/"
      fi
      continue
    fi
    if [[ $target != "$src"/* ]]; then
      fail "$where" "reaches out of src/ to ${target#"$root"/}"
      continue
    fi
    reason=$(verdict "$from" "${target#"$src"/}")
    [[ -z $reason ]] || fail "$where" "$reason"
  done <"$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) \
  -print0 | sort -z)

if ((failures > 0)); then
  echo "check_layers: $failures include(s) break the layering" >&2
  exit 1
fi
echo "check_layers: every include in src/ keeps to the layers"
