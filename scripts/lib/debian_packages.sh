# Sourced: installs Debian packages that are missing, asking apt-get only when one is.
# `updated` is set once the package lists have been refreshed in this run.

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
updated=""

install_packages() {
  echo "Installing: $*" >&2
  if [ -z "$updated" ]; then
    $sudo apt-get update -qq >&2
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@" >&2
}

# The packages of the list that are not installed, asked of dpkg in one call.
missing_of() {
  local -A installed=()
  local name status
  while read -r name status; do
    [ "$status" = "install ok installed" ] && installed["${name%%:*}"]=1
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
  for p in "$@"; do
    [ -n "${installed[$p]:-}" ] || echo "$p"
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_of "$@")
  if [ ${#missing[@]} -gt 0 ]; then install_packages "${missing[@]}"; fi
}
