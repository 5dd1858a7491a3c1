/*
 * Gathers credit entries in memory and renders them as one Markdown file, grouped by section.
 * Entries are neither merged nor checked, so adding one twice lists it twice.
 */
#include "credits.h"

#include <algorithm>
#include <fstream>

namespace tumblekin::pack {

void Credits::add(CreditEntry entry) {
    entries_.push_back(std::move(entry));
}

std::string Credits::text() const {
    std::string out =
        "# Credits of the Tumblekin asset pack\n\n"
        "Everything not listed here (the character, backgrounds, buttons, panels, bars, the icons "
        "on buttons) is drawn by the project's own generator.\n";
    // A vector searched in full, because a set would sort the sections and lose the order they
    // were added in.
    std::vector<std::string> sections;
    for (const CreditEntry& entry : entries_) {
        if (std::find(sections.begin(), sections.end(), entry.section) == sections.end()) {
            sections.push_back(entry.section);
        }
    }
    for (const std::string& section : sections) {
        out += "\n## " + section + "\n";
        for (const CreditEntry& entry : entries_) {
            if (entry.section != section) {
                continue;
            }
            out += "\n### " + entry.source + "\n\n" + entry.taken + "\n\n";
            out += "```\n" + entry.licence;
            // The closing fence must start a line of its own. An empty licence needs no extra
            // newline, as the opening fence already ended one.
            if (!entry.licence.empty() && entry.licence.back() != '\n') {
                out += "\n";
            }
            out += "```\n";
        }
    }
    return out;
}

bool Credits::write(const std::filesystem::path& folder) const {
    std::ofstream out(folder / std::string(kCreditsFileName), std::ios::binary | std::ios::trunc);
    const std::string content = text();
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A failed open leaves the stream failed and the write does nothing, so this test also reports
    // a missing folder.
    return static_cast<bool>(out);
}

}  // namespace tumblekin::pack
