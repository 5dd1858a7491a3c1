#!/usr/bin/env bash
# Builds the C libraries the page links (zlib, libpng, FreeType, tinyxml2) for WebAssembly with
# Emscripten, from Debian's own sources of them, into PREFIX (include/, lib/, lib/pkgconfig/).
#
#   web/build_deps.sh PREFIX WORKDIR
#
# Debian's emscripten brings no ports it can build offline, so the sources come from the Debian
# archive through apt itself (`apt-get source`, with Debian's patches applied), using a sources
# list of its own in WORKDIR: the machine's apt setup is left as it is. A finished build leaves
# a stamp naming the source versions and is not done again.
set -euo pipefail

prefix=$(realpath -m "$1")
work=$(realpath -m "$2")
packages=(zlib libpng1.6 freetype tinyxml2)
stamp="$prefix/.built"

apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
          -o APT::Sandbox::User=root -qq)

if [ -f "$stamp" ]; then
  exit 0
fi

# The first build takes minutes: each step says where it is, how many are left and the time so
# far; what the tools print goes to a log in WORKDIR.
steps=$((${#packages[@]} + 1))
step=0
say_step() {
  step=$((step + 1))
  printf 'web deps: [%d/%d] %s (%d:%02d so far)\n' "$step" "$steps" "$1" $((SECONDS / 60)) \
    $((SECONDS % 60))
}
trap 'echo "web deps: step $step failed; the logs are in $work" >&2' ERR
echo "web deps: the first make web builds ${packages[*]} for WebAssembly, once (a minute or two;"
echo "web deps: logs in $work)"

mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" "$prefix"
cat > "$work/apt/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $(. /etc/os-release && echo "$VERSION_CODENAME") main
EOF
say_step "the sources of ${packages[*]} from the Debian archive"
apt-get "${apt_opts[@]}" update
(cd "$work/src" && apt-get "${apt_opts[@]}" source "${packages[@]}" >/dev/null)

# The unpacked tree of a source package (its folder is named <package>-<version>).
tree_of() {
  find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n 1
}

cmake_build() {
  local name=$1 source=$2
  shift 2
  say_step "building $name"
  emcmake cmake -S "$source" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1
  cmake --build "$work/build/$name" --target install >>"$work/$name.log" 2>&1
}

# Debian's zlib source drops the files its CMake build needs for Windows; its own configure
# script builds the static library.
say_step "building zlib"
(cd "$(tree_of zlib)" && emconfigure ./configure --static --prefix="$prefix" >"$work/zlib.log" 2>&1 &&
  emmake make -j"$(nproc)" install >>"$work/zlib.log" 2>&1)
cmake_build libpng "$(tree_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_build freetype "$(tree_of freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_build tinyxml2 "$(tree_of tinyxml2)" -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF

# nlohmann's JSON is headers only, the same for every platform: the machine's copy, with its
# CMake package moved under the prefix (it finds its headers beside itself).
mkdir -p "$prefix/include" "$prefix/share/cmake"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

for p in "${packages[@]}"; do
  basename "$(tree_of "$p")"
done > "$stamp"
printf 'web deps: done in %d:%02d (%s)\n' $((SECONDS / 60)) $((SECONDS % 60)) "$(tr '\n' ' ' < "$stamp")"
