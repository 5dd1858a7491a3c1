#include "Classes/shell/start_entry.h"

#include <memory>

#include "Classes/shell/game_application.h"
#include "engine/engine.h"

namespace tumblekin {

void startEntry(int width, int height, const LaunchSettings& settings) {
    engine::Engine& engine = engine::current();
    if (!engine.director().hasView()) {
        // First surface of this process: make the application and launch the game.
        engine.director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        engine.setApplication(std::make_unique<GameApplication>(settings));
        engine.application()->run();
        return;
    }
    // The rendering context was lost and made again: the running scene and the game variables
    // carry on; only the graphics state is rebuilt.
    engine.director().restoreGraphics();
    engine.notifications().post("event_come_to_foreground");
}

void enterBackground() {
    // The fingers on the glass when the app leaves are not coming back: whatever they held
    // goes home now, not at the next touch.
    engine::current().touches().cancelAll();
    if (engine::Application* app = engine::current().application()) {
        app->applicationDidEnterBackground();
    }
}

void enterForeground() {
    if (engine::Application* app = engine::current().application()) {
        app->applicationWillEnterForeground();
    }
}

}  // namespace tumblekin
