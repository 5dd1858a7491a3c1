#include "effect_recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "effect_kit.h"

namespace tumblekin::sound {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- buttons and ticks ----

// A tap's answer: a body (a gliding bloop or a struck bar) with a short burst of noise on top.
Wave withTransient(Wave body, std::uint32_t seed, double hz, double decay, double level) {
    mix(body, noiseClick(seed, hz, decay), 0, level);
    return body;
}

// The title's play button: a bright bloop.
Wave titleButton() {
    return withTransient(struckGlide(0.12, 520, 1250, 0.03), 11, 3500, 0.0015, 0.5);
}

// The settings panel's buttons: a soft wooden click.
Wave panelButton() {
    return withTransient(bell(0.08, 1450, {{1, 1, 0.012}, {2.7, 0.4, 0.006}}), 12, 2500, 0.002,
                         0.6);
}

// The buttons of the play areas: a round bubble pop.
Wave playAreaButton() {
    return withTransient(struckGlide(0.09, 380, 900, 0.025), 13, 4200, 0.001, 0.35);
}

// The settings gear of an activity: a crisp tick.
Wave settingButton() {
    return withTransient(bell(0.06, 2600, {{1, 1, 0.008}, {1.5, 0.5, 0.005}}), 14, 5000, 0.001,
                         0.5);
}

// The sports clock, once a second: a woodblock tock.
Wave clockTick() {
    return withTransient(bell(0.12, 1900, {{1, 1, 0.015}, {2.3, 0.3, 0.008}}), 15, 3000, 0.0015,
                         0.5);
}

// ---- sports ----

// A referee's pea whistle: a high tone trilled by the pea, with breath.
Wave whistle() {
    constexpr double kLength = 0.55, kHz = 2850, kTrill = 27;
    Wave wave =
        toneFollowing(kLength, [](double t) { return kHz + 70 * std::sin(2 * kPi * kTrill * t); });
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = secondsOf(i);
        wave[i] = static_cast<float>(wave[i] * (0.7 + 0.3 * std::sin(2 * kPi * kTrill * t)));
    }
    mix(wave, filteredNoise(kLength, 21, Biquad::bandpass(kHz, 3)), 0, 0.25);
    shape(wave, {{0, 0}, {0.02, 1}, {kLength - 0.07, 0.9}, {kLength, 0}});
    return wave;
}

// A cartoon bomb: a crack, a low boom that rolls off and a sub-bass thump, with debris.
Wave bombBlast() {
    constexpr double kLength = 1.4;
    Wave boom = noise(kLength, 31, Colour::Brown);
    Biquad lowpass = Biquad::lowpass(2500);
    for (std::size_t i = 0; i < boom.size(); ++i) {
        if (i % 32 == 0) {
            lowpass.retune(Biquad::lowpass(2500 * std::exp(-secondsOf(i) / 0.25) + 180));
        }
        boom[i] = lowpass.process(boom[i]);
    }
    strike(boom, 0.003, 0.35);
    Wave wave = boom;
    mix(wave, struckGlide(0.7, 90, 32, 0.2), 0, 0.9);
    const Wave crack = noiseBurst(0.05, 32, Biquad::highpass(1000), 0.0005, 0.01);
    mix(wave, crack, 0, 0.6);
    mix(wave, crunchGrains(0.7, 33, 40, 1500, 5000), 0.05, 0.25);
    fade(wave, 0, 0.2);
    return wave;
}

// A wrong catch: two short low buzzes, "eh-eh".
Wave refusalBuzz() {
    Wave wave;
    for (const auto& [at, hz] : {std::pair{0.0, 165.0}, std::pair{0.19, 139.0}}) {
        Wave buzz = glide(0.14, hz, hz * 0.97, Shape::Square);
        apply(Biquad::lowpass(1300), buzz);
        shape(buzz, {{0, 0}, {0.005, 1}, {0.12, 0.8}, {0.14, 0}});
        mix(wave, buzz, at, 0.8);
    }
    return wave;
}

// The ball through the hoop: the swish of the net and a bright ring of the rim.
Wave basketballRing() {
    constexpr double kSwish = 0.32;
    Wave wave = sweptBand(
        kSwish, 41, [](double t) { return 3000 * std::pow(2.0, t / kSwish); }, 1.2);
    shape(wave, {{0, 0}, {0.03, 1}, {0.12, 0.7}, {kSwish, 0}});
    mix(wave, bell(0.8, 1320, {{1, 1, 0.25}, {2.76, 0.45, 0.14}, {5.4, 0.2, 0.07}}), 0.04, 0.35);
    return wave;
}

// A kick of a leather ball: a dull thump with a slap.
Wave footballKick() {
    Wave wave = struckGlide(0.3, 160, 55, 0.05);
    const Wave slap = noiseBurst(0.06, 51, Biquad::bandpass(1200, 0.8), 0.0005, 0.012);
    mix(wave, slap, 0, 0.7);
    return wave;
}

// A rugby ball thrown past: a whoosh that rises and falls.
Wave rugbyThrow() {
    constexpr double kLength = 0.45;
    Wave wave = sweptBand(
        kLength, 61, [](double t) { return 400 + 1600 * std::sin(kPi * t / kLength); }, 1.5,
        Colour::Pink);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double s = std::sin(kPi * secondsOf(i) / kLength);
        wave[i] = static_cast<float>(wave[i] * s * s);
    }
    return wave;
}

// A tennis ball off the racket: a hollow pock and the strings' twang.
Wave tennisHit() {
    Wave wave = bell(0.15, 620, {{1, 1, 0.02}, {1.9, 0.4, 0.012}, {3.1, 0.2, 0.006}});
    mix(wave, noiseClick(71, 2500, 0.004), 0, 0.6);
    mix(wave, struckGlide(0.1, 1800, 1500, 0.015), 0.002, 0.25);
    return wave;
}

// The ball machine firing: a puff of air with a low "thoonk".
Wave ballMachinePop() {
    Wave wave = struckGlide(0.2, 260, 110, 0.04);
    const Wave puff = noiseBurst(0.15, 81, Biquad::bandpass(700, 1), 0.001, 0.03);
    mix(wave, puff, 0, 0.8);
    return wave;
}

// ---- feeding ----

// A dish set down on the table: a soft thud and a ceramic clink that bounces once.
Wave dishDrop() {
    Wave clink =
        bell(0.6, 2100, {{1, 1, 0.12}, {1.58, 0.6, 0.09}, {2.46, 0.4, 0.06}, {3.7, 0.2, 0.04}});
    Wave wave = struckGlide(0.12, 140, 90, 0.04);
    mix(wave, clink, 0.003, 0.45);
    mix(wave, clink, 0.09, 0.18);
    mix(wave, noiseClick(91, 4000, 0.002), 0, 0.4);
    return wave;
}

// Teeth into something crisp.
Wave bite() {
    Wave wave = crunchGrains(0.16, 101, 280, 1800, 6000);
    mix(wave, struckGlide(0.1, 180, 100, 0.03), 0, 0.5);
    fade(wave, 0, 0.03);
    return wave;
}

// Chewing keeps time with the bite frames: six chews, 0.3 s apart.
constexpr int kChews = 6;
constexpr double kChewEvery = 0.3;

// Crunchy chewing.
Wave chewingHard() {
    Wave wave;
    for (int chew = 0; chew < kChews; ++chew) {
        const auto seed = static_cast<std::uint32_t>(111 + chew);
        Wave one = crunchGrains(0.12, seed, 180 - 15.0 * chew, 1500, 5500);
        mix(one, struckGlide(0.08, 150, 90, 0.025), 0, 0.4);
        mix(wave, one, chew * kChewEvery, 1.0 - 0.07 * chew);
    }
    return wave;
}

// Soft, wet chewing.
Wave chewingSoft() {
    Wave wave;
    for (int chew = 0; chew < kChews; ++chew) {
        const auto seed = static_cast<std::uint32_t>(121 + chew);
        constexpr double kLength = 0.17;
        Wave squelch = sweptBand(
            kLength, seed, [](double t) { return 600 + 800 * std::sin(kPi * t / kLength); }, 3,
            Colour::Pink);
        apply(Biquad::lowpass(2000), squelch);
        shape(squelch, {{0, 0}, {0.03, 1}, {0.09, 0.6}, {kLength, 0}});
        mix(squelch, noiseClick(seed * 7, 1800, 0.002), 0.01, 0.15);
        mix(wave, squelch, chew * kChewEvery, 1.0 - 0.06 * chew);
    }
    return wave;
}

// A long, low, satisfied burp: a rough voice-like buzz through mouth resonances.
Wave burp() {
    constexpr double kLength = 0.6;
    Noise jitter(131);
    Wave buzz(samplesIn(kLength));
    double phase = 0;
    double wobble = 0;
    for (std::size_t i = 0; i < buzz.size(); ++i) {
        const double t = secondsOf(i);
        if (i % 200 == 0) {
            wobble = 0.08 * jitter.next();
        }
        const double hz = (96 - 30 * t / kLength) * (1 + wobble);
        phase += hz / kRate;
        phase -= std::floor(phase);
        buzz[i] = static_cast<float>(1.0 - 2.0 * phase);  // a glottal saw
    }
    Wave wave = silence(kLength);
    for (const auto& [hz, q, level] : {std::tuple{550.0, 4.0, 1.0}, std::tuple{1100.0, 5.0, 0.6},
                                       std::tuple{2400.0, 6.0, 0.25}}) {
        Wave formant = buzz;
        apply(Biquad::bandpass(hz, q), formant);
        mix(wave, formant, 0, level);
    }
    shape(wave, {{0, 0}, {0.03, 0.8}, {0.15, 1}, {0.4, 0.8}, {kLength, 0}});
    return wave;
}

// ---- juice making ----

// The blender's cap: a cork-like pop.
Wave capPop() {
    Wave wave = struckGlide(0.06, 400, 1400, 0.012);
    mix(wave, struckGlide(0.08, 300, 260, 0.02), 0, 0.5);
    mix(wave, noiseClick(141, 3000, 0.001), 0, 0.5);
    return wave;
}

// Fruit into the blender bowl: four plops with little splashes.
Wave fruitPlops() {
    Wave wave;
    constexpr std::array<std::pair<double, double>, 4> kPlops{
        {{0.0, 260}, {0.11, 310}, {0.2, 230}, {0.33, 290}}};
    std::uint32_t seed = 151;
    for (const auto& [at, hz] : kPlops) {
        Wave plop = bloop(hz, 0.05);
        mix(plop, struckGlide(0.06, 130, 110, 0.02), 0, 0.6);
        const Wave splash = noiseBurst(0.1, ++seed, Biquad::bandpass(2500, 1), 0.002, 0.03);
        mix(plop, splash, 0.005, 0.3);
        mix(wave, plop, at, 0.9);
    }
    return wave;
}

// A pour into a glass that fills: running liquid whose ring rises as the glass fills, with
// bubbles. The pours last as long as their animation (fourteen frames of 0.2 s).
Wave pour(std::uint32_t seed, double fromHz, double toHz, double gurgle) {
    constexpr double kLength = 2.9;
    Wave wave = sweptBand(
        kLength, seed, [=](double t) { return fromHz * std::pow(toHz / fromHz, t / kLength); }, 5);
    Wave stream = filteredNoise(kLength, seed + 1, Biquad::lowpass(3000), Colour::Pink);
    Noise dice(seed + 2);
    double flutter = 0, target = 0;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        if (i % 3000 == 0) {
            target = dice.unit();
        }
        flutter += 0.002 * (target - flutter);
        stream[i] = static_cast<float>(stream[i] * (0.5 + flutter));
    }
    mix(wave, stream, 0, 0.6);
    for (double at = 0.1; at < kLength - 0.3; at += 0.06 + 0.14 * dice.unit()) {
        mix(wave, bloop(350 + 700 * dice.unit(), 0.03 + 0.02 * dice.unit()), at,
            gurgle * (0.3 + 0.7 * dice.unit()));
    }
    shape(wave, {{0, 0}, {0.08, 1}, {kLength - 0.3, 1}, {kLength, 0}});
    return wave;
}

Wave milkPouring() {
    return pour(161, 500, 1100, 0.12);
}

Wave juicePouring() {
    return pour(171, 400, 900, 0.2);
}

// The blender: its motor spins up, whirs for the three seconds of the mixing animation and
// spins down; the fruit churns in the bowl.
Wave blender() {
    constexpr double kLength = 3.0, kUp = 0.35, kDown = 0.4;
    auto speed = [](double t) {
        if (t < kUp) {
            return t / kUp;
        }
        if (t > kLength - kDown) {
            return 0.5 + 0.5 * (kLength - t) / kDown;
        }
        return 1.0 + 0.02 * std::sin(2 * kPi * 5 * t);
    };
    Wave wave = toneFollowing(
        kLength, [&](double t) { return 60 + 130 * speed(t); }, Shape::Saw);
    apply(Biquad::lowpass(1800), wave);
    mix(wave, toneFollowing(kLength, [&](double t) { return 4 * (60 + 130 * speed(t)); }), 0, 0.08);
    Wave churn = filteredNoise(kLength, 181, Biquad::bandpass(900, 0.8), Colour::Pink);
    for (std::size_t i = 0; i < churn.size(); ++i) {
        const double t = secondsOf(i);
        churn[i] =
            static_cast<float>(churn[i] * speed(t) * (0.7 + 0.3 * std::sin(2 * kPi * 11 * t)));
    }
    mix(wave, churn, 0, 1.2);
    shape(wave, {{0, 0}, {0.05, 1}, {kLength - 0.1, 1}, {kLength, 0}});
    return wave;
}

// Drinking through a straw, for as long as the glass drains: two slurps and two gulps a turn
// over the liquid's soft bubbling, made around the loop (the second slurp runs over its seam)
// so that its end runs on into its start.
Wave sipLoop() {
    constexpr double kTurn = 1.2;
    Wave loop = noise(kTurn, 190, Colour::Pink);
    applyPeriodic(Biquad::bandpass(1200, 1), loop);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const double turn = secondsOf(i) / kTurn;
        loop[i] = static_cast<float>(loop[i] * (0.1 + 0.04 * std::sin(2 * kPi * 3 * turn)));
    }
    std::uint32_t seed = 191;
    for (const double at : {0.25, 0.85}) {
        constexpr double kSlurp = 0.38;
        Wave slurp = sweptBand(
            kSlurp, ++seed, [](double t) { return 1500 + 1800 * t / kSlurp; }, 2.5);
        Noise dice(++seed);
        double flutter = 0;
        for (std::size_t i = 0; i < slurp.size(); ++i) {
            if (i % 600 == 0) {
                flutter = dice.unit();
            }
            const double s = std::sin(kPi * secondsOf(i) / kSlurp);
            slurp[i] = static_cast<float>(slurp[i] * s * s * (0.6 + 0.4 * flutter));
        }
        mixAround(loop, slurp, at, 1.0);
        mixAround(loop, struckGlide(0.1, 260, 150, 0.03), at + 0.44, 0.5);
    }
    return loop;
}

// Pedalling: the chain whirs and ticks twice a turn of the pedals, the wheel swishes; every
// part repeats a whole number of times in a turn of the loop.
Wave pedalLoop() {
    constexpr double kTurn = 1.0;
    constexpr int kStrokes = 2, kTicks = 36;
    Wave chain = noise(kTurn, 201);
    applyPeriodic(Biquad::bandpass(2600, 2), chain);
    Wave wheel = noise(kTurn, 202, Colour::Pink);
    applyPeriodic(Biquad::lowpass(700), wheel);
    Wave loop = silence(kTurn);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const double turn = secondsOf(i) / kTurn;
        const double stroke = 0.5 - 0.5 * std::cos(2 * kPi * kStrokes * turn);
        loop[i] =
            static_cast<float>(chain[i] * (0.3 + 0.5 * stroke) + wheel[i] * (0.5 + 0.3 * stroke));
    }
    for (int tick = 0; tick < kTicks; ++tick) {
        const double at = kTurn * tick / kTicks;
        const double stroke = 0.5 - 0.5 * std::cos(2 * kPi * kStrokes * at / kTurn);
        mixAround(loop, noiseClick(210 + static_cast<std::uint32_t>(tick), 4500, 0.0012), at,
                  0.25 + 0.35 * stroke);
    }
    return loop;
}

// ---- medicine ----

// A capsule swallowed: two gulps, the second softer.
Wave swallow() {
    Wave wave = struckGlide(0.14, 300, 160, 0.05);
    const Wave gluck = noiseBurst(0.08, 221, Biquad::bandpass(900, 6), 0.001, 0.025);
    mix(wave, gluck, 0, 0.8);
    mix(wave, struckGlide(0.14, 220, 120, 0.05), 0.17, 0.6);
    return wave;
}

// The spoon into the protein powder: a soft dry scoop.
Wave powderScoop() {
    constexpr double kLength = 0.38;
    Wave wave = filteredNoise(kLength, 231, Biquad::bandpass(5000, 0.7));
    Noise dice(232);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = static_cast<float>(wave[i] * (0.5 + 0.5 * dice.unit()));
    }
    shape(wave, {{0, 0}, {0.05, 1}, {0.15, 0.8}, {kLength, 0}});
    mix(wave, bell(0.05, 3200, {{1, 1, 0.01}}), 0, 0.2);
    return wave;
}

// The powder into the glass: a soft puff, a tink of glass and a fine sprinkle.
Wave powderDrop() {
    Wave wave = filteredNoise(0.35, 241, Biquad::lowpass(1500), Colour::Pink);
    shape(wave, {{0, 0}, {0.01, 1}, {0.1, 0.5}, {0.35, 0}});
    mix(wave, bell(0.3, 3100, {{1, 1, 0.08}, {2.3, 0.3, 0.04}}), 0.04, 0.25);
    mix(wave, crunchGrains(0.3, 242, 60, 5000, 9000), 0.02, 0.2);
    return wave;
}

// The syringe's plunger, at every step of the push: a short rubbery squeak.
Wave plungerSqueeze() {
    constexpr double kLength = 0.1;
    Wave wave = toneFollowing(
        kLength, [](double t) { return 700 + 2500 * t + 30 * std::sin(2 * kPi * 40 * t); });
    mix(wave, filteredNoise(kLength, 251, Biquad::bandpass(1500, 3)), 0, 0.3);
    shape(wave, {{0, 0}, {0.01, 1}, {0.07, 0.7}, {kLength, 0}});
    return wave;
}

// ---- results ----

// A star lands in its slot: a high bell with a few sparkles about it.
Wave starDing() {
    Wave wave =
        bell(1.1, 1568, {{1, 1, 0.35}, {2.0, 0.35, 0.2}, {3.0, 0.18, 0.12}, {4.2, 0.1, 0.06}});
    Noise dice(261);
    for (int sparkle = 0; sparkle < 6; ++sparkle) {
        const double at = 0.02 + 0.08 * sparkle + 0.03 * dice.unit();
        mix(wave, bell(0.2, 3000 + 3000 * dice.unit(), {{1, 1, 0.04}}), at, 0.3 - 0.04 * sparkle);
    }
    return wave;
}

constexpr std::array kRecipes = std::to_array<EffectRecipe>({
    {"Main Screen_Button.m4a", titleButton, false},
    {"other button.mp3", panelButton, false},
    {"Play area Button.m4a", playAreaButton, false},
    {"Setting Button click.m4a", settingButton, false},
    {"cycle.m4a", pedalLoop, true},
    {"Whistel.m4a", whistle, false},
    {"Clock_Tick.m4a", clockTick, false},
    {"BombBlast.m4a", bombBlast, false},
    {"Refuse_Action.m4a", refusalBuzz, false},
    {"Game_Complete_Star.m4a", starDing, false},
    {"Basketball_Ring.m4a", basketballRing, false},
    {"Football_Kick.m4a", footballKick, false},
    {"Rugby_Throw.m4a", rugbyThrow, false},
    {"Teniss_Hit.m4a", tennisHit, false},
    {"Tennis_Machine Ball_Throw.m4a", ballMachinePop, false},
    {"Dish Drop.mp3", dishDrop, false},
    {"Bite.m4a", bite, false},
    {"Chewing_Hard.m4a", chewingHard, false},
    {"Chewing_ Liquid product.m4a", chewingSoft, false},
    {"Burp.m4a", burp, false},
    {"Mixer Cap.m4a", capPop, false},
    {"Fruit falling in Blender Bowl.m4a", fruitPlops, false},
    {"Milk Pouring.m4a", milkPouring, false},
    {"Mixer_Working.m4a", blender, false},
    {"Juice Pouring.m4a", juicePouring, false},
    {"SIP.m4a", sipLoop, true},
    {"Medicine Swallow.m4a", swallow, false},
    {"Protein Powder.m4a", powderScoop, false},
    {"Protein Powder Drop.m4a", powderDrop, false},
    {"Injection_Press.m4a", plungerSqueeze, false},
});

}  // namespace

std::span<const EffectRecipe> effectRecipes() {
    return kRecipes;
}

const EffectRecipe* findEffectRecipe(std::string_view file) {
    const auto found = std::find_if(kRecipes.begin(), kRecipes.end(),
                                    [file](const EffectRecipe& r) { return r.file == file; });
    return found == kRecipes.end() ? nullptr : &*found;
}

}  // namespace tumblekin::sound
