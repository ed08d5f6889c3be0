#!/usr/bin/env bash
# Pictures and a level table of the clips the sound review named, from two
# builds side by side: tools/sound-pictures.sh OLD_VELLORIN NEW_VELLORIN OUT_DIR
# Writes OUT_DIR/<clip>.png (old on the left or on top, new beside or under it),
# a picture of the new music track, and prints a Markdown table of loudness, true peak and band levels.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 OLD_VELLORIN NEW_VELLORIN OUT_DIR" >&2
  exit 2
fi
old_bin=$1 new_bin=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
"$old_bin" --export-sounds "$work/old" >/dev/null
"$new_bin" --export-sounds "$work/new" >/dev/null

# RMS level in dB of a clip through an ffmpeg filter chain.
band_level() {
  ffmpeg -hide_banner -nostats -i "$1" -af "$2,astats=measure_perchannel=none:measure_overall=RMS_level" -f null - 2>&1 |
    awk '/RMS level dB/ {print $NF}' | tail -1
}
# Integrated loudness (LUFS) and true peak (dBTP), as ffmpeg's EBU R128 meter reads them.
loudness() {
  ffmpeg -hide_banner -nostats -i "$1" -af "apad=whole_dur=0.4,ebur128=peak=true" -f null - 2>&1 |
    awk '/^ +I:/ {i=$2} /^ +Peak:/ {p=$2} END {print i, p}'
}

picture() {
  local clip=$1 layout=$2 size=$3 stop=$4
  for build in old new; do
    ffmpeg -hide_banner -loglevel error -y -i "$work/$build/$clip.wav" \
      -lavfi "showspectrumpic=s=$size:legend=1:fscale=lin:stop=$stop:scale=log:drange=90" "$work/$build-$clip.png"
  done
  ffmpeg -hide_banner -loglevel error -y -i "$work/old-$clip.png" -i "$work/new-$clip.png" \
    -filter_complex "$layout" "$out/$clip.png"
}

picture player_hit_ground hstack 480x400 6000
picture bridge_creak_1 hstack 480x400 6000
picture fire vstack 900x300 8000
# The new music alone: its sections show as the melody's contours come and go.
ffmpeg -hide_banner -loglevel error -y -i "$work/new/music_track_1.wav" \
  -lavfi "showspectrumpic=s=1200x300:legend=1:fscale=log:start=40:stop=6000:scale=log:drange=80" \
  "$out/music_track_1.png"

echo "| clip | build | length s | loudness LUFS | true peak dBTP | < 250 Hz dB | 200-400 Hz dB | > 1 kHz dB |"
echo "|---|---|---|---|---|---|---|---|"
for clip in player_hit_ground bridge_creak_1 bridge_creak_2 bridge_creak_3 fire; do
  for build in old new; do
    f="$work/$build/$clip.wav"
    length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$f")
    read -r lufs peak <<<"$(loudness "$f")"
    low=$(band_level "$f" "lowpass=f=250,lowpass=f=250")
    knock=$(band_level "$f" "highpass=f=200,highpass=f=200,lowpass=f=400,lowpass=f=400")
    high=$(band_level "$f" "highpass=f=1000,highpass=f=1000")
    printf '| %s | %s | %.2f | %s | %s | %s | %s | %s |\n' "$clip" "$build" "$length" "$lufs" "$peak" "$low" "$knock" "$high"
  done
done
