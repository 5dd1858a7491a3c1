// tumblekin-make-assets: writes the game's asset pack, one file for every line of the asset
// manifest, and the credits file beside them.
//
//   tumblekin-make-assets --manifest assets/manifest.tsv --out DIR --art tools/pack/art
//                         --clock-font DSEG7.ttf [--soundfont GM.sf2] [--only PATTERN]
//                         [--threads N] [--sheets DIR] [--scales 1,2]
//
// Images are drawn by the registry's painters (tools/pack/pictures/) at exactly the manifest's
// size and written as optimised PNGs, and drawn again at twice the size into DIR/2x/ for screens
// of twice the density (--scales 1 draws only the first); sounds and music are voiced, synthesised
// and played from notes (sound/sound_pack.h) and written as MP3 data under the game's own names,
// particle definitions XML property lists, fonts the pack's fonts under the game's names. The same
// manifest always gives the same bytes. --only draws just the pictures whose names match a registry
// pattern (for a painter at work); --sheets writes the contact sheets of the pack afterwards.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "contact_sheet.h"
#include "credits.h"
#include "engine/resources/picture_scale.h"
#include "font_files.h"
#include "manifest.h"
#include "particle_presets.h"
#include "picture_maker.h"
#include "pictures/registry.h"
#include "progress.h"
#include "sound_credits.h"
#include "sound_pack.h"
#include "whole_file.h"

namespace fs = std::filesystem;
using namespace tumblekin;
using namespace tumblekin::placeholder;
using tumblekin::pack::Progress;

namespace {

// Starts out with the defaults, which parseOptions overwrites as it meets each flag. Empty paths
// mark what was not given: manifest, out, art and clockFont are required, while an empty sheets
// skips the contact sheets and an empty only means the whole pack.
struct Options {
    fs::path manifest;
    fs::path out;
    fs::path art;
    fs::path clockFont;
    fs::path sheets;
    std::string only;
    fs::path soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";  // Debian fluid-soundfont-gm
    int threads = 0;                                              // 0: one a core
    std::vector<int> scales{std::begin(engine::kPictureScales), std::end(engine::kPictureScales)};
};

constexpr const char* kUsage =
    "usage: tumblekin-make-assets --manifest FILE --out DIR --art DIR --clock-font FONT.ttf\n"
    "                             [--soundfont GM.sf2] [--only PATTERN] [--threads N]\n"
    "                             [--sheets DIR] [--scales 1,2]\n";

// The picture scales of a list like "1,2", in order; empty when it names a scale the pack is not
// drawn at, or one twice.
std::vector<int> readScales(const std::string& list) {
    std::vector<int> scales;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        // atoi gives 0 for text that is no number and stops at trailing junk, so the item is
        // compared with the number printed back. "02", "2x" and an empty item between two commas
        // all fail that test.
        const int scale = std::atoi(item.c_str());
        if (item != std::to_string(scale) || !engine::isPictureScale(scale) ||
            std::find(scales.begin(), scales.end(), scale) != scales.end()) {
            return {};
        }
        scales.push_back(scale);
    }
    // "2,1" and "1,2" give the same list, so the order typed has no effect on the run.
    std::sort(scales.begin(), scales.end());
    return scales;
}

// Returns nothing on a bad command line, and main then prints the usage text. A missing required
// path gets no message of its own, unlike an unknown argument or a bad --scales. When a flag is
// repeated, the last value wins.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A flag that ends the command line without its value matches no branch below and is
        // reported as an unexpected argument.
        const bool hasValue = i + 1 < argc;
        if (argument == "--manifest" && hasValue) {
            // The increment steps over the value, so the loop does not read it as a flag.
            options.manifest = argv[++i];
        } else if (argument == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (argument == "--art" && hasValue) {
            options.art = argv[++i];
        } else if (argument == "--clock-font" && hasValue) {
            options.clockFont = argv[++i];
        } else if (argument == "--sheets" && hasValue) {
            options.sheets = argv[++i];
        } else if (argument == "--only" && hasValue) {
            options.only = argv[++i];
        } else if (argument == "--threads" && hasValue) {
            // The floor of 1 keeps 0 free to mean that --threads was not given: "--threads 0" and
            // "--threads abc" both run one thread.
            options.threads = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--soundfont" && hasValue) {
            options.soundfont = argv[++i];
        } else if (argument == "--scales" && hasValue) {
            options.scales = readScales(argv[++i]);
            // readScales answers every bad list with an empty one, so empty is the error signal
            // here.
            if (options.scales.empty()) {
                std::cerr << "tumblekin-make-assets: --scales takes 1, 2 or 1,2\n";
                return std::nullopt;
            }
        } else {
            std::cerr << "tumblekin-make-assets: unexpected argument '" << argument << "'\n";
            return std::nullopt;
        }
    }
    if (options.manifest.empty() || options.out.empty() || options.art.empty() ||
        options.clockFont.empty()) {
        return std::nullopt;
    }
    return options;
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps line ends as they are in bytes, and trunc replaces the file of an earlier
    // run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Counts of files made, for the closing summary, and the problems that decide the exit code.
// PackWriter fills everything but images, which main sets from the picture run.
struct Tally {
    int images = 0, sounds = 0, particles = 0, fonts = 0;
    std::vector<std::string> problems;
};

// Writes the rows that are not pictures: sounds, music, particle definitions, fonts.
class PackWriter {
  public:
    // Keeps references, so the options, fonts and progress must outlive the writer.
    PackWriter(const Options& options, const pack::FontSources& fonts, Progress& progress)
        : options_(options), fonts_(fonts), progress_(progress) {}

    // Read this only once writeSounds has returned: in main it runs on another thread and changes
    // the same tally.
    Tally& tally() { return tally_; }
    const std::string& soundSummary() const { return soundSummary_; }

    // The sounds are made together after the other rows, several at a time.
    void writeSounds(int threads) {
        // The callback captures this and reports to the progress display that the picture drawing
        // also uses.
        const sound::SoundPackOptions soundOptions{options_.out, options_.soundfont,
                                                   fs::temp_directory_path(), threads,
                                                   [this] { progress_.soundDone(); }};
        const std::vector<sound::MadeSound> made = sound::writeSounds(sounds_, soundOptions);
        // Results are matched to rows by position: made[i] belongs to sounds_[i], which is how a
        // failed sound gets its manifest line into the message.
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (made[i].problem.empty()) {
                ++tally_.sounds;
            } else {
                problem(sounds_[i], made[i].problem);
            }
        }
        soundSummary_ = sound::describeSounds(made);
    }

    // Particles and fonts are written at once, while sounds and music are only queued. Every row
    // must have passed through here before writeSounds starts, as that reads the queue from its
    // own thread. Images are skipped because makePictures draws them.
    void write(const ManifestEntry& entry) {
        switch (entry.kind) {
            case AssetKind::Image:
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

    void writeParticle(const ManifestEntry& entry) {
        // The whole hint has to match a row of the table, not just its style: "stars, endless
        // sparkle" is found but "stars" alone is not.
        const ParticlePreset* preset = findParticlePreset(entry.hint);
        if (!preset) {
            problem(entry, "no particle settings for the hint '" + entry.hint + "'");
            return;
        }
        // The definition names a texture with its own base name: "glow.plist" refers to
        // "glow.png". Only the last extension is replaced, and a name without a dot simply gains
        // ".png".
        const std::string texture = entry.name.substr(0, entry.name.rfind('.')) + ".png";
        if (!writeFile(target(entry), particlePlist(*preset, texture))) {
            problem(entry, "cannot write the particle definition");
            return;
        }
        ++tally_.particles;
    }

    void writeFont(const ManifestEntry& entry) {
        // The returned optional holds the error text, so an empty one means the font was written.
        if (const auto error = pack::writeFont(entry, fonts_, options_.out)) {
            problem(entry, *error);
            return;
        }
        ++tally_.fonts;
    }

    const Options& options_;
    const pack::FontSources& fonts_;
    Progress& progress_;
    std::vector<ManifestEntry> sounds_;
    std::string soundSummary_;
    Tally tally_;
};

// The picture rows to draw: all of them, or those a pattern names.
std::vector<const ManifestEntry*> picturesToDraw(const Manifest& manifest,
                                                 const std::string& only) {
    std::vector<const ManifestEntry*> images;
    for (const ManifestEntry& entry : manifest.entries) {
        if (entry.kind == AssetKind::Image &&
            (only.empty() || pack::matchPattern(only, entry.name))) {
            // Points into the manifest's own entries, so the manifest must stay alive and
            // unchanged while the pictures are drawn.
            images.push_back(&entry);
        }
    }
    return images;
}

// Copies the text of each credit into strings for the credits list, under one section shared by
// all the sounds.
void addSoundCredits(pack::Credits& credits) {
    for (const sound::SoundCredit& credit : sound::soundCredits()) {
        credits.add({std::string(sound::kSoundCreditsSection), std::string(credit.source),
                     std::string(credit.taken), std::string(credit.licence)});
    }
}

// Must count the same kinds that PackWriter::write queues, since the result is the total of sounds
// given to the progress display.
int soundCount(const Manifest& manifest) {
    return static_cast<int>(std::count_if(
        manifest.entries.begin(), manifest.entries.end(), [](const ManifestEntry& entry) {
            return entry.kind == AssetKind::Sound || entry.kind == AssetKind::Music;
        }));
}

}  // namespace

// Exit codes: 2 when the run stops before anything is made, 1 when the pack was made but some rows
// or the credits failed, 0 when there were no problems.
int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    const std::optional<std::string> manifestText = pack::readWholeFile(options->manifest);
    if (!manifestText) {
        std::cerr << "tumblekin-make-assets: cannot read the manifest " << options->manifest
                  << "\n";
        return 2;
    }
    const Manifest manifest = parseManifest(*manifestText);
    // A single bad line stops the run, but all the errors are printed first so they can be mended
    // together.
    if (!manifest.errors.empty()) {
        for (const std::string& error : manifest.errors) {
            std::cerr << options->manifest.string() << ": " << error << "\n";
        }
        return 2;
    }
    const pack::ArtFolder art{options->art};
    const pack::FontSources fonts{art.labelFont(), options->clockFont};
    // Checked up front so that a missing file ends the run before any drawing starts.
    for (const fs::path& file : {art.labelFont(), options->clockFont, art.emoji()}) {
        if (!fs::exists(file)) {
            std::cerr << "tumblekin-make-assets: " << file.string() << " is missing\n";
            return 2;
        }
    }
    // One folder for each scale has to exist before the drawing and sound threads write into the
    // output. The error_code overload reports a failure as a message instead of an exception.
    for (const int scale : options->scales) {
        std::error_code error;
        const fs::path folder = options->out / engine::pictureFolder(scale);
        fs::create_directories(folder, error);
        if (error) {
            std::cerr << "tumblekin-make-assets: cannot make " << folder << ": " << error.message()
                      << "\n";
            return 2;
        }
    }
    const std::vector<const ManifestEntry*> images = picturesToDraw(manifest, options->only);
    const bool picturesOnly = !options->only.empty();
    // Each picture is drawn once per scale, so 300 pictures at scales 1 and 2 count as 600 steps.
    // The sound total is 0 with --only, as no sounds are made then.
    Progress progress(std::cerr, isatty(STDERR_FILENO) != 0,
                      static_cast<int>(images.size() * options->scales.size()),
                      picturesOnly ? 0 : soundCount(manifest));
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the floor of 1.
    // The sounds and the pictures are each given this number, as they run side by side.
    const int threads = options->threads > 0
                            ? options->threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    PackWriter writer(*options, fonts, progress);
    pack::PictureRun pictures;
    {
        // The sounds wait mostly on the speech synthesiser's programs: they are made while
        // the pictures are drawn.
        std::jthread sounds;
        if (!picturesOnly) {
            // This loop finishes the particles and fonts and fills the sound queue on the main
            // thread, before the sound thread exists.
            for (const ManifestEntry& entry : manifest.entries) {
                writer.write(entry);
            }
            sounds = std::jthread([&writer, threads] { writer.writeSounds(threads); });
        }
        pictures =
            pack::makePictures(art, images, options->out, options->scales, threads, progress);
    }
    // Comes after the join, when neither the sounds nor the pictures can report progress any more.
    progress.finish();
    Tally& tally = writer.tally();
    tally.images = pictures.written;
    std::vector<std::string> problems = pictures.problems;
    // Picture problems come first, then those of the other rows, so the list as a whole is not in
    // manifest order.
    problems.insert(problems.end(), tally.problems.begin(), tally.problems.end());
    // With --only the credits are left alone: emojiUsed comes from a run over just the chosen
    // pictures, so a new file could not cover the whole pack.
    if (!picturesOnly) {
        pack::Credits credits;
        pack::addPictureCredits(credits, art, pictures.emojiUsed);
        pack::addFontCredits(credits, art, fonts);
        addSoundCredits(credits);
        if (!credits.write(options->out)) {
            problems.push_back("cannot write " + std::string(pack::kCreditsFileName));
        }
    }
    // Done last, once the pack's files are written, and also after an --only run.
    if (!options->sheets.empty()) {
        pack::Studio studio(art);
        const int sheets = pack::writeContactSheets(manifest, options->out, options->sheets, studio,
                                                    pack::pictureFamilies());
        std::cout << "tumblekin-make-assets: " << sheets << " contact sheets in "
                  << options->sheets.string() << "\n";
    }
    // Problems go to stderr and the summary to stdout, so the two can be redirected separately.
    for (const std::string& problem : problems) {
        std::cerr << options->manifest.string() << ": " << problem << "\n";
    }
    std::cout << "tumblekin-make-assets: " << tally.images << " images, " << tally.sounds
              << " sounds, " << tally.particles << " particle definitions, " << tally.fonts
              << " fonts in " << options->out.string() << "\n"
              << writer.soundSummary();
    return problems.empty() ? 0 : 1;
}
