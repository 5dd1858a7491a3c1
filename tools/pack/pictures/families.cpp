#include <array>

#include "families.h"

namespace tumblekin::pack {

std::span<const PictureFamily> pictureFamilies() {
    static const std::array<PictureFamily, 15> kFamilies{{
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
        {"particles", particlePictures()},
        {"sports", sportsPictures()},
        {"fallback", fallbackPictures(), true},
    }};
    return kFamilies;
}

}  // namespace tumblekin::pack
