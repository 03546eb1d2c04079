#!/usr/bin/env bash
# Checks that the scripts' package installation (ensure_packages of scripts/common.sh) waits for
# the package manager's locks that another run holds, as at first boot, instead of failing: with
# an apt-get that finds its lock taken a few times before it runs, with one that fails for
# another reason, and with a lock held past the time the scripts wait. apt-get and dpkg-query
# are stand-ins on PATH that write down how they were called; nothing is installed.
#
#   ensure_packages_check.sh SCRATCH_FOLDER
source "$(dirname "$0")/../../scripts/common.sh"

scratch=${1:?usage: ensure_packages_check.sh SCRATCH_FOLDER}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch/bin"
calls=$scratch/calls
# dpkg-query: no package is installed.
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/dpkg-query"
# apt-get: its lock is held for the first $LOCKED calls (a count kept in a file), then it runs;
# with FAIL_OTHER it fails as a run with no network does.
cat >"$scratch/bin/apt-get" <<'STANDIN'
#!/bin/sh
echo "$*" >>"$CALLS"
n=$(cat "$COUNT" 2>/dev/null || echo 0)
echo $((n + 1)) >"$COUNT"
if [ "$n" -lt "${LOCKED:-0}" ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    exit 100
fi
if [ -n "$FAIL_OTHER" ]; then
    echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2
    exit 100
fi
exit 0
STANDIN
chmod +x "$scratch/bin/apt-get" "$scratch/bin/dpkg-query"
export PATH="$scratch/bin:$PATH" CALLS="$calls" COUNT="$scratch/count"
as_root() { "$@"; }  # the stand-ins, not the system's apt-get through sudo
APT_LOCK_RETRY=0.1

start_case() {
    rm -f "$calls" "$scratch/count"
    unset LOCKED FAIL_OTHER
}

# The lock of the package lists held for two tries: the update is tried again, then the
# install runs, each call with apt-get's own wait for the dpkg lock.
start_case
export LOCKED=2
(ensure_packages pkg-a pkg-b) 2>"$scratch/err" || fail "ensure_packages failed while another run held the lock: $(cat "$scratch/err")"
expected="-o DPkg::Lock::Timeout=600 update -qq
-o DPkg::Lock::Timeout=600 update -qq
-o DPkg::Lock::Timeout=600 update -qq
-o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends pkg-a pkg-b"
[ "$(cat "$calls")" = "$expected" ] || fail "apt-get was called as
$(cat "$calls")
and not as
$expected"
grep -q "waiting for the package manager's lock" "$scratch/err" || fail "the wait is not told"

# Another failure is not waited on: one update, and ensure_packages fails.
start_case
export FAIL_OTHER=1
if (ensure_packages pkg-a) 2>"$scratch/err"; then fail "a failed update was taken for success"; fi
[ "$(wc -l <"$calls")" -eq 1 ] || fail "a failure other than the lock was tried again"
grep -q "Failed to fetch" "$scratch/err" || fail "apt-get's message is not shown"

# A lock held longer than APT_LOCK_TIMEOUT: the scripts give up, with apt-get's message.
start_case
export LOCKED=1000000
SECONDS_BEFORE=$SECONDS
if (APT_LOCK_TIMEOUT=1 ensure_packages pkg-a) 2>"$scratch/err"; then
    fail "a lock never released was taken for success"
fi
((SECONDS - SECONDS_BEFORE < 30)) || fail "the wait ran past its time"
grep -q "Could not get lock" "$scratch/err" || fail "apt-get's message is not shown"
grep -q "DPkg::Lock::Timeout=1 " "$calls" || fail "APT_LOCK_TIMEOUT is not apt-get's wait"

# Nothing missing: no apt-get at all.
start_case
printf '#!/bin/sh\necho "install ok installed"\n' >"$scratch/bin/dpkg-query"
(ensure_packages pkg-a) || fail "ensure_packages failed with nothing to install"
[ ! -e "$calls" ] || fail "apt-get ran with nothing to install"
echo "ok"
