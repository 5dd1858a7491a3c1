/*
 * Turns SDL events into touches, back-key presses and background changes for the game, and keeps
 * the canvas box that positions are measured from. Events enter through handle; a press is tested
 * against the box, moved to its origin and dispatched with an id. Presses that began on the
 * picture are remembered, so later moves and releases can be matched or dropped. Going to the
 * background forgets them, and fitting the canvas updates the box for the touches and the renderer
 * together.
 */
#include "desktop/window_input.h"

#include "Classes/shell/start_entry.h"
#include "desktop/canvas_box.h"

namespace tumblekin::desktop {

namespace {

// The window size in points and its drawable size in pixels (more on a high-density screen).
engine::Size windowPoints(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}
engine::Size windowPixels(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

WindowInput::WindowInput(engine::Engine& engine, SDL_Window* window)
    : engine_(engine), window_(window) {
    fitCanvasToWindow();
}

void WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can report a touch as mouse events as well; skipping those keeps one finger from
            // counting twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            mouse(e.type == SDL_MOUSEBUTTONDOWN,
                  {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                break;
            touch(engine::TouchPhase::Moved, 0,
                  inBox({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e.tfinger, e.type);
            break;
        case SDL_KEYDOWN:
            // Holding the key down gives a single back, since repeats are dropped.
            if (e.key.repeat == 0 && isBackKey(e.key.keysym.sym))
                engine_.keys().back();
            break;
        case SDL_WINDOWEVENT:
            window(e.window.event);
            break;
        default:
            break;
    }
}

void WindowInput::touch(engine::TouchPhase phase, int id, engine::Vec2 view) {
    engine_.touches().dispatch(phase, {{id, view}});
}

void WindowInput::mouse(bool down, engine::Vec2 at) {
    if (down && !onPicture(at))
        return;
    // A release needs an accepted press but not a place on the picture, so a drag that finishes on
    // the bars still ends its touch.
    if (!down && !mouseDown_)
        return;
    mouseDown_ = down;
    touch(down ? engine::TouchPhase::Began : engine::TouchPhase::Ended, 0, inBox(at));
}

void WindowInput::finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    // SDL gives finger positions as fractions of the window: 0.25 across a window 800 points wide
    // is 200.
    const engine::Size size = windowPoints(window_);
    const engine::Vec2 at{f.x * size.width, f.y * size.height};
    if (type == SDL_FINGERDOWN) {
        if (!onPicture(at))
            return;
        // Numbers are not reused: a finger put down again gets a new id.
        fingers_[f.fingerId] = nextFinger_++;
    }
    auto found = fingers_.find(f.fingerId);
    // A finger without an entry began on the bars or was forgotten on the way to the background.
    if (found == fingers_.end())
        return;
    int id = found->second;  // ids from 1: 0 is the mouse
    if (type == SDL_FINGERDOWN)
        touch(engine::TouchPhase::Began, id, inBox(at));
    if (type == SDL_FINGERMOTION)
        touch(engine::TouchPhase::Moved, id, inBox(at));
    if (type == SDL_FINGERUP) {
        touch(engine::TouchPhase::Ended, id, inBox(at));
        fingers_.erase(found);
    }
}

void WindowInput::window(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            fitCanvasToWindow();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            toBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            toBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Only a restore clears the flag; gaining the focus alone leaves it as it was.
            minimised_ = minimised_ && event != SDL_WINDOWEVENT_RESTORED;
            toForeground();
            break;
        default:
            break;
    }
}

// The box in points for the touches, in pixels for the renderer: the drawable may have more
// pixels than the window has points.
void WindowInput::fitCanvasToWindow() {
    box_ = canvasBox(windowPoints(window_));
    engine_.director().setFrameSize(box_.size);
    const engine::Size pixels = windowPixels(window_);
    // Without a renderer the touches still get their box.
    if (auto* r = engine_.renderer()) {
        r->setSurfaceSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        r->setCanvasBox(canvasBox(pixels));
    }
}

// Minimising also takes the focus away: the flag keeps the game from hearing it twice.
void WindowInput::toBackground() {
    if (background_)
        return;
    background_ = true;
    // Forgotten here so that moves and releases still to come for the cancelled touches are
    // ignored.
    mouseDown_ = false;
    fingers_.clear();
    engine_.touches().cancelAll();
    enterBackground();
}

void WindowInput::toForeground() {
    if (!background_)
        return;
    background_ = false;
    enterForeground();
}

}  // namespace tumblekin::desktop
