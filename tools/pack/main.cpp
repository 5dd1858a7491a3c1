// tumblekin-make-assets: writes the placeholder asset pack, one stand-in file for every line of
// the asset manifest.
//
//   tumblekin-make-assets --manifest assets/manifest.tsv --out DIR --font FONT.ttf
//                         --soundfont GM.sf2 [--jobs N]
//
// Images become PNGs of the manifest's size, sounds and music MP3 data under the game's own file
// names (sound/sound_pack.h), particle definitions XML property lists, fonts copies of FONT. The
// same manifest always gives the same bytes.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "canvas.h"
#include "image_painter.h"
#include "manifest.h"
#include "particle_presets.h"
#include "sound_pack.h"
#include "text_writer.h"

namespace fs = std::filesystem;
using namespace tumblekin;
using namespace tumblekin::placeholder;

namespace {

struct Options {
    fs::path manifest;
    fs::path out;
    fs::path font;
    fs::path soundfont;
    // Sounds made at the same time: the machine's cores, but no more than eight.
    int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
};

constexpr const char* kUsage =
    "usage: tumblekin-make-assets --manifest FILE --out DIR --font FONT.ttf --soundfont GM.sf2 "
    "[--jobs N]\n";

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--manifest" && hasValue) {
            options.manifest = argv[++i];
        } else if (argument == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (argument == "--font" && hasValue) {
            options.font = argv[++i];
        } else if (argument == "--soundfont" && hasValue) {
            options.soundfont = argv[++i];
        } else if (argument == "--jobs" && hasValue) {
            options.jobs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::cerr << "tumblekin-make-assets: unexpected argument '" << argument << "'\n";
            return std::nullopt;
        }
    }
    if (options.manifest.empty() || options.out.empty() || options.font.empty() ||
        options.soundfont.empty()) {
        return std::nullopt;
    }
    return options;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Owns SDL_ttf for the run.
class TtfSession {
  public:
    TtfSession() : ok_(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok_) {
            TTF_Quit();
        }
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

struct Tally {
    int images = 0, sounds = 0, particles = 0, fonts = 0;
    std::vector<std::string> problems;
};

class PackWriter {
  public:
    PackWriter(const Options& options, const std::string& fontBytes)
        : options_(options), fontBytes_(fontBytes), text_(options.font) {}

    bool fontUsable() { return text_.usable(); }
    const Tally& tally() const { return tally_; }
    const std::string& soundSummary() const { return soundSummary_; }

    // The sounds are made together at the end, several at a time.
    void writeSounds() {
        const sound::SoundPackOptions soundOptions{
            options_.out, options_.soundfont, fs::temp_directory_path(), options_.jobs, {}};
        const auto made = sound::writeSounds(sounds_, soundOptions);
        soundSummary_ = sound::describeSounds(made);
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (made[i].problem.empty()) {
                ++tally_.sounds;
            } else {
                problem(sounds_[i], made[i].problem);
            }
        }
    }

    void write(const ManifestEntry& entry) {
        switch (entry.kind) {
            case AssetKind::Image:
                writeImage(entry);
                break;
            case AssetKind::Sound:
            case AssetKind::Music:
                sounds_.push_back(entry);
                break;
            case AssetKind::Particle:
                writeParticle(entry);
                break;
            case AssetKind::Font:
                writeFont(entry);
                break;
        }
    }

  private:
    fs::path target(const ManifestEntry& entry) const { return options_.out / entry.name; }

    void problem(const ManifestEntry& entry, const std::string& what) {
        tally_.problems.push_back("line " + std::to_string(entry.line) + ": " + entry.name + ": " +
                                  what);
    }

    void writeImage(const ManifestEntry& entry) {
        Canvas canvas(entry.width, entry.height);
        if (!canvas) {
            problem(entry, std::string("cannot make a picture: ") + SDL_GetError());
            return;
        }
        if (!paintImage(entry, text_, canvas)) {
            problem(entry, "unknown image style '" + std::string(hintStyle(entry)) + "'");
            return;
        }
        if (!canvas.savePng(target(entry))) {
            problem(entry, std::string("cannot write the PNG: ") + SDL_GetError());
            return;
        }
        ++tally_.images;
    }

    void writeParticle(const ManifestEntry& entry) {
        const ParticlePreset* preset = findParticlePreset(entry.hint);
        if (!preset) {
            problem(entry, "no particle settings for the hint '" + entry.hint + "'");
            return;
        }
        const std::string texture = entry.name.substr(0, entry.name.rfind('.')) + ".png";
        if (!writeFile(target(entry), particlePlist(*preset, texture))) {
            problem(entry, "cannot write the particle definition");
            return;
        }
        ++tally_.particles;
    }

    void writeFont(const ManifestEntry& entry) {
        if (!writeFile(target(entry), fontBytes_)) {
            problem(entry, "cannot write the font");
            return;
        }
        ++tally_.fonts;
    }

    const Options& options_;
    const std::string& fontBytes_;
    TextWriter text_;
    std::vector<ManifestEntry> sounds_;
    std::string soundSummary_;
    Tally tally_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    const std::optional<std::string> manifestText = readFile(options->manifest);
    if (!manifestText) {
        std::cerr << "tumblekin-make-assets: cannot read the manifest " << options->manifest
                  << "\n";
        return 2;
    }
    const Manifest manifest = parseManifest(*manifestText);
    if (!manifest.errors.empty()) {
        for (const std::string& error : manifest.errors) {
            std::cerr << options->manifest.string() << ": " << error << "\n";
        }
        return 2;
    }
    const std::optional<std::string> fontBytes = readFile(options->font);
    if (!fontBytes) {
        std::cerr << "tumblekin-make-assets: cannot read the font " << options->font << "\n";
        return 2;
    }
    std::error_code error;
    fs::create_directories(options->out, error);
    if (error) {
        std::cerr << "tumblekin-make-assets: cannot make " << options->out << ": "
                  << error.message() << "\n";
        return 2;
    }
    TtfSession ttf;
    if (!ttf.ok()) {
        std::cerr << "tumblekin-make-assets: SDL_ttf failed: " << TTF_GetError() << "\n";
        return 2;
    }
    PackWriter writer(*options, *fontBytes);
    if (!writer.fontUsable()) {
        std::cerr << "tumblekin-make-assets: cannot open the font " << options->font << ": "
                  << TTF_GetError() << "\n";
        return 2;
    }
    for (const ManifestEntry& entry : manifest.entries) {
        writer.write(entry);
    }
    writer.writeSounds();
    const Tally& tally = writer.tally();
    for (const std::string& problem : tally.problems) {
        std::cerr << options->manifest.string() << ": " << problem << "\n";
    }
    std::cout << "tumblekin-make-assets: " << tally.images << " images, " << tally.sounds
              << " sounds, " << tally.particles << " particle definitions, " << tally.fonts
              << " fonts in " << options->out.string() << "\n"
              << writer.soundSummary();
    return tally.problems.empty() ? 0 : 1;
}
