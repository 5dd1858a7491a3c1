// The rules of each family of pictures, one function a file (pictures/<family>.cpp).
#pragma once

#include <span>

#include "registry.h"

namespace tumblekin::pack {

std::span<const PictureRule> titlePictures();    // splash, title screen, settings panel
std::span<const PictureRule> chromePictures();   // buttons and gauges of the activities
std::span<const PictureRule> chooserPictures();  // activity, workout, sports, food choosers
std::span<const PictureRule> resultPictures();   // result screens, the sports end pop-up
std::span<const PictureRule> workoutSharedPictures();
std::span<const PictureRule> workoutPictures();        // the eight workouts' frames
std::span<const PictureRule> yogaPictures();           // the yoga poses and their buttons
std::span<const PictureRule> characterPartPictures();  // the care scenes' character
std::span<const PictureRule> dressupPictures();
std::span<const PictureRule> particlePictures();
// The care scenes: table, panel and page button; feeding; juice making; medicine.
std::span<const PictureRule> careStagePictures();
std::span<const PictureRule> feedingPictures();
std::span<const PictureRule> juicePictures();
std::span<const PictureRule> medicinePictures();
std::span<const PictureRule> sportsPictures();  // the four sports games

}  // namespace tumblekin::pack
