/*
 * Composes three looping pieces from note tables and synthesised voices. Each piece function
 * creates a Loop for its whole length, renders every note to a buffer and adds it at a beat, then
 * calls finish once to apply reverb and brightening and take the result. A Loop gathers a stereo
 * dry mix and a mono reverb send side by side, and both wrap at the end. Random variation comes
 * from fixed seeds, so timing and touch are not drawn afresh for each render. The recipe table at
 * the end pairs file names with the piece functions.
 */
#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Voices.h"

namespace vantorra::sound {

namespace {

// A loop on a beat grid. Notes that ring past the end land on the start, and the reverb runs in
// its steady state, so the end joins the start sample for sample.
class Loop {
 public:
  // The length is rounded to whole samples once, from the total beats: 84 beats at 72 bpm last 70
  // s, or 3087000 frames.
  Loop(double bpm, double beats)
      : secondsPerBeat_(60.0 / bpm), dry_(samples(beats * 60.0 / bpm)), send_(dry_.frames()) {}

  double seconds(double beats) const { return beats * secondsPerBeat_; }

  // Places a mono note. The send follows the gain but not the pan, so moving a note sideways
  // leaves its share of reverb unchanged.
  void add(double beat, const Buffer& note, double gain, double pan, double send) {
    // The position is worked out from the absolute beat, so rounding errors do not add up along
    // the piece. It can be slightly negative when Touch moves a note at beat 0 forward, and
    // wrapping then puts the note's first samples at the end of the loop.
    const int64_t at = std::llround(seconds(beat) * kRate);
    // Constant-power pan, -1 left to 1 right.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    // The factor of root two makes a centred note pass at its plain gain, since cos(45°) times
    // root two is 1. A pan of 0.45 gives about 0.59 left and 1.28 right.
    mixInto(dry_.left, note, at, static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0)), true);
    mixInto(dry_.right, note, at, static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0)),
            true);
    mixInto(send_, note, at, static_cast<float>(gain * send), true);
  }

  void add(double beat, const Stereo& note, double gain, double send) {
    const int64_t at = std::llround(seconds(beat) * kRate);
    mixInto(dry_.left, note.left, at, static_cast<float>(gain), true);
    mixInto(dry_.right, note.right, at, static_cast<float>(gain), true);
    // Each side goes in at half level, so the mono send receives the average of the two channels
    // rather than their sum.
    mixInto(send_, note.left, at, static_cast<float>(gain * send * 0.5), true);
    mixInto(send_, note.right, at, static_cast<float>(gain * send * 0.5), true);
  }

  // Reverb is added into the dry mix before brightening, so the treble lift covers both. The mix
  // is moved out, so this must be the last call on a Loop.
  Stereo finish(double reverbSeconds, double size, double wet) {
    Reverb reverb(reverbSeconds, size, 6000, 0.025);
    reverb.apply(send_, dry_, static_cast<float>(wet), true);
    for (Buffer* channel : {&dry_.left, &dry_.right}) brighten(*channel);
    return std::move(dry_);
  }

 private:
  // A gentle lift above 2.5 kHz for air. The filter runs over the loop twice and keeps the
  // second pass, so its state at the start is the state the end leaves.
  static void brighten(Buffer& x) {
    Svf filter;
    filter.set(2500, 0.7071);
    for (float v : x) filter.high(v);
    // Well above the corner the filter passes nearly everything, so the gain there approaches 1.9,
    // about 5.6 dB.
    for (float& v : x) v += 0.9f * filter.high(v);
  }

  double secondsPerBeat_;
  // Must stay declared before send_, whose size is taken from this buffer during construction.
  Stereo dry_;
  Buffer send_;
};

// Pitches are MIDI note numbers. The figures below index tones 0 to 3 directly, so a chord needs
// at least four of them.
struct Chord {
  std::vector<int> tones;  // pad voicing, lowest first
  int root;                // bass note
};

// Beats count from the start of the loop, not of the chord, and the length is in beats too. Pitch
// is a MIDI note number.
struct Note {
  double beat, length;
  int pitch;
};

// Small, fixed irregularities of timing and touch, so that repeated figures breathe.
class Touch {
 public:
  explicit Touch(uint64_t seed) : random_(seed) {}
  // At 76 bpm the largest shift is about 9.5 ms. Every call draws from one shared sequence, so
  // adding a note in a piece changes the variation of the notes after it.
  double beat(double b) { return b + random_.range(-0.012, 0.012); }
  double level(double v) { return v * random_.range(0.85, 1.05); }

 private:
  Random random_;
};

// Title: slow, hopeful, open; warm pad, music box, electric piano tune. D major, 4/4.
Stereo titleMusic() {
  constexpr double kBeatsPerChord = 8;
  const std::vector<Chord> chords{
      {{57, 61, 64, 66}, 38}, {{57, 62, 64, 66}, 35}, {{54, 57, 59, 62}, 43},
      {{55, 59, 62, 64}, 45}, {{57, 61, 64, 66}, 38}, {{57, 62, 64, 66}, 35},
      {{54, 57, 59, 62}, 43}, {{55, 59, 62, 64}, 45}, {{54, 57, 59, 62}, 43},
      {{57, 61, 64, 67}, 45}, {{57, 61, 64, 69}, 42}, {{55, 59, 62, 64}, 45},
  };
  // Starts at beat 32, the fifth chord, where the music box switches to eighths. Its last note
  // ends at beat 94 of 96.
  const std::vector<Note> tune{
      {32, 2, 78}, {34, 1, 76}, {35, 1, 74}, {36, 4, 69}, {40, 1.5, 71}, {41.5, 0.5, 74},
      {42, 2, 78}, {44, 4, 76}, {48, 1, 74}, {49, 1, 76}, {50, 1, 78},   {51, 1, 81},
      {52, 2, 79}, {54, 2, 78}, {56, 3, 76}, {59, 1, 73}, {60, 4, 76},   {64, 2, 74},
      {66, 2, 71}, {68, 1, 74}, {69, 1, 76}, {70, 2, 78}, {72, 3, 76},   {75, 1, 69},
      {76, 4, 73}, {80, 2, 69}, {82, 2, 73}, {84, 2, 76}, {86, 2, 78},   {88, 4, 76},
      {92, 2, 74},
  };
  // Twelve chords of 8 beats make 96 beats, about 75.8 s. Adding a chord lengthens the loop by
  // itself, but the tune's beats are absolute and must be kept in step by hand.
  Loop loop(76, kBeatsPerChord * chords.size());
  Touch touch(100);
  const PadSpec padSpec{.attack = 1.6, .release = 2.8, .cutoff = 1800, .detune = 0.07};
  for (size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    const double start = c * kBeatsPerChord;
    // The last pad argument differs for each chord and tone as long as a chord has no more than
    // eight tones: chord 2, tone 3 gives 19.
    for (size_t t = 0; t < chord.tones.size(); ++t)
      loop.add(start, pad(midiHz(chord.tones[t]), loop.seconds(kBeatsPerChord), padSpec, c * 8 + t),
               0.2, 0.6);
    // The roots fall on beats 0 and 4 and the fifth, seven semitones up, on beat 7. Each requested
    // length stops a little short of the next bass note.
    loop.add(start, bass(midiHz(chord.root), loop.seconds(3.6)), 0.26, 0.0, 0.1);
    loop.add(start + 4, bass(midiHz(chord.root), loop.seconds(2.6)), 0.22, 0.0, 0.1);
    loop.add(start + 7, bass(midiHz(chord.root + 7), loop.seconds(0.9)), 0.18, 0.0, 0.1);
    // Music box over the chord, in quarters at first and in eighths once the tune comes in.
    const bool eighths = c >= 4;
    // Index 4 is no chord tone but stands for the lowest one two octaves up, the peak of the
    // figure. The first chord gives 69, 73, 76, 78, 81, 78, 76, 73.
    constexpr std::array kPattern{0, 1, 2, 3, 4, 3, 2, 1};
    // Eight quarters or sixteen eighths both fill the 8 beats, and the eighths run through the
    // pattern twice.
    for (int step = 0; step < (eighths ? 16 : 8); ++step) {
      const int index = kPattern[step % kPattern.size()];
      const int pitch = index < 4 ? chord.tones[index] + 12 : chord.tones[0] + 24;
      const double beat = start + step * (eighths ? 0.5 : 1.0);
      loop.add(touch.beat(beat),
               fm({.hz = midiHz(pitch),
                   .ratio = 3.5,
                   .index = 0.45,
                   .indexDecay = 0.08,
                   .attack = 0.003,
                   .decay = 0.5,
                   .seconds = 1.6}),
               touch.level(eighths ? 0.12 : 0.16), step % 2 ? 0.45 : -0.45, 0.7);
    }
  }
  for (const Note& n : tune)
    loop.add(touch.beat(n.beat),
             fm({.hz = midiHz(n.pitch),
                 .index = 1.6,
                 .indexDecay = 0.4,
                 .attack = 0.006,
                 .decay = 1.3,
                 .seconds = loop.seconds(n.length) + 1.2}),
             touch.level(0.36), 0.1, 0.5);
  return loop.finish(3.2, 1.3, 0.3);
}

// In game: steady and unobtrusive; plucked ostinato, syncopated bass, shaker. A minor, 4/4.
Stereo inGameMusic() {
  constexpr double kBeatsPerChord = 8;
  const Chord am9{{60, 64, 67, 71}, 45}, f{{53, 57, 60, 64}, 41}, c{{55, 60, 62, 64}, 36},
      g{{55, 59, 62, 64}, 43}, dm9{{53, 57, 60, 64}, 38}, esus{{52, 57, 59, 64}, 40},
      em7{{55, 59, 62, 64}, 40};
  // Four phrases of four chords. The tests on i below follow this grouping, so reordering or
  // inserting chords moves where the layers change.
  const std::vector<Chord> chords{am9, f, c, g, am9, f, dm9, esus, f, g, em7, am9, dm9, f, g, esus};
  // Enters at beat 64, the start of the third phrase, just after the bells have finished their
  // four chords.
  const std::vector<Note> tune{
      {64, 1.5, 76}, {65.5, 0.5, 72}, {66, 2, 74},      {68, 3, 69},   {72, 1, 71},
      {73, 1, 74},   {74, 2, 79},     {76, 3.5, 76},    {80, 1.5, 79}, {81.5, 0.5, 76},
      {82, 1.5, 74}, {83.5, 0.5, 71}, {84, 3, 74},      {88, 2, 76},   {90, 2, 72},
      {92, 1, 71},   {93, 2.5, 69},   {96, 2, 77},      {98, 1, 76},   {99, 1, 74},
      {100, 3, 69},  {104, 1.5, 72},  {105.5, 0.5, 74}, {106, 2, 76},  {108, 3, 79},
      {112, 3, 74},  {115, 1, 71},    {116, 3, 74},     {120, 4, 76},  {124, 2, 71},
  };
  const std::array kBells{76, 72, 69, 71};  // one long bell a chord in the second phrase
  Loop loop(100, kBeatsPerChord * chords.size());
  Touch touch(200);
  const PadSpec padSpec{.attack = 1.0, .release = 2.0, .cutoff = 1400, .detune = 0.06};
  for (size_t i = 0; i < chords.size(); ++i) {
    const Chord& chord = chords[i];
    const double start = i * kBeatsPerChord;
    for (size_t t = 0; t < chord.tones.size(); ++t)
      loop.add(start, pad(midiHz(chord.tones[t]), loop.seconds(kBeatsPerChord), padSpec, i * 8 + t),
               0.13, 0.4);
    // The ostinato walks the chord in eighths.
    constexpr std::array kPattern{0, 2, 1, 3, 2, 1, 3, 2};
    for (int step = 0; step < 16; ++step) {
      const int pitch = chord.tones[kPattern[step % kPattern.size()]];
      // Three levels by position: strongest on every second beat, weaker on the beats between,
      // weakest on the off-beat eighths.
      const double level = step % 4 == 0 ? 0.4 : step % 2 == 0 ? 0.29 : 0.21;
      loop.add(touch.beat(start + step * 0.5),
               pluck(midiHz(pitch), 1.0, 1800, 0.7, 1000 + i * 16 + step), touch.level(level),
               -0.35, 0.3);
    }
    // Bass: on the beat, a push before the middle, the fifth, a pickup to the next bar.
    for (int bar = 0; bar < 2; ++bar) {
      // A chord lasts two bars of four beats, so the second bar repeats the bass figure 4 beats
      // later.
      const double b = start + bar * 4;
      loop.add(b, bass(midiHz(chord.root), loop.seconds(1.3)), 0.27, 0.0, 0.05);
      loop.add(b + 1.5, bass(midiHz(chord.root), loop.seconds(0.4)), 0.2, 0.0, 0.05);
      loop.add(b + 2.5, bass(midiHz(chord.root + 7), loop.seconds(0.8)), 0.22, 0.0, 0.05);
      // The pickup an octave above the root sounds only in the second bar, half a beat before the
      // next chord.
      if (bar == 1)
        loop.add(b + 3.5, bass(midiHz(chord.root + 12), loop.seconds(0.4)), 0.17, 0.0, 0.05);
    }
    // Shaker in sixteenths, quieter in the first phrase.
    constexpr std::array kAccent{1.0, 0.35, 0.65, 0.35};
    const double shake = i < 4 ? 0.05 : 0.08;
    // Thirty-two steps of a quarter beat cover the chord, and the accents repeat on each beat.
    // Multiplying i by 32 keeps the last shaker argument different for every stroke.
    for (int step = 0; step < 32; ++step)
      loop.add(touch.beat(start + step * 0.25), shaker(1.0, 5000 + i * 32 + step),
               touch.level(shake * kAccent[step % 4]), 0.3, 0.1);
    // The lower and upper bounds also keep i - 4 within the four entries of kBells.
    if (i >= 4 && i < 8)
      loop.add(start,
               fm({.hz = midiHz(kBells[i - 4]),
                   .ratio = 3.5,
                   .index = 0.6,
                   .indexDecay = 0.2,
                   .attack = 0.004,
                   .decay = 1.4,
                   .seconds = 4.0}),
               0.16, 0.4, 0.8);
  }
  for (const Note& n : tune)
    loop.add(touch.beat(n.beat),
             fm({.hz = midiHz(n.pitch),
                 .index = 1.3,
                 .indexDecay = 0.2,
                 .attack = 0.005,
                 .decay = 1.0,
                 .seconds = loop.seconds(n.length) + 1.0}),
             touch.level(0.32), 0.2, 0.45);
  return loop.finish(2.2, 1.0, 0.22);
}

// Leader board: stately and reflective; strings, harp, flute. E-flat major, 3/4.
Stereo leaderBoardMusic() {
  constexpr double kBeatsPerChord = 6;
  // Some chords share their upper tones and differ only in the bass: eb, ebG and ebBb stand over
  // 39, 43 and 46.
  const Chord eb{{55, 58, 63, 67}, 39}, cm7{{55, 58, 60, 63}, 36}, ab{{56, 60, 63, 67}, 44},
      bbsus{{56, 58, 63, 65}, 46}, ebG{{55, 58, 63, 67}, 43}, fm7{{56, 60, 63, 65}, 41},
      ebBb{{55, 58, 63, 67}, 46};
  const std::vector<Chord> chords{eb,    cm7, ab, bbsus, ebG, ab, fm7,
                                  bbsus, cm7, ab, ebBb,  fm7, ab, bbsus};
  // Enters at beat 12 with the third chord, and the final note ends exactly at beat 84, where the
  // loop closes.
  const std::vector<Note> tune{
      {12, 2, 72},     {14, 1, 70},     {15, 3, 67}, {18, 2, 68}, {20, 1, 70}, {21, 3, 65},
      {24, 1, 67},     {25, 1, 70},     {26, 1, 75}, {27, 3, 74}, {30, 2, 72}, {32, 1, 67},
      {33, 1.5, 72},   {34.5, 1.5, 70}, {36, 2, 68}, {38, 1, 72}, {39, 3, 77}, {42, 1.5, 75},
      {43.5, 0.5, 74}, {44, 1, 72},     {45, 3, 70}, {48, 2, 67}, {50, 1, 70}, {51, 2, 72},
      {53, 1, 74},     {54, 3, 75},     {57, 3, 72}, {60, 2, 70}, {62, 1, 67}, {63, 1, 70},
      {64, 2, 75},     {66, 2, 77},     {68, 1, 75}, {69, 3, 72}, {72, 1, 72}, {73, 1, 75},
      {74, 1, 79},     {75, 3, 77},     {78, 2, 75}, {80, 1, 74}, {81, 3, 70},
  };
  Loop loop(72, kBeatsPerChord * chords.size());
  Touch touch(300);
  const PadSpec strings{
      .attack = 2.2, .release = 3.0, .cutoff = 2400, .detune = 0.1, .vibrato = 0.08};
  for (size_t i = 0; i < chords.size(); ++i) {
    const Chord& chord = chords[i];
    const double start = i * kBeatsPerChord;
    for (size_t t = 0; t < chord.tones.size(); ++t)
      loop.add(start, pad(midiHz(chord.tones[t]), loop.seconds(kBeatsPerChord), strings, i * 8 + t),
               0.17, 0.7);
    // One root for each three-beat bar, asked for slightly shorter than the bar.
    loop.add(start, bass(midiHz(chord.root), loop.seconds(2.8)), 0.25, 0.0, 0.15);
    loop.add(start + 3, bass(midiHz(chord.root), loop.seconds(2.8)), 0.2, 0.0, 0.15);
    // Harp: rising through the chord over two bars, the second bar an octave up.
    constexpr std::array kPattern{0, 1, 2, 3, 2, 1};
    for (int step = 0; step < 12; ++step) {
      // For the first chord this gives 55, 58, 63, 67, 63, 58, then the same six notes 12
      // semitones higher. The pan moves from left to right at the same step.
      const int pitch = chord.tones[kPattern[step % 6]] + (step >= 6 ? 12 : 0);
      loop.add(touch.beat(start + step * 0.5),
               pluck(midiHz(pitch), 2.0, 2800, 1.6, 2000 + i * 16 + step),
               touch.level(step % 3 == 0 ? 0.31 : 0.23), step < 6 ? -0.4 : 0.4, 0.6);
    }
  }
  // An index is used because 3000 + n gives each flute note its own last argument. The length is
  // cut to 95 percent, leaving a small gap before the next note.
  for (size_t n = 0; n < tune.size(); ++n)
    loop.add(touch.beat(tune[n].beat),
             flute(midiHz(tune[n].pitch), loop.seconds(tune[n].length) * 0.95, 3000 + n),
             touch.level(0.34), 0.15, 0.9);
  return loop.finish(3.8, 1.5, 0.3);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Building it renders no music.
const std::vector<MusicRecipe>& musicRecipes() {
  static const std::vector<MusicRecipe> recipes{
      {"title_music.mp3", titleMusic},
      {"in_game0_1_2_3.mp3", inGameMusic},
      {"leader board.mp3", leaderBoardMusic},
  };
  return recipes;
}

}  // namespace vantorra::sound
