// The sports games' pictures, gathered from their files.
#include <vector>

#include "families.h"
#include "sports_parts.h"

namespace tumblekin::pack {

std::span<const PictureRule> sportsPictures() {
    // Joined once, on the first call, and static so the returned span stays valid. The order of
    // the parts matters, because findPicture takes the first rule that matches.
    static const std::vector<PictureRule> kRules = [] {
        std::vector<PictureRule> all;
        for (const auto part :
             {sportsGroundPictures(), sportsPropPictures(), sportsGoalPictures(),
              sportsPlayerPictures(), sportsThrownPictures(), sportsClockPictures()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return kRules;
}

}  // namespace tumblekin::pack
