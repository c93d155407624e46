#pragma once
// Interface widgets. A Canvas with a reference resolution (portrait
// 1080 x 1920) is scaled to the window; below it, objects with a
// RectTransform are laid out by anchors, pivot, anchored position and size.
// Graphics draw in hierarchy order (later siblings on top) and, when they
// take hits, are found by raycastUi before any scene object.
//
// While the interface language reads right to left (interface_language.h), a canvas lays itself
// out as in a mirror: each rectangle takes the mirrored place in its parent (anchors, pivot and
// anchored position swapped left for right), texts aligned to one side align to the other,
// sliders run from the right and filled images fill from the right. Pictures themselves are not
// turned over, and the anchored positions keep their values: only where they are shown changes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace eng {

class SceneObject;

class Canvas final : public Component {
  public:
    bool enabled = true;
    Vec2 referenceResolution{1080, 1920};
    // 0 scales by width, 1 by height, between them a blend in log space.
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in increasing order, over the world.
    int sortingOrder = 0;
    // Mirrored while the interface language reads right to left.
    bool followsReadingDirection = true;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    // False keeps this rectangle where its numbers put it on a mirrored canvas (a panel the
    // player places); what lies inside it is still mirrored.
    bool followsReadingDirection = true;

    // Stretches over the whole parent.
    void fill() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    // The rectangle in screen pixels (origin bottom-left), with the object's
    // local scale and those of its interface parents applied.
    Rect screenRect() const;
    // The size in canvas units.
    Vec2 size() const;

    // Whether the rectangle takes the mirrored place in its parent (its canvas is mirrored).
    bool mirrored() const;

    // The interface's world: canvas units from the bottom-left corner of the canvas. The
    // position is the pivot's place there; setting it moves the anchored position by as much.
    Vec2 canvasPosition() const;
    void setCanvasPosition(Vec2 position);
    // A point of the rectangle's own space (canvas units from its pivot, before its scale) in
    // the canvas's space.
    Vec2 localToCanvasPoint(Vec2 local) const;
};

// A screen point (pixels, origin bottom-left) in the rectangle's own space: canvas units from
// its pivot, its own scale undone. The canvases here are drawn over the whole screen, so no
// camera takes part. False, and nothing written, when the rectangle lies on no canvas.
bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                        Vec2& localPoint);

// Something the interface draws; it takes hits unless told otherwise.
class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    // For Filled images: the share shown, from the left.
    float fillAmount = 1;
    bool preserveAspect = false;
    // Drawn as in a mirror on a mirrored canvas: a picture whose left and right mean start and
    // end, as a switch's knob lies at the end of its track when it is on.
    bool mirrorsWithCanvas = false;
    std::string_view typeName() const override { return "Image"; }
};

// Whether `o` lies on a canvas that is mirrored for a right-to-left language.
bool onMirroredCanvas(const SceneObject& o);

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 40; // canvas units
    // A text too large for its box at fontSize is fitted down to this size: one that wraps (a
    // paragraph) breaks into lines at the box's width at the largest size whose lines fit the
    // box; one that does not (a label) shrinks to stay on its lines, and breaks at the box's
    // width only when it fits at no such size. 0: it is drawn at fontSize whatever its box.
    int minFontSize = 0;
    // Texts of one group on the screen together (a row of buttons, a page's paragraphs) shrink
    // by one share: that of the one that shrank most to fit. Empty: none.
    std::string fitGroup;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // The language the text is in, when it is not the interface's (a language's own name).
    std::string language;
    Text() { raycastTarget = false; }
    // The alignment as drawn: left and right swapped on a mirrored canvas.
    TextAnchor shownAlignment() const;
    std::string_view typeName() const override { return "Text"; }
};

// A text label placed in the world (not on a canvas).
class TextMesh : public Component {
  public:
    std::string text;
    float characterSize = 0.1f; // world units per font unit of height
    int fontSize = 40;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
};

// What a control runs on a behaviour: a call bound in code, or where data names it, one of the
// behaviour's operations by name with its argument. Nothing runs once the behaviour is gone.
struct OpBinding {
    Handle<Behaviour> target;
    std::string operation;
    OpArg arg;
    std::function<void(Behaviour&)> call;
    void invoke() const;
};

// The call of `method` of `target`, with its arguments, bound in code.
template <class T, class... Params, class... Args>
OpBinding bind(T& target, void (T::*method)(Params...), Args... args) {
    OpBinding binding;
    binding.target = &target;
    binding.call = [method, args...](Behaviour& b) { (static_cast<T&>(b).*method)(args...); };
    return binding;
}

class Button : public Behaviour {
  public:
    bool interactable = true;
    std::vector<OpBinding> onClick;
    // Tint of the object's Image while pressed.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    void click();
    bool pressed() const { return isPressed; }

    void onPointerDown(const PointerEvent&) override;
    // Inside a ScrollRect a drag scrolls it, and a press that was dragged does not click.
    void onDrag(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerCancel() override;
    std::string_view typeName() const override { return "Button"; }

  private:
    bool isPressed = false;
    bool releasedInside(Vec2 screenPoint) const;
};

// A vertical list that the pointer drags and the mouse wheel turns. The
// object's rectangle is the window onto `content`, a child anchored at its
// top; content.anchoredPosition.y is how far the list has scrolled, from 0
// (top) to the content's height minus the window's. The slider of a phone's
// list is the finger: a drag moves the content with the pointer, and on
// release it glides on, slowing down.
class ScrollRect : public Behaviour {
  public:
    Handle<SceneObject> content;
    // Canvas units a wheel notch scrolls.
    float wheelStep = 160;
    // Share of the glide speed kept after one second.
    float decelerationRate = 0.135f;

    float scrollPosition() const;
    float maxScroll() const;
    // Clamped to 0 .. maxScroll(); stops a glide.
    void setScrollPosition(float position);
    // Wheel notches: positive turns the list up (towards its top).
    void scrollWheel(float notches);
    // Scrolls so that `item` (a child below content) lies fully inside the window.
    void scrollIntoView(const SceneObject& item);

    void onDrag(const PointerEvent& e) override;
    void onUpdate() override;
    std::string_view typeName() const override { return "ScrollRect"; }

  private:
    float canvasScale() const;
    float velocity = 0; // canvas units a second while gliding
    long long dragFrame = -1;
};

// The ScrollRect on this object or the nearest one above it, or nullptr.
ScrollRect* scrollRectAbove(const SceneObject& object);

// Value chosen by dragging a handle along the slider's rectangle. Every
// change of the value is reported to the bound operations.
class Slider : public Behaviour {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    // Where the slider's runs begin above minValue (ascending): the values it stops at. The
    // pointer then chooses only the starts of the runs (minValue for the first), the track cut
    // into one equal share for each, and the handle stands at even steps from the left end (the
    // first run) to the right end (the last); a value within a run shows at its run's step. The
    // arrow keys go from run to run (steppedValue, keyboard_focus.h). Empty: the value follows
    // the pointer along the track, and a key steps a twentieth of the range.
    std::vector<float> stops;
    std::vector<OpBinding> onValueChanged;
    // The handle and the fill are children the slider places as it moves.
    Handle<SceneObject> handle;
    Handle<SceneObject> fill;

    float value() const { return current; }
    // minValue and the stops within the range, ascending: where the runs begin.
    std::vector<float> runStarts() const;
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    std::string_view typeName() const override { return "Slider"; }

  private:
    float current = 0;
    float fitted(float v) const;
    void placeParts();
    void valueFromPointer(Vec2 screenPoint);
};

// The interface elements under a screen point that take hits, topmost first
// (active canvases of the live scenes, hierarchy order, later on top).
std::vector<SceneObject*> raycastUi(Vec2 screenPoint);

} // namespace eng
