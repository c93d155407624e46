#pragma once
// Controls whose pictures say a direction (undo's arrow back, redo's forward) read the other way
// in a right-to-left language: each part listed goes to the other side of its parent's middle
// (unless its canvas is mirrored, which puts it there already) and shows its mirrored picture. It looks at the language whenever it is enabled, as
// the labels do, so a language chosen during play turns it round.
#include <memory>
#include <vector>

#include "localisation/language_follower.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

namespace kit {

class ReadingMirror : public LanguageFollower {
  public:
    struct Part {
        eng::Handle<eng::RectTransform> place;
        // Its place left to right; right to left it stands at -x.
        float x = 0;
        // Shown left to right, and right to left (none: the picture stays).
        eng::Handle<eng::Image> image;
        std::shared_ptr<eng::Sprite> sprite, mirrored;
    };
    std::vector<Part> parts;

    void onEnable() override;
    std::string_view typeName() const override { return "ReadingMirror"; }
};

// Whether the language chosen reads from right to left.
bool readsRightToLeft();

} // namespace kit
