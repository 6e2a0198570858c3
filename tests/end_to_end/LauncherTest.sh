#!/usr/bin/env bash
# usage: LauncherTest.sh CASE PROGRAM
#
# Runs the stand-in host's program through tools/wine as a user does, on a display and a prefix of the test's own, and
# does to it what Ctrl+C, a hanging Wine or the system would. Then looks at what the user was told and what was left.
set -euo pipefail
case=$1 program=$2
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
launchers=() displays=() display_names=()

fail() {
    echo "FAILED: $*" >&2
    for name in "$work"/*.err; do
        [ ! -s "$name" ] || { echo "--- $(basename "$name")" && cat "$name"; } >&2
    done
    exit 1
}

# Where the test cannot make its moment, which CTest counts as skipped.
skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

# The launcher is copied, so that its prefix is the test's. The prefix starts from the same template as the user's.
make_tree() {
    mkdir -p "$work/tree/tools" "$work/tree/build/wine"
    cp "$source_tree/tools/wine" "$work/tree/tools/"
    if [ -e "$source_tree/build/wine/template/ready" ]; then
        cp -al "$source_tree/build/wine/template" "$work/tree/build/wine/"
    fi
    prefix=$work/tree/build/wine/user
}

# The processes that run in the prefix, Wine's server and the display that the launcher started for it among them.
prefix_processes() {
    grep -lszxF "WINEPREFIX=$prefix" /proc/[0-9]*/environ | cut -d/ -f3 || true
}

clean_up() {
    local pid
    for pid in "${launchers[@]}"; do
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    for pid in $(prefix_processes) "${displays[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap clean_up EXIT

# start NAME ARGUMENT...: runs the program as a command of its own, whose process group Ctrl+C reaches, and sets
# NAME to the launcher's process id, which is also its group's.
start() {
    local name=$1
    shift
    (trap - INT && exec setsid "$work/tree/tools/wine" "$program" "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err") &
    printf -v "$name" %s $!
    launchers+=($!)
}

# The program's own process, once the launcher has started it.
program_of() {
    local pid
    for _ in {1..600}; do
        pid=$(pgrep -P "$1" -x tavenir-standin) && echo "$pid" && return
        is_running "$1" || fail "the run ended before its program was seen"
        sleep 0.05
    done
    fail "the program never started"
}

# finish LAUNCHER SECONDS: sets status to the run's exit status, once it has ended within that time.
finish() {
    for ((tick = 0; tick < $2 * 10; ++tick)); do
        if ! kill -0 "$1" 2>/dev/null; then
            status=0
            wait "$1" || status=$?
            return
        fi
        sleep 0.1
    done
    fail "the run was still going after $2 s"
}

# stop_as_it_corrects LAUNCHER NAME: stops the program once it has said what it hands the filter. It is then past
# Wine's start, where Ctrl+C now and then upsets Wine's own processes.
stop_as_it_corrects() {
    local pid
    pid=$(program_of "$1")
    until [ -s "$work/$2.err" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before it corrected the picture"
        sleep 0.01
    done
    kill -STOP "$pid"
}

# What the program said besides what it handed the filter and what the filter returned.
said() {
    grep -v '^camera: \|^profile: ' "$work/$1.err" || true
}

# expect_end NAME STATUS LINE: the run ended with the status, and said the line alone.
expect_end() {
    [ "$status" = "$2" ] || fail "exit $status, not $2"
    [ "$(said "$1")" = "$3" ] || fail "$1 said '$(said "$1")', not '$3'"
}

expect_cancelled() {
    expect_end "$1" 1 cancelled
}

expect_out_as_it_was() {
    [ "$(cat "$work/out.png")" = old ] || fail "OUT changed"
    for ((tick = 0; tick < 50; ++tick)); do
        compgen -G "$work/out.png.*.part" >/dev/null || return 0
        sleep 0.1
    done
    fail "a part file is left: $(compgen -G "$work/out.png.*.part")"
}

run() {
    "$@" "$source_tree/samples/facade.png" --profiles "$source_tree/samples" -o "$work/out.png"
}

# Wine can hang on Ctrl+C and never let the program answer it, as a stopped program never does.
EndsARunWhoseProgramDoesNotAnswerCtrlC() {
    unset DISPLAY
    run start silent --silent
    stop_as_it_corrects "$silent" silent
    kill -INT -- "-$silent"
    finish "$silent" 15
    expect_cancelled silent
    expect_out_as_it_was
    for ((tick = 0; tick < 200; ++tick)); do
        [ -n "$(prefix_processes)" ] || return 0
        sleep 0.1
    done
    fail "processes of the prefix are left: $(prefix_processes | xargs ps -o pid=,args= -p)"
}

# Runs on the user's display share the prefix and its server, which a cancelled run leaves to the others.
EndsOnlyTheRunThatCtrlCReached() {
    local number
    read -r displays number < <(Xvfb -displayfd 3 -nolisten tcp 3>&1 >/dev/null 2>&1 </dev/null & printf '%s ' $!)
    export DISPLAY=:$number
    start dialog "$source_tree/samples/facade.png" --profiles "$source_tree/samples" -o "$work/dialog.png"
    program_of "$dialog" >/dev/null
    run start silent --silent
    stop_as_it_corrects "$silent" silent
    kill -INT -- "-$silent"
    finish "$silent" 15
    expect_cancelled silent
    kill -0 "$dialog" || fail "the other run ended with it"
    kill -INT -- "-$dialog"
    finish "$dialog" 15
    expect_cancelled dialog
}

# stopped_while_writing PROGRAM FILE: whether the program has been stopped as it writes the file's new contents.
stopped_while_writing() {
    local part
    for part in "$2".*.part; do
        [ -s "$part" ] && kill -STOP "$1" && [ -s "$part" ] && return
    done
    return 1
}

# hold_as_it_writes RUN VARIABLE [FILE]: stops the run's program as it writes the new contents of the file, OUT unless
# named, and sets VARIABLE to it.
hold_as_it_writes() {
    local program file=${3:-$work/out.png}
    program=$(program_of "$1")
    until stopped_while_writing "$program" "$file"; do
        kill -CONT "$program"
        kill -0 "$program" 2>/dev/null || fail "the program ended before it was seen to write $(basename "$file")"
    done
    printf -v "$2" %s "$program"
}

# The system ends the largest program when memory runs out, and may do so as the program writes OUT.
SaysThatTheSystemEndedAKilledRunAndLeavesNoPartFile() {
    unset DISPLAY
    local pid
    run start silent --silent
    hold_as_it_writes "$silent" pid
    kill -KILL "$pid"
    finish "$silent" 15
    expect_end silent 1 "aplanis: the run was killed, maybe by the system for lack of memory"
    expect_out_as_it_was
}

# The same once SIGTERM or SIGHUP has come to the launcher, which hands its program a Ctrl+C and waits for it to end.
# A second signal, as the entry script hands on what came to the whole run, can come as the launcher starts to wait on
# the program that has ended, and that wait then says it was cut short. A debugger holds the launcher at that moment.
TermAndHupToARunThatTheSystemKillsSayItWasKilled() {
    unset DISPLAY
    local signal pid
    for signal in TERM HUP; do
        run start silent --silent
        stop_as_it_corrects "$silent" silent
        pid=$(program_of "$silent")
        kill -"$signal" "$silent"
        gdb -p "$silent" -batch -nx -ex 'break wait_builtin' -ex "shell kill -KILL $pid" -ex continue -ex delete \
            -ex "signal SIG$signal" >"$work/debugger.log" 2>&1 </dev/null
        # A system may let a debugger hold only the programs that it starts itself, as some do for their users.
        ! grep -q 'ptrace: Operation not permitted' "$work/debugger.log" ||
            skip "the system lets no debugger hold the launcher"
        grep -q '^Breakpoint 1,' "$work/debugger.log" || fail "the launcher never waited: $(cat "$work/debugger.log")"
        finish "$silent" 15
        expect_end silent 1 "aplanis: the run was killed, maybe by the system for lack of memory"
        expect_out_as_it_was
    done
}

# start_display NAME: starts an Xvfb of the test's own, as the user's display, and sets NAME to its DISPLAY.
start_display() {
    local pid number
    read -r pid number < <(Xvfb -displayfd 3 -nolisten tcp 3>&1 >/dev/null 2>&1 </dev/null & printf '%s ' $!)
    displays+=("$pid") display_names+=(":$number")
    printf -v "$1" :%s "$number"
}

# is_as_it_was FILE: whether the file still holds what the test put there.
is_as_it_was() {
    echo old | cmp -s - "$1"
}

# expect_written NAME: the run NAME ended with 0 and wrote its OUT, NAME.png.
expect_written() {
    [ "$status" = 0 ] || fail "$1 exited $status"
    ! is_as_it_was "$work/$1.png" || fail "$1 exited 0 and left its OUT as it was"
}

# Wine's processes may be on the display that a run without one started, so that display outlives the run for as long
# as a run on the user's display uses the prefix.
RunsOnADisplayGoOnBesideARunWithoutOne() {
    local display
    unset DISPLAY
    start_display display
    echo old >"$work/going.png" && echo old >"$work/alone.png" && echo old >"$work/after.png"
    DISPLAY=$display start going "$source_tree/samples/facade.png" --silent -o "$work/going.png"
    stop_as_it_corrects "$going" going
    start alone "$source_tree/samples/facade.png" --silent -o "$work/alone.png"
    finish "$alone" 30
    expect_written alone
    DISPLAY=$display start after "$source_tree/samples/facade.png" --silent -o "$work/after.png"
    finish "$after" 30
    expect_written after
    kill -0 "$going" 2>/dev/null || fail "the run on the display ended with the run without one"
    kill -CONT "$(program_of "$going")"
    finish "$going" 30
    expect_written going
}

# expect_true_to_out NAME: the run NAME wrote OUT and ended with 0, or left OUT as it was and said that Wine ended it.
expect_true_to_out() {
    if [ "$status" = 0 ]; then
        ! is_as_it_was "$work/out.png" || fail "exit 0, and OUT as it was"
        [ -z "$(said "$1")" ] || fail "$1 said '$(said "$1")'"
    else
        expect_end "$1" 1 "aplanis: Wine ended the program before it was done"
        expect_out_as_it_was
    fi
}

# The moment at which the program's process appears, before it has run any code of its own.
program_appears() {
    until pgrep -P "$1" -x tavenir-standin >/dev/null; do
        kill -0 "$1" 2>/dev/null || fail "the run ended before its program started"
    done
}

# Once the program has said what it hands the filter.
program_corrects() {
    program_of "$1" >/dev/null
    until [ -s "$work/$2.err" ]; do
        kill -0 "$1" 2>/dev/null || fail "the run ended before the program corrected the picture"
        sleep 0.01
    done
}

# A program of Wine's ends with 0 or 1 when its Wine server goes, whoever takes it down, at whichever moment, and with
# a display or without one.
ARunThatWineEndsIsNoSuccess() {
    unset DISPLAY
    local display where moment
    start_display display
    for where in "" "$display"; do
        for moment in program_appears program_corrects; do
            echo old >"$work/out.png"
            DISPLAY=$where run start silent --silent
            "$moment" "$silent" silent
            WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k
            finish "$silent" 15
            expect_true_to_out silent
        done
    done
}

# The prefix's Wine server, once the run has started it and the process given has appeared beside it.
server_beside() {
    local server
    until server=$(pgrep -x wineserver64 | grep -xF "$(prefix_processes)") &&
        pgrep -x "$1" | grep -qxF "$(prefix_processes)"; do
        sleep 0.01
    done
    echo "$server"
}

# Killed outright as Wine starts, the server leaves Wine's processes waiting for each other for ever. As Wine boots, the
# program has yet to start, and then starts Wine afresh.
ARunWhoseWineServerIsKilledEnds() {
    unset DISPLAY
    local process
    for process in wineboot.exe tavenir-standin; do
        echo old >"$work/out.png"
        run start silent --silent
        kill -KILL "$(server_beside "$process")"
        finish "$silent" 15
        expect_true_to_out silent
        expect_nothing_left
    done
}

# Whether the process is of a session bus on one of the test's displays, which Wine starts where a display has none.
# It lives as long as that display, as on a desktop, and so outlives the runs.
is_bus_of_a_display() {
    local name
    grep -qsxE 'dbus-launch|dbus-daemon' "/proc/$1/comm" || return 1
    for name in "${display_names[@]}"; do
        ! grep -qszxF "DISPLAY=$name" "/proc/$1/environ" || return 0
    done
    return 1
}

# What of the prefix is left once its runs have ended.
left_in_prefix() {
    local pid
    for pid in $(prefix_processes); do
        is_bus_of_a_display "$pid" || echo "$pid"
    done
}

# waits until nothing of the prefix is left, the display that the run started among it.
expect_nothing_left() {
    for ((tick = 0; tick < 200; ++tick)); do
        [ -n "$(left_in_prefix)" ] || return 0
        sleep 0.1
    done
    fail "processes of the prefix are left: $(left_in_prefix | xargs ps -o pid=,args= -p)"
}

# The entry script, with a build that has nothing to do: the test's program is built already.
make_entry() {
    cp "$source_tree/aplanis" "$work/tree/"
    printf '#!/bin/sh\n' >"$work/tree/tools/build"
    chmod +x "$work/tree/tools/build"
    ln -s "$(dirname "$program")" "$work/tree/build/release"
}

# start_entry VARIABLE: starts the entry script in a session of its own, sets VARIABLE to it, and waits until the program
# has said what it hands the filter.
start_entry() {
    local script
    rm -f "$work/entry.err"
    (exec setsid "$work/tree/aplanis" "$source_tree/samples/facade.png" --profiles "$source_tree/samples" \
        --silent -o "$work/out.png" </dev/null 2>"$work/entry.err") &
    script=$!
    launchers+=("$script")
    until [ -s "$work/entry.err" ]; do
        kill -0 "$script" 2>/dev/null || fail "the run ended before the program corrected the picture"
        sleep 0.01
    done
    printf -v "$1" %s "$script"
}

# Sends SIGNAL to a run of the entry script once the program has said what it hands the filter: to the entry script
# alone, or, with the prefix -, to every process of the run.
signal_the_entry() {
    local entry
    start_entry entry
    kill -"$1" -- "$2$entry"
    finish "$entry" 15
    expect_cancelled entry
    expect_nothing_left
    expect_out_as_it_was
}

# As a supervisor's `kill` or a closing terminal sends them, to the entry script alone.
TermAndHupToTheEntryScriptEndTheRunAsCtrlCDoes() {
    unset DISPLAY
    local signal
    make_entry
    for signal in TERM HUP; do
        signal_the_entry "$signal" ""
    done
}

# As a supervisor that ends a whole group sends them. The launcher then has the signal twice, once from the entry
# script, and the second could make it take its program's status for a wait cut short, so that the run said
# 'cancelled' twice. Only some tries meet that moment, so each signal is tried a few times.
TermAndHupToTheWholeRunSayCancelledOnce() {
    unset DISPLAY
    local signal
    make_entry
    for signal in TERM HUP TERM HUP TERM HUP; do
        signal_the_entry "$signal" -
    done
}

# The same as the launcher waits for its run's display. The two signals then come as it says 'cancelled' itself, and
# the second could have it say so again. The keeper is held before it hands the display on.
TermAndHupToTheWholeRunAsItWaitsForItsDisplaySayCancelledOnce() {
    unset DISPLAY
    local signal entry keeper
    make_entry
    for signal in TERM HUP TERM HUP TERM HUP; do
        (exec setsid "$work/tree/aplanis" "$source_tree/samples/facade.png" --silent -o "$work/out.png" \
            </dev/null 2>"$work/entry.err") &
        entry=$! keeper=
        launchers+=("$entry")
        until [ -n "$keeper" ]; do
            kill -0 "$entry" 2>/dev/null || fail "the run ended before its keeper started"
            keeper=$(keepers)
        done
        kill -STOP "$keeper"
        kill -"$signal" -- "-$entry"
        finish "$entry" 15
        expect_cancelled entry
        kill -CONT "$keeper"
        expect_nothing_left
        expect_out_as_it_was
    done
}

# Killed outright, the launcher takes its program with it, and what the run started for it goes soon after.
AKilledLauncherLeavesNothingOfItsRunBehind() {
    unset DISPLAY
    run start silent --silent
    program_of "$silent" >/dev/null
    kill -KILL "$silent"
    expect_nothing_left
    expect_out_as_it_was
}

# Waits for the dialog's window to show on the display.
dialog_shows() {
    for _ in {1..1500}; do
        ! xdotool search --onlyvisible --name '^Aplanis' >/dev/null 2>&1 || return 0
        kill -0 "$1" 2>/dev/null || fail "the program ended before its dialog showed"
        sleep 0.02
    done
    fail "the dialog never showed"
}

# Ctrl+C as the dialog's window is made, or as it is hidden once its user has pressed Enter. Wine ending the program
# from the thread that Ctrl+C starts could hang for good there, and the launcher then said 'cancelled' again.
SaysCancelledOnceAndEndsAtOnceWhereCtrlCReachesTheDialog() {
    local number ctrl_c took i
    read -r displays number < <(Xvfb -displayfd 3 -nolisten tcp 3>&1 >/dev/null 2>&1 </dev/null & printf '%s ' $!)
    export DISPLAY=:$number
    # Wine's own processes start with the prefix's first run, in its group, which no Ctrl+C reaches here.
    start first --help
    finish "$first" 60
    for ((i = 0; i < 24; ++i)); do
        run start dialog
        dialog_shows "$dialog"
        if ((i % 2 == 0)); then
            sleep "0.$((i / 2 % 4))"
        else
            sleep 0.5
            xdotool key Return
            sleep "$((i / 2 % 5 * 3 / 10)).$((i / 2 % 5 * 3 % 10))"
        fi
        kill -INT -- "-$dialog"
        ctrl_c=$(date +%s%N)
        finish "$dialog" 15
        took=$((($(date +%s%N) - ctrl_c) / 1000000))
        ((took < 2000)) || fail "run $i ended $took ms after Ctrl+C"
        expect_cancelled dialog
        expect_out_as_it_was
    done
}

# Whether the process is there and has not ended. One whose parent has gone may be long in being reaped.
is_running() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) && [ "${state%% *}" != Z ]
}

# Whether a process of the group has not ended.
group_runs() {
    local pid
    for pid in $(pgrep -g "$1"); do
        ! is_running "$pid" || return 0
    done
    return 1
}

# The keepers of the test's prefix, which start a display for a run without one and take down what is left of it. Each
# leads a session of its own; the shells that it forks, as for its display or its watch of Wine's server, do not.
keepers() {
    local pid stat
    for pid in $(pgrep -x -f 'bash -c keep_run'); do
        read -r -a stat 2>/dev/null <"/proc/$pid/stat" && [ "${stat[5]}" = "$pid" ] || continue
        ! grep -qszxF "WINEPREFIX=$prefix" "/proc/$pid/environ" || echo "$pid"
    done
}

# Ctrl+C as the run starts, while its keeper starts the run's display. The keeper is held before it can hand the
# display on, so that the launcher is gone by then, as it may be at such a Ctrl+C.
ACtrlCBeforeTheKeeperHasADisplayLeavesNothingBehind() {
    unset DISPLAY
    local keeper=
    run start silent --silent
    until [ -n "$keeper" ]; do
        kill -0 "$silent" 2>/dev/null || fail "the run ended before its keeper started"
        keeper=$(keepers)
    done
    kill -STOP "$keeper"
    kill -INT -- "-$silent"
    finish "$silent" 15
    expect_cancelled silent
    kill -CONT "$keeper"
    expect_nothing_left
    expect_out_as_it_was
}

# Killed alone, the keeper takes with it the display that it started, and what of Wine used that display goes too.
AKilledKeeperLeavesNothingOfItsRunBehind() {
    unset DISPLAY
    run start silent --silent
    stop_as_it_corrects "$silent" silent
    kill -KILL "$(keepers)"
    kill -CONT "$(program_of "$silent")"
    finish "$silent" 15
    expect_nothing_left
    [ "$status" != 0 ] || ! is_as_it_was "$work/out.png" || fail "exit 0, and OUT as it was"
    [ "$status" = 0 ] || expect_out_as_it_was
}

# Starts a session bus on the display as Wine's processes do where it has none. Which of them needs one depends on the
# libraries that the machine has, and this one may have none that does.
start_session_bus() {
    WINEPREFIX=$prefix DISPLAY=$1 dbus-launch --autolaunch="$(cat /etc/machine-id)" --binary-syntax --close-stderr \
        </dev/null >/dev/null 2>&1
}

# A run that follows another on the user's display finds Wine as the other left it, and the last run's keeper takes it
# down once it has been idle for a while.
RunsOnADisplayThatFollowOneAnotherFindWineUp() {
    local display server keeper
    start_display display
    export DISPLAY=$display
    # As on a terminal over ssh, or a machine without a desktop session, that has its programs.
    unset DBUS_SESSION_BUS_ADDRESS
    ! command -v dbus-launch >/dev/null || start_session_bus "$display"
    echo old >"$work/first.png" && echo old >"$work/second.png"
    start first "$source_tree/samples/facade.png" --silent -o "$work/first.png"
    finish "$first" 30
    expect_written first
    server=$(pgrep -x wineserver64 | grep -xF "$(prefix_processes)") || fail "Wine went with the run"
    keeper=$(keepers)
    # The keeper has seen its run end, and decides about Wine.
    while [ -n "$keeper" ] && ! pgrep -P "$keeper" -x sleep >/dev/null; do
        keeper=$(keepers)
    done
    is_running "$server" || fail "Wine was taken down as the run ended"
    start second "$source_tree/samples/facade.png" --silent -o "$work/second.png"
    program_of "$second" >/dev/null
    is_running "$server" || fail "the next run started Wine afresh"
    finish "$second" 30
    expect_written second
    # Wine stays up a while after each run, and the first run's keeper, which decides at once here, leaves it to the
    # second's.
    until [ "$(cat "$work/tree/build/wine/user.last")" = "$second" ]; do
        sleep 0.01
    done
    pkill -P "$keeper" -x sleep || true
    while is_running "$keeper"; do
        sleep 0.01
    done
    is_running "$server" || fail "the first run's keeper took Wine down just after the second run"
    expect_nothing_left
}

# A script that reads a run's output waits until every process that holds it has ended, and Wine's own processes
# outlive the run: on the user's display for a few seconds, so that the next run finds them up.
WineHoldsNoneOfARunsOutputOnceTheRunEnds() {
    local display setting pid piped
    start_display display
    mkfifo "$work/output"
    for setting in "$display" none; do
        [ "$setting" = none ] && unset DISPLAY || export DISPLAY=$setting
        echo old >"$work/piped.png"
        cat "$work/output" >"$work/piped.err" &
        (trap - INT && exec setsid "$work/tree/tools/wine" "$program" "$source_tree/samples/facade.png" --silent \
            -o "$work/piped.png" </dev/null >"$work/output" 2>&1) &
        piped=$!
        launchers+=("$piped")
        finish "$piped" 30
        expect_written piped
        for pid in $(prefix_processes); do
            ! find "/proc/$pid/fd" -lname "$work/output" 2>/dev/null | grep -q . ||
                fail "$(cat "/proc/$pid/comm") holds the output of the run on $setting after it ended"
        done
        expect_nothing_left
    done
}

# Sends SIGTERM and SIGHUP to runs as they wait at a lock, and sees each end at once, its waiting with it.
expect_waiting_runs_end() {
    local signal tick
    for signal in TERM HUP; do
        run start waiting --silent
        until pgrep -P "$waiting" -x flock >/dev/null; do
            kill -0 "$waiting" 2>/dev/null || fail "the run ended before it waited its turn"
        done
        kill -"$signal" "$waiting"
        finish "$waiting" 3
        expect_cancelled waiting
        for ((tick = 0; tick < 20; ++tick)); do
            group_runs "$waiting" || break
            sleep 0.1
        done
        ! group_runs "$waiting" || fail "the waiting of a run that $signal ended was left"
    done
}

# The same for a run that waits while a keeper takes Wine down, which the test does here.
TermAndHupEndARunThatWaitsForWineToBeTakenDown() {
    unset DISPLAY
    local use
    exec {use}>"$work/tree/build/wine/user.use"
    flock "$use"
    expect_waiting_runs_end
}

# A SIGTERM or SIGHUP to a run that waits its turn, as a run without a display does while another goes on.
TermAndHupEndARunThatWaitsItsTurn() {
    unset DISPLAY
    echo old >"$work/ahead.png"
    start ahead "$source_tree/samples/facade.png" --silent -o "$work/ahead.png"
    stop_as_it_corrects "$ahead" ahead
    expect_waiting_runs_end
    kill -CONT "$(program_of "$ahead")"
    finish "$ahead" 30
    expect_written ahead
    expect_out_as_it_was
}

# signal_as_it_runs NAME COMMAND SIGNAL: sends the signal to every process of the run NAME once one of them runs the
# command, and expects the run cancelled.
signal_as_it_runs() {
    local run=${!1}
    until pgrep -g "$run" -x "$2" >/dev/null; do
        kill -0 "$run" 2>/dev/null || fail "the run ended before it ran $2"
    done
    kill -"$3" -- "-$run"
    finish "$run" 15
    expect_cancelled "$1"
}

# A signal to the whole run as it asks whether its display answers, which bash would report before 'cancelled'. The
# display is held, so that it answers only once the signal has come.
TermAndHupAsTheRunChecksItsDisplaySayCancelledAlone() {
    local display signal
    start_display display
    export DISPLAY=$display
    kill -STOP "${displays[-1]}"
    for signal in TERM HUP; do
        run start silent --silent
        signal_as_it_runs silent xdpyinfo "$signal"
    done
    kill -CONT "${displays[-1]}"
}

# hold_command NAME: puts a command of that name before the real one on the path, which makes NAME.held as it starts
# and goes on only once the test has made NAME.go.
hold_command() {
    local real
    real=$(command -v "$1")
    mkdir -p "$work/bin"
    printf '#!/bin/sh\n: >"%s"\nuntil [ -e "%s" ]; do sleep 0.01; done\nexec "%s" "$@"\n' \
        "$work/$1.held" "$work/$1.go" "$real" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}

# A signal to the whole run as the launcher makes its folder, and on the first run its prefix, which bash would report
# before 'cancelled'. The command is held until the signal has come.
TermAndHupAsTheLauncherPreparesSayCancelledAlone() {
    unset DISPLAY
    local command signal
    for command in mkdir cp; do
        for signal in TERM HUP; do
            hold_command "$command"
            PATH=$work/bin:$PATH run start silent --silent
            until [ -e "$work/$command.held" ]; do
                kill -0 "$silent" 2>/dev/null || fail "the run ended before it ran $command"
                sleep 0.01
            done
            kill -"$signal" -- "-$silent"
            : >"$work/$command.go"
            finish "$silent" 15
            expect_cancelled silent
            rm "$work/bin/$command" "$work/$command".*
        done
    done
    [ ! -e "$prefix" ] || fail "a cancelled run made the prefix"
}

# Runs that start at once on a new machine each make the prefix, and all but one find it made.
FirstRunsAtOnceSayOnlyWhatTheyDid() {
    unset DISPLAY
    local name
    for name in first second third; do
        echo old >"$work/$name.png"
        start "$name" "$source_tree/samples/facade.png" --profiles "$source_tree/samples" --silent -o "$work/$name.png"
    done
    for name in first second third; do
        finish "${!name}" 60
        expect_written "$name"
        [ -z "$(said "$name")" ] || fail "$name said '$(said "$name")'"
    done
    ! compgen -G "$prefix.[0-9]*" >/dev/null || fail "a prefix in the making is left: $(compgen -G "$prefix.[0-9]*")"
}

# Where the dialog cannot be shown, the run says so before it does anything.
SaysWhereTheDialogHasNoDisplay() {
    unset DISPLAY
    run start dialog
    finish "$dialog" 60
    expect_end dialog 2 "aplanis: the dialog needs a display, and DISPLAY is not set; --silent runs without one"
    DISPLAY=:65535 run start nowhere --silent
    finish "$nowhere" 15
    expect_end nowhere 1 "aplanis: no X server answers at DISPLAY=:65535"
    expect_out_as_it_was
}

# The display goes away under an open dialog, and Wine's processes with it, each saying so in Wine's words.
SaysThatTheDisplayWentAway() {
    local display
    start_display display
    export DISPLAY=$display
    run start dialog
    dialog_shows "$dialog"
    kill "${displays[-1]}"
    finish "$dialog" 15
    [ "$status" = 1 ] || fail "exit $status, not 1"
    [ "$(grep '^aplanis: ' "$work/dialog.err")" = "aplanis: the display $display went away, and the run with it" ] ||
        fail "said '$(said dialog)'"
    expect_out_as_it_was
}

# The mark of the launcher's run, which names the part files that its program begins.
mark_of() {
    echo "$work/tree/build/wine/unfinished.$1"
}

# Wine's server goes as the program writes its first file's new contents, which Wine would have deleted: OUT, or the
# recording of a run without OUT. The launcher removes only part files, whatever else the mark names.
ARunThatWineEndsAsItWritesLeavesNoPartFile() {
    unset DISPLAY
    local pid file
    for file in out.png settings.txt; do
        echo old >"$work/out.png" && echo old >"$work/settings.txt"
        if [ "$file" = out.png ]; then
            run start silent --silent
        else
            start silent "$source_tree/samples/facade.png" --profiles "$source_tree/samples" --silent \
                --record "$work/settings.txt"
        fi
        hold_as_it_writes "$silent" pid "$work/$file"
        printf 'Z:%s\t\n' "${work//\//\\}\\$file" >>"$(mark_of "$silent")"
        kill -KILL "$(pgrep -x wineserver64 | grep -xF "$(prefix_processes)")"
        kill -CONT "$pid"
        finish "$silent" 15
        expect_end silent 1 "aplanis: Wine ended the program before it was done"
        is_as_it_was "$work/settings.txt" || fail "the recording changed"
        ! compgen -G "$work/settings.txt.*.part" >/dev/null || fail "a part file of the recording is left"
        expect_out_as_it_was
    done
}

# stopped_once_replaced PROGRAM RUN: lets the stopped program go on a little at a time until it has replaced OUT, and
# says whether it still had to finish then.
stopped_once_replaced() {
    while is_as_it_was "$work/out.png"; do
        kill -CONT "$1"
        kill -STOP "$1"
        kill -0 "$1" 2>/dev/null || fail "the program ended before it was seen to replace OUT"
    done
    ! grep -q '^exit' "$(mark_of "$2")"
}

# Wine's server goes once the program has replaced OUT, before it has finished: the run has done its job. That moment
# is short, and some tries miss it.
ARunThatWineEndsOnceOutIsReplacedWroteIt() {
    unset DISPLAY
    local pid
    for _ in {1..10}; do
        echo old >"$work/out.png"
        run start silent --silent
        hold_as_it_writes "$silent" pid
        if stopped_once_replaced "$pid" "$silent"; then
            WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k
            kill -CONT "$pid" 2>/dev/null || true
            finish "$silent" 15
            [ "$status" = 0 ] || fail "exit $status, said '$(said silent)'"
            expect_true_to_out silent
            return
        fi
        kill -CONT "$pid"
        finish "$silent" 15
    done
    fail "the program always finished before it was seen between replacing OUT and its end"
}

# A program killed outright leaves its heap's swap file, and its launcher, killed with it, its mark.
ALaterRunRemovesWhatKilledRunsLeft() {
    unset DISPLAY
    local temp
    echo old >"$work/first.png"
    start first "$source_tree/samples/facade.png" --silent -o "$work/first.png"
    finish "$first" 60
    expect_nothing_left
    temp=$(compgen -G "$prefix/drive_c/users/*/Temp") || fail "the prefix has no Temp"
    touch "$temp/1234_5678_TSW_0.tmp" "$prefix/drive_c/1234_5678_TSW_1.tmp" "$work/tree/build/wine/unfinished.99999"
    run start silent --silent
    finish "$silent" 60
    expect_nothing_left
    for name in "$temp/1234_5678_TSW_0.tmp" "$prefix/drive_c/1234_5678_TSW_1.tmp" "$work/tree/build/wine/unfinished.99999"; do
        [ ! -e "$name" ] || fail "$name is left"
    done
}

# A signal to the whole run while the entry script builds, which bash would report before 'cancelled'.
TermAndHupAsTheRunBuildsSayCancelledAlone() {
    unset DISPLAY
    local signal entry
    make_entry
    printf '#!/bin/sh\nsleep 60\n' >"$work/tree/tools/build"
    for signal in TERM HUP; do
        (exec setsid "$work/tree/aplanis" --help </dev/null 2>"$work/entry.err") &
        entry=$!
        launchers+=("$entry")
        signal_as_it_runs entry sleep "$signal"
    done
}

# Killed outright, the launcher takes its program with it, also where another run keeps Wine up.
AKilledLauncherTakesItsProgramWithIt() {
    local display pid
    start_display display
    export DISPLAY=$display
    start dialog "$source_tree/samples/facade.png" --profiles "$source_tree/samples" -o "$work/dialog.png"
    dialog_shows "$dialog"
    run start silent --silent
    pid=$(program_of "$silent")
    until [ -s "$work/silent.err" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before it corrected the picture"
    done
    kill -KILL "$silent"
    for ((tick = 0; tick < 300; ++tick)); do
        is_running "$pid" || break
        sleep 0.1
    done
    expect_out_as_it_was
    kill -0 "$dialog" || fail "the dialog's run ended with it"
    kill -INT -- "-$dialog"
    finish "$dialog" 15
    expect_cancelled dialog
}

# Killed outright, the entry script takes its launcher with it, which cancels the run.
AKilledEntryScriptCancelsItsRun() {
    unset DISPLAY
    local entry
    make_entry
    start_entry entry
    kill -KILL "$entry"
    expect_nothing_left
    [ "$(said entry)" = cancelled ] || fail "said '$(said entry)', not 'cancelled'"
    expect_out_as_it_was
}

# TERM and HUP to every process of a run of the launcher's own, whose program would end by them.
TermAndHupToAWholeRunOfTheLauncherSayCancelled() {
    unset DISPLAY
    local signal
    for signal in TERM HUP; do
        run start silent --silent
        program_of "$silent" >/dev/null
        until [ -s "$work/silent.err" ]; do
            kill -0 "$silent" 2>/dev/null || fail "the run ended before the program corrected the picture"
        done
        kill -"$signal" -- "-$silent"
        finish "$silent" 15
        expect_cancelled silent
        expect_out_as_it_was
    done
}

echo old >"$work/out.png"
make_tree
"$case"
