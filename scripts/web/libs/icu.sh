package=icu
# The common library (libicuuc) and a data library (libicudata) holding only the items of
# icu_data_items.txt. ICU's data tools are built for this machine first (with the libraries
# they link), and the wasm build names that build with --with-cross-build. Its config.sub knows
# no emscripten triple: the host is named as a wasm32 Linux.
build() {
  local options=(--disable-extras --disable-icuio --disable-layoutex --disable-tests
    --disable-samples --disable-dyload --enable-static --disable-shared)

  local native="$build_dir/native"
  # The folders the top-level make would make first.
  mkdir -p "$native/lib" "$native/bin"
  (cd "$native" && "$source_dir/source/configure" "${options[@]}" --with-data-packaging=archive)
  local part
  for part in stubdata common i18n tools/toolutil tools/icupkg tools/genccode; do
    make -C "$native/$part" -j "$jobs"
  done
  make -C "$native" config/icucross.mk config/icucross.inc

  local cross="$build_dir/wasm"
  mkdir -p "$cross/lib" "$cross/bin"
  (cd "$cross" && emconfigure "$source_dir/source/configure" "${options[@]}" --disable-tools \
    --host=wasm32-unknown-linux-gnu --with-cross-build="$native" --with-data-packaging=static \
    --prefix="$prefix")
  emmake make -C "$cross/common" -j "$jobs"
  emmake make -C "$cross/common" install
  make -C "$cross" config/icu-uc.pc
  install -D -m 644 "$cross/config/icu-uc.pc" "$prefix/lib/pkgconfig/icu-uc.pc"

  # The data: the kept items of the full archive that ships with the source, in a package of
  # the same name (icupkg names the items after the file), compiled into the symbol the common
  # library looks for (icudt72_dat for icudt72l.dat). The root locale's table also
  # names the other break rules and the dictionaries of scripts written without spaces (Thai,
  # Lao, Khmer, Burmese): they are read only when asked for.
  local archive name items="$build_dir/items"
  archive="$(ls "$source_dir"/source/data/in/icudt*l.dat)"
  name="$(basename "$archive" .dat)"
  grep -v '^#' "$recipes/icu_data_items.txt" | sed '/^$/d' >"$build_dir/items.lst"
  mkdir -p "$items/package"
  "$native/bin/icupkg" -d "$items" -x "$build_dir/items.lst" "$archive"
  "$native/bin/icupkg" --ignore-deps -tl -s "$items" -a "$build_dir/items.lst" new \
    "$items/package/$name.dat"
  # genccode names the symbol after the file.
  cp "$items/package/$name.dat" "$build_dir/${name%l}.dat"
  "$native/bin/genccode" -d "$build_dir" "$build_dir/${name%l}.dat"
  emcc -O2 -I"$prefix/include" -c "$build_dir/${name%l}_dat.c" -o "$build_dir/icudata.o"
  emar rcs "$build_dir/libicudata.a" "$build_dir/icudata.o"
  install -D -m 644 "$build_dir/libicudata.a" "$prefix/lib/libicudata.a"
}
