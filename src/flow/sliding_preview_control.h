#pragma once
// The sliding preview: a small panel on the play screen that shows the whole picture. The player
// drags it, sizes it with its slider, and shows or hides it; it grows out of a marker and shrinks
// back into it, and comes back where it was last hidden. Whole, it stays inside the rectangle
// it lies in (the play area), with everything on it (its slider, its close button): dragged
// against an edge, grown, or with the window made smaller, it is moved back in by as little as
// that takes, and a place stored for a larger window is shown inside this one.
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/ui/ui.h"

class SlidingPreviewControl : public eng::Behaviour {
  public:
    // Set in the scene.
    // The panel's side, in canvas units, at slider value 1.
    float defaultPreviewSize = 300;
    eng::Handle<eng::Slider> previewSlider;
    // The panel's own rectangle; Init takes it when the scene left it unset.
    eng::Handle<eng::RectTransform> previewRect;
    // The rectangle of the canvas that holds the panel.
    eng::Handle<eng::RectTransform> canvas;
    // Its anchored position is where the panel grows from and shrinks into.
    eng::Handle<eng::RectTransform> hidePosRectT;

    // The anchored position the panel moves to when it is shown.
    float xPos = 0, yPos = 0;
    // The grab point: pointer minus panel position at the press.
    eng::Vec3 offset;

    void Init();
    void OnSliderChange();
    // Loads the panel's place; with `animate`, plays the show animation. The panel's object must
    // be active.
    void ShowPanel(bool animate);
    // Stores the panel's place and shrinks it into the marker, then switches it off.
    void HidePanel();
    // The play screen's button: switches the panel on and shows it, or hides it.
    void TogglePanel();

    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onUpdate() override;

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "SlidingPreviewControl"; }

  private:
    eng::Routine Show();
    eng::Routine Hide();
    // Show and hide take turns: starting one stops the other, which first sets its end state.
    void play(eng::Routine routine, std::string_view name);
    // The pointer in the canvas's space, the interface's world.
    eng::Vec2 pointerWorldPoint(eng::Vec2 screenPoint) const;
    // Moves the panel, at its present scale, inside the rectangle it lies in.
    void keepInside();
    // The anchored position at which the panel, at full size, lies inside it from `wanted`.
    eng::Vec2 insideFrom(eng::Vec2 wanted);

    eng::RoutineHandle animation;
    bool handingOver = false;
    // Shown, or on its way in; false from the start of a hide.
    bool shown = false;
    // A drag during the show animation takes the panel's place over from it.
    bool draggedWhileShowing = false;
};
