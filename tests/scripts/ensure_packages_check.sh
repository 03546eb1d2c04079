#!/usr/bin/env bash
# Checks that the scripts' package installation (ensure_packages of scripts/common.sh) waits for
# the package manager's locks that another run holds, as at first boot, instead of failing, and
# says that it waits: with an apt-get that finds the lock of the package lists taken a few times
# before its update runs, with one that finds the dpkg lock taken before its install runs, with
# one that fails for another reason, and with a lock held past the time the scripts wait. apt-get
# and dpkg-query are stand-ins on PATH that write down how they were called; nothing is
# installed.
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
# apt-get: the lock of its command ($LOCKED_COMMAND, update by default: the lock of the package
# lists; install: the dpkg lock) is held for the first $LOCKED calls of that command (a count
# kept in a file), then it runs; with FAIL_OTHER it fails as a run with no network does.
cat >"$scratch/bin/apt-get" <<'STANDIN'
#!/bin/sh
echo "$*" >>"$CALLS"
case " $* " in *" ${LOCKED_COMMAND:-update} "*) ;; *) exit 0 ;; esac
n=$(cat "$COUNT" 2>/dev/null || echo 0)
echo $((n + 1)) >"$COUNT"
if [ "$n" -lt "${LOCKED:-0}" ]; then
    if [ "${LOCKED_COMMAND:-update}" = install ]; then
        echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt)" >&2
        echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    else
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
        echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    fi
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
    unset LOCKED LOCKED_COMMAND FAIL_OTHER
}

# expect_calls EXPECTED: apt-get was called so, each call without a silent wait of its own.
expect_calls() {
    [ "$(cat "$calls")" = "$1" ] || fail "apt-get was called as
$(cat "$calls")
and not as
$1"
}

# expect_wait_told LOCK: the wait was told once, naming LOCK, and with no error of apt-get's.
expect_wait_told() {
    [ "$(grep -c "waiting up to 600 s for the package manager's lock" "$scratch/err")" -eq 1 ] ||
        fail "the wait is not told once: $(cat "$scratch/err")"
    grep -q "which another run holds: E: Could not get lock $1" "$scratch/err" ||
        fail "the wait does not name the lock $1: $(cat "$scratch/err")"
    if grep -q "^E:" "$scratch/err"; then fail "a lock waited for is shown as an error"; fi
}

# The lock of the package lists held for two tries: the update is tried again, then the
# install runs.
start_case
export LOCKED=2
(ensure_packages pkg-a pkg-b) 2>"$scratch/err" || fail "ensure_packages failed while another run held the lock: $(cat "$scratch/err")"
expect_calls "-o DPkg::Lock::Timeout=0 update -qq
-o DPkg::Lock::Timeout=0 update -qq
-o DPkg::Lock::Timeout=0 update -qq
-o DPkg::Lock::Timeout=0 install -y -qq --no-install-recommends pkg-a pkg-b"
expect_wait_told /var/lib/apt/lists/lock

# Only the dpkg lock held, for two tries of the install: the install is tried again, and the wait
# is told as for the other lock.
start_case
export LOCKED=2 LOCKED_COMMAND=install
(ensure_packages pkg-a) 2>"$scratch/err" || fail "ensure_packages failed while another run held the dpkg lock: $(cat "$scratch/err")"
expect_calls "-o DPkg::Lock::Timeout=0 update -qq
-o DPkg::Lock::Timeout=0 install -y -qq --no-install-recommends pkg-a
-o DPkg::Lock::Timeout=0 install -y -qq --no-install-recommends pkg-a
-o DPkg::Lock::Timeout=0 install -y -qq --no-install-recommends pkg-a"
expect_wait_told /var/lib/dpkg/lock-frontend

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
grep -q "^E: Could not get lock" "$scratch/err" || fail "apt-get's message is not shown"
grep -q "waiting up to 1 s for the package manager's lock" "$scratch/err" ||
    fail "APT_LOCK_TIMEOUT is not the wait told"

# Nothing missing: no apt-get at all.
start_case
printf '#!/bin/sh\necho "install ok installed"\n' >"$scratch/bin/dpkg-query"
(ensure_packages pkg-a) || fail "ensure_packages failed with nothing to install"
[ ! -e "$calls" ] || fail "apt-get ran with nothing to install"
echo "ok"
