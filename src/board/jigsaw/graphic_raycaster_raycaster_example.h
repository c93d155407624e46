#pragma once
// Sits on the play screen's canvas and tells the pieces whether the held pointer is over an
// interface element, so a dragged piece never slides under a button.
#include "platform/behaviour.h"

class GraphicRaycasterRaycasterExample : public eng::Behaviour {
  public:
    // Keeps its last value while the pointer is not held.
    static bool OverUi;

    void onUpdate() override;
    std::string_view typeName() const override { return "GraphicRaycasterRaycasterExample"; }
};
