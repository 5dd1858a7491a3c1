#include "asset_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <vector>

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
    for (const std::string& name : present) {
        out << "unused: " << name << "\n";
    }
    const std::size_t expected = manifest.entries.size();
    out << dir.string() << ": " << expected << " files expected, " << expected - missing
        << " present, " << missing << " missing, " << present.size() << " unused\n";
    return missing > 0 ? 1 : 0;
}

}  // namespace tumblekin
