#!/usr/bin/env bash
# Remakes the README's pictures: each game in mid-play, as autoplay plays it.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
source "$root/tools/setup.sh"

install_packages play
build release autoplay assets
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

"$root/build/release/autoplay" play --shots "$shots"
mkdir -p "$root/docs/gallery"
for shot in "$shots"/*-play.png; do
    name=$(basename "$shot")
    ffmpeg -loglevel error -y -i "$shot" -vf scale=384:-1:flags=area -q:v 4 -bitexact "$root/docs/gallery/${name%%-*}.jpg"
done
