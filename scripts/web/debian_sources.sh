# Sourced: Debian's source packages through an apt configuration of our own, which asks the
# machine's configured Debian mirror and suites for their sources and leaves /etc/apt and the
# machine's package lists as they are. apt checks every download against the archive's signed
# indexes.

# apt_setup DIR: the private configuration, its lists and caches, in DIR.
apt_setup() {
  apt_dir="$1"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "root";
EOF
  local sources
  sources="$(debian_source_lines)"
  if [ -z "$sources" ]; then
    echo "web: the machine's apt configuration names no Debian suite to take sources from" >&2
    return 1
  fi
  # A changed mirror or suite makes the lists stale.
  if [ ! -f "$apt_dir/sources.list" ] || [ "$(cat "$apt_dir/sources.list")" != "$sources" ]; then
    echo "$sources" >"$apt_dir/sources.list"
    rm -f "$apt_dir/lists/"*_Sources* "$apt_dir/lists/"*Release*
  fi
}

# A deb-src line for each Debian suite the machine installs from, with its components. The
# machine's lists say which suites are Debian's; before its first update they say nothing, and
# then the suites of this release's code name are taken.
debian_source_lines() {
  local codename
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT) $(ORIGIN)' 'Identifier: Packages' |
    sort -u | awk -v codename="$codename" '
      $4 == "Debian" || ($4 == "" && codename != "" && ($2 == codename || index($2, codename "-") == 1)) {
        key = $1 " " $2
        if (!(key in components)) order[++n] = key
        if (index(" " components[key] " ", " " $3 " ") == 0) components[key] = components[key] " " $3
      }
      END {
        for (i = 1; i <= n; i++)
          print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " order[i] components[order[i]]
      }'
}

private_apt() { APT_CONFIG="$apt_dir/apt.conf" "$@"; }

apt_has_lists() { compgen -G "$apt_dir/lists/*_Sources*" >/dev/null; }

apt_update() {
  echo "web: updating the source package lists" >&2
  private_apt apt-get update -qq >&2
}

# source_version NAME: the newest version of the source package that the lists hold.
source_version() {
  local best="" v
  while read -r v; do
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best="$v"; fi
  done < <(private_apt apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p')
  if [ -z "$best" ]; then
    echo "web: no source package $1 in the lists" >&2
    return 1
  fi
  echo "$best"
}

# fetch_source NAME VERSION DIR: downloads and unpacks the source package (Debian's patches
# applied) into DIR and prints the folder it unpacked to.
fetch_source() {
  local name="$1" version="$2" dir="$3" upstream
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  (cd "$dir" && private_apt apt-get source -qq --only-source "$name=$version" >/dev/null) || return 1
  echo "$dir/$name-$upstream"
}
