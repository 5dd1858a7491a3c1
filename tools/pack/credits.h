// The credits file written beside the pack: each outside source, what the pack took from it and
// its licence text. Each part of the generator adds the entries of what it used.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "manifest.h"

namespace tumblekin::pack {

inline constexpr std::string_view kCreditsFileName = kPackCreditsFile;

struct CreditEntry {
    std::string section;  // "Pictures", "Fonts", "Sounds"
    std::string source;   // who made it, the package it came from, its version
    std::string taken;    // what the pack took, and how it changed it
    std::string licence;  // the licence's full text
};

class Credits {
  public:
    void add(CreditEntry entry);
    // The file's text: sections in the order first added, entries in the order added.
    std::string text() const;
    bool write(const std::filesystem::path& folder) const;

  private:
    std::vector<CreditEntry> entries_;
};

}  // namespace tumblekin::pack
