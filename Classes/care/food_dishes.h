#pragma once
// The twelve dishes of the feeding scene, in the order of their thumbnails.

#include <array>
#include "Classes/care/thumbnail_pages.h"
#include "engine/math.h"

namespace tumblekin {

// The face the character makes when a dish is chosen. The happy, sad and worried faces go back
// to the normal face 1 s later; a dish met with the normal face schedules nothing.
enum class DishFace { NormalNoReset, Happy, Sad, Woried };

struct Dish {
    const char* name;
    int tag;  // of its thumbnail
    const char* nameSound;
    int page;
    engine::Vec2 slot;  // its thumbnail's menu while its page shows
    DishFace face;
    const char* chewing;
    int biteFrames;
    engine::Vec2 mouth;  // where it is eaten
};

// Thumbnail n shows dish n (1..12).
extern const std::array<Dish, kThumbnails> kDishes;
// The thumbnails on their two pages.
extern const ThumbnailShelf kDishShelf;

}  // namespace tumblekin
