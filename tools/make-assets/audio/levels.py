#!/usr/bin/env python3
"""Loudness, peak and silence figures of a sound file, as make-audio and check-audio use them.

Loudness is integrated loudness after EBU R128 / ITU-R BS.1770-4: K-weighted mean square in
400 ms blocks every 100 ms, an absolute gate at -70 LUFS and a relative gate 10 LU below the
mean. A clip shorter than one block is measured as one block over its sounding part (the
silence at its ends left out, as the gates leave it out of longer clips), so a short pop
gets a figure comparable to a longer sound. The true peak is the sample peak after 4x
oversampling. sox decodes, resamples and filters; this file only adds up.

Usage: levels.py FILE...   prints per file: loudness, true peak, sample peak, lead and tail
                           silence in seconds, length in seconds, file name
"""

import array
import math
import subprocess
import sys

BLOCK_SECONDS = 0.4
STEP_SECONDS = 0.1
ABSOLUTE_GATE_LUFS = -70.0
RELATIVE_GATE_LU = -10.0
# A 10 ms window counts as sound while its RMS is above this; below it a voice or a ring-out
# is gone for a listener at normal volume.
SILENCE_DBFS = -50.0
SILENCE_WINDOW_SECONDS = 0.01
OVERSAMPLING = 4


def k_weighting(rate):
    """The two biquads of BS.1770 (shelf, then high-pass) for any sample rate, as b, a."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = (
        [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
        [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0],
    )
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def sox_samples(path, *effects, rate=None):
    """Mono float samples of a file after sox effects, and their rate."""
    if rate is None:
        rate = int(subprocess.run(["soxi", "-r", path], check=True, capture_output=True,
                                  text=True).stdout)
    raw = subprocess.run(
        ["sox", "-R", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1",
         "-r", str(rate), "-", *effects],
        check=True, capture_output=True).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    return samples, rate


def biquad_effects(rate):
    effects = []
    for b, a in k_weighting(rate):
        effects += ["biquad", *(f"{c:.17g}" for c in b + a)]
    return effects


def square_sums(samples, size):
    """Sum of squares of each consecutive stretch of `size` samples (the last may be short)."""
    return [math.fsum(x * x for x in samples[i:i + size]) for i in range(0, len(samples), size)]


def integrated_loudness(weighted, rate):
    step = int(round(STEP_SECONDS * rate))
    per_block = int(round(BLOCK_SECONDS / STEP_SECONDS))
    sums = square_sums(weighted, step)
    if len(weighted) < per_block * step:
        powers = [math.fsum(sums) / max(len(weighted), 1)]
    else:
        powers = [math.fsum(sums[i:i + per_block]) / (per_block * step)
                  for i in range(len(weighted) // step - per_block + 1)]

    def lufs(power):
        return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf

    gated = [p for p in powers if lufs(p) > ABSOLUTE_GATE_LUFS]
    if not gated:
        return -math.inf
    relative_gate = lufs(sum(gated) / len(gated)) + RELATIVE_GATE_LU
    gated = [p for p in gated if lufs(p) > relative_gate]
    return lufs(sum(gated) / len(gated))


def silent_ends(samples, rate):
    """Seconds of silence before the first and after the last sounding 10 ms window."""
    size = max(1, int(round(SILENCE_WINDOW_SECONDS * rate)))
    threshold = 10 ** (SILENCE_DBFS / 10)
    loud = [i for i, s in enumerate(square_sums(samples, size))
            if s / size > threshold]
    length = len(samples) / rate
    if not loud:
        return length, length
    return loud[0] * size / rate, max(0.0, length - (loud[-1] + 1) * size / rate)


def dbfs(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def measure(path):
    """dict of loudness (LUFS), true_peak and sample_peak (dBFS), lead, tail, length (s)."""
    samples, rate = sox_samples(path)
    weighted, _ = sox_samples(path, *biquad_effects(rate), rate=rate)
    oversampled, _ = sox_samples(path, "rate", "-v", str(OVERSAMPLING * rate),
                                 rate=OVERSAMPLING * rate)
    lead, tail = silent_ends(samples, rate)
    if len(samples) < BLOCK_SECONDS * rate:
        weighted = weighted[int(lead * rate):len(weighted) - int(tail * rate)]
    return {
        "loudness": integrated_loudness(weighted, rate),
        "true_peak": dbfs(max(map(abs, oversampled), default=0.0)),
        "sample_peak": dbfs(max(map(abs, samples), default=0.0)),
        "lead": lead,
        "tail": tail,
        "length": len(samples) / rate,
    }


def main(paths):
    for path in paths:
        m = measure(path)
        print(f"{m['loudness']:.2f} {m['true_peak']:.2f} {m['sample_peak']:.2f} "
              f"{m['lead']:.3f} {m['tail']:.3f} {m['length']:.3f} {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
