#pragma once
// A picture of fine lines shown much smaller than it was drawn (the piece-style icons) loses
// them when the renderer samples it down; this keeps its image showing the picture filtered down
// to the pixels it covers, made again whenever the window changes that size.
#include <memory>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

class SharpPicture : public eng::Behaviour {
  public:
    std::shared_ptr<eng::Sprite> picture;

    void onUpdate() override;
    std::string_view typeName() const override { return "SharpPicture"; }

  private:
    int width = 0, height = 0;
};
