/*
 * Turns a batch of spoken lines into one Scheme script, runs festival on it and reads back the WAV
 * files that the run left in a scratch folder. A line's index ties the two halves together: the
 * script saves line i as i.wav and speak() looks for that same name, so the naming must change in
 * both places at once. A line counts as spoken when its file is there and readWav accepts it.
 */
#include "festival_speaker.h"

#include <fstream>
#include <sstream>

#include "child_process.h"
#include "whole_file.h"

namespace tumblekin::sound {
namespace {

// A Scheme string literal of the text.
std::string schemeString(std::string_view text) {
    // An unescaped quote in the text would end the literal early and leave the rest to be read as
    // Scheme code.
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + "\"";
}

}  // namespace

std::string festivalScript(const std::vector<SpokenLine>& lines,
                           const std::filesystem::path& wavFolder) {
    std::ostringstream script;
    // The parameter list is kept aside after the voice is chosen, and each line puts its own rate
    // in front of that kept list, so one line's speed does not carry over to the next.
    script << "(voice_cmu_us_slt_arctic_hts)\n"
           << "(set! tumblekin_params hts_engine_params)\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The HTS engine takes its speaking rate from "-r"; the first one in the list counts.
        script << "(set! hts_engine_params (cons (list \"-r\" " << lines[i].speed
               << ") tumblekin_params))\n"
               << "(utt.save.wave (utt.synth (Utterance Text " << schemeString(lines[i].words)
               << ")) " << schemeString((wavFolder / (std::to_string(i) + ".wav")).string())
               << " 'riff)\n";
    }
    return script.str();
}

std::optional<FestivalSpeaker> FestivalSpeaker::findOnPath() {
    const std::optional<std::filesystem::path> program = findProgram("festival");
    if (!program) {
        return std::nullopt;
    }
    return FestivalSpeaker(*program);
}

std::vector<std::optional<Recording>> FestivalSpeaker::speak(
    const std::vector<SpokenLine>& lines, const std::filesystem::path& work) const {
    std::vector<std::optional<Recording>> recordings(lines.size());
    const ScratchFolder scratch(work);
    const std::filesystem::path script = scratch.path() / "lines.scm";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before festival starts.
    std::ofstream(script) << festivalScript(lines, scratch.path());
    runSilently(program_, {"--batch", script.string()});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto bytes = pack::readWholeFile(scratch.path() / (std::to_string(i) + ".wav"))) {
            recordings[i] = readWav(*bytes);
        }
    }
    return recordings;
}

}  // namespace tumblekin::sound
