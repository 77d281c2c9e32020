#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Follows the README on a new machine: makes a fresh Debian 12 minbase root with debootstrap,
# clones this repository into it and runs the README's commands there as one kind of user.
# Needs root and takes a while (the test tools are downloaded into each root); test.sh does
# not run it. Run it before a release (docs/testing.md).
#   fresh-root.sh [--cpus LIST] [--load] [--keep] [--dir DIR] [--commit REV] KIND
# KIND is one of:
#   root      root runs run.sh --version, then test.sh
#   ci        root runs .ci/run
#   no-sudo   a user without sudo runs them; an administrator (root) runs each apt-get line
#             the scripts ask for, as printed
#   sudo      a user in group sudo with a NOPASSWD rule runs them
# --cpus runs everything on the processors listed, as taskset takes them (0,1 for two),
# --load runs stress-ng beside it on the same processors, --keep leaves the root in place.
# Every step prints its last line and its time; the exit code is the last step's.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

pin=()
load=false
keep=false
dir=
commit=HEAD
kind=
while [ $# -gt 0 ]; do
    case $1 in
    --cpus)
        pin=(taskset -c "${2:?--cpus needs a list of processors}")
        shift
        ;;
    --load) load=true ;;
    --keep) keep=true ;;
    --dir)
        dir=${2:?--dir needs a folder}
        shift
        ;;
    --commit)
        commit=${2:?--commit needs a revision}
        shift
        ;;
    -h | --help)
        sed -n '4,17s/^# \{0,1\}//p' "$0"
        exit 0
        ;;
    root | ci | no-sudo | sudo) kind=$1 ;;
    *)
        echo "fresh-root.sh: unknown argument $1 (see --help)" >&2
        exit 2
        ;;
    esac
    shift
done
[ -n "$kind" ] || {
    echo "fresh-root.sh: which kind of user? root, ci, no-sudo or sudo (see --help)" >&2
    exit 2
}
[ "$(id -u)" -eq 0 ] || {
    echo "fresh-root.sh: making a root needs root" >&2
    exit 1
}
revision=$(git -C "$source_dir" rev-parse --verify "$commit^{commit}")

needed=()
command -v debootstrap >/dev/null || needed+=(debootstrap)
$load && ! command -v stress-ng >/dev/null && needed+=(stress-ng)
if [ ${#needed[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${needed[@]}" \
        </dev/null >/dev/null
fi

[ -n "$dir" ] || dir=$(mktemp -d /var/tmp/zorvelat-fresh-root.XXXXXX)
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
log=$dir.log
: >"$log"
load_pid=
finish() {
    if [ -n "$load_pid" ]; then
        kill -- -"$load_pid" 2>/dev/null || true
        wait "$load_pid" 2>/dev/null || true
    fi
    # The mounts live in a namespace of their own and are gone with it, so this removes only
    # the root's own files.
    $keep || rm -rf --one-file-system "$dir"
}
trap finish EXIT

# step TITLE COMMAND...: runs one step with its output in the log, and says how it went.
step() {
    local title=$1 start status=0
    shift
    start=$(date +%s)
    echo "== $title" >>"$log"
    "$@" >>"$log" 2>&1 </dev/null || status=$?
    echo "$title: $(tail -n 1 "$log") (exit $status, $(($(date +%s) - start)) s)"
    return "$status"
}

# inside [--as-root] COMMAND: a shell command in the root, in its own mount and process
# namespaces (gone at its end with whatever it left running), in the C locale with a bare
# environment, as a new login would have it.
inside() {
    local as=$user where=$home/zorvelat
    if [ "$1" = --as-root ]; then
        as=root
        where=/
        shift
    fi
    "${pin[@]}" unshare --mount --pid --fork --propagation private bash -c '
        root=$1
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        exec chroot --userspec="$2:$2" "$root" env -i HOME="$3" USER="$2" \
            PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin bash -c "cd $4 && $5"
    ' inside "$dir" "$as" "$([ "$as" = root ] && echo /root || echo "$home")" "$where" "$1"
}

step "debootstrap bookworm into $dir" debootstrap --variant=minbase bookworm "$dir"
cp /etc/resolv.conf "$dir/etc/resolv.conf"

user=root
home=/root
if [ "$kind" = no-sudo ] || [ "$kind" = sudo ]; then
    user=walker
    home=/home/$user
    chroot "$dir" useradd --create-home --shell /bin/bash "$user"
fi
if [ "$kind" = sudo ]; then
    step "installing sudo" inside --as-root "DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        --no-install-recommends sudo && usermod -a -G sudo $user"
    echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$dir/etc/sudoers.d/$user"
    chmod 440 "$dir/etc/sudoers.d/$user"
fi
git clone -q --no-local "$source_dir" "$dir$home/zorvelat"
git -C "$dir$home/zorvelat" checkout -q "$revision"
chroot "$dir" chown -R "$user:" "$home/zorvelat"

if $load; then
    setsid "${pin[@]}" stress-ng --cpu "$("${pin[@]}" nproc)" --vm 1 --vm-bytes 25% \
        --timeout 0 >/dev/null 2>&1 &
    load_pid=$!
fi

# as_user COMMAND: the command as the user; where a script asks an administrator to run an
# apt-get line, root runs that line as printed, answering apt-get's question, and the user
# tries again.
as_user() {
    local command=$1 asked
    if step "$user: $command" inside "$command"; then
        return 0
    fi
    asked=$(grep -A1 'Ask an administrator to run:' "$log" | tail -n 1 | sed 's/^ *//')
    [[ $asked == "apt-get install "* ]] || return 1
    step "the administrator: $asked" inside --as-root "apt-get update -q && yes | $asked"
    step "$user, again: $command" inside "$command"
}

start=$(date +%s)
status=0
if [ "$kind" = ci ]; then
    step "root: bash .ci/run" inside "bash .ci/run" || status=$?
else
    { as_user "bash scripts/run.sh --version" && as_user "bash scripts/test.sh"; } || status=$?
fi
where=${pin[*]:+"processors ${pin[2]} of "}
beside=$($load && echo "beside stress-ng" || echo "with no load")
echo "fresh-root.sh: $kind on ${where}a fresh root $beside," \
    "$(git -C "$source_dir" rev-parse --short "$revision"): exit $status in" \
    "$(($(date +%s) - start)) s (log: $log)"
exit "$status"
