#pragma once
// What the page keeps for the life of its tab. The browser calls the page's natives with no
// context of the game's, so they find the one engine, its canvas and its main loop here.

#include <memory>
#include <string>

#include "engine/engine.h"
#include "web/main_loop.h"
#include "web/webgl_canvas.h"

namespace tumblekin::web {

// Where the page's files live in the browser's memory file system.
inline constexpr const char* kAssetDir = "/assets";
inline constexpr const char* kWritableDir = "/home/web_user/tumblekin";

struct PageProcess {
    WebglCanvas canvas;
    std::unique_ptr<engine::Engine> engine;
    MainLoop loop;
    bool hidden = false;           // the tab is hidden: the game is in the background
    bool firstFrameDrawn = false;  // the page has been told the game shows
    std::string lastReport;        // what tumblekin_report answered last
};

PageProcess& page();
// The engine if the game runs; otherwise prints why `entry` is skipped and returns null.
engine::Engine* engineFor(const char* entry);

}  // namespace tumblekin::web
