// The HTML5 callbacks; touch events are taken (no mouse events are made up from them).
#include "web/web_page.hpp"

#include <emscripten/html5.h>

#include "web/web_session.hpp"

namespace hexisle {
namespace {

// Turns the browser's touch, mouse, key and visibility events into calls on one WebSession.
// ListenToPage passes the session's address along with each registration, and SessionOf turns it
// back into a reference inside the callbacks, so no global is needed. A callback's result tells
// the browser whether the event was used: EM_TRUE suppresses its default action, such as
// scrolling.
WebSession& SessionOf(void* data) {
    return *static_cast<WebSession*>(data);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    WebSession& session = SessionOf(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did not cause it. With two fingers down and one
        // moving, just the moving one is passed on.
        if (!touch.isChanged)
            continue;
        const glm::vec2 at(static_cast<float>(touch.targetX), static_cast<float>(touch.targetY));
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                session.FingerDown(touch.identifier, at);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                session.FingerMove(touch.identifier, at);
                break;
            // End and cancel both arrive here, so a finger the system takes away is released as
            // well.
            default:
                session.FingerUp(touch.identifier, at);
                break;
        }
    }
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    // A move event reports button 0 even when nothing is pressed, so moves pass this test; it
    // turns away presses and releases of the other buttons.
    if (event->button != 0)
        return EM_FALSE;
    WebSession& session = SessionOf(data);
    const glm::vec2 at(static_cast<float>(event->targetX), static_cast<float>(event->targetY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            session.MouseDown(at);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            session.MouseMove(at);
            break;
        default:
            session.MouseUp(at);
            break;
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    // The session's answer goes to the browser, so keys the game does not use keep their usual
    // effect there.
    return SessionOf(data).KeyEvent(event->code, type == EMSCRIPTEN_EVENT_KEYDOWN,
                                    event->repeat != 0);
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    SessionOf(data).VisibilityChanged(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

void ListenToPage(WebSession& session) {
    const char* canvas = WebSession::kCanvas;
    void* data = &session;
    emscripten_set_touchstart_callback(canvas, data, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, data, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, data, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, data, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, data, EM_TRUE, OnMouse);
    // Moves and releases outside the canvas still belong to a drag begun on it.
    emscripten_set_mousemove_callback(canvas, data, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnMouse);
    // Keys are taken from the window, because a canvas gets key events only while it has the
    // focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(data, EM_FALSE, OnVisibility);
}

}  // namespace hexisle
