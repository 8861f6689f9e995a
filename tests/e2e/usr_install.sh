# shellcheck shell=bash
# The programs installed under /usr by root, for a script that runs in a
# mount namespace of its own. enter_mount_namespace "$@", the script's first
# step, runs the script again inside a namespace of its own, or ends it with
# the skip status where it cannot (not root, no namespaces).
# install_under_usr, after session.sh, installs the build on a tmpfs on
# /usr/games, which goes with the namespace, and sets `prefix` and
# `installed` (the program folder).
enter_mount_namespace() {
    (( EUID == 0 )) || { echo "SKIP: needs root to install under /usr and run as another user"; exit 77; }
    [[ ${1:-} == --in-namespace ]] && return 0
    unshare --mount --propagation private true 2>/dev/null || { echo "SKIP: no mount namespaces here"; exit 77; }
    exec unshare --mount --propagation private bash "$0" --in-namespace
}

install_under_usr() {
    mount -t tmpfs -o size=256m tmpfs /usr/games || fail install "cannot mount a file system on /usr/games"
    prefix=/usr/games/zorbatel-e2e
    cmake --install "$program_dir/.." --prefix "$prefix" >"$work/install.log" ||
        { cat "$work/install.log" >&2; fail install "cmake --install failed"; }
    installed=$prefix/lib/zorbatel
}
