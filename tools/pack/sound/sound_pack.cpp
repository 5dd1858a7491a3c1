/*
 * Makes the sound files that the entries name and reports on each. PackWriter sorts the entries
 * into voice lines, effects and scores, queues them as tasks and shares those out among threads; a
 * task makes its sounds, levels them, encodes them as MP3 and writes them out. A failure noted in
 * one sound's result does not stop the rest. describeSounds sums up the finished results by
 * family.
 */
#include "sound_pack.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <thread>

#include "dynamics.h"
#include "effect_recipes.h"
#include "festival_speaker.h"
#include "fluid_renderer.h"
#include "mp3_encoder.h"
#include "scores.h"
#include "synth.h"
#include "voice_lines.h"
#include "voice_polish.h"

namespace tumblekin::sound {
namespace {

// MP3 quality (0 best .. 9 smallest): the voice needs less than the effects' sharp
// transients; the music is stereo and long.
constexpr int kVoiceQuality = 6;
constexpr int kEffectQuality = 5;
constexpr int kMusicQuality = 5;

// Runs the tasks on `jobs` threads; each task writes only its own results.
void runAll(std::vector<std::function<void()>>& tasks, int jobs) {
    // Each index is handed out once, so no task runs twice. The calling thread works too: 4 jobs
    // start 3 threads, and 0 or less still runs everything here.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            tasks[i]();
        }
    };
    // A jthread joins when destroyed, so runAll returns only once every task is done; the counter
    // and the worker are declared first and outlive the threads.
    std::vector<std::jthread> threads;
    for (int i = 1; i < std::max(1, jobs); ++i) {
        threads.emplace_back(worker);
    }
    worker();
}

bool writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// made_ runs parallel to entries_ and keeps its size while tasks run; each task touches only its
// own indices, so no lock is needed. The entries and options are held by reference and must
// outlive the writer. run gives made_ away, so it is called once per writer.
class PackWriter {
  public:
    PackWriter(const std::vector<ManifestEntry>& entries, const SoundPackOptions& options)
        : entries_(entries), options_(options), made_(entries.size()) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            made_[i].file = entries[i].name;
        }
    }

    std::vector<MadeSound> run() {
        std::vector<std::function<void()>> tasks;
        std::vector<std::size_t> voices;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const std::optional<SoundFamily> family = familyOf(entries_[i].name);
            if (!family) {
                made_[i].problem = "no voice line, effect or score of that name";
                // Reported here since no task will do it: the count of finished sounds must still
                // match the entries.
                finished(i);
                continue;
            }
            made_[i].family = *family;
            if (*family == SoundFamily::Voice) {
                voices.push_back(i);
            } else {
                tasks.push_back([this, i] {
                    makeSynthesised(i);
                    finished(i);
                });
            }
        }
        // The speech runs in batches, one synthesiser program per batch, started first: they
        // take longest.
        const std::size_t batches =
            std::min<std::size_t>(voices.size(), std::max(1, options_.jobs));
        for (std::size_t b = 0; b < batches; ++b) {
            std::vector<std::size_t> batch;
            // Dealing the lines out in turn keeps the batches within one line of each other: 10
            // lines and 4 jobs give 3, 3, 2 and 2. With no voice lines there are no batches, and
            // the stride of 0 is never used.
            for (std::size_t v = b; v < voices.size(); v += batches) {
                batch.push_back(voices[v]);
            }
            tasks.insert(tasks.begin(), [this, batch] {
                makeVoices(batch);
                for (const std::size_t i : batch) {
                    finished(i);
                }
            });
        }
        runAll(tasks, options_.jobs);
        return std::move(made_);
    }

  private:
    void makeVoices(const std::vector<std::size_t>& batch) {
        if (!speaker_) {
            for (const std::size_t i : batch) {
                made_[i].problem = "no speech: festival is not installed";
            }
            return;
        }
        std::vector<SpokenLine> lines;
        for (const std::size_t i : batch) {
            // The lookup cannot be null: run sends only names that familyOf found among the voice
            // lines.
            const VoiceLine& line = *findVoiceLine(entries_[i].name);
            lines.push_back({std::string(line.words), synthesisSpeed(styleOf(line.delivery))});
        }
        const auto takes = speaker_->speak(lines, options_.scratch);
        for (std::size_t k = 0; k < batch.size(); ++k) {
            const std::size_t i = batch[k];
            if (!takes[k] || takes[k]->samples.empty()) {
                made_[i].problem = "the voice did not speak \"" + lines[k].words + "\"";
                continue;
            }
            Wave voice = polishVoice(*takes[k], styleOf(findVoiceLine(entries_[i].name)->delivery));
            finishMono(i, voice, false, kVoiceQuality);
        }
    }

    void makeSynthesised(std::size_t i) {
        const std::string& file = entries_[i].name;
        // The same order as in familyOf, so a name in both lists is an effect in both places. What
        // is left must be a score, which is why findScore is used unchecked.
        if (const EffectRecipe* recipe = findEffectRecipe(file)) {
            Wave wave = recipe->make();
            finishMono(i, wave, recipe->loops, kEffectQuality);
            return;
        }
        const Score& score = *findScore(file);
        Rendering rendering = renderScore(score, options_.soundfont);
        if (!rendering.error.empty()) {
            made_[i].problem = rendering.error;
            return;
        }
        made_[i].loudness =
            bringTo(rendering.music, score.loops ? kMusicLoudness : kPackLoudness, kPeakCeiling);
        made_[i].seconds = secondsOf(rendering.music.size());
        write(i, encodeMp3(rendering.music, kMusicQuality));
    }

    void finishMono(std::size_t i, Wave& wave, bool loops, int quality) {
        // A loop keeps its full length and edges, as a trim or fade would be heard at the join.
        // For the others the trim comes first, so that the fade lies on the final edges.
        if (!loops) {
            // A sound starts at its first sample: a tap and its sound come together.
            wave = trimSilence(wave, -60, 0.002);
            fade(wave, 0.001, 0.005);
        }
        made_[i].loudness = bringTo(wave, kPackLoudness, kPeakCeiling);
        made_[i].seconds = secondsOf(wave.size());
        write(i, encodeMp3(wave, quality));
    }

    void write(std::size_t i, const std::string& bytes) {
        if (!writeBytes(options_.out / entries_[i].name, bytes)) {
            made_[i].problem = "cannot write the file";
        } else {
            made_[i].bytes = bytes.size();
        }
    }

    // Every sound is reported done once, made or not.
    void finished(std::size_t) const {
        // Tasks call this from their own threads, so soundDone must cope with several calls at
        // once.
        if (options_.soundDone) {
            options_.soundDone();
        }
    }

    const std::vector<ManifestEntry>& entries_;
    const SoundPackOptions& options_;
    const std::optional<FestivalSpeaker> speaker_ = FestivalSpeaker::findOnPath();
    std::vector<MadeSound> made_;
};

}  // namespace

std::optional<SoundFamily> familyOf(std::string_view file) {
    if (findVoiceLine(file)) {
        return SoundFamily::Voice;
    }
    if (findEffectRecipe(file)) {
        return SoundFamily::Effect;
    }
    if (const Score* score = findScore(file)) {
        // Only a looping score counts as music; a jingle such as "Title.m4a" is levelled like the
        // effects and summed up with them.
        return score->loops ? SoundFamily::Music : SoundFamily::Effect;
    }
    return std::nullopt;
}

std::vector<MadeSound> writeSounds(const std::vector<ManifestEntry>& entries,
                                   const SoundPackOptions& options) {
    return PackWriter(entries, options).run();
}

std::string describeSounds(const std::vector<MadeSound>& made) {
    constexpr std::array<std::pair<SoundFamily, std::string_view>, 3> kNames{
        {{SoundFamily::Voice, "voices"}, {SoundFamily::Effect, "effects"},
         {SoundFamily::Music, "music"}}};
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << "tumblekin-make-assets: sound levels";
    for (const auto& [family, name] : kNames) {
        int count = 0;
        double quietest = 0, loudest = -100, peak = -100;
        std::size_t bytes = 0;
        for (const MadeSound& sound : made) {
            // Failed sounds are left out, and a family with none left is not mentioned.
            if (sound.family != family || !sound.problem.empty()) {
                continue;
            }
            quietest = count == 0 ? sound.loudness.integrated
                                  : std::min(quietest, sound.loudness.integrated);
            loudest = std::max(loudest, sound.loudness.integrated);
            peak = std::max(peak, sound.loudness.truePeak);
            bytes += sound.bytes;
            ++count;
        }
        if (count > 0) {
            // Kilobytes are rounded to the nearest: 1535 bytes give 1, 1536 give 2.
            text << "; " << count << " " << name << " " << quietest << " to " << loudest
                 << " LUFS, peaks up to " << peak << " dBTP, " << (bytes + 512) / 1024 << " KB";
        }
    }
    text << "\n";
    return text.str();
}

}  // namespace tumblekin::sound
