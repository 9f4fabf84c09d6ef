#!/bin/bash
# with-xvfb.sh COMMAND [ARGUMENTS...]
#
# Runs a command inside a virtual X server of its own and returns the
# command's exit status. The server picks a free display itself (-displayfd),
# so several runs at once never race for a number, and -noreset keeps it
# accepting clients while programs come and go. Depth 24 gives the
# double-buffered RGBA visual that OpenGL windows need.
set -u

if [ $# -eq 0 ]; then
    echo "Usage: $0 COMMAND [ARGUMENTS...]" >&2
    exit 2
fi

# How long the server may take to come up on a loaded machine.
start_timeout=${XVFB_START_TIMEOUT:-60}

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 1
server=

stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        # A server that does not end within five seconds is killed outright.
        for _ in $(seq 50); do
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        server=
    fi
    rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 \
    3>"$work/display" </dev/null >"$work/server.log" 2>&1 &
server=$!

# The server writes the display number followed by a newline once it is
# ready for clients.
display=
for _ in $(seq $((start_timeout * 10))); do
    if read -r display <"$work/display" && [[ $display =~ ^[0-9]+$ ]]; then
        break
    fi
    display=
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "with-xvfb: the virtual X server did not start. Its log:" >&2
    cat "$work/server.log" >&2
    exit 1
fi

export DISPLAY=":$display"
export SDL_VIDEODRIVER=x11
"$@"
