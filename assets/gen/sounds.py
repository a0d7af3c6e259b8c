#!/usr/bin/env python3
"""Writes assets/sounds/NAME.wav: every effect, jingle and music loop the game plays, synthesised
here from tones, sweeps and soft noise (mono, 16-bit, 22,050 Hz; no recorded sample).

    python3 assets/gen/sounds.py

Loudness: effects peak at about -6 dBFS and music loops at about -9 dBFS, so that a music loop
under the player's default music volume sits below the effects. Every random choice is seeded."""

import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "sounds")
EFFECT_PEAK = 0.5   # about -6 dBFS
MUSIC_PEAK = 0.36   # about -9 dBFS


def note(name):
    """Frequency of a note such as 'A4' or 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((base + (int(rest) - 4) * 12) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, wave_shape="sine", attack=0.005, release=0.08, slide=None, vibrato=0.0):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if slide is None else freq + (slide - freq) * (i / max(1, n - 1))
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * f / RATE
        if wave_shape == "sine":
            v = math.sin(phase)
        elif wave_shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        elif wave_shape == "square":
            v = 0.6 * (1 if math.sin(phase) >= 0 else -1)
        else:  # "bell": a sine with a soft octave and fifth above
            v = math.sin(phase) + 0.35 * math.sin(2 * phase) + 0.15 * math.sin(3 * phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        left = seconds - t
        if left < release:
            env *= max(0.0, left / release)
        out.append(v * env)
    return out


def pluck(freq, seconds, shape="bell", decay=6.0):
    """A struck note that fades away."""
    s = tone(freq, seconds, shape, attack=0.003, release=0.02)
    return [v * math.exp(-decay * i / RATE) for i, v in enumerate(s)]


def noise(seconds, seed, colour=0.8, decay=12.0):
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = last * colour + (rng.random() * 2 - 1) * (1 - colour)
        out.append(last * math.exp(-decay * i / RATE) * 3)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def at(seconds, part, total=None):
    return silence(seconds) + part


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def arpeggio(notes, step, shape="bell", length=None, decay=5.0):
    parts = [at(k * step, pluck(note(n), length or step * 2.5, shape, decay)) for k, n in enumerate(notes)]
    return mix(*parts)


def normalise(samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def write(name, samples, peak=EFFECT_PEAK):
    samples = normalise(samples, peak)
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


# ---------------------------------------------------------------- music

def music_loop(chords, melody, beat, bass_shape="tri", lead="bell", seed=1):
    """A loop of one bar per chord: bass on the beats, a soft chord pad, the lead's notes (one per
    half beat, '-' a rest) and a light shaker. It ends where it starts, so it loops cleanly."""
    bar = beat * 4
    parts = []
    for k, chord in enumerate(chords):
        start = k * bar
        root = note(chord[0])
        for b in range(4):
            f = root / 2 if b % 2 == 0 else root / 2 * 1.5
            parts.append(at(start + b * beat, [v * 0.55 for v in pluck(f, beat * 0.95, bass_shape, 3.0)]))
        for n in chord:
            parts.append(at(start, [v * 0.12 for v in tone(note(n), bar, "sine", attack=0.15, release=0.3)]))
        for b in range(8):
            parts.append(at(start + b * beat / 2, [v * (0.1 if b % 2 else 0.16) for v in noise(0.06, seed + k * 8 + b)]))
    for k, n in enumerate(melody):
        if n != "-":
            parts.append(at(k * beat / 2, [v * 0.4 for v in pluck(note(n), beat * 0.9, lead, 4.0)]))
    out = mix(*parts)
    total = int(len(chords) * bar * RATE)
    # The tail that rings past the loop's end goes back over its start.
    head, tail = out[:total], out[total:]
    for i, v in enumerate(tail[:total]):
        head[i] += v
    return head


def music():
    home = music_loop(
        [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2,
        ["E5", "-", "G5", "E5", "D5", "-", "C5", "-", "C5", "-", "E5", "C5", "A4", "-", "-", "-",
         "A4", "-", "C5", "F5", "E5", "-", "C5", "-", "D5", "-", "B4", "G4", "D5", "-", "-", "-",
         "E5", "-", "G5", "E5", "D5", "-", "C5", "-", "C5", "E5", "G5", "A5", "G5", "-", "E5", "-",
         "F5", "-", "E5", "C5", "A4", "-", "C5", "-", "D5", "-", "-", "B4", "C5", "-", "-", "-"],
        beat=60 / 104.0)
    write("home_bg", home, MUSIC_PEAK)
    level = music_loop(
        [["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"]] * 2,
        ["F#5", "A5", "F#5", "D5", "E5", "-", "F#5", "-", "D5", "-", "B4", "D5", "F#5", "-", "-", "-",
         "G5", "-", "B5", "G5", "F#5", "-", "D5", "-", "E5", "C#5", "E5", "-", "A5", "-", "-", "-",
         "F#5", "A5", "F#5", "D5", "E5", "-", "F#5", "-", "B5", "A5", "F#5", "D5", "F#5", "-", "-", "-",
         "G5", "F#5", "E5", "D5", "B4", "-", "D5", "-", "E5", "-", "C#5", "-", "D5", "-", "-", "-"],
        beat=60 / 128.0, bass_shape="square", lead="tri", seed=40)
    write("ingame_bg_2", level, MUSIC_PEAK)
    story = music_loop(
        [["F3", "A3", "C4"], ["D3", "F3", "A3"], ["A#3", "D4", "F4"], ["C4", "E4", "G4"]],
        ["A4", "-", "C5", "-", "F5", "-", "E5", "-", "D5", "-", "-", "-", "A4", "-", "-", "-",
         "A#4", "-", "D5", "-", "F5", "-", "G5", "-", "E5", "-", "-", "-", "C5", "-", "-", "-"],
        beat=60 / 84.0, seed=80)
    write("story_sound", story, MUSIC_PEAK)
    loading = music_loop([["G3", "B3", "D4"], ["E3", "G3", "B3"]],
                         ["D5", "-", "B4", "-", "G4", "-", "B4", "-", "E5", "-", "B4", "-", "G4", "-", "-", "-"],
                         beat=60 / 96.0, seed=90)
    write("loading_music", loading, MUSIC_PEAK)


# ---------------------------------------------------------------- effects

def effects():
    click = mix(pluck(1800, 0.05, "sine", 60), [v * 0.3 for v in noise(0.02, 1, 0.3, 80)])
    write("ButtonClick", click)
    write("PlayClick", mix(pluck(note("C5"), 0.15, "bell", 20), at(0.06, pluck(note("G5"), 0.2, "bell", 15))))
    write("Button_popup", tone(500, 0.14, "sine", 0.005, 0.06, slide=900))
    write("open_prompt", tone(420, 0.2, "tri", 0.01, 0.08, slide=840))
    write("close_prompt", tone(820, 0.18, "tri", 0.01, 0.08, slide=380))
    write("levelComplete", seq(arpeggio(["C5", "E5", "G5", "C6"], 0.12, length=0.5),
                               mix(pluck(note("C6"), 0.9, "bell", 2.5), pluck(note("E6"), 0.9, "bell", 2.5),
                                   pluck(note("G5"), 0.9, "bell", 2.5))))
    write("levelFailed", seq(tone(note("G4"), 0.28, "tri", 0.01, 0.1), tone(note("F#4"), 0.28, "tri", 0.01, 0.1),
                             tone(note("F4"), 0.28, "tri", 0.01, 0.1), tone(note("E4"), 0.7, "tri", 0.01, 0.4, vibrato=0.01)))
    write("loading_fill_comp", arpeggio(["G5", "C6"], 0.08, length=0.4))
    for k, notes in ((1, ["C5", "E5"]), (2, ["E5", "G5"]), (3, ["G5", "C6", "E6"])):
        write("level_pmp_star%d" % k, mix(arpeggio(notes, 0.07, length=0.5), [v * 0.2 for v in noise(0.3, 10 + k, 0.2, 8)]))
    write("countdown", pluck(note("A5"), 0.25, "sine", 10))
    write("mini_game_tick", pluck(2400, 0.04, "sine", 80))
    write("room_assign", arpeggio(["E5", "A5"], 0.07, length=0.3))
    write("Remove_item", tone(600, 0.16, "tri", 0.005, 0.08, slide=250))
    write("amount_transfer", mix(*[at(k * 0.06, pluck(note(n), 0.2, "bell", 12)) for k, n in
                                   enumerate(["E6", "G6", "E6", "G6", "C7"])]))
    write("upgrade_item", seq(tone(300, 0.3, "tri", 0.01, 0.05, slide=900), arpeggio(["C6", "E6", "G6"], 0.06, length=0.4)))
    write("microwave_sound", mix(tone(120, 0.9, "square", 0.02, 0.1), [v * 0.3 for v in noise(0.9, 5, 0.95, 0)],
                                 at(0.9, pluck(note("A6"), 0.4, "bell", 8))))
    write("hand_full_sound", seq(tone(220, 0.14, "square", 0.005, 0.04), silence(0.04), tone(220, 0.14, "square", 0.005, 0.04)))
    # The waiting voices stay silent in play; their files are short murmurs for completeness.
    write("female_waiting", tone(note("A4"), 0.35, "sine", 0.05, 0.15, slide=note("F4"), vibrato=0.02))
    write("male_waiting", tone(note("A3"), 0.35, "sine", 0.05, 0.15, slide=note("F3"), vibrato=0.02))
    write("reception", mix(pluck(note("E6"), 0.6, "bell", 5), at(0.12, pluck(note("C6"), 0.7, "bell", 5))))
    write("order", arpeggio(["D6", "A6"], 0.05, length=0.25))
    write("treatment_counter", mix(pluck(note("G5"), 0.4, "bell", 8), at(0.08, pluck(note("D6"), 0.4, "bell", 8))))
    write("error", seq(tone(180, 0.16, "square", 0.005, 0.05), silence(0.05), tone(150, 0.22, "square", 0.005, 0.08)))
    write("item_pick", tone(500, 0.1, "sine", 0.003, 0.05, slide=1000))
    write("item_serve", mix(pluck(note("C6"), 0.3, "bell", 10), at(0.06, pluck(note("G6"), 0.3, "bell", 10))))
    write("energy_deduct", tone(900, 0.3, "tri", 0.005, 0.1, slide=300))
    write("bp_meter", mix(*[at(k * 0.12, [v * 0.8 for v in noise(0.1, 20 + k, 0.6, 30)]) for k in range(3)]))
    write("bp_injection", mix(tone(1200, 0.18, "sine", 0.01, 0.05, slide=1600), [v * 0.3 for v in noise(0.18, 31, 0.4, 10)]))
    write("bp_injection_use", [v * 0.9 for v in noise(0.35, 32, 0.85, 6)])
    write("bp_inj_pop_out", tone(300, 0.12, "sine", 0.002, 0.06, slide=700))
    write("minigame_complete", seq(arpeggio(["G5", "B5", "D6", "G6"], 0.09, length=0.4),
                                   pluck(note("G6"), 0.6, "bell", 3)))
    write("bp_balloon", mix(tone(200, 0.25, "sine", 0.02, 0.1, slide=420), [v * 0.4 for v in noise(0.25, 33, 0.9, 4)]))
    write("achive_reward", seq(arpeggio(["C6", "E6", "G6", "C7", "G6", "C7"], 0.07, length=0.3),
                               pluck(note("E7"), 0.5, "bell", 4)))
    write("time_over", seq(*[seq(tone(note("A5"), 0.12, "square", 0.005, 0.03), silence(0.08)) for _ in range(3)],
                           tone(note("A4"), 0.5, "square", 0.005, 0.2)))
    write("echo_nerve", tone(note("E5"), 0.3, "sine", 0.01, 0.1, vibrato=0.03))
    write("echo_nerve_clean", seq(tone(700, 0.12, "sine", 0.005, 0.05, slide=1400), pluck(note("E6"), 0.3, "bell", 8)))
    write("echo_spring", tone(300, 0.4, "sine", 0.005, 0.1, slide=900, vibrato=0.08))
    write("ecg_lead_placed", mix(pluck(1000, 0.12, "sine", 30), at(0.03, pluck(1500, 0.1, "sine", 30))))
    write("alert", seq(tone(note("E6"), 0.1, "tri", 0.004, 0.03), silence(0.05), tone(note("E6"), 0.1, "tri", 0.004, 0.03)))


if __name__ == "__main__":
    effects()
    music()
    total = sum(os.path.getsize(os.path.join(OUT, f)) for f in os.listdir(OUT))
    print("%d sounds, %d KiB" % (len(os.listdir(OUT)), total // 1024))
