#pragma once
// Sits on the play screen's canvas and tells the pieces whether the held pointer is over an
// interface element, so a dragged piece never slides under a button. It answers before the
// press or drag step at that point reaches the piece.
#include "platform/scene/behaviour.h"

class GraphicRaycasterRaycasterExample : public eng::Behaviour {
  public:
    // Keeps its last value while the pointer is not held.
    static bool OverUi;

    void onPointerProbe(eng::Vec2 screenPoint) override;
    std::string_view typeName() const override { return "GraphicRaycasterRaycasterExample"; }
};
