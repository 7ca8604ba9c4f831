# Sourced by the build scripts: makes sure the Debian packages the build needs are installed.
GAMEBOX_PACKAGES=(cmake ninja-build g++ pkg-config libsqlite3-dev libpng-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libfreetype-dev fonts-wqy-microhei libbullet-dev)
# Only builds with the benchmarks need these: the painting benchmark's reference fill.
GAMEBOX_BENCH_PACKAGES=(libopencv-imgproc-dev)

# `gamebox_ensure_packages bench`: the benchmarks' packages too.
gamebox_ensure_packages() {
  local wanted=("${GAMEBOX_PACKAGES[@]}")
  if [ "${1:-}" = bench ]; then wanted+=("${GAMEBOX_BENCH_PACKAGES[@]}"); fi
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}
