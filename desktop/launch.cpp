/*
 * Calls the start entry first, then passes the banner value, if there is one, on as decimal text.
 */
#include "desktop/launch.h"

#include <string>

#include "Classes/shell/demo_class.h"

namespace tumblekin::desktop {

void startGame(int width, int height, const LaunchSettings& launch, std::optional<int> banner) {
    startEntry(width, height, launch);
    if (banner)
        demoClass::ScaleMyView(std::to_string(*banner).c_str());
}

}  // namespace tumblekin::desktop
