#!/usr/bin/env bash
# Synthesises the stand-in music and effects (sox) and encodes them (lame).
# The MP3s beside this script are committed; run it again only to change
# them: sox -R keeps the noise generators repeatable between runs.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

synth() {  # name, then sox synth/effect arguments
    local name=$1; shift
    sox -R -n -r 44100 -c 1 -b 16 "$tmp/sound.wav" "$@"
    lame --quiet -m m -b 96 --noreplaygain -t "$tmp/sound.wav" "$name"
}

# Music: a calm four-chord arpeggio, a few seconds long, that loops without a click.
notes=(C4 E4 G4 C5  A3 C4 E4 A4  F3 A3 C4 F4  G3 B3 D4 G4)
parts=()
for i in "${!notes[@]}"; do
    sox -R -n -r 44100 -c 1 -b 16 "$tmp/n$i.wav" synth 0.5 pluck "${notes[$i]}" fade 0 0.5 0.3 vol 0.5
    parts+=("$tmp/n$i.wav")
done
sox -R "${parts[@]}" "$tmp/music.wav"
sox -R "$tmp/music.wav" "$tmp/music2.wav" reverb 30 fade 0.02 0 0.05
lame --quiet -m m -b 96 --noreplaygain -t "$tmp/music2.wav" BG.mp3

synth Button.mp3        synth 0.09 sine 1200 fade 0 0.09 0.07 vol 0.6
synth Tap_Sound.mp3     synth 0.07 sine 880 fade 0 0.07 0.05 vol 0.6
synth Slide.mp3         synth 0.35 sine 300:1200 fade 0.02 0.35 0.15 vol 0.5
synth MakeUp_Items.mp3  synth 0.5 sine 1320:1760 sine 1760:2640 fade 0 0.5 0.3 vol 0.4
synth Bell.mp3          synth 1.0 pluck A5 pluck E6 fade 0 1.0 0.8 vol 0.6
synth Mask.mp3          synth 1.0 brownnoise lowpass 800 fade 0.05 1.0 0.05 vol 0.5
synth Shower.mp3        synth 1.0 pinknoise highpass 1500 fade 0.05 1.0 0.05 vol 0.4
synth Airsound.mp3      synth 1.0 whitenoise bandpass 600 400 fade 0.05 1.0 0.05 vol 0.4
synth Twizzer.mp3       synth 0.12 square 2400 fade 0 0.12 0.1 vol 0.3
synth "Pimple Burst.mp3" synth 0.25 sine 180:60 fade 0 0.25 0.2 vol 0.7
synth "towel touch.mp3" synth 0.4 pinknoise lowpass 2000 fade 0.1 0.4 0.25 vol 0.4
