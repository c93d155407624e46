#pragma once
// The input stage: raw pointer and key events, queued by the desktop front
// end, a script or a test, and handed out once a frame (engine step 3).
//
// Keys: Escape is the back key (Input::backKeyDown), F11 toggles fullscreen (Screen), Return and
// Backspace edit the text field that has the keyboard's text (text_field.h) unless the keyboard
// focus is shown on another control, and every other key goes to Input::keysDown for the frame,
// where the keyboard focus (keyboard_focus.h) and the game's own keys (Input::keyDown) take it.
// A repeat of a key that does not repeat (keys.h) is dropped.
//
// Only the primary pointer counts. A press goes to the interface first: the
// topmost element that takes hits, passed up to the nearest object (itself
// or a parent) with a behaviour that is not a graphic, such as a Button or a
// Slider. An element with no such owner swallows the press. Otherwise the
// nearest scene object (smallest z) with an enabled BoxCollider or
// BoxCollider2D under the pointer gets it, seen through the cameras from the
// topmost (highest depth) down.
//
// Every press and every move while held first runs the pointer probes
// (Behaviour::onPointerProbe, see Engine::probePointer) with its position.
// The pressed object then receives, on its active and enabled behaviours:
//   onPointerDown
//   onDrag        for every move once the pointer has left the press point
//                 by more than dragThreshold pixels (the first move past it
//                 included)
//   onPointerUp   then onEndDrag, if it was dragged
//   onPointerCancel instead, when the pointer leaves the window.
// A turn of the mouse wheel goes to the ScrollRect under the pointer, if any; where no interface
// element is under it, Input::wheelNotches has it for the frame. Typed text and its edits go to
// the text field that has the focus (text_field.h). Fingers on a touch screen are in Input::touches
// while they are down (the front end sends the first finger as the pointer too).
//
// A test drives it like this:
//     eng::PointerInput input;
//     input.install(engine);
//     input.press({270, 480});
//     engine.step(1.0 / 60);
//     input.release({270, 480});
//     engine.step(1.0 / 60);
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/scene/pointer_event.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_field.h"

namespace eng {

class Engine;
class SceneObject;

class PointerInput {
  public:
    static constexpr float dragThreshold = 10;

    // Screen pixels, origin bottom-left.
    void press(Vec2 position);
    void move(Vec2 position);
    void release(Vec2 position);
    void leave();
    void key(const KeyPress& press);
    // Escape, as a phone's back key or a desktop reports it.
    void backKey() { key({Key::Escape}); }
    // Notches of the mouse wheel over a point; positive turns away from the player.
    void wheel(Vec2 position, float notches);
    // Text the keyboard typed (UTF-8), and the keys that edit it.
    void typeText(std::string text);
    void editText(TextEdit edit);
    // Fingers on a touch screen, by the id the system gives them.
    void touchDown(long long id, Vec2 position);
    void touchMove(long long id, Vec2 position);
    void touchUp(long long id);

    // Makes process() the engine's input stage; this object must outlive it.
    void install(Engine& engine);
    // Fills Input::state() and routes the events queued since the last call.
    void process();

    SceneObject* pressedObject() const;
    bool dragging() const { return isDragging; }

  private:
    enum class Kind {
        Press,
        Move,
        Release,
        Leave,
        Key,
        Wheel,
        Text,
        Edit,
        TouchDown,
        TouchMove,
        TouchUp
    };
    struct Event {
        Kind kind;
        Vec2 position;
        float notches = 0;
        KeyPress key{};
        std::string text = {};
        TextEdit edit = TextEdit::Submit;
        long long finger = 0;
    };
    void onKey(const KeyPress& press);
    void onPress(Vec2 p);
    void onMove(Vec2 p);
    void onRelease(Vec2 p);
    void onLeave();
    void onWheel(Vec2 p, float notches);
    template <class Hook> void deliver(const char* hookName, Hook&& hook);
    PointerEvent eventAt(Vec2 p);

    std::vector<Event> queue;
    bool held = false;
    Handle<SceneObject> target;
    Vec2 pressAt, lastAt, lastDelivered;
    bool isDragging = false;
};

// The object a press at this screen point would go to, or nullptr.
SceneObject* pointerTarget(Vec2 screenPoint);

// A window pixel (origin top-left, y down, as SDL and screenshots count
// them) to the screen point at its centre (origin bottom-left).
Vec2 fromWindowPixel(float x, float y);

} // namespace eng
