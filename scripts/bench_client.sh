# shellcheck shell=bash disable=SC2034,SC2154 # bin, work and game are scripts/bench's
# The client's figures beside those of the floor, bench/floor: a bare Qt Quick program that draws the
# same table and card pictures, and deals them at the game's cadence. Each pair is measured in turn
# in one run, so that what the machine is doing meanwhile falls on both alike, and the goal is the
# ratio. Instructions are counted by callgrind over all threads, the same whatever the load. Sourced
# by scripts/bench, whose helpers it uses.

# The loading's own waits, which the rules set and the floor has none of: its 0.2 s task, the 0.15 s
# that the menu's first frames take behind it, and its 0.2 s fade.
loading_waits=0.55

# The ratio of two figures, printed beside both: name, the game's, the floor's, the unit, the
# greatest ratio that meets the goal, and a note. The floor is the one that deals at the game's
# cadence.
versus_floor() {
    local ratio
    ratio=$(calc "$2 / $3")
    row "$1, against the cadence floor" "$(round "$2") / $(round "$3") $4 = $(round "$ratio" 1) ×" \
        "within $5 ×" "$ratio <= $5" "$6"
}

# The floor keeps its pictures as painted from one start to the next, as the game does, so that
# neither start paints what an earlier one painted.
launch_floor() {
    mkdir -p "$work/floor-pictures"
    launched=$EPOCHREALTIME
    ZIDU_FRAME_LOG=1 QT_QUICK_BACKEND=software "${runner[@]}" "$bin/zidu-floor" \
        --kept-pictures "$work/floor-pictures" >"$work/game.log" 2>&1 &
    game=$!
}

# The awk program that prints a field of the first frame drawn once the game or the floor is ready:
# 3 is its number, 5 its wall time.
when_ready() { echo "/^The $1 is ready/ { ready = 1 } ready && /^Drew frame/ { print \$$2; exit }"; }

# The instructions of all a program's threads from its start to the frame whose number the awk
# program prints from its log: callgrind writes a part of its count after each frame drawn.
# Arguments: the function that launches it, and the awk program.
instructions_to_frame() {
    local frame part total=0 counted pid
    runner=(valgrind --tool=callgrind --dump-after='QQuickWindow::frameSwapped*'
        "--callgrind-out-file=$work/start.%p")
    "$1"
    runner=()
    frame=$(await_seconds=600 await "$2")
    pid=$game
    counted=$work/start.$pid.$frame
    until grep -qs '^totals:' "$counted"; do
        kill -0 "$game" 2>/dev/null || {
            echo "callgrind wrote no count of frame $frame" >&2
            return 1
        }
        sleep 0.1
    done
    quit_game
    for ((part = 1; part <= frame; ++part)); do
        total=$(calc "$total + $(awk '/^totals:/ { print $2 }' "$work/start.$pid.$part")")
    done
    rm -f "$work"/start.*
    echo "$total"
}

# The instructions of one rendered deal: the timed frames alone, which the benchmark and the floor
# mark for callgrind. Arguments: the program and its arguments. A run that fails, or that never
# reached its frames, counts nothing, which would pass any goal: it is a failure.
deal_instructions() {
    local total
    valgrind --tool=callgrind --instr-atstart=no "--callgrind-out-file=$work/deal.%p" "$@" \
        >"$work/callgrind.log" 2>&1 || {
        echo "$1 failed under callgrind:" >&2
        cat "$work/callgrind.log" >&2
        return 1
    }
    total=$(awk '/^totals:/ { sum += $2 } END { print sum + 0 }' "$work"/deal.*)
    rm -f "$work"/deal.*
    ((total > 0)) || {
        echo "callgrind counted no frame of $1" >&2
        return 1
    }
    echo "$total"
}

# The middle one of a list of numbers.
median() { printf '%s\n' "$@" | sort -g | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# The most resident memory of the running program over 15 s.
peak_resident_mb() {
    local peak=0 sample
    for ((sample = 0; sample < 30; ++sample)); do
        peak=$(calc "$(resident_mb) > $peak ? $(resident_mb) : $peak")
        sleep 0.5
    done
    echo "$peak"
}

# Where the running program's resident memory lies now, in MB: its anonymous memory (the heap, the
# script engine's and other private maps), the pages of its own file, and those of the libraries
# and other files that it maps. The first argument is the program's file.
resident_parts() {
    awk -v program="$(realpath "$1")" '
        /^[0-9a-f]+-[0-9a-f]+ / { file = $6; next }
        /^Rss:/ {
            part = file == program ? "program" : file ~ /^\// && file !~ /^\/memfd:/ ? "files" : "anonymous"
            kb[part] += $2
        }
        END { printf "%.1f %.1f %.1f\n", kb["anonymous"] / 1024, kb["program"] / 1024, kb["files"] / 1024 }
    ' "/proc/$game/smaps"
}

# shellcheck disable=SC2016 # awk's fields
measure_client() {
    [[ -n $display_server ]] || start_display
    prepare_game_assets

    local runs=5 run game_first=() game_menu=() floor_first=() floor_ready=()
    for ((run = 1; run <= runs; ++run)); do
        launch
        game_first+=("$(calc "$(await '/^Drew frame 1 at/ { print $5; exit }')" - "$launched")")
        game_menu+=("$(calc "$(await "$(when_ready game 5)")" - "$launched")")
        quit_game
        launch_floor
        floor_first+=("$(calc "$(await '/^Drew frame 1 at/ { print $5; exit }')" - "$launched")")
        floor_ready+=("$(calc "$(await "$(when_ready floor 5)")" - "$launched")")
        quit_game
    done
    local menu floor_menu
    menu=$(median "${game_menu[@]}")
    floor_menu=$(median "${floor_ready[@]}")
    row "process start to a usable menu, against the cadence floor plus the loading's waits" \
        "$(round "$menu") s / $(round "$floor_menu") + $loading_waits s" "within 0.1 s over" \
        "$menu <= $floor_menu + $loading_waits + 0.1" \
        "software renderer; median of $runs runs each; the bare floor's ratio $(round \
            "$(calc "$menu / $floor_menu")" 1) ×"
    versus_floor "process start to the first frame" "$(median "${game_first[@]}")" \
        "$(median "${floor_first[@]}")" s 1.5 "median of $runs runs each"
    local instructions floor_instructions
    instructions=$(instructions_to_frame launch "$(when_ready game 3)")
    floor_instructions=$(instructions_to_frame launch_floor "$(when_ready floor 3)")
    versus_floor "process start to a usable menu, instructions" "$(calc "$instructions / 1e9")" \
        "$(calc "$floor_instructions / 1e9")" G 2 \
        "all threads, callgrind; the pictures of both kept from their earlier starts"

    launch
    await '/^The game is ready/ { print; exit }' >/dev/null
    sit_at_table
    local game_peak floor_peak game_parts floor_parts
    game_peak=$(peak_resident_mb)
    read -ra game_parts < <(resident_parts "$bin/zidu")
    quit_game
    launch_floor
    await '/^Drew frame 1 at/ { print; exit }' >/dev/null
    floor_peak=$(peak_resident_mb)
    read -ra floor_parts < <(resident_parts "$bin/zidu-floor")
    quit_game
    versus_floor "memory at the table" "$game_peak" "$floor_peak" MB 1.5 \
        "resident, the most in the first 15 s: of an offline match / of the floor's deals; at \
their end, anonymous (heap, scripts) ${game_parts[0]} / ${floor_parts[0]} MB, the program's own \
file ${game_parts[1]} / ${floor_parts[1]} MB, libraries and other files ${game_parts[2]} / \
${floor_parts[2]} MB"

    local rounds=3 round key floor_result
    local p50=() p99=() cpu_p50=() cpu_p99=()
    local floor_p50=() floor_p99=() floor_cpu_p50=() floor_cpu_p99=()
    for ((round = 1; round <= rounds; ++round)); do
        bench '^RenderedDealFrame' "deal$round"
        floor_result=$("$bin/zidu-floor" --deal-frames 110 --runs 5 2>/dev/null)
        for key in p50 p99 cpu_p50 cpu_p99; do
            local -n game_values=$key floor_values=floor_$key
            game_values+=("$(value "deal$round" RenderedDealFrame "${key}_ms")")
            floor_values+=("$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])[sys.argv[2]])' \
                "$floor_result" "${key}_ms")")
        done
    done
    # On a busy machine a frame also waits for a core: the processor time of its threads is the
    # part of its duration that was its own work.
    deal_versus_floor() {
        local -n game_times=$1 floor_times=floor_$1 game_cpu=cpu_$1 floor_cpu=floor_cpu_$1
        local own floor_own
        own=$(median "${game_cpu[@]}")
        floor_own=$(median "${floor_cpu[@]}")
        versus_floor "a rendered frame during the deal, $1" \
            "$(median "${game_times[@]}")" "$(median "${floor_times[@]}")" ms 1.5 \
            "540 × 960, software, without a display; 5 × 110 frames, median of $rounds rounds; \
processor time of all threads $(round "$own") / $(round "$floor_own") ms = \
$(round "$(calc "$own / $floor_own")" 1) ×"
    }
    deal_versus_floor p50
    deal_versus_floor p99
    # The same frames, one deal each: the count does not move with the load.
    local frames=110
    instructions=$(deal_instructions "$bin/zidu_bench" --benchmark_filter='^RenderedDealFrame')
    floor_instructions=$(deal_instructions "$bin/zidu-floor" --deal-frames "$frames" --runs 1)
    versus_floor "a rendered frame during the deal, instructions" \
        "$(calc "$instructions / $frames / 1e6")" "$(calc "$floor_instructions / $frames / 1e6")" \
        M 1.5 "all threads, callgrind; the mean of $frames frames"
}
