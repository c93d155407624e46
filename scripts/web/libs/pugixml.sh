package=pugixml
build() {
  cmake_library -DPUGIXML_BUILD_TESTS=OFF
}
