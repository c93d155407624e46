#pragma once
// A gallery tile on the menu canvas shows what the controller's tile of the
// same picture carries: its thumbnail, its frame and whether its lock symbol
// is up. The set-up operations and the unlocking change those; the tile
// follows on the next frame.
#include "platform/render/renderers.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

class TileView : public eng::Behaviour {
  public:
    eng::Handle<eng::SpriteRenderer> thumbnailSource, frameSource;
    eng::Handle<eng::SceneObject> lockSymbolSource;
    eng::Handle<eng::Image> thumbnail, frame;
    eng::Handle<eng::SceneObject> padlock;

    void onEnable() override { follow(); }
    void onUpdate() override { follow(); }
    std::string_view typeName() const override { return "TileView"; }

  private:
    void follow();
};
