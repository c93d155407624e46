package=nlohmann-json3
# Headers only, with their CMake package and pkg-config file.
build() {
  cmake_library -DJSON_BuildTests=OFF -DJSON_Install=ON
}
