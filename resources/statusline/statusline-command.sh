#!/usr/bin/env bash
# Claude Code status line, installed by Spendlark: folder, git branch, model, profile,
# context fill and Claude session usage. It finds its settings, its usage cache and its
# fetcher beside itself, and reads them as plain text: nothing from them is ever run, and
# only values made of digits reach arithmetic.

script_dir=${BASH_SOURCE[0]%/*}
[ "$script_dir" = "${BASH_SOURCE[0]}" ] && script_dir=.
config_file=$script_dir/statusline-config.txt
cache_file=$script_dir/.statusline-usage-cache
fetcher=$script_dir/fetch-claude-usage.sh

ESC=$'\033'
C_RESET="$ESC[0m"
C_FOLDER="$ESC[0;34m"
C_BRANCH="$ESC[0;32m"
C_SEPARATOR="$ESC[0;90m"
C_YELLOW="$ESC[0;33m"
C_CYAN="$ESC[0;36m"
C_PROFILE="$ESC[0;35m"
LEVELS=(22 28 34 100 142 178 172 166 160 124)

is_number() { [[ $1 =~ ^[0-9]{1,18}$ ]]; }

# Settings. Without a file everything shows but the token count and the profile; with one,
# a switch the file lacks is off.
SHOW_MODEL=1 SHOW_DIRECTORY=1 SHOW_BRANCH=1 SHOW_CONTEXT=1 CONTEXT_AS_TOKENS=0
SHOW_USAGE=1 SHOW_PROGRESS_BAR=1 SHOW_RESET_TIME=1 SHOW_PROFILE=0 PROFILE_NAME=
if [ -f "$config_file" ]; then
    SHOW_MODEL= SHOW_DIRECTORY= SHOW_BRANCH= SHOW_CONTEXT= CONTEXT_AS_TOKENS=
    SHOW_USAGE= SHOW_PROGRESS_BAR= SHOW_RESET_TIME= SHOW_PROFILE=
    while IFS= read -r line || [ -n "$line" ]; do
        key=${line%%=*}
        value=${line#*=}
        [ "$key" = "$line" ] && continue
        case $key in
            SHOW_MODEL | SHOW_DIRECTORY | SHOW_BRANCH | SHOW_CONTEXT | CONTEXT_AS_TOKENS | SHOW_USAGE | \
                SHOW_PROGRESS_BAR | SHOW_RESET_TIME | SHOW_PROFILE)
                printf -v "$key" '%s' "$value" ;;
            PROFILE_NAME)
                # The writer puts a backslash before \, ", $ and `: drop each such backslash.
                value=${value#\"}
                value=${value%\"}
                PROFILE_NAME=
                while [ -n "$value" ]; do
                    c=${value:0:1}
                    value=${value:1}
                    if [ "$c" = "\\" ] && [ -n "$value" ]; then
                        c=${value:0:1}
                        value=${value:1}
                    fi
                    PROFILE_NAME+=$c
                done ;;
        esac
    done < "$config_file"
fi

# The session data, picked out of the compact JSON by pattern.
input=$(cat)
json_text() {
    local re="\"$1\":\"([^\"]*)\""
    [[ $input =~ $re ]] && printf '%s' "${BASH_REMATCH[1]}"
}
json_digits() {
    local re="\"$1\":([0-9]{1,18})([^0-9]|$)"
    if [[ $input =~ $re ]]; then printf '%s' "${BASH_REMATCH[1]}"; else printf '%s' "${2-}"; fi
}

segments=()
add() { segments+=("$1$2$C_RESET"); }

if [ "$SHOW_DIRECTORY" = 1 ]; then
    current_dir=$(json_text current_dir)
    add "$C_FOLDER" "${current_dir##*/}"
fi

if [ "$SHOW_BRANCH" = 1 ] && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    branch=$(git branch --show-current 2>/dev/null)
    [ -n "$branch" ] && add "$C_BRANCH" "⎇ $branch"
fi

if [ "$SHOW_MODEL" = 1 ]; then
    model=$(json_text display_name)
    [ -n "$model" ] && add "$C_YELLOW" "$model"
fi

if [ "$SHOW_PROFILE" = 1 ] && [ -n "$PROFILE_NAME" ]; then
    add "$C_PROFILE" "$PROFILE_NAME"
fi

size=$(json_digits context_window_size)
if [ "$SHOW_CONTEXT" = 1 ] && [ -n "$size" ] && ((10#$size > 0)); then
    tokens=$((10#$(json_digits input_tokens 0) + 10#$(json_digits cache_creation_input_tokens 0) + 10#$(json_digits cache_read_input_tokens 0)))
    percent=$((tokens * 100 / 10#$size))
    if ((percent <= 50)); then colour=$C_CYAN
    elif ((percent <= 75)); then colour=$C_YELLOW
    else colour="$ESC[38;5;${LEVELS[8]}m"; fi
    if [ "$CONTEXT_AS_TOKENS" = 1 ]; then
        if ((tokens >= 1000)); then add "$colour" "Ctx: $((tokens / 1000))K"; else add "$colour" "Ctx: $tokens"; fi
    else
        add "$colour" "Ctx: ${percent}%"
    fi
fi

# A reset time as hours and minutes in local time: 24-hour unless the locale's time format
# uses a 12-hour clock.
reset_clock() {
    local re='^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})'
    [[ $1 =~ $re ]] || return 1
    local epoch
    epoch=$(date -u -d "${BASH_REMATCH[1]}-${BASH_REMATCH[2]}-${BASH_REMATCH[3]} ${BASH_REMATCH[4]}:${BASH_REMATCH[5]}:${BASH_REMATCH[6]}" +%s 2>/dev/null) || return 1
    local format=%H:%M
    case $(locale t_fmt 2>/dev/null) in *%I* | *%l* | *%r*) format='%I:%M %p' ;; esac
    LC_ALL=C date -d "@$epoch" +"$format"
}

if [ "$SHOW_USAGE" = 1 ]; then
    result= status=1
    if [ -f "$cache_file" ]; then
        c_util= c_reset= c_time=
        while IFS= read -r line || [ -n "$line" ]; do
            case $line in
                UTILIZATION=*) c_util=${line#*=} ;;
                RESETS_AT=*) c_reset=${line#*=} ;;
                TIMESTAMP=*) c_time=${line#*=} ;;
            esac
        done < "$cache_file"
        if is_number "$c_time" && is_number "$c_util" && (($(date +%s) - 10#$c_time < 300)); then
            result="$c_util|$c_reset" status=0
        fi
    fi
    if [ -z "$result" ]; then
        result=$(bash "$fetcher" 2>/dev/null)
        status=$?
    fi
    utilization=${result%%|*}
    reset=
    [[ $result == *"|"* ]] && reset=${result#*|}
    if [ "$status" = 0 ] && is_number "$utilization"; then
        u=$((10#$utilization))
        level=$(((u + 9) / 10))
        ((level < 1)) && level=1
        ((level > 10)) && level=10
        bar=
        if [ "$SHOW_PROGRESS_BAR" = 1 ]; then
            if ((u == 0)); then filled=0
            elif ((u >= 100)); then filled=10
            else filled=$(((u * 10 + 50) / 100)); fi
            ((filled > 10)) && filled=10
            bar=' '
            for ((i = 0; i < 10; i++)); do
                if ((i < filled)); then bar+='▓'; else bar+='░'; fi
            done
        fi
        reset_text=
        if [ "$SHOW_RESET_TIME" = 1 ] && [ -n "$reset" ] && [ "$reset" != null ]; then
            clock=$(reset_clock "$reset") && reset_text=" → Reset: $clock"
        fi
        add "$ESC[38;5;${LEVELS[level - 1]}m" "Usage: ${u}%${bar}${reset_text}"
    else
        add "$C_YELLOW" "Usage: ~"
    fi
fi

line=
for segment in "${segments[@]}"; do
    if [ -n "$line" ]; then line+="$C_SEPARATOR │ $C_RESET"; fi
    line+=$segment
done
printf '%s\n' "$line"
