# shellcheck shell=bash disable=SC2034,SC2154 # bin, work and game are scripts/bench's
# The client's figures beside those of the floor, bench/floor: a bare Qt Quick program that draws the
# same table and card pictures. Each pair is measured in turn in one run, so that what the machine
# is doing meanwhile falls on both alike, and the goal is the ratio. Sourced by scripts/bench,
# whose helpers it uses.

# The ratio of two figures, printed beside both: name, the game's, the floor's, the unit, the
# greatest ratio that meets the goal, and a note.
versus_floor() {
    local ratio
    ratio=$(calc "$2 / $3")
    row "$1, against the floor" "$(round "$2") / $(round "$3") $4 = $(round "$ratio" 1) ×" \
        "within $5 ×" "$ratio <= $5" "$6"
}

launch_floor() {
    launched=$EPOCHREALTIME
    ZIDU_FRAME_LOG=1 QT_QUICK_BACKEND=software "$bin/zidu-floor" >"$work/game.log" 2>&1 &
    game=$!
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

# shellcheck disable=SC2016 # awk's fields
measure_client() {
    [[ -n $display_server ]] || start_display
    prepare_game_assets

    local runs=5 run game_first=() game_menu=() floor_first=() floor_ready=()
    for ((run = 1; run <= runs; ++run)); do
        launch
        game_first+=("$(calc "$(await '/^Drew frame 1 at/ { print $5; exit }')" - "$launched")")
        game_menu+=("$(calc "$(await '/^The game is ready/ { ready = 1 } ready && /^Drew frame/ {
            print $5; exit }')" - "$launched")")
        quit_game
        launch_floor
        floor_first+=("$(calc "$(await '/^Drew frame 1 at/ { print $5; exit }')" - "$launched")")
        floor_ready+=("$(calc "$(await '/^The floor is ready/ { ready = 1 } ready && /^Drew frame/ {
            print $5; exit }')" - "$launched")")
        quit_game
    done
    versus_floor "process start to a usable menu" "$(median "${game_menu[@]}")" \
        "$(median "${floor_ready[@]}")" s 3 "software renderer; median of $runs runs each"
    versus_floor "process start to the first frame" "$(median "${game_first[@]}")" \
        "$(median "${floor_first[@]}")" s 1.5 "median of $runs runs each"

    launch
    await '/^The game is ready/ { print; exit }' >/dev/null
    sit_at_table
    local game_peak floor_peak
    game_peak=$(peak_resident_mb)
    quit_game
    launch_floor
    await '/^Drew frame 1 at/ { print; exit }' >/dev/null
    floor_peak=$(peak_resident_mb)
    quit_game
    versus_floor "memory at the table" "$game_peak" "$floor_peak" MB 1.5 \
        "resident, the most in the first 15 s: of an offline match / of the floor's deal"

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
    # On a busy machine a frame also waits for a core: the processor time of its thread is the
    # part of its duration that was its own work.
    deal_versus_floor() {
        local -n game_values=$1 floor_values=floor_$1 game_cpu=cpu_$1 floor_cpu=floor_cpu_$1
        local own floor_own
        own=$(median "${game_cpu[@]}")
        floor_own=$(median "${floor_cpu[@]}")
        versus_floor "a rendered frame during the deal, $1" "$(median "${game_values[@]}")" \
            "$(median "${floor_values[@]}")" ms 2 "540 × 960, software, without a display; 5 × 110 \
frames, median of $rounds rounds; processor time $(round "$own") / $(round "$floor_own") ms = \
$(round "$(calc "$own / $floor_own")" 1) ×"
    }
    deal_versus_floor p50
    deal_versus_floor p99
}
