# Sourced: what Debian's emscripten needs to run on this machine's node.

# emcc's JavaScript optimiser loads acorn from Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# node 18 and later have fetch, and emcc's output then takes itself for a page and fails to load
# its own wasm: programs run under node (CMake's try-runs among them) need this flag.
web_node=("$(command -v node)" --no-experimental-fetch)
# CMake's form of the same, for -DCMAKE_CROSSCOMPILING_EMULATOR. emcmake's default adds a flag
# this node rejects, and every try-run then answers 9.
web_emulator="$(IFS=';'; echo "${web_node[*]}")"
