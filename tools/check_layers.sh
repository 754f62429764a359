#!/usr/bin/env bash
# Fails when an #include in src/ points the wrong way.
#
# The layers are the top folders of src/, from the top down:
#   app -> access -> game -> dice, text, mouse -> platform
# A file includes from its own layer or from one below it: never from a layer
# above, never from a layer beside its own. platform/ has a folder per job,
# from the top down:
#   backends (sdl/, web/, memory/) -> speech -> window -> pc -> util -> contract
# and inside platform/ the same rule holds between them, except that a backend
# includes no other backend. The layers above platform/ include its shared
# folders (contract/, util/, pc/, window/) and never a backend; main.cpp and
# the other entry files at the top of src/, which pick the backend, may
# include anything in src/. No file in src/ includes anything from bench/ or
# tests/, nor any quoted name that is not a file in src/.
#
#   check_layers.sh [SRC_FOLDER]    the src/ of this checkout by default
set -euo pipefail

src=$(cd "${1:-"$(dirname "$0")/../src"}" && pwd)
root=$(dirname "$src")

# The rank of a layer, 0 at the bottom; -1 for a folder that is no layer.
rank() {
  case "$1" in
    app) echo 4 ;;
    access) echo 3 ;;
    game) echo 2 ;;
    dice | text | mouse) echo 1 ;;
    platform) echo 0 ;;
    *) echo -1 ;;
  esac
}

# The layer of a path relative to src/: its top folder; "main" for an entry
# file at the top of src/ (main.cpp, *_main.cpp), "-" for any other file there.
layer_of() {
  local path=$1
  if [[ $path != */* ]]; then
    [[ $path == main.cpp || $path == *_main.cpp ]] && echo main || echo "-"
  else
    echo "${path%%/*}"
  fi
}
# The folder of platform/ a path lies in (empty outside platform/, "-" for a
# file at the top of platform/).
platform_folder_of() {
  local path=$1
  [[ $path == platform/* ]] || return 0
  path=${path#platform/}
  [[ $path == */* ]] && echo "${path%%/*}" || echo "-"
}
# The rank of a folder of platform/, 0 at the bottom; 5 for a backend, -1 for
# a folder that has no job.
platform_rank() {
  case "$1" in
    contract) echo 0 ;;
    util) echo 1 ;;
    pc) echo 2 ;;
    window) echo 3 ;;
    speech) echo 4 ;;
    sdl | web | memory) echo 5 ;;
    *) echo -1 ;;
  esac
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
  local from_layer to_layer from_folder to_folder
  from_layer=$(layer_of "$from")
  to_layer=$(layer_of "$to")
  from_folder=$(platform_folder_of "$from")
  to_folder=$(platform_folder_of "$to")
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
    return
  elif ((to_rank > from_rank)); then
    echo "points up a layer, from $from_layer/ to $to_layer/"
    return
  elif ((to_rank == from_rank)) && [[ $to_layer != "$from_layer" ]]; then
    echo "points sideways, from $from_layer/ to $to_layer/"
    return
  fi
  [[ -n $to_folder ]] || return 0
  local to_job_rank
  to_job_rank=$(platform_rank "$to_folder")
  if ((to_job_rank < 0)); then
    echo "includes src/$to, which is in no folder of platform/"
    return
  fi
  if [[ -z $from_folder ]]; then
    ((to_job_rank < 5)) ||
      echo "reaches into the backend platform/$to_folder/, which only the entry files include"
    return
  fi
  local from_job_rank
  from_job_rank=$(platform_rank "$from_folder")
  if ((from_job_rank < 0)); then
    echo "is in no folder of platform/"
  elif ((to_job_rank == 5)) && [[ $from_folder != "$to_folder" ]]; then
    echo "reaches into the backend platform/$to_folder/, which only the entry files include"
  elif ((to_job_rank > from_job_rank)); then
    echo "points up inside platform/, from $from_folder/ to $to_folder/"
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
