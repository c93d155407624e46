package=sqlite3
# The amalgamation, made by the source tree's own generators (built for this machine, with
# tclsh), compiled for wasm. One thread, and no extensions loaded from files.
build() {
  cd "$build_dir"
  "$source_dir/configure" --disable-tcl --disable-readline
  make -j "$jobs" sqlite3.c
  local version
  version="$(cat "$source_dir/VERSION")"
  emcc -O2 -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
  emar rcs libsqlite3.a sqlite3.o
  install -D -m 644 libsqlite3.a "$prefix/lib/libsqlite3.a"
  install -D -m 644 -t "$prefix/include" sqlite3.h "$source_dir/src/sqlite3ext.h"
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC
}
