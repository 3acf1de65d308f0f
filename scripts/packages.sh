# The Debian packages that the project needs, and how to get them. Sourced by ./play and ./check.

PLAY_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libopenal-dev
  libvorbis-dev libsqlite3-dev libpugixml-dev nlohmann-json3-dev libcli11-dev)
JAVA_PACKAGES=(default-jdk-headless)
CHECK_PACKAGES=(clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool
  python3)

is_installed() {
  case $1 in
    # Any JDK will do, and pkgconf stands in for pkg-config.
    default-jdk-headless) command -v javac >/dev/null ;;
    pkg-config) command -v pkg-config >/dev/null ;;
    *) dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed ;;
  esac
}

install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. If the build fails, install your system's versions of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please install, as root: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update, though the packages may well be had from the others.
  "${as_root[@]}" apt-get -q update >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300 \
    install --no-install-recommends "${missing[@]}" >&2
}
