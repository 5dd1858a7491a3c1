#include "asset_check.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/resources/image_file.h"
#include "engine/resources/picture_scale.h"
#include "manifest.h"

namespace tumblekin {
namespace {

// The names of the entries at the top of dir (the game loads every asset by its plain name from
// the root of the folder); sub-folders end in '/'.
std::set<std::string> folderContents(const std::filesystem::path& dir, std::error_code& error) {
    std::set<std::string> names;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            name += '/';
        }
        names.insert(std::move(name));
    }
    return names;
}

// What is wrong with a 2x picture of a row: "" when it is there at twice the manifest's size.
std::string scaledProblem(const std::filesystem::path& file, const ManifestEntry& entry,
                          int scale) {
    std::string reason;
    const std::optional<engine::Size> pixels = engine::readImageSize(file, &reason);
    if (!pixels)
        return reason;
    const int width = static_cast<int>(pixels->width), height = static_cast<int>(pixels->height);
    if (width == entry.width * scale && height == entry.height * scale)
        return {};
    return "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, not " +
           std::to_string(entry.width * scale) + " x " + std::to_string(entry.height * scale) +
           " (" + std::to_string(scale) + " times the manifest's " + std::to_string(entry.width) +
           " x " + std::to_string(entry.height) + ")";
}

// The pictures at a scale above 1 (the folder "2x"): one for every image row, of that many
// times its size, and nothing else. A pack without the folder shows every picture at 1x, which
// is no fault. Returns the number of missing and broken pictures.
std::size_t checkScaledPictures(const std::filesystem::path& dir, const Manifest& manifest,
                                int scale, std::ostream& out) {
    const std::string folder = engine::pictureFolder(scale);
    std::error_code error;
    if (!std::filesystem::is_directory(dir / folder, error)) {
        out << (dir / folder).string() << ": none; every picture shows at 1x\n";
        return 0;
    }
    std::set<std::string> present = folderContents(dir / folder, error);
    std::size_t expected = 0, missing = 0, broken = 0;
    for (const ManifestEntry& entry : manifest.entries) {
        if (entry.kind != AssetKind::Image)
            continue;
        ++expected;
        if (present.erase(entry.name) == 0) {
            out << "missing: " << folder << "/" << entry.name << "\n";
            ++missing;
        } else if (const std::string problem =
                       scaledProblem(dir / folder / entry.name, entry, scale);
                   !problem.empty()) {
            out << "wrong: " << folder << "/" << entry.name << " " << problem << "\n";
            ++broken;
        }
    }
    for (const std::string& name : present)
        out << "unused: " << folder << "/" << name << "\n";
    out << (dir / folder).string() << ": " << expected << " pictures expected, "
        << expected - missing << " present, " << missing << " missing, " << broken << " wrong, "
        << present.size() << " unused\n";
    return missing + broken;
}

}  // namespace

int checkAssets(const std::filesystem::path& dir, std::ostream& out) {
    return checkAssets(dir, embeddedManifest(), out);
}

int checkAssets(const std::filesystem::path& dir, std::string_view manifestText,
                std::ostream& out) {
    const Manifest manifest = parseManifest(manifestText);
    for (const std::string& error : manifest.errors) {
        out << "manifest: " << error << "\n";
    }
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        out << "error: " << dir.string() << " is not a folder\n";
        return 1;
    }
    std::set<std::string> present = folderContents(dir, error);
    if (error) {
        out << "error: cannot read " << dir.string() << ": " << error.message() << "\n";
        return 1;
    }
    std::size_t missing = 0;
    for (const ManifestEntry& entry : manifest.entries) {
        if (present.erase(entry.name) == 0) {
            out << "missing: " << entry.name << "\n";
            ++missing;
        }
    }
    present.erase(std::string(kPackCreditsFile));
    for (const int scale : engine::kPictureScales) {
        if (scale > 1)
            present.erase(engine::pictureFolder(scale) + "/");  // checked on its own below
    }
    for (const std::string& name : present) {
        out << "unused: " << name << "\n";
    }
    const std::size_t expected = manifest.entries.size();
    out << dir.string() << ": " << expected << " files expected, " << expected - missing
        << " present, " << missing << " missing, " << present.size() << " unused\n";
    std::size_t scaledFaults = 0;
    for (const int scale : engine::kPictureScales) {
        if (scale > 1)
            scaledFaults += checkScaledPictures(dir, manifest, scale, out);
    }
    return missing + scaledFaults > 0 ? 1 : 0;
}

}  // namespace tumblekin
