# Shared by the scripts: moves to the project's root and defines `fail`, `need`, `apt_update` and `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "$*" >&2
    exit 1
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    apt_update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}" >&2
}

# apt_update: refreshes the package lists, waiting for anyone else who holds them.
apt_update() {
    local sudo=() attempt
    ((EUID == 0)) || sudo=(sudo)
    for ((attempt = 1; attempt <= 30; ++attempt)); do
        "${sudo[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600 >&2 && return
        sleep 10
    done
    fail "cannot refresh the package lists"
}

# build PRESET [TARGET...]: installs what the build needs, configures and builds.
build() {
    local preset=$1
    shift
    need g++ cmake ninja-build ccache libsqlite3-dev libboost-dev libgtest-dev libgmock-dev \
        mono-mcs mono-runtime nunit-console libnunit-framework2.6.3-cil
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target} "$@" >&2
}
