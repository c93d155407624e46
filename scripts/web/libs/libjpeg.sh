package=libjpeg-turbo
# The libjpeg library alone: its install rule also builds the command-line tools, so the
# library's files are installed here. No TurboJPEG API and no SIMD (there is none for wasm).
build() {
  cmake_configure -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
    -DWITH_JAVA=OFF
  cmake --build "$build_dir" -j "$jobs" --target jpeg-static
  install -D -m 644 "$build_dir/libjpeg.a" "$prefix/lib/libjpeg.a"
  install -D -m 644 -t "$prefix/include" "$build_dir/jconfig.h" "$source_dir/jerror.h" \
    "$source_dir/jmorecfg.h" "$source_dir/jpeglib.h"
  install -D -m 644 "$build_dir/pkgscripts/libjpeg.pc" "$prefix/lib/pkgconfig/libjpeg.pc"
}
