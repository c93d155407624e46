#pragma once
// The text pages open from the language chooser, over it as a panel would: leaving a page, by
// its Back button or the back key, opens the main scene with the chooser open again, on the
// stack of open panels, so the back key then closes the chooser. A marker in the scene that
// survives scene changes carries that from the page to the main scene.
#include <string_view>

#include "platform/scene/behaviour.h"

namespace kit {

// On a page's Back button: the back key presses it too, and its press leaves the page.
class PageBack : public eng::Behaviour {
  public:
    void Leave();
    void onUpdate() override;
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "PageBack"; }
};

// On the main scene's button that opens the chooser: pressed once at the start after a page.
class ChooserAfterPage : public eng::Behaviour {
  public:
    void onStart() override;
    std::string_view typeName() const override { return "ChooserAfterPage"; }
};

} // namespace kit
