#include "Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "Voices.h"

namespace vantorra::sound {

namespace {

enum class Pass { Low, Band, High };

void add(Buffer& out, double at, const Buffer& note, double gain = 1.0) {
  mixInto(out, note, static_cast<int64_t>(samples(at)), static_cast<float>(gain), false);
}

// Noise through a filter whose frequency and level follow functions of time (seconds).
Buffer noise(double seconds, uint64_t seed, Pass pass, double q,
             const std::function<double(double)>& hz, const std::function<double(double)>& level,
             bool pink = false) {
  Buffer out(samples(seconds));
  Random white(seed);
  PinkNoise soft(seed);
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 16 == 0) filter.set(hz(t), q);
    const Svf::Out f = filter.process(pink ? soft.next() : white.bipolar());
    const float y = pass == Pass::Low ? f.low : pass == Pass::Band ? f.band : f.high;
    out[i] = static_cast<float>(y * level(t));
  }
  return out;
}

// A sine whose pitch and level follow functions of time: turbine whines and beeps.
Buffer tone(double seconds, const std::function<double(double)>& hz,
            const std::function<double(double)>& level) {
  Buffer out(samples(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(level(t) * std::sin(kTwoPi * phase));
    phase += hz(t) / kRate;
    phase -= std::floor(phase);
  }
  return out;
}

// Low-pass over the whole effect, its corner following time.
void soften(Buffer& out, const std::function<double(double)>& hz) {
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    if (i % 16 == 0) filter.set(hz(static_cast<double>(i) / kRate), 0.7071);
    out[i] = filter.low(out[i]);
  }
}

// A small, soft room around chimes so they do not sound dry.
void room(Buffer& out, double seconds, double amount) {
  Reverb reverb(seconds, 0.45, 5000, 0.006);
  Stereo wet(out.size());
  reverb.apply(out, wet, static_cast<float>(amount), false);
  for (size_t i = 0; i < out.size(); ++i) out[i] += 0.5f * (wet.left[i] + wet.right[i]);
}

// A frequency that does not move.
auto steady(double hz) {
  return [=](double) { return hz; };
}

// Exponential glide from `from` to `to` with time constant `tau`.
auto glide(double from, double to, double tau) {
  return [=](double t) { return to + (from - to) * std::exp(-t / tau); };
}

// Marimba-like bar: a fundamental with the bar's high, quickly dying overtones.
Buffer bar(double hz, double seconds) {
  return struck(hz, {{1.0, 1.0, 0.055}, {3.93, 0.22, 0.014}, {9.2, 0.04, 0.004}}, seconds);
}

// Mumbled radio speech: a buzz through two moving formants, in syllables and words, no words.
struct Speech {
  double start, end;  // seconds
  double pitch;       // Hz
  double shortest, longest;
  uint64_t seed;
};

void speech(Buffer& out, const Speech& s) {
  Random random(s.seed);
  double t = s.start;
  while (t < s.end - s.shortest) {
    const double length = std::min(random.range(s.shortest, s.longest), s.end - t);
    const double f1 = random.range(380, 780), f2 = random.range(950, 2100);
    const double startPitch = s.pitch * random.range(0.92, 1.12);
    // Sentences fall in pitch towards their end.
    const double endPitch =
        startPitch * (t + length > s.end - 0.25 ? 0.82 : random.range(0.95, 1.05));
    Buffer syllable(samples(length));
    Svf formant1, formant2;
    formant1.set(f1, 5);
    formant2.set(f2, 7);
    double phase = 0;
    for (size_t i = 0; i < syllable.size(); ++i) {
      const double u = static_cast<double>(i) / kRate;
      const double hz = startPitch + (endPitch - startPitch) * u / length;
      const double step = hz / kRate;
      const float buzz = static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, step));
      phase += step;
      phase -= std::floor(phase);
      const double level = attackCurve(u, 0.018) * release(u, length, 0.03);
      syllable[i] = static_cast<float>(level * (formant1.band(buzz) + 0.6 * formant2.band(buzz)));
    }
    add(out, t, syllable);
    t +=
        length + (random.range(0, 1) < 0.25 ? random.range(0.07, 0.12) : random.range(0.008, 0.03));
  }
}

// The narrow band and mild overdrive of a handheld radio, with its hiss under the voice.
void radioBand(Buffer& out, double hissFrom, double hissTo, uint64_t seed) {
  const Buffer hiss = noise(
      hissTo - hissFrom, seed, Pass::High, 0.7, steady(2500.0),
      [&](double t) { return 0.05 * attackCurve(t, 0.01) * release(t, hissTo - hissFrom, 0.02); });
  add(out, hissFrom, hiss);
  const float top = std::max(peak(out), 1e-6f);
  Svf high, low;
  high.set(380, 0.7071);
  low.set(2900, 0.7071);
  for (float& x : out) x = low.low(high.high(std::tanh(1.8f * x / top)));
}

// Buttons ------------------------------------------------------------------------------------

// Two rising bars: forward.
Buffer nextButton() {
  Buffer out(samples(0.26));
  add(out, 0.0, bar(880.0, 0.2), 0.8);
  add(out, 0.06, bar(1318.5, 0.2), 1.0);
  room(out, 0.3, 0.12);
  return out;
}

// Two falling felt tones, rounder and lower than the bars of "next": backward.
Buffer backButton() {
  Buffer out(samples(0.28));
  add(out, 0.0,
      fm({.hz = 698.5, .index = 0.7, .indexDecay = 0.03, .decay = 0.06, .seconds = 0.16}));
  add(out, 0.075,
      fm({.hz = 466.2, .index = 0.7, .indexDecay = 0.03, .decay = 0.07, .seconds = 0.18}), 0.9);
  room(out, 0.3, 0.1);
  return out;
}

// A bright two-note ting, struck together: yes.
Buffer okButton() {
  Buffer out(samples(0.42));
  add(out, 0.0, struck(1046.5, {{1.0, 1.0, 0.12}, {2.0, 0.25, 0.06}, {3.0, 0.08, 0.03}}, 0.36));
  add(out, 0.014, struck(1568.0, {{1.0, 0.6, 0.1}, {2.0, 0.15, 0.05}}, 0.34));
  room(out, 0.4, 0.15);
  return out;
}

// A low, soft, falling thup: close.
Buffer cancelButton() {
  Buffer out(samples(0.2));
  add(out, 0.0,
      fm({.hz = 300,
          .index = 1.1,
          .indexDecay = 0.02,
          .attack = 0.002,
          .decay = 0.045,
          .seconds = 0.18,
          .glide = 8,
          .glideTime = 0.025}));
  add(out, 0.0, noise(0.04, 11, Pass::Low, 0.7, steady(1400.0), [](double t) {
        return 0.5 * decay(t, 0.006);
      }));
  return out;
}

// A tiny woodblock tick that stays out of the way when a stepper repeats.
Buffer plusMinus() {
  Buffer out(samples(0.1));
  add(out, 0.0, struck(2350, {{1.0, 1.0, 0.022}, {2.76, 0.3, 0.008}}, 0.09, 0.0008));
  add(out, 0.0, noise(0.02, 12, Pass::Band, 1.5, steady(4200.0), [](double t) {
        return 0.4 * decay(t, 0.003);
      }));
  return out;
}

// A swish up into a warm open fifth: a menu opens.
Buffer mainMenu() {
  Buffer out(samples(0.4));
  add(out, 0.0,
      noise(
          0.16, 13, Pass::Band, 1.4, glide(900, 3800, 0.12),
          [](double t) { return 0.9 * attackCurve(t, 0.05) * release(t, 0.16, 0.1); }, true));
  for (double hz : {392.0, 587.3})
    add(out, 0.045, fm({.hz = hz, .index = 1.4, .indexDecay = 0.1, .decay = 0.2, .seconds = 0.33}),
        0.55);
  soften(out, steady(7000.0));
  room(out, 0.4, 0.12);
  return out;
}

// A rising arpeggio of glass bells: welcome.
Buffer loginNewUser() {
  Buffer out(samples(0.95));
  constexpr std::array kNotes{523.25, 659.26, 783.99, 1046.5};
  for (size_t i = 0; i < kNotes.size(); ++i)
    add(out, 0.075 * i,
        fm({.hz = kNotes[i],
            .ratio = 3.5,
            .index = 0.8,
            .indexDecay = 0.12,
            .attack = 0.003,
            .decay = 0.32,
            .seconds = 0.65}),
        0.7 + 0.1 * i);
  room(out, 0.7, 0.25);
  return out;
}

// A curious upward bloop and a small answer: help, credits.
Buffer helpButton() {
  Buffer out(samples(0.42));
  add(out, 0.0,
      fm({.hz = 740,
          .index = 0.4,
          .indexDecay = 0.1,
          .attack = 0.008,
          .decay = 0.1,
          .seconds = 0.3,
          .glide = -7,
          .glideTime = 0.04}));
  add(out, 0.11,
      fm({.hz = 1108.7,
          .index = 0.3,
          .indexDecay = 0.1,
          .attack = 0.006,
          .decay = 0.08,
          .seconds = 0.25,
          .glide = -4,
          .glideTime = 0.03}),
      0.6);
  return out;
}

// Map -------------------------------------------------------------------------------------------

// A sonar ping with two echoes: a city is picked on the map.
Buffer cityChoose() {
  Buffer out(samples(0.5));
  const Buffer ping = struck(1420, {{1.0, 1.0, 0.08}, {2.01, 0.06, 0.03}}, 0.3, 0.001);
  add(out, 0.0, ping);
  add(out, 0.11, ping, 0.28);
  add(out, 0.22, ping, 0.08);
  return out;
}

// A soft pop and a metallic ting: a marker set on a city.
Buffer routePoint() {
  Buffer out(samples(0.55));
  add(out, 0.0,
      fm({.hz = 150,
          .index = 0.5,
          .indexDecay = 0.02,
          .attack = 0.002,
          .decay = 0.04,
          .seconds = 0.12,
          .glide = 12,
          .glideTime = 0.015}),
      0.9);
  add(out, 0.02,
      fm({.hz = 784,
          .ratio = 1.4,
          .index = 1.6,
          .indexDecay = 0.1,
          .attack = 0.002,
          .decay = 0.2,
          .seconds = 0.48}),
      0.6);
  room(out, 0.45, 0.18);
  return out;
}

// Money ------------------------------------------------------------------------------------------

// Till keys, the drawer, then a small bright bell: a purchase.
Buffer creditUseOk() {
  Buffer out(samples(1.0));
  for (int i = 0; i < 3; ++i)
    add(out, 0.028 * i,
        noise(0.03, 20 + i, Pass::Band, 4, steady(3200.0),
              [](double t) { return decay(t, 0.004); }),
        0.5);
  add(out, 0.085,
      fm({.hz = 110,
          .index = 0.8,
          .indexDecay = 0.02,
          .attack = 0.002,
          .decay = 0.05,
          .seconds = 0.15,
          .glide = 5,
          .glideTime = 0.02}),
      0.7);
  add(out, 0.085,
      noise(0.05, 24, Pass::Low, 0.7, steady(700.0), [](double t) { return decay(t, 0.015); }),
      0.5);
  const Buffer bell = struck(
      2093, {{1.0, 1.0, 0.33}, {2.0, 0.3, 0.18}, {2.76, 0.25, 0.12}, {5.4, 0.1, 0.05}}, 0.82);
  add(out, 0.13, bell, 0.5);
  add(out, 0.13, struck(2100, {{1.0, 0.5, 0.3}}, 0.82), 0.5);  // beats against the first
  add(out, 0.145, struck(2637, {{1.0, 0.7, 0.28}, {2.0, 0.2, 0.14}}, 0.8), 0.45);
  room(out, 0.5, 0.18);
  return out;
}

// Messages ---------------------------------------------------------------------------------------

// A vibraphone ding-dong upward, with tremolo: new mail.
Buffer messageAlarm() {
  Buffer out(samples(1.25));
  for (auto [at, hz] : {std::pair{0.0, 784.0}, std::pair{0.2, 1046.5}})
    add(out, at,
        fm({.hz = hz,
            .ratio = 4,
            .index = 0.6,
            .indexDecay = 0.08,
            .attack = 0.003,
            .decay = 0.42,
            .seconds = 1.0,
            .tremolo = 0.25}),
        0.7);
  room(out, 0.7, 0.22);
  return out;
}

// A reedy "uh-oh" a major third down, held rather than struck: something is wrong.
Buffer warningSorry() {
  Buffer out(samples(0.62));
  add(out, 0.0,
      fm({.hz = 440,
          .ratio = 2,
          .index = 0.7,
          .indexDecay = 10,
          .attack = 0.015,
          .decay = 1.0,
          .seconds = 0.2}));
  add(out, 0.23,
      fm({.hz = 349.2,
          .ratio = 2,
          .index = 0.7,
          .indexDecay = 10,
          .attack = 0.015,
          .decay = 0.6,
          .seconds = 0.34,
          .glide = 0.6,
          .glideTime = 0.1}));
  soften(out, steady(2200.0));
  room(out, 0.35, 0.1);
  return out;
}

// Aircraft ---------------------------------------------------------------------------------------

// The take-off of a new route: engines spool up and the aircraft climbs away.
Buffer aniTakeOff() {
  constexpr double kLength = 2.6;
  auto level = [](double t) { return attackCurve(t, 1.4) * release(t, kLength, 1.1); };
  Buffer out(samples(kLength));
  add(out, 0.0,
      noise(
          kLength, 30, Pass::Band, 0.8, [](double t) { return 300 + 1300 * (1 - decay(t, 1.2)); },
          level, true));
  add(out, 0.0, noise(kLength, 31, Pass::Low, 0.7, steady(180.0), level, true), 0.6);
  add(out, 0.0, tone(kLength, glide(1900, 3300, 0.8), [](double t) {
        return 0.03 * attackCurve(t, 0.8) * release(t, kLength, 1.2);
      }));
  soften(out, steady(5000.0));
  return out;
}

// An aircraft passing overhead: the roar swells and falls, its whine drops as it goes by.
Buffer routeTakeOff() {
  constexpr double kLength = 2.4;
  auto bump = [](double t) {
    const double x = (t - 1.0) / 0.45;
    return std::exp(-x * x) * release(t, kLength, 0.3) * attackCurve(t, 0.05);
  };
  Buffer out(samples(kLength));
  add(out, 0.0,
      noise(
          kLength, 32, Pass::Low, 0.9, [&](double t) { return 500 + 2500 * bump(t); }, bump, true));
  add(out, 0.0,
      tone(
          kLength, [](double t) { return 1800 + 900 / (1 + std::exp((t - 1.0) / 0.12)); },
          [&](double t) { return 0.025 * bump(t); }));
  return out;
}

// Heard from the terminal: a heavy rumble builds and the aircraft leaves into the distance.
Buffer takeOffInAirport() {
  constexpr double kLength = 3.3;
  auto level = [](double t) { return attackCurve(t, 1.3) * release(t, kLength, 1.6); };
  Buffer out(samples(kLength));
  add(out, 0.0, noise(kLength, 33, Pass::Low, 0.7, steady(140.0), level, true), 0.7);
  add(out, 0.0, noise(kLength, 34, Pass::Band, 0.7, glide(900, 500, 1.5), level, true), 1.1);
  add(out, 0.0, tone(kLength, glide(950, 1300, 1.0), [&](double t) { return 0.012 * level(t); }));
  soften(out, glide(4500, 1500, 1.5));
  return out;
}

// An approach whine falling, two tyre chirps, then reverse thrust fading out.
Buffer landingInAirport() {
  constexpr double kLength = 3.0;
  Buffer out(samples(kLength));
  add(out, 0.0, tone(1.5, glide(2100, 1250, 0.6), [](double t) {
        return 0.03 * attackCurve(t, 0.6) * release(t, 1.5, 0.3);
      }));
  add(out, 0.0,
      noise(
          1.6, 35, Pass::Band, 0.7, steady(900.0),
          [](double t) { return 0.5 * attackCurve(t, 1.0) * release(t, 1.6, 0.4); }, true));
  for (auto [at, gain] : {std::pair{1.25, 0.45}, std::pair{1.33, 0.25}})
    add(out, at,
        noise(
            0.1, 36, Pass::Band, 10, steady(1700.0),
            [](double t) { return 2.0 * attackCurve(t, 0.004) * decay(t, 0.03); }, true),
        gain);
  add(out, 1.4,
      noise(
          1.6, 37, Pass::Low, 0.8, glide(1800, 700, 0.6),
          [](double t) { return attackCurve(t, 0.35) * release(t, 1.6, 1.1); }, true));
  soften(out, steady(6000.0));
  return out;
}

// Radio -----------------------------------------------------------------------------------------

// A pilot on the radio: squelch opens, a low voice mumbles a sentence, squelch closes.
Buffer radioAirport0() {
  Buffer out(samples(1.5));
  auto squelch = [](double length) {
    return [=](double t) { return 0.35 * attackCurve(t, 0.004) * release(t, length, 0.015); };
  };
  add(out, 0.0, noise(0.05, 40, Pass::Band, 0.6, steady(1800.0), squelch(0.05)));
  speech(out,
         {.start = 0.07, .end = 1.32, .pitch = 118, .shortest = 0.08, .longest = 0.17, .seed = 41});
  add(out, 1.36, noise(0.07, 42, Pass::Band, 0.6, steady(1800.0), squelch(0.07)));
  radioBand(out, 0.0, 1.43, 43);
  return out;
}

// The tower answers: a higher, quicker voice and a short "over" beep.
Buffer radioAirport1() {
  Buffer out(samples(1.3));
  speech(out,
         {.start = 0.03, .end = 1.0, .pitch = 185, .shortest = 0.05, .longest = 0.11, .seed = 44});
  radioBand(out, 0.0, 1.08, 45);
  add(out, 1.1, tone(0.09, steady(1250.0), [](double t) {
        return 0.45 * attackCurve(t, 0.004) * release(t, 0.09, 0.01);
      }));
  return out;
}

}  // namespace

const std::vector<EffectRecipe>& effectRecipes() {
  static const std::vector<EffectRecipe> recipes{
      {"next button.wav", nextButton},
      {"back button.wav", backButton},
      {"ok_button.wav", okButton},
      {"x_cancel button.wav", cancelButton},
      {"plus_minus.wav", plusMinus},
      {"main menu.wav", mainMenu},
      {"login_new user.wav", loginNewUser},
      {"moregame_credits_help.wav", helpButton},
      {"city choose.wav", cityChoose},
      {"airport_route point.wav", routePoint},
      {"credit use_ok.wav", creditUseOk},
      {"message_alarm.wav", messageAlarm},
      {"warning_sorry.wav", warningSorry},
      {"ani_take off.wav", aniTakeOff},
      {"route_take off.wav", routeTakeOff},
      {"take off_in airport.wav", takeOffInAirport},
      {"landing_in airport.wav", landingInAirport},
      {"radios_airport_0.wav", radioAirport0},
      {"radios_airport_1.wav", radioAirport1},
  };
  return recipes;
}

}  // namespace vantorra::sound
