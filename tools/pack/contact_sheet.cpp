/*
 * Groups the manifest's pictures by section and by family and draws each group as one PNG. Each
 * group is laid out first, because the canvas can only be made once the height is known, and then
 * drawn from the stored positions. Groups hold pointers into the manifest's entries, so those must
 * stay in place during the call. A sheet that cannot be saved is left out of the returned count
 * and does not stop the others.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "kit/cairo_handles.h"
#include "kit/text.h"

namespace tumblekin::pack {
namespace {

constexpr double kCell = 240;  // the largest a picture is shown
constexpr double kLabel = 22;  // the caption under each picture
constexpr double kGap = 16;
constexpr double kSheetWidth = 1800;

// A short file name from a heading: "Sports: tennis" gives "sports-tennis".
std::string fileStem(const std::string& text) {
    // Any run of other characters becomes one dash: in "Sports: tennis" the colon adds it and the
    // space finds it already there. A heading without letters or digits gives an empty stem.
    constexpr std::size_t kLongest = 40;
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += static_cast<char>(std::tolower(c));
        } else if (!out.empty() && out.back() != '-') {
            out += '-';
        }
    }
    out = out.substr(0, kLongest);
    // Removes a dash left by the heading's last characters or by the cut to 40.
    while (!out.empty() && out.back() == '-') {
        out.pop_back();
    }
    return out;
}

void checkerboard(cairo_t* cr, double width, double height) {
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    cairo_new_path(cr);
    for (double y = 0; y < height; y += 16) {
        // Every second row starts one square further right: y = 16 starts at x = 16, y = 32 at 0
        // again.
        for (double x = (static_cast<int>(y / 16) % 2) * 16; x < width; x += 32) {
            cairo_rectangle(cr, x, y, 16, 16);
        }
    }
    cairo_set_source_rgb(cr, 0.84, 0.84, 0.88);
    cairo_fill(cr);
}

// The picture's top left corner on the sheet and its scale, which is at most 1.
struct Placed {
    const ManifestEntry* entry;
    double x, y, scale;
};

bool writeSheet(const std::string& title, const std::vector<const ManifestEntry*>& entries,
                const std::filesystem::path& pack, const std::filesystem::path& file,
                Studio& studio) {
    std::vector<Placed> placed;
    double x = kGap, y = 70, rowHeight = 0;
    for (const ManifestEntry* entry : entries) {
        // A 480 x 120 picture gets 240 / 480 = 0.5 and is shown as 240 x 60; small ones are never
        // enlarged.
        const double scale = std::min(1.0, kCell / std::max(entry->width, entry->height));
        // A narrow picture still takes 90 across, which leaves room for its caption.
        const double w = std::max(entry->width * scale, 90.0);
        const double h = entry->height * scale + kLabel;
        // The second test keeps the first picture of a row from wrapping again and leaving an
        // empty row.
        if (x + w > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({entry, x, y, scale});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // Adds the last row, which no wrap has counted: a single picture 240 high gives 70 + 262 + 16
    // = 348.
    const int height = static_cast<int>(y + rowHeight + kGap);
    ImageCanvas sheet(static_cast<int>(kSheetWidth), height);
    cairo_t* cr = sheet.cr();
    checkerboard(cr, kSheetWidth, height);
    label(cr, studio.font, title, {kGap, 32}, {30, hex("#3b2a4a"), palette::white, 0, Align::Left});
    for (const Placed& p : placed) {
        const SurfaceHandle picture(
            cairo_image_surface_create_from_png((pack / p.entry->name).c_str()));
        // An unreadable picture leaves its place empty but keeps its caption, so the gap can be
        // identified.
        if (cairo_surface_status(picture.get()) == CAIRO_STATUS_SUCCESS) {
            // The move and the scale must end with this block, since the caption below is placed
            // in sheet coordinates.
            SavedState state(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, p.scale, p.scale);
            cairo_set_source_surface(cr, picture.get(), 0, 0);
            cairo_paint(cr);
        }
        std::string caption = p.entry->name.substr(0, p.entry->name.rfind('.'));
        // Keeps the end of a long name: 3 dots and 25 characters make 28 again.
        if (caption.size() > 28) {
            caption = "..." + caption.substr(caption.size() - 25);
        }
        label(cr, studio.font, caption, {p.x, p.y + p.entry->height * p.scale + 11},
              {12, hex("#3b2a4a"), palette::white, 0, Align::Left});
    }
    return cairo_surface_write_to_png(sheet.image(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int writeContactSheets(const Manifest& manifest, const std::filesystem::path& pack,
                       const std::filesystem::path& sheets, Studio& studio,
                       std::span<const PictureFamily> families) {
    std::filesystem::create_directories(sheets);
    // The maps sort by name, so the manifest's own order of sections is kept separately for
    // numbering the sheets.
    std::vector<std::string> sectionOrder;
    std::map<std::string, std::vector<const ManifestEntry*>> bySection, byFamily;
    for (const ManifestEntry& entry : manifest.entries) {
        // Skipped before its section is noted, so a section with nothing to show gets no sheet and
        // no number.
        if (entry.kind != AssetKind::Image || !std::filesystem::exists(pack / entry.name)) {
            continue;
        }
        if (!bySection.count(entry.section)) {
            sectionOrder.push_back(entry.section);
        }
        bySection[entry.section].push_back(&entry);
        // A picture that matches no family appears on its section's sheet only.
        if (const auto match = findPicture(entry.name, families)) {
            byFamily[std::string(match->family->name)].push_back(&entry);
        }
    }
    int written = 0;
    int index = 0;
    for (const std::string& section : sectionOrder) {
        // Two digits keep the files in order when sorted by name, 7 as "07" and 12 as "12". The
        // number also separates headings that shorten to the same stem.
        ++index;
        const std::string name = "scene-" + std::to_string(index / 10) +
                                 std::to_string(index % 10) + "-" + fileStem(section) + ".png";
        written += writeSheet(section, bySection[section], pack, sheets / name, studio);
    }
    for (const auto& [family, entries] : byFamily) {
        written += writeSheet("family: " + family, entries, pack,
                              sheets / ("family-" + fileStem(family) + ".png"), studio);
    }
    return written;
}

}  // namespace tumblekin::pack
