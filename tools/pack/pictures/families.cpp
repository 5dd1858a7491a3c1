#include <array>

#include "families.h"

namespace tumblekin::pack {

std::span<const PictureFamily> pictureFamilies() {
    // The size follows the rows, so adding a family is one line.
    static const auto kFamilies = std::to_array<PictureFamily>({
        {"title", titlePictures()},
        {"chrome", chromePictures()},
        {"choosers", chooserPictures()},
        {"results", resultPictures()},
        {"workout shared", workoutSharedPictures()},
        {"character parts", characterPartPictures()},
        {"dress-up", dressupPictures()},
        {"particles", particlePictures()},
        {"sports", sportsPictures()},
        {"fallback", fallbackPictures(), true},
    });
    return kFamilies;
}

}  // namespace tumblekin::pack
