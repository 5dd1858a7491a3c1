/*
 * Gathers the rules of the picture families into one table, each under a readable name. The
 * fallback's rules are not in it, so a caller has to ask for them separately.
 */
#include <array>

#include "families.h"

namespace tumblekin::pack {

std::span<const PictureFamily> pictureFamilies() {
    // The size follows the rows, so adding a family is one line.
    static const auto kFamilies = std::to_array<PictureFamily>({
        {"care stage", careStagePictures()},
        {"feeding", feedingPictures()},
        {"juice", juicePictures()},
        {"medicine", medicinePictures()},
        {"title", titlePictures()},
        {"chrome", chromePictures()},
        {"choosers", chooserPictures()},
        {"results", resultPictures()},
        {"workout shared", workoutSharedPictures()},
        {"workouts", workoutPictures()},
        {"yoga", yogaPictures()},
        {"character parts", characterPartPictures()},
        {"dress-up", dressupPictures()},
        {"particles", particlePictures()},
        {"sports", sportsPictures()},
    });
    // The array is static, filled on the first call, so this view stays valid afterwards.
    return kFamilies;
}

}  // namespace tumblekin::pack
