package=libexif
# The EXIF reader that turns a camera's photo upright. Its source package has no configure
# script (autoreconf would need the autotools): its C files are compiled as they stand, with
# the few settings of config.h that they read, and no translations.
build() {
  cd "$build_dir"
  cat >config.h <<'H'
#define GETTEXT_PACKAGE "libexif-12"
#define HAVE_LOCALTIME_R 1
H
  # configure's other output: the header naming the fixed-size integer types.
  mkdir -p libexif
  echo '#include <stdint.h>' >libexif/_stdint.h
  local version="${source_dir##*-}" objects=() src
  for src in "$source_dir"/libexif/*.c "$source_dir"/libexif/*/*.c; do
    local object
    object="$build_dir/$(basename "$(dirname "$src")")_$(basename "$src" .c).o"
    emcc -O2 -DNDEBUG -I"$build_dir" -I"$source_dir" -I"$source_dir/libexif" -c "$src" -o "$object"
    objects+=("$object")
  done
  emar rcs libexif.a "${objects[@]}"
  install -D -m 644 libexif.a "$prefix/lib/libexif.a"
  install -d "$prefix/include/libexif"
  install -m 644 "$source_dir"/libexif/*.h libexif/_stdint.h "$prefix/include/libexif/"
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/libexif.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: libexif
Description: Library for easy access to EXIF data
Version: $version
Libs: -L\${libdir} -lexif
Cflags: -I\${includedir}
PC
}
