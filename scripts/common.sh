# Shared by the README's commands: install what is missing, build, and run
# programs under a display.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo_root/build"

# Debian packages the build, the game and the tests need.
required_packages=(
    cmake g++ make pkg-config
    libsfml-dev libx11-dev
    googletest libgtest-dev
    xvfb xauth xdotool imagemagick
    fonts-liberation2
    clang libclang-rt-14-dev llvm
)

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${required_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds into build/; extra arguments go to the configure step.
build_all() {
    cmake -S "$repo_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build_dir" --parallel "$(nproc)"
}

# Runs a command with an X display: the current one, or a private Xvfb. The
# server must not reset when its last client leaves, or a test that connects at
# that moment fails to open the display.
with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1024x1024x24 -noreset" "$@"
    fi
}
