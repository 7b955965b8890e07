#pragma once

// Single notes of the instruments the effects and the music are made of. Each returns the whole
// note, release included, starting at its first sample.

#include <cstdint>
#include <initializer_list>

#include "Dsp.h"

namespace vantorra::sound {

// A struck body: a sum of sine partials, each with its own ratio, level and decay.
struct Partial {
  double ratio, level, decay;
};
Buffer struck(double hz, std::initializer_list<Partial> partials, double seconds,
              double attack = 0.002);

// Two-operator frequency modulation: the modulator's depth fades, so the tone starts bright
// and settles to a near sine, like a soft electric piano or a glass bell.
struct Fm {
  double hz;
  double ratio = 1.0;       // modulator to carrier
  double index = 1.0;       // modulation depth at the start
  double indexDecay = 0.3;  // seconds
  double attack = 0.004;
  double decay = 0.8;    // seconds for the level to fall by e
  double seconds = 1.0;  // whole note
  double tremolo = 0.0;  // depth, at 5 Hz
  double glide = 0.0;    // semitones the pitch starts away from `hz`
  double glideTime = 0.05;
};
Buffer fm(const Fm& spec);

// A plucked string (a damped delay loop fed by a burst of filtered noise).
Buffer pluck(double hz, double seconds, double brightness, double sustain, uint64_t seed);

// A sustained note of a few detuned band-limited saws under a soft low-pass: the pads.
struct PadSpec {
  double attack = 1.5;
  double release = 2.5;
  double cutoff = 1200;  // Hz
  double detune = 0.08;  // semitones between voices
  double vibrato = 0.0;  // semitones, at 4.7 Hz
};
Stereo pad(double hz, double held, const PadSpec& spec, uint64_t seed);

// A round bass: sine with a touch of its octave, a soft attack and a slow fall.
Buffer bass(double hz, double held);

// A breathy flute-like lead: sine and a little third harmonic, delayed vibrato, breath noise.
Buffer flute(double hz, double held, uint64_t seed);

// A short, soft brush of high noise: the shaker of the in-game loop.
Buffer shaker(double level, uint64_t seed);

}  // namespace vantorra::sound
