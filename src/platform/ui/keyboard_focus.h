#pragma once
// Keyboard focus: the keys reach the interface's controls through the one KeyboardFocus of a
// scene. The engine's controls are its Buttons, Sliders and TextFields (a toggle is a Button); a
// behaviour of the game's own joins them by being a FocusTarget too (a board, whose pieces the
// keys move).
//
// The controls it reaches are those of its scope, the part of the interface the keys are for
// now (the top-most panel, which the game names through `scope`; without one, every canvas):
// active and enabled, interactable, with a rectangle on an enabled canvas that lies on the
// screen. One in a scrolling list counts while scrolled out of its window: focusing it scrolls
// it into view.
//
// The keys, each frame, from Input::keysDown():
//   Tab, Shift+Tab     the next or the previous control in reading order (rows from the top,
//                      each row from the left), round past either end
//   Return, Space      press the focused button. A text field takes the typing, Space,
//                      Return and Backspace itself, and the focus gives it the keyboard's text
//                      (text_field.h); while the focus does not show, the field that has the
//                      text takes them
//   Left, Right        step a focused slider (a slider lies across)
//   arrows             otherwise the nearest control that way: a grid moves by rows and columns
//   Home, End          the first or the last control (of the focused one's list, in a list)
//   PageUp, PageDown   about a list's window up or down (a screen, outside a list)
// A FocusTarget with the focus sees each key first and keeps those it uses.
//
// The focus shows through `ring`, an interface object laid over the focused control, and only
// once one of those keys has been used: a press of the pointer hides it, and the first such key
// after that shows it again, where it was, without acting. A FocusTarget shows its focus itself.
// When the scope changes (a panel opens or closes) the focus moves to the control it had when that
// scope was last left, else to the scope's DefaultFocus, else to its first control.
#include <functional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/keys.h"

namespace eng {

class Button;
class SceneObject;
class Slider;
class TextField;

// Marks the control of its panel that the focus goes to first (the panel's main button).
class DefaultFocus : public Component {};

// A behaviour of the game's own that takes the focus beside the engine's controls.
class FocusTarget {
  public:
    // Whether it is a stop now.
    virtual bool takesFocus() const = 0;
    // Where it lies among the controls, in screen pixels, for reading order and the arrows.
    virtual Rect focusArea() const = 0;
    // It got the focus: by Tab (+1), by Shift+Tab (-1), or otherwise (0).
    virtual void focusEntered(int /*direction*/) {}
    virtual void focusLeft() {}
    // Whether its focus is to be seen now: it has the focus and the focus shows.
    virtual void showFocus(bool /*shown*/) {}
    // A key while it has the focus; true when it used the key.
    virtual bool focusKey(const KeyPress& press) = 0;

  protected:
    ~FocusTarget() = default;
};

class KeyboardFocus : public Behaviour {
  public:
    // The root of the controls the keys reach now; nullptr: every canvas. Unset: every canvas.
    std::function<SceneObject*()> scope;
    // An interface object on a canvas of its own, drawn over every other, that takes no hits;
    // laid over the focused control, `ringMargin` canvas units outside it.
    Handle<SceneObject> ring;
    float ringMargin = 0;
    // Called as the ring takes another control or size, to paint it for them (canvas units).
    std::function<void(SceneObject& ring, const SceneObject& control, Vec2 size)> dressRing;

    SceneObject* focused() const { return current.get(); }
    // The focus is on show (a key was used since the last press of the pointer).
    bool shown() const { return visible; }
    // Moves the focus to a control of the scope (a stop); false, and nothing moved, otherwise.
    bool focus(SceneObject& control);

    void onUpdate() override;
    void onDisable() override;
    std::string_view typeName() const override { return "KeyboardFocus"; }

    // A stop the keys can reach: a control or a FocusTarget, with its place on the screen.
    struct Stop {
        SceneObject* object = nullptr;
        Rect area;
        Button* button = nullptr;
        Slider* slider = nullptr;
        TextField* field = nullptr;
        FocusTarget* target = nullptr;
    };
    // The stops of the scope, in reading order.
    std::vector<Stop> stops() const;

  private:
    struct Remembered {
        bool everyCanvas;
        Handle<SceneObject> scopeRoot, focus;
    };
    SceneObject* scopeNow() const;
    // A stop of the scope now.
    bool reachable(SceneObject& control) const;
    void followScope();
    void take(const KeyPress& press);
    // Moves the focus (nullptr: none) and tells the targets; direction as focusEntered has it.
    void moveTo(SceneObject* next, int direction);
    void moveBy(int step);
    void moveTowards(Vec2 direction);
    void movePage(int direction);
    void moveToEnd(bool last);
    void pressStop(const Stop& stop);
    void firstFocus(int direction);
    const Stop* find(const std::vector<Stop>& list, const SceneObject* object) const;
    void placeRing();
    void tellShown();

    Handle<SceneObject> current;
    Handle<Behaviour> currentTarget;
    Handle<Behaviour> shownTarget;
    bool visible = false;
    bool scopeKnown = false;
    bool scopeEveryCanvas = true;
    Handle<SceneObject> scopeRoot;
    std::vector<Remembered> remembered;
    // What the ring was last dressed for.
    Handle<SceneObject> dressedFor;
    Vec2 dressedSize;
};

// The value of a slider one step on from its value: +1 up, -1 down. With stops the stops cut
// the range into runs, and a step goes to the start of the next run or of the one before the
// run the value is in; without, a twentieth of the range (whole numbers: at least 1).
float steppedValue(const Slider& slider, int direction);

} // namespace eng
