#!/usr/bin/env bash
# Remakes the README's pictures: each game in mid-play, as autoplay plays it.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
source "$root/tools/setup.sh"

install_packages play
build release autoplay assets
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

mkdir -p "$root/docs/gallery"
for number in {01..20}; do
    "$root/build/release/autoplay" play --game $((10#$number)) --seed $((10#$number)) --shots "$shots"
    ffmpeg -loglevel error -y -i "$shots/$number"-*-play.png -vf scale=384:-1:flags=area -q:v 4 -bitexact \
        "$root/docs/gallery/$number.jpg"
done
