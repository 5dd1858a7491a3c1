// The natives the page calls (page.js, through the module's exports), on the page's one
// thread: touches of the canvas, the back key, the tab hidden or shown, the canvas resized, the
// host's callbacks of the bridge class `AndroidJNI`, and questions about the running game for
// developers and tests.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/shell/host_callbacks.h"
#include "Classes/shell/start_entry.h"
#include "hostkit/json_report.h"
#include "web/page_process.h"

namespace {

using tumblekin::web::engineFor;
using tumblekin::web::page;

// The answer to "state", "tree" or "tree IMAGE..." (image names one a line after the word).
std::string report(engine::Engine& e, const std::string& question) {
    using namespace tumblekin::hostkit;
    std::istringstream lines(question);
    std::string word;
    std::getline(lines, word);
    if (word == "state")
        return reportLine(stateReport(e));
    if (word == "events")
        return reportLine(eventsReport(e.events()));
    if (word == "tree") {
        std::vector<std::string> images;
        for (std::string image; std::getline(lines, image);) {
            if (!image.empty())
                images.push_back(image);
        }
        return images.empty() ? reportLine(treeReport(e)) : reportLine(imagesReport(e, images));
    }
    return reportLine(Json{{"error", "unknown question: " + word}});
}

}  // namespace

extern "C" {

// A touch of the canvas: phase 0 began, 1 moved, 2 ended, 3 cancelled; the position in CSS
// pixels from the canvas's top left corner. The mouse is touch 0, fingers 1 and up.
EMSCRIPTEN_KEEPALIVE void tumblekin_touch(int phase, int id, float x, float y) {
    engine::Engine* e = engineFor("tumblekin_touch");
    if (e == nullptr || phase < 0 || phase > 3)
        return;
    e->touches().dispatch(static_cast<engine::TouchPhase>(phase), {{id, {x, y}}});
}

// Escape, or the browser's back gesture.
EMSCRIPTEN_KEEPALIVE void tumblekin_back() {
    if (engine::Engine* e = engineFor("tumblekin_back"))
        e->keys().back();
}

// The tab was hidden (1) or shown again (0): the game goes to the background and comes back.
EMSCRIPTEN_KEEPALIVE void tumblekin_set_hidden(int hidden) {
    engine::Engine* e = engineFor("tumblekin_set_hidden");
    if (e == nullptr || page().hidden == (hidden != 0))
        return;
    page().hidden = hidden != 0;
    if (page().hidden) {
        e->touches().cancelAll();  // the fingers that were down are not coming back
        tumblekin::enterBackground();
    } else {
        tumblekin::enterForeground();
    }
}

// The canvas's box changed (the window was resized or turned).
EMSCRIPTEN_KEEPALIVE void tumblekin_resized() {
    engine::Engine* e = engineFor("tumblekin_resized");
    if (e == nullptr)
        return;
    engine::Size pixels = page().canvas.fitDrawingBuffer();
    if (engine::Renderer* r = e->renderer())
        r->setSurfaceSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    e->director().setFrameSize(page().canvas.cssSize());
}

// ---- the host's callbacks (the bridge class `AndroidJNI` on a phone) ----

// The callbacks the page may call, as JSON: [{"name": "ScaleMyView", "text": true}, ...].
EMSCRIPTEN_KEEPALIVE const char* tumblekin_host_callbacks() {
    static const std::string list = [] {
        tumblekin::hostkit::Json callbacks = tumblekin::hostkit::Json::array();
        for (const tumblekin::HostCallback& callback : tumblekin::kHostCallbacks)
            callbacks.push_back({{"name", callback.name}, {"text", callback.takesText}});
        return tumblekin::hostkit::reportLine(callbacks);
    }();
    return list.c_str();
}

// The callback of that name, with its text for one that takes a text; an unknown name is one
// log line.
EMSCRIPTEN_KEEPALIVE void tumblekin_host_callback(const char* name, const char* text) {
    const tumblekin::HostCallback* callback =
        tumblekin::findHostCallback(name != nullptr ? name : "");
    if (callback == nullptr) {
        std::printf("tumblekin: no host callback is named %s\n", name != nullptr ? name : "(null)");
        return;
    }
    if (engineFor(callback->name.data()) != nullptr)
        callback->call(callback->takesText ? text : nullptr);
}

// ---- questions about the running game ----

// The JSON the headless runner prints for the same command: "state", "tree", "tree" followed
// by image names one a line (the nodes showing them), or "events" (what happened since the
// last time it was asked). The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tumblekin_report(const char* question) {
    engine::Engine* e = engineFor("tumblekin_report");
    std::string& answer = page().lastReport;
    answer = e == nullptr ? "null" : report(*e, question != nullptr ? question : "");
    return answer.c_str();
}

}  // extern "C"
