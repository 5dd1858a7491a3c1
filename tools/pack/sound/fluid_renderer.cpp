/*
 * Plays a score's timed events into a FluidSynth synthesiser and collects the sound as two float
 * channels. renderScore() alternates between rendering up to an event's time and handing over that
 * event, so the events must come in time order. A loop is played twice and its second pass kept; a
 * jingle is played once, left to ring and trimmed where it has died away. Failures come back as
 * text in the Rendering, with no music.
 */
#include "fluid_renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "dynamics.h"
#include "score_events.h"
#include "synth.h"

namespace tumblekin::sound {
namespace {

constexpr double kJingleTail = 2.5;  // seconds a jingle may ring on after its last bar
constexpr double kEndFade = 0.15;

// FluidSynth sets up shared tables when its first synthesiser is made; making synthesisers on
// several threads at once must wait for that.
std::mutex& setupLock() {
    static std::mutex lock;
    return lock;
}

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};

// Owns one FluidSynth instance together with its settings. Check loaded() before playing or
// rendering, as the synthesiser may be null when it is false.
class Synthesiser {
  public:
    explicit Synthesiser(const std::filesystem::path& soundfont) {
        const std::lock_guard<std::mutex> lock(setupLock());
        // With no log function FluidSynth drops messages of these three levels; its errors still
        // go to the default log.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        // The settings are filled in before the synthesiser is made from them, because values such
        // as the sample rate are read at that moment.
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        fluid_settings_setnum(settings_.get(), "synth.gain", 0.4);
        fluid_settings_setint(settings_.get(), "synth.polyphony", 256);
        fluid_settings_setint(settings_.get(), "synth.cpu-cores", 1);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 1);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.45);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings_.get(), "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.6);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        // The null test comes first so that a synthesiser that was not made is never asked to
        // load. The final 1 makes the channels look up their presets again in the new soundfont.
        loaded_ = synth_ && fluid_synth_sfload(synth_.get(), soundfont.c_str(), 1) != FLUID_FAILED;
    }
    // Both are released in the body, while the lock is held; left to the members' own destructors
    // they would go after the lock was released. The synthesiser goes first because it was built
    // from the settings.
    ~Synthesiser() {
        const std::lock_guard<std::mutex> lock(setupLock());
        synth_.reset();
        settings_.reset();
    }
    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

    bool loaded() const { return loaded_; }

    void play(const SynthEvent& event) {
        fluid_synth_t* s = synth_.get();
        switch (event.kind) {
            case SynthEvent::Kind::Program:
                fluid_synth_program_change(s, event.channel, event.number);
                break;
            case SynthEvent::Kind::Control:
                fluid_synth_cc(s, event.channel, event.number, event.value);
                break;
            case SynthEvent::Kind::NoteOn:
                fluid_synth_noteon(s, event.channel, event.number, event.value);
                break;
            case SynthEvent::Kind::NoteOff:
                fluid_synth_noteoff(s, event.channel, event.number);
                break;
            // For a bend, number carries the 14-bit wheel position, where 8192 is no bend.
            case SynthEvent::Kind::Bend:
                fluid_synth_pitch_bend(s, event.channel, event.number);
                break;
        }
    }

    // Renders until the music holds `until` samples.
    void renderTo(Stereo& music, std::size_t until) {
        // Nothing is rendered when the music is already that long, so events that share a time are
        // all played before the next sample is made.
        while (music.size() < until) {
            const std::size_t count = std::min<std::size_t>(until - music.size(), 4096);
            const std::size_t at = music.size();
            music.left.resize(at + count);
            music.right.resize(at + count);
            // The offset 0 and step 1 after each pointer write the channels into separate arrays
            // instead of interleaving them.
            fluid_synth_write_float(synth_.get(), static_cast<int>(count), music.left.data() + at,
                                    0, 1, music.right.data() + at, 0, 1);
        }
    }

  private:
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
    bool loaded_ = false;
};

// Takes samples from `from` up to but not including `to`, which must not lie beyond the end of the
// music.
Stereo slice(const Stereo& music, std::size_t from, std::size_t to) {
    return {Wave(music.left.begin() + static_cast<std::ptrdiff_t>(from),
                 music.left.begin() + static_cast<std::ptrdiff_t>(to)),
            Wave(music.right.begin() + static_cast<std::ptrdiff_t>(from),
                 music.right.begin() + static_cast<std::ptrdiff_t>(to))};
}

// Where the jingle's tail has faded 50 dB below its loudest moment.
std::size_t endOfTail(const Stereo& music, std::size_t notBefore) {
    float peak = 0;
    for (std::size_t i = 0; i < music.size(); ++i) {
        peak = std::max({peak, std::abs(music.left[i]), std::abs(music.right[i])});
    }
    // -50 dB is a factor of about 0.00316, so a peak of 0.5 puts the threshold near 0.0016. In
    // pure silence the threshold is 0, no sample lies below it and the full length is kept.
    const float threshold = peak * static_cast<float>(amplitudeOf(-50));
    std::size_t end = music.size();
    // Walks back from the end and stops at the first sample where either channel is still loud
    // enough, so quiet gaps inside the music do not cut it short.
    while (end > notBefore && std::abs(music.left[end - 1]) < threshold &&
           std::abs(music.right[end - 1]) < threshold) {
        --end;
    }
    return end;
}

}  // namespace

Rendering renderScore(const Score& score, const std::filesystem::path& soundfont) {
    // The second pass begins with the notes and reverb of the first still sounding, which is what
    // a repeating loop needs at its start.
    const int passes = score.loops ? 2 : 1;
    const ScoreEvents events = scoreEvents(score, passes);
    if (!events.error.empty()) {
        return {{}, events.error};
    }
    Synthesiser synth(soundfont);
    if (!synth.loaded()) {
        return {{}, "cannot load the soundfont " + soundfont.string()};
    }
    Stereo music;
    for (const SynthEvent& event : events.events) {
        // Sound up to the event's time must be made before the event is played, or it would take
        // effect too early.
        synth.renderTo(music, event.at);
        synth.play(event);
    }
    if (score.loops) {
        synth.renderTo(music, 2 * events.length);
        // events.length is one pass: for a loop of 10 s, 20 s are rendered and the samples from 10
        // s to 20 s returned.
        return {slice(music, events.length, 2 * events.length), ""};
    }
    synth.renderTo(music, events.length + samplesIn(kJingleTail));
    // The cut never falls before the end of the last bar, even if the score closes with a rest.
    Stereo jingle = slice(music, 0, endOfTail(music, events.length));
    // The tail is cut at a low level, not at zero, so the fade keeps the cut from clicking.
    fade(jingle.left, 0, kEndFade);
    fade(jingle.right, 0, kEndFade);
    return {std::move(jingle), ""};
}

}  // namespace tumblekin::sound
