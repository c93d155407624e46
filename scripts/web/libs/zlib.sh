package=zlib
# With zlib's own configure script: its CMake build always adds the shared library and the
# examples. It builds in its source folder.
build() {
  cd "$source_dir"
  emconfigure ./configure --static --prefix="$prefix"
  emmake make -j "$jobs" libz.a
  emmake make install
}
