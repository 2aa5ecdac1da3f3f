#!/usr/bin/env python3
"""Synthesises the program's sound cues into data/sounds/.

Standard library only. The output is the same on every run: the noise comes
from a fixed linear congruential generator, not from the random module.

    python3 tools/gen_sounds.py [output-folder]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.7  # headroom below full scale


class Noise:
    """White noise in [-1, 1] from a fixed-seed LCG."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def envelope(n, i, attack=0.005, release=0.03):
    """Short linear attack and release so that no cue starts or ends with a click."""
    a = max(1, int(RATE * attack))
    r = max(1, int(RATE * release))
    if i < a:
        return i / a
    if i >= n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def tone(freqs, seconds, decay=0.0, amp=1.0):
    """Sum of sines, optionally decaying exponentially (decay in 1/s)."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        out.append(amp * s * math.exp(-decay * t) * envelope(n, i))
    return out


def sweep(f0, f1, seconds, amp=1.0):
    """A sine gliding from f0 to f1 Hz."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        out.append(amp * math.sin(phase) * envelope(n, i))
    return out


def burst(seconds, seed, decay=0.0, smooth=0.0, amp=1.0):
    """Noise burst; smooth (0..1) is a one-pole low-pass that darkens it."""
    n = int(RATE * seconds)
    src = Noise(seed)
    out = []
    y = 0.0
    for i in range(n):
        y = smooth * y + (1.0 - smooth) * src.next()
        out.append(amp * y * math.exp(-decay * i / RATE) * envelope(n, i, 0.001, 0.01))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def chord():
    # Warning: a bright minor-seventh chord that stands out from the other cues.
    return tone([440.0, 523.25, 659.25, 783.99], 0.45, decay=4.0)


def options_open():
    return sweep(520.0, 880.0, 0.14)


def options_close():
    return sweep(880.0, 520.0, 0.14)


def punch():
    # Start: two mechanical clunks, as a time clock stamping a card.
    clunk = lambda seed: mix(burst(0.06, seed, decay=60.0, smooth=0.6),
                             tone([110.0], 0.06, decay=50.0, amp=0.8))
    return concat(clunk(11), silence(0.08), clunk(12))


def printer():
    # Print: a run of short rasping strokes, like a print head crossing a line.
    strokes = []
    for k in range(8):
        strokes.append(burst(0.035, 100 + k, decay=30.0, smooth=0.3, amp=0.8))
        strokes.append(silence(0.03))
    return concat(*strokes)


def door():
    # Exit: a low, damped thud with a little rattle. Kept short: the program waits for it.
    thud = tone([70.0, 105.0], 0.4, decay=9.0)
    rattle = burst(0.12, 7, decay=35.0, smooth=0.5, amp=0.5)
    return mix(thud, rattle)


def wipe():
    # Erase: noise that brightens and fades, a cloth across a board.
    n = int(RATE * 0.4)
    src = Noise(2024)
    out = []
    y = 0.0
    for i in range(n):
        pos = i / n
        smooth = 0.95 - 0.8 * pos
        y = smooth * y + (1.0 - smooth) * src.next()
        out.append(y * math.sin(math.pi * pos) * 1.6)
    return out


def password_saved():
    # A rising major arpeggio: something was kept safe.
    notes = [523.25, 659.25, 783.99, 1046.5]
    return concat(*(tone([f], 0.14, decay=6.0) for f in notes))


CUES = {
    "chord.wav": chord,
    "optopn.wav": options_open,
    "optcls.wav": options_close,
    "punch2.wav": punch,
    "printer1.wav": printer,
    "DOOR.wav": door,
    "wipe.wav": wipe,
    "musicaop.wav": password_saved,
}


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = PEAK * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in CUES.items():
        samples = make()
        seconds = len(samples) / RATE
        assert 0.1 <= seconds <= 0.8, (name, seconds)
        write_wav(os.path.join(out_dir, name), samples)
        print(f"{name}: {seconds:.2f} s")


if __name__ == "__main__":
    main()
