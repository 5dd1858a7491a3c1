// Checking an asset folder against the asset manifest built into the program: for
// `tumblekin --check-assets DIR`, which files the game expects and does not find and which files
// lie there that the game never loads; before the game starts, whether it can start at all.
#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace tumblekin {

// The text of assets/manifest.tsv as it was when the program was built.
std::string_view embeddedManifest();

// Compares dir with the built-in manifest. Writes one line "missing: NAME" per manifest file
// that dir lacks (in manifest order), one line "unused: NAME" per file in dir that the game
// never loads (in name order; the pack's credits file is part of the pack), then a summary
// line. Returns 1 when something is missing or dir cannot be read, 0 otherwise.
int checkAssets(const std::filesystem::path& dir, std::ostream& out);

// The same against the given manifest text.
int checkAssets(const std::filesystem::path& dir, std::string_view manifestText, std::ostream& out);

// Why the game cannot start on dir: the folder is not there or cannot be read, or it lacks
// files the manifest names. The text names the folder, says what is missing and how to make
// the pack; it is empty when every file is there.
std::string assetFolderProblem(const std::filesystem::path& dir);
std::string assetFolderProblem(const std::filesystem::path& dir, std::string_view manifestText);

}  // namespace tumblekin
