#!/usr/bin/env python3
"""Makes the three interface sounds (22050 Hz, 16-bit mono). Run from this folder:
python3 make_sounds.py  (writes button.wav, numtext.wav and refused.wav)."""

import math
import random
import struct
import wave

RATE = 22050


def envelope(t, attack, tau, length, release=0.005):
    """Raised-cosine attack, exponential decay, and a short fade to silence at the end."""
    rise = 0.5 - 0.5 * math.cos(math.pi * min(t / attack, 1.0))
    fall = math.exp(-max(t - attack, 0.0) / tau)
    tail = min((length - t) / release, 1.0)
    return rise * fall * max(tail, 0.0)


def button(length=0.080):
    """A soft pop: a sine gliding down from 1100 to 480 Hz, with a touch of its octave."""
    out, phase = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        freq = 480 + 620 * math.exp(-t / 0.015)
        phase += 2 * math.pi * freq / RATE
        tone = math.sin(phase) + 0.18 * math.sin(2 * phase)
        out.append(0.52 * tone * envelope(t, 0.003, 0.020, length))
    return out


def numtext(length=0.060):
    """A bright dial tick: two inharmonic partials, a hint of noise, and a small body."""
    rng = random.Random(7)
    out, noise = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        metal = 0.6 * math.sin(2 * math.pi * 3150 * t) + 0.35 * math.sin(2 * math.pi * 4730 * t)
        noise = 0.6 * noise + 0.4 * rng.uniform(-1, 1)  # softened so it is not a hiss
        burst = noise * math.exp(-t / 0.002)
        body = 0.3 * math.sin(2 * math.pi * 880 * t)
        value = metal * envelope(t, 0.0006, 0.007, length)
        value += 0.5 * burst * envelope(t, 0.0003, 0.002, length)
        value += body * envelope(t, 0.001, 0.014, length)
        out.append(0.55 * value)
    return out


def refused(length=0.190):
    """A soft, low "uh-uh": two muted notes a minor third apart, falling, with a rounded body."""
    out, phase = [], 0.0
    second = 0.085  # the second note starts here
    for i in range(int(RATE * length)):
        t = i / RATE
        late = t >= second
        freq = 262 if late else 311
        phase += 2 * math.pi * freq / RATE
        tone = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        if late:
            shape = envelope(t - second, 0.006, 0.045, length - second)
        else:
            shape = envelope(t, 0.006, 0.030, second)
        out.append(0.42 * tone * shape)
    return out


def save(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        w.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in clipped))


if __name__ == "__main__":
    save("button.wav", button())
    save("numtext.wav", numtext())
    save("refused.wav", refused())
