# shellcheck shell=bash
# Shared by the project's scripts (sourced, not run).

# Parallel jobs for builds and tests: every core, unless PINFALL_JOBS says otherwise.
pinfall_jobs() {
  echo "${PINFALL_JOBS:-$(nproc)}"
}
