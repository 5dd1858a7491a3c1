/*
 * Formats numbered picture names and places sprites, which take the design factors on x and y
 * separately, so the two scales may differ.
 */
#include "Classes/widgets/pictures.h"

#include <cstdio>

#include "Classes/widgets/design_factors.h"

namespace tumblekin {

using namespace engine;

std::string numbered(const char* pattern, int n) {
    // snprintf cuts a longer name at 127 characters instead of overrunning the buffer.
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::string numbered(const char* pattern, int a, int b) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

std::vector<std::string> numberedSeries(const char* pattern, int count) {
    std::vector<std::string> series;
    // Numbers start at 1, so a count of 0 gives an empty series.
    for (int n = 1; n <= count; ++n)
        series.push_back(numbered(pattern, n));
    return series;
}

Sprite* addPicture(Node& parent, const std::string& image, Vec2 at, int z) {
    Sprite* sprite = parent.addChild(Sprite::create(image), z);
    Vec2 f = designFactors();
    sprite->setScale(f.x, f.y);
    sprite->setPosition(at);
    return sprite;
}

}  // namespace tumblekin
