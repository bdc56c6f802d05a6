/*
 * Turns a sound name into the list of layers that the synthesiser mixes into one short effect.
 * Small builders return the layers of one gesture, such as a struck bar or a rush of air, from a
 * few times, pitches and gains. Join strings their results together with hand-written layers, and
 * one table keyed by name holds the finished recipes. A lookup builds that table on first use and
 * then hands out pointers into it. Times are in seconds and pitches in hertz, apart from the MIDI
 * notes given to Arpeggio and NoteHz.
 */
#include "content/tools/SoundGenEffects.h"

#include <initializer_list>
#include <map>

namespace soundgen {
namespace {

using Layers = std::vector<Layer>;

Layers Join(std::initializer_list<Layers> parts) {
  Layers all;
  // The layers are copied, because an initializer_list gives only const access to its elements.
  // The order of the parts is kept. It does not decide when they sound, which is up to each
  // layer's start, but Render draws all noise from one generator, so moving a noise layer changes
  // the random samples of other noise layers.
  for (const Layers& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A struck bell or coin: a sine with a quieter octave above, dying away.
Layers Ping(float start, float hz, float length, float gain) {
  // Lengths and decays scale with `length`, so a longer ping keeps the same shape. With length 0.3
  // and gain 0.45 the main sine has a decay of 0.105 s, while the octave lasts 0.18 s at gain
  // 0.1125 with a decay of 0.045 s. By their ends the two have died away to roughly 6 and 2
  // percent, so little is left to cut off. Designated members must stay in the order in which
  // Layer declares them.
  return {{.start = start, .length = length, .from = hz, .to = hz, .gain = gain, .decay = length * 0.35f},
          {.start = start,
           .length = length * 0.6f,
           .from = hz * 2.0f,
           .to = hz * 2.0f,
           .gain = gain * 0.25f,
           .decay = length * 0.15f}};
}

// Metal on metal: partials at the inharmonic ratios of a struck bar, the high ones fading first.
Layers Clink(float start, float hz, float gain) {
  Layers layers;
  // The top partial lies almost nine times above `hz`, and it must stay below half the sample rate
  // or it folds back to a wrong, lower pitch. The highest clink in the table is 1650 Hz, which
  // puts its top partial near 14735 Hz.
  const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
  // Dividing by the ratio makes higher partials both quieter and shorter. For hz 1500 and gain
  // 0.3, the second partial is 4140 Hz at gain 0.109 with a decay of 0.053 s, against 0.11 s for
  // the first. The added 0.02 s is a floor that keeps the highest partials from shrinking to a
  // bare click.
  for (float ratio : ratios)
    layers.push_back({.start = start,
                      .length = 0.3f,
                      .from = hz * ratio,
                      .to = hz * ratio,
                      .gain = gain / ratio,
                      .attack = 0.001f,
                      .decay = 0.09f / ratio + 0.02f});
  return layers;
}

// Wood struck by a blade: a falling low tone and a short knock of filtered noise.
Layers Thunk(float start, float hz, float gain) {
  // One pitch argument moves both layers, so tone and knock stay matched. At hz 180 the tone falls
  // from 180 to 72 Hz while the noise band sweeps from 900 down to 540 Hz. The knock has a decay
  // of only 0.015 s and is nearly silent when its 0.06 s are over, which leaves the tone to carry
  // the body of the sound.
  return {{.start = start, .length = 0.2f, .from = hz, .to = hz * 0.4f, .gain = gain, .attack = 0.001f, .decay = 0.05f},
          {.wave = Wave::Noise,
           .start = start,
           .length = 0.06f,
           .filter = Filter::BandPass,
           .cutFrom = hz * 5.0f,
           .cutTo = hz * 3.0f,
           .resonance = 1.5f,
           .gain = gain * 0.9f,
           .attack = 0.001f,
           .decay = 0.015f}};
}

// Air cut by something fast: noise through a resonant band sweeping from `fromHz` to `toHz`.
Layers Whoosh(float start, float length, float fromHz, float toHz, float gain) {
  // Attack, decay and release are shares of the length, so the swell keeps its shape at any
  // duration. At 0.22 s the noise rises for 0.099 s, then decays, and the last 0.044 s fade to
  // zero. The band moves by equal ratios rather than equal steps: a sweep from 600 to 3500 Hz
  // passes about 1449 Hz halfway, not 2050. Swapping the two frequencies gives a falling whoosh.
  return {{.wave = Wave::Noise,
           .start = start,
           .length = length,
           .filter = Filter::BandPass,
           .cutFrom = fromHz,
           .cutTo = toHz,
           .resonance = 2.5f,
           .gain = gain,
           .attack = length * 0.45f,
           .decay = length * 0.3f,
           .release = length * 0.2f}};
}

// Notes one after the other, each ringing on under the next.
Layers Arpeggio(float start, std::initializer_list<float> midiNotes, float step, Wave wave, float gain) {
  Layers layers;
  float at = start;
  // Each note lasts 2.5 steps, so up to three sound together and their gains add up. The whole run
  // takes (notes + 1.5) * step seconds after `start`: four notes at a step of 0.09 end at 0.495 s,
  // the longest effect in the table. Adding a note or widening the step must leave room for that
  // tail.
  for (float note : midiNotes) {
    float hz = NoteHz(note);
    layers.push_back({.wave = wave,
                      .start = at,
                      .length = step * 2.5f,
                      .from = hz,
                      .to = hz,
                      .filter = Filter::LowPass,
                      .cutFrom = 5000.0f,
                      .cutTo = 2500.0f,
                      .gain = gain,
                      .decay = step * 1.2f});
    at += step;
  }
  return layers;
}

// A low boom: a sine falling in pitch under a rumble of noise closing down.
Layers Boom(float start, float length, float hz, float gain) {
  // The tone's pitch follows `hz`, but the noise sweeps from 2200 to 150 Hz whatever the pitch.
  // The noise also decays faster: for a length of 0.48 s the decays are 0.192 and 0.12 s, so the
  // boom opens with a burst and ends as a nearly pure low tone.
  return {{.start = start,
           .length = length,
           .from = hz,
           .to = hz * 0.45f,
           .gain = gain,
           .attack = 0.002f,
           .decay = length * 0.4f},
          {.wave = Wave::Noise,
           .start = start,
           .length = length,
           .filter = Filter::LowPass,
           .cutFrom = 2200.0f,
           .cutTo = 150.0f,
           .gain = gain * 0.7f,
           .attack = 0.002f,
           .decay = length * 0.25f}};
}

// A knife glancing off a boss: a muted clang and a puff, tuned per arena.
Layers BossMiss(float hz, float puffHz) {
  // The inner double braces build a Layers with a single Layer in it, which is the type Join
  // expects beside the result of Clink. The two pitches are independent: `hz` sets the ring, and
  // `puffHz` the point from which the noise closes down to three tenths, such as 900 to 270 Hz.
  return Join({Clink(0.0f, hz, 0.35f),
               {{.wave = Wave::Noise,
                 .length = 0.25f,
                 .filter = Filter::LowPass,
                 .cutFrom = puffHz,
                 .cutTo = puffHz * 0.3f,
                 .gain = 0.5f,
                 .attack = 0.004f,
                 .decay = 0.06f}}});
}

// Bubbles: short rising blips.
Layers Bubbles(float start, std::initializer_list<float> hz, float gain) {
  Layers layers;
  float at = start;
  for (float f : hz) {
    layers.push_back({.start = at, .length = 0.06f, .from = f, .to = f * 1.8f, .gain = gain, .decay = 0.03f});
    // The blips start 0.07 s apart but last 0.06 s, so a gap of 0.01 s keeps them separate. Three
    // blips take 0.2 s in all, and an empty list gives no layers.
    at += 0.07f;
  }
  return layers;
}

// The table is a function-local static, built once on the first call and kept until the program
// ends. Later calls return the same map, so addresses of its recipes stay valid.
const std::map<std::string, Layers>& Recipes() {
  // Names must be unique: the map keeps one entry for a key and drops a repeated one without an
  // error. Parts of a recipe overlap by their start times and are summed, so their gains set the
  // balance between them. In Horn, for instance, the second saw is a fifth above the first, enters
  // 0.02 s later and is 0.02 s shorter, so that both end at 0.48 s.
  static const std::map<std::string, Layers> recipes = {
      {"SoundMain01", Arpeggio(0.0f, {60, 64, 67, 72}, 0.09f, Wave::Triangle, 0.4f)},
      {"BossShow", Join({{{.wave = Wave::Saw,
                           .length = 0.48f,
                           .from = 55.0f,
                           .to = 49.0f,
                           .filter = Filter::LowPass,
                           .cutFrom = 300.0f,
                           .cutTo = 1100.0f,
                           .resonance = 1.8f,
                           .gain = 0.6f,
                           .attack = 0.05f,
                           .decay = 0.5f,
                           .release = 0.12f,
                           .vibrato = 0.3f}},
                         Boom(0.0f, 0.45f, 70.0f, 0.6f)})},
      {"ChangeKnife", Join({{{.wave = Wave::Noise,
                              .length = 0.07f,
                              .filter = Filter::HighPass,
                              .cutFrom = 3000.0f,
                              .cutTo = 5000.0f,
                              .gain = 0.35f,
                              .decay = 0.03f}},
                            Clink(0.05f, 1500.0f, 0.3f)})},
      {"Fire",
       Join({Whoosh(0.0f, 0.38f, 250.0f, 1800.0f, 0.8f),
             {{.length = 0.3f, .from = 110.0f, .to = 140.0f, .gain = 0.35f, .attack = 0.08f, .decay = 0.12f}}})},
      {"Hit1", Thunk(0.0f, 180.0f, 0.8f)},
      {"Hit2", Join({Thunk(0.0f, 240.0f, 0.7f),
                     {{.wave = Wave::Triangle,
                       .length = 0.08f,
                       .from = 900.0f,
                       .to = 700.0f,
                       .gain = 0.25f,
                       .attack = 0.001f,
                       .decay = 0.02f}}})},
      {"Hit3", Join({Thunk(0.0f, 120.0f, 0.8f), Clink(0.0f, 420.0f, 0.35f), Boom(0.0f, 0.3f, 90.0f, 0.35f)})},
      {"Horn",
       {{.wave = Wave::Saw,
         .length = 0.48f,
         .from = NoteHz(55),
         .to = NoteHz(55),
         .filter = Filter::LowPass,
         .cutFrom = 900.0f,
         .cutTo = 1600.0f,
         .gain = 0.45f,
         .attack = 0.04f,
         .decay = 1.0f,
         .release = 0.1f,
         .vibrato = 0.12f},
        {.wave = Wave::Saw,
         .start = 0.02f,
         .length = 0.46f,
         .from = NoteHz(62),
         .to = NoteHz(62),
         .filter = Filter::LowPass,
         .cutFrom = 900.0f,
         .cutTo = 1600.0f,
         .gain = 0.35f,
         .attack = 0.04f,
         .decay = 1.0f,
         .release = 0.1f,
         .vibrato = 0.12f}}},
      {"KillBoss", Join({Boom(0.0f, 0.48f, 85.0f, 0.9f), Ping(0.12f, NoteHz(84), 0.3f, 0.15f),
                         Ping(0.2f, NoteHz(88), 0.25f, 0.12f)})},
      {"KnifeGo", Whoosh(0.0f, 0.22f, 600.0f, 3500.0f, 0.9f)},
      {"KnifeUp",
       Join({Whoosh(0.0f, 0.18f, 400.0f, 1800.0f, 0.6f),
             {{.length = 0.15f, .from = 300.0f, .to = 700.0f, .gain = 0.2f, .attack = 0.02f, .decay = 0.06f}}})},
      {"NoTarget",
       {{.wave = Wave::Triangle,
         .length = 0.3f,
         .from = 440.0f,
         .to = 220.0f,
         .filter = Filter::LowPass,
         .cutFrom = 2000.0f,
         .cutTo = 600.0f,
         .gain = 0.5f,
         .attack = 0.01f,
         .decay = 0.15f}}},
      {"OpenBox", Join({Thunk(0.0f, 150.0f, 0.6f), Arpeggio(0.08f, {84, 88, 91}, 0.07f, Wave::Sine, 0.3f)})},
      {"SmashTarget", Join({Thunk(0.0f, 160.0f, 0.7f),
                            {{.wave = Wave::Noise,
                              .length = 0.3f,
                              .filter = Filter::BandPass,
                              .cutFrom = 2500.0f,
                              .cutTo = 900.0f,
                              .resonance = 0.8f,
                              .gain = 0.8f,
                              .attack = 0.001f,
                              .decay = 0.07f},
                             {.wave = Wave::Noise,
                              .start = 0.09f,
                              .length = 0.04f,
                              .filter = Filter::HighPass,
                              .cutFrom = 2000.0f,
                              .cutTo = 2000.0f,
                              .gain = 0.3f,
                              .decay = 0.01f},
                             {.wave = Wave::Noise,
                              .start = 0.16f,
                              .length = 0.04f,
                              .filter = Filter::HighPass,
                              .cutFrom = 2500.0f,
                              .cutTo = 2500.0f,
                              .gain = 0.2f,
                              .decay = 0.01f}}})},
      {"BossDown", Boom(0.0f, 0.35f, 90.0f, 0.9f)},
      {"BossUp", Join({Whoosh(0.0f, 0.4f, 200.0f, 1200.0f, 0.6f),
                       {{.length = 0.4f, .from = 60.0f, .to = 130.0f, .gain = 0.5f, .attack = 0.1f, .decay = 0.2f}}})},
      {"BossWaterShow", Join({{{.wave = Wave::Noise,
                                .length = 0.4f,
                                .filter = Filter::BandPass,
                                .cutFrom = 2500.0f,
                                .cutTo = 500.0f,
                                .resonance = 1.2f,
                                .gain = 0.8f,
                                .attack = 0.005f,
                                .decay = 0.12f}},
                              Bubbles(0.12f, {520.0f, 640.0f, 580.0f}, 0.25f)})},
      {"Flag", Join({Ping(0.0f, NoteHz(83), 0.25f, 0.45f), Ping(0.12f, NoteHz(88), 0.33f, 0.45f)})},
      {"BuyKnife",
       Join({Ping(0.0f, NoteHz(84), 0.2f, 0.4f), Ping(0.08f, NoteHz(91), 0.3f, 0.4f), Clink(0.0f, 900.0f, 0.25f)})},
      {"CoinGet", Join({Ping(0.0f, NoteHz(88), 0.12f, 0.45f), Ping(0.07f, NoteHz(93), 0.3f, 0.45f)})},
      {"DiamondsUp", Arpeggio(0.0f, {96, 100, 103, 108}, 0.06f, Wave::Sine, 0.35f)},
      {"LevelUp", Arpeggio(0.0f, {72, 76, 79, 84}, 0.075f, Wave::Triangle, 0.45f)},
      {"Merge", Join({Clink(0.0f, 1100.0f, 0.55f), Clink(0.045f, 1650.0f, 0.4f)})},
      {"MergeKnife", Join({Clink(0.0f, 1300.0f, 0.35f), Arpeggio(0.05f, {79, 83, 86, 91}, 0.07f, Wave::Sine, 0.35f)})},
      {"OpenGift", Join({{{.wave = Wave::Noise,
                           .length = 0.05f,
                           .filter = Filter::BandPass,
                           .cutFrom = 1200.0f,
                           .cutTo = 800.0f,
                           .gain = 0.6f,
                           .attack = 0.001f,
                           .decay = 0.015f}},
                         Arpeggio(0.04f, {88, 92, 95}, 0.06f, Wave::Sine, 0.35f)})},
      {"PlayerUp", Arpeggio(0.0f, {67, 72, 76, 79, 84}, 0.065f, Wave::Square, 0.25f)},
      {"Ribbon", Join({{{.wave = Wave::Square,
                         .length = 0.3f,
                         .from = 660.0f,
                         .to = 880.0f,
                         .filter = Filter::LowPass,
                         .cutFrom = 2500.0f,
                         .cutTo = 2500.0f,
                         .gain = 0.2f,
                         .attack = 0.02f,
                         .decay = 0.2f,
                         .vibrato = 0.8f}},
                       Whoosh(0.0f, 0.3f, 1500.0f, 3000.0f, 0.25f)})},
      {"UIBtn",
       {{.length = 0.05f, .from = 1250.0f, .to = 900.0f, .gain = 0.5f, .attack = 0.001f, .decay = 0.02f},
        {.wave = Wave::Noise,
         .length = 0.012f,
         .filter = Filter::HighPass,
         .cutFrom = 4000.0f,
         .cutTo = 4000.0f,
         .gain = 0.2f,
         .attack = 0.0005f,
         .decay = 0.004f,
         .release = 0.004f}}},
      {"Coin", Join({Ping(0.0f, NoteHz(95), 0.06f, 0.4f), Ping(0.05f, NoteHz(100), 0.35f, 0.45f)})},
      {"Magma", Join({{{.wave = Wave::Noise,
                        .length = 0.45f,
                        .filter = Filter::LowPass,
                        .cutFrom = 400.0f,
                        .cutTo = 250.0f,
                        .gain = 0.7f,
                        .attack = 0.08f,
                        .decay = 0.3f,
                        .release = 0.1f}},
                      Bubbles(0.05f, {120.0f, 95.0f, 140.0f, 110.0f}, 0.4f)})},
      {"HitPig", Join({{{.wave = Wave::Triangle,
                         .length = 0.2f,
                         .from = 520.0f,
                         .to = 260.0f,
                         .gain = 0.45f,
                         .attack = 0.002f,
                         .decay = 0.08f,
                         .vibrato = 1.5f}},
                       Ping(0.08f, NoteHz(96), 0.3f, 0.35f)})},
      {"SkillFire", Join({Whoosh(0.0f, 0.2f, 700.0f, 3000.0f, 0.6f), Whoosh(0.07f, 0.2f, 800.0f, 3400.0f, 0.5f),
                          Whoosh(0.14f, 0.2f, 900.0f, 3800.0f, 0.45f), Ping(0.05f, NoteHz(91), 0.3f, 0.15f)})},
      {"Bolt", Join({{{.wave = Wave::Noise,
                       .length = 0.08f,
                       .filter = Filter::HighPass,
                       .cutFrom = 2500.0f,
                       .cutTo = 1200.0f,
                       .gain = 0.9f,
                       .attack = 0.0005f,
                       .decay = 0.02f}},
                     Boom(0.03f, 0.42f, 60.0f, 0.5f)})},
      {"LayaDownUp", Join({{{.wave = Wave::Noise,
                             .length = 0.42f,
                             .filter = Filter::LowPass,
                             .cutFrom = 200.0f,
                             .cutTo = 1400.0f,
                             .gain = 0.8f,
                             .attack = 0.15f,
                             .decay = 0.15f,
                             .release = 0.08f}},
                           Bubbles(0.18f, {180.0f, 240.0f, 200.0f}, 0.3f)})},
      {"BossMiss1", BossMiss(520.0f, 900.0f)},
      {"BossMiss2", BossMiss(600.0f, 1200.0f)},
      {"BossMiss3", BossMiss(690.0f, 700.0f)},
      {"BossMiss4", BossMiss(780.0f, 1500.0f)},
      {"BossMiss5", BossMiss(880.0f, 1000.0f)},
      {"BossMiss6", BossMiss(990.0f, 1800.0f)},
  };
  return recipes;
}

}  // namespace

const std::vector<Layer>* EffectRecipe(const std::string& name) {
  // The match is exact, including upper and lower case. Using find means an unknown name is
  // reported as null and adds nothing to the table. The caller gets a pointer to the table's own
  // entry and must not delete it.
  auto it = Recipes().find(name);
  return it == Recipes().end() ? nullptr : &it->second;
}

}  // namespace soundgen
