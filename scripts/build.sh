#!/usr/bin/env bash
# Configures (when needed) and builds Pinfall.
#   scripts/build.sh BUILD_DIR BUILD_TYPE [extra cmake arguments...]
# BUILD_DIR is relative to the current folder. Uses Ninja when installed, else Make.
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 BUILD_DIR Debug|Release|RelWithDebInfo|MinSizeRel [cmake arguments...]" >&2
  exit 2
fi
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/common.sh
source "$scripts/common.sh"
source_dir="$(dirname "$scripts")"
build_dir="$1"
build_type="$2"
shift 2

configure_args=("-DCMAKE_BUILD_TYPE=$build_type" "$@")
# The arguments of the last configure are kept in the build folder; different ones mean configuring again.
stamp="$build_dir/.pinfall-configure-args"
wanted="$(printf '%s\n' "${configure_args[@]}")"

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); else generator=(-G "Unix Makefiles"); fi
  cmake -S "$source_dir" -B "$build_dir" "${generator[@]}" "${configure_args[@]}"
  printf '%s\n' "$wanted" >"$stamp"
elif [[ ! -f "$stamp" || "$(cat "$stamp")" != "$wanted" ]]; then
  # An existing build folder keeps the generator it was made with.
  cmake -S "$source_dir" -B "$build_dir" "${configure_args[@]}"
  printf '%s\n' "$wanted" >"$stamp"
fi

cmake --build "$build_dir" -j "$(pinfall_jobs)"
