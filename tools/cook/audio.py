"""Renders scores and sound effects to Ogg Vorbis. Sound is an array of stereo frames, full scale being 1."""

import re
import tempfile
from dataclasses import replace
from pathlib import Path

import mido
import numpy as np

import score as scores
from jobs import CookError, run_tool

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SONG_LUFS = -15
MENU_LUFS = -19
EFFECT_LUFS = -15
CEILING = 0.8  # leaves room for the encoder's overshoot
TAIL = 2.5  # seconds; a 2D song ends up to 2 s before its track
SYNTH_DELAY = 64  # frames: the synthesizer starts a note one block after its message


def loudness(sound):
    """Close to LUFS: K-weighted power of the stretches of 93 ms in which something sounds."""
    size = 4096
    padded = fit(sound, -(-len(sound) // size) * size)
    blocks = padded.reshape(-1, size, 2)[:: 1 + len(sound) // (30 * RATE)]
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    weight = hertz**4 / (hertz**4 + 55.0**4) * (1 + 1.5 * hertz**2 / (hertz**2 + 1700.0**2))
    power = (np.abs(np.fft.rfft(blocks, axis=1)) ** 2).sum(axis=2) @ weight * 2 / size**2
    return 10 * np.log10(power[power >= power.max() / 300].mean() + 1e-20) - 0.7


def gain_to(lufs, sound):
    return np.float32(10 ** ((lufs - loudness(sound)) / 20))


def fit(sound, frames):
    return np.pad(sound[:frames], ((0, max(0, frames - len(sound))), (0, 0)))


def fade_out(sound, seconds):
    frames = min(len(sound), round(seconds * RATE))
    sound[-frames:] *= np.linspace(1, 0, frames, dtype=np.float32)[:, None] ** 2


def limit(*tracks):
    """Ducks the tracks together, just ahead of each peak, so that neither they nor their sum pass the ceiling."""
    size, reach = 64, 8
    peaks = np.abs(np.hstack([*tracks, sum(tracks)])).max(axis=1)
    frames = len(peaks)
    peaks = np.pad(peaks, (0, -frames % size)).reshape(-1, size).max(axis=1)
    needed = np.pad(CEILING / np.maximum(peaks, CEILING), 2 * reach + 1, mode="wrap")
    held = np.lib.stride_tricks.sliding_window_view(needed, 2 * reach + 3).min(axis=1)
    smooth = np.convolve(held, np.ones(2 * reach + 1) / (2 * reach + 1), mode="valid")
    gain = np.interp(np.arange(frames), np.arange(len(smooth)) * size, smooth).astype(np.float32)
    return [track * gain[:, None] for track in tracks]


def synthesize(source, midi):
    with tempfile.TemporaryDirectory() as folder:
        notes, raw = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi.save(notes)
        settings = ["dynamic-sample-loading=1", "lock-memory=0", "reverb.room-size=0.6", "reverb.damp=0.4", "reverb.width=1"]
        options = [word for setting in settings for word in ("-o", f"synth.{setting}")]
        run_tool(source, "fluidsynth", "-niq", "-C0", *options, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, notes)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def encode(source, sound, target):
    samples = np.round(np.clip(sound, -1, 1) * 32767).astype("<i2")
    run_tool(source, "oggenc", "-Q", "-r", "-R", RATE, "-q", 4, "--serial", 1, "-o", target, "-", stdin=samples.tobytes())


def decode(path):
    return np.frombuffer(run_tool(path, "oggdec", "-Q", "-R", "-o", "-", path), "<i2").reshape(-1, 2) / np.float32(32768)


def _voice_midi(score, name):
    voice = score.voices[name]
    timed = []
    for channel, program in enumerate(voice.program, 9 if name == "drums" else 0):
        timed.append((0, mido.Message("program_change", channel=channel, program=program)))
        for control, value in ((10, 64 + 63 * voice.pan), (91, 127 * voice.reverb)):
            timed.append((0, mido.Message("control_change", channel=channel, control=control, value=round(value))))
        for note in score.sung_by([name]):
            start, end = score.seconds(note.beat), score.seconds(note.beat + note.length)
            # A long note sounds to its end, whatever the gate: it may be a hold.
            end -= max(0.002, min(end - start, 60 / score.bpm) * (1 - voice.gate))
            timed.append((start, mido.Message("note_on", channel=channel, note=note.pitch, velocity=note.velocity)))
            timed.append((end, mido.Message("note_off", channel=channel, note=note.pitch)))
    timed.sort(key=lambda pair: pair[0])
    timed.append((timed[-1][0] + TAIL, mido.MetaMessage("end_of_track")))
    midi, now = mido.MidiFile(ticks_per_beat=500), 0  # a tick is 1 ms at the default tempo
    track = midi.add_track()
    for seconds, message in timed:
        message.time = round(seconds * 1000) - now
        now += message.time
        track.append(message)
    return midi


def _pitched(source, score, name):
    return synthesize(source, _voice_midi(score, name))[SYNTH_DELAY:]


def _drums(source, score, frames):
    """The kits are balanced very differently, so each drum is sampled once, levelled, and then laid on its beats."""
    hits = score.sung_by(["drums"])
    levels = {key: level for key, level in scores.DRUMS.values() if any(hit.pitch == key for hit in hits)}
    ring = 3  # seconds
    roll_call = [scores.Note("drums", ring * index, 1, key, 110) for index, key in enumerate(levels)]
    recording = _pitched(source, replace(score, bpm=60, notes=roll_call), "drums")
    stem = np.zeros((frames + ring * RATE, 2), np.float32)
    for index, (key, level) in enumerate(levels.items()):
        sample = recording[index * ring * RATE :][: round((0.35 if key == scores.DRUMS["open"][0] else ring - 0.1) * RATE)]
        fade_out(sample, 0.2)
        sample *= gain_to(level, sample[: RATE // 11])
        for hit in hits:
            if hit.pitch == key:
                stem[round(score.seconds(hit.beat) * RATE) :][: len(sample)] += sample * np.float32((hit.velocity / 100) ** 2)
    return stem


def mix(source, score, names):
    """Renders each voice alone and brings it to its own level, so that the balance holds for any instrument."""
    frames = round((score.seconds(score.bars * scores.BAR) + TAIL) * RATE)
    total = np.zeros((frames, 2), np.float32)
    for name in names:
        voice = score.voices[name]
        if not score.sung_by([name]):
            raise CookError(source, f"the voice {name} never plays")
        stem = fit(_drums(source, score, frames) if name == "drums" else _pitched(source, score, name), frames)
        if voice.echo:
            delay = round(score.seconds(0.75) * RATE)
            stem[delay:] += stem[:-delay, ::-1] * voice.echo
        total += stem * gain_to(voice.level, stem)
    fade_out(total, 1)
    return total


def check_tracks(source, voices, inst):
    if len(voices) != len(inst):
        raise CookError(source, f"the tracks differ in length ({len(voices)} and {len(inst)} frames)")
    for what, sound in (("the voices track", voices), ("the instrumental", inst), ("the mix", voices + inst)):
        if np.abs(sound).max() > 0.999:
            raise CookError(source, f"{what} clips at {np.abs(sound).argmax() // 2 / RATE:.2f} s")


def render_song(out, source):
    """Job: "Voices.ogg" and "Inst.ogg"."""
    score = scores.read(source)
    voices = mix(source, score, [name for name in score.voices if name in scores.SINGERS])
    inst = mix(source, score, [name for name in score.voices if name not in scores.SINGERS])
    gain = gain_to(SONG_LUFS, voices + inst)
    for name, sound in zip(("Voices.ogg", "Inst.ogg"), limit(voices * gain, inst * gain)):
        encode(source, sound, out / name)
    check_tracks(source, decode(out / "Voices.ogg"), decode(out / "Inst.ogg"))


def render_sound(out, source):
    """Job: "sound.ogg", from a score or, where there is no %%play line, from an effect in plain ABC."""
    text = source.read_text()
    sound = _tune(source) if "%%play" in text else _effect(source, text)
    encode(source, limit(sound)[0], out / "sound.ogg")


def _tune(source):
    score = scores.read(source)
    sound = mix(source, score, score.voices)
    if score.loop:
        sound, ringing = np.split(sound, [len(sound) - round(TAIL * RATE)])
        sound[: len(ringing)] += ringing
    return sound * gain_to(MENU_LUFS, sound)


def _effect(source, text):
    """Starts on its attack, fades out by `%%seconds`, and is `%%gain` decibels off the common level."""
    options = {"seconds": 3, "gain": 0} | {key: float(value) for key, value in re.findall(r"%%(seconds|gain) (\S+)", text)}
    sound = synthesize(source, scores.to_midi(source, text))
    peaks = np.abs(sound).max(axis=1)
    heard = np.flatnonzero(peaks > peaks.max() / 200)
    sound = sound[heard[0] : heard[-1]][: round(options["seconds"] * RATE)]
    fade_out(sound, len(sound) / RATE / 3)
    return sound * min(gain_to(EFFECT_LUFS, sound), CEILING / peaks.max()) * 10 ** (options["gain"] / 20)
