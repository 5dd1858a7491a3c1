/*
 * Compares the names at the top of a folder with those in a manifest, and reports the result in
 * two ways. compare does the work for both: it returns either an error text or the missing and
 * unused names. checkAssets prints the full lists and returns an exit status, while
 * assetFolderProblem condenses them into one message, empty when nothing stands in the way. The
 * overloads without a manifest text use the embedded one.
 */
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
    // The error_code forms do not throw; a failure ends the loop with the names read so far, so
    // the caller must look at error before using the set.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            // The slash keeps a sub-folder from passing for a manifest file of the same name; it
            // is listed as unused instead.
            name += '/';
        }
        names.insert(std::move(name));
    }
    return names;
}

// A folder held against the manifest.
struct Comparison {
    // When this is set the two lists are not filled in reliably, so callers test it first.
    std::string error;  // the folder is not there or cannot be read
    std::vector<std::string> missing;
    std::set<std::string> unused;
    std::size_t expected = 0;
};

Comparison compare(const std::filesystem::path& dir, const Manifest& manifest) {
    Comparison result;
    result.expected = manifest.entries.size();
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        // is_directory is false both for a plain file and for nothing at all; exists tells the two
        // apart.
        result.error = std::filesystem::exists(dir, error) ? "is not a folder" : "does not exist";
        return result;
    }
    // Every name starts out as unused, and the manifest then crosses off those it knows; what is
    // left over is unused.
    result.unused = folderContents(dir, error);
    if (error) {
        result.error = "cannot be read: " + error.message();
        return result;
    }
    for (const ManifestEntry& entry : manifest.entries) {
        // erase returns how many names it removed, so 0 means the folder lacks this file.
        if (result.unused.erase(entry.name) == 0)
            result.missing.push_back(entry.name);
    }
    result.unused.erase(std::string(kPackCreditsFile));  // part of the pack, though never loaded
    return result;
}

// The first few names, then how many more.
std::string someOf(const std::vector<std::string>& names) {
    constexpr std::size_t kShown = 3;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i)
        text += (i > 0 ? ", " : "") + names[i];
    // Five names a to e give "a, b, c and 2 more".
    if (names.size() > kShown)
        text += " and " + std::to_string(names.size() - kShown) + " more";
    return text;
}

}  // namespace

int checkAssets(const std::filesystem::path& dir, std::ostream& out) {
    return checkAssets(dir, embeddedManifest(), out);
}

int checkAssets(const std::filesystem::path& dir, std::string_view manifestText,
                std::ostream& out) {
    const Manifest manifest = parseManifest(manifestText);
    // Manifest errors are printed but do not change the return value; the comparison goes on with
    // the entries that were parsed.
    for (const std::string& error : manifest.errors) {
        out << "manifest: " << error << "\n";
    }
    const Comparison found = compare(dir, manifest);
    if (!found.error.empty()) {
        out << "error: " << dir.string() << " " << found.error << "\n";
        return 1;
    }
    for (const std::string& name : found.missing)
        out << "missing: " << name << "\n";
    for (const std::string& name : found.unused)
        out << "unused: " << name << "\n";
    const std::size_t missing = found.missing.size();
    out << dir.string() << ": " << found.expected << " files expected, " << found.expected - missing
        << " present, " << missing << " missing, " << found.unused.size() << " unused\n";
    // Unused files are reported but do not count as a failure.
    return missing > 0 ? 1 : 0;
}

std::string assetFolderProblem(const std::filesystem::path& dir) {
    return assetFolderProblem(dir, embeddedManifest());
}

std::string assetFolderProblem(const std::filesystem::path& dir, std::string_view manifestText) {
    const Comparison found = compare(dir, parseManifest(manifestText));
    std::string what;
    // The error comes first because compare stops before filling the missing list, which would
    // then look like a complete folder.
    if (!found.error.empty()) {
        what = found.error;
    } else if (!found.missing.empty()) {
        what = "lacks " + std::to_string(found.missing.size()) + " of the " +
               std::to_string(found.expected) + " files the game loads (" + someOf(found.missing) +
               "; tumblekin --check-assets " + dir.string() + " lists them all)";
    } else {
        return {};
    }
    return "the asset folder " + dir.string() + " " + what +
           ".\nMake the pack with `make build` in the source folder (it writes build/assets/; "
           "`make play` does too), or give the folder of a pack with --assets DIR.\n";
}

}  // namespace tumblekin
