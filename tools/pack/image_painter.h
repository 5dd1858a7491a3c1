// Paints the placeholder picture of one image entry of the manifest: a friendly shape chosen by
// the hint's style, in a colour drawn from the file name, with the short file name written on
// it (and the frame number, big, for the frames of an animation).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "manifest.h"
#include "text_writer.h"

namespace tumblekin::placeholder {

// Paints entry onto canvas (of the entry's size). False when the hint's style is unknown.
bool paintImage(const ManifestEntry& entry, TextWriter& text, Canvas& canvas);

// The image styles the painter knows, for messages.
std::vector<std::string_view> imageStyles();

}  // namespace tumblekin::placeholder
