#pragma once
// The player's one choice of language, carried to the three ways the game
// finds its texts: the language choice's labels (index, "Wjezik"), the text
// catalogue ("Languages/" + code) and the XML pages (code, "jezik"). Each of
// them still reads only its own key. At the first start, with nothing stored,
// the system's language is chosen where the game has it, else English.
#include <memory>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace eng {
class Image;
class SceneObject;
class Text;
struct Sprite;
} // namespace eng

class LanguageChoice : public eng::Behaviour {
  public:
    // The chooser panel, its language buttons by index, and how a button looks
    // chosen and not chosen.
    eng::Handle<eng::SceneObject> panel;
    std::vector<eng::Handle<eng::Image>> languageButtons;
    std::shared_ptr<eng::Sprite> chosenSprite, plainSprite;
    // Shows the chosen language's own name (the button that opens the panel).
    eng::Handle<eng::Text> chosenName;

    // The language `index` (0 to 24) for all three, stored and flushed at once;
    // the texts on screen change with it. An index outside 0..24 changes nothing.
    void Choose(int index);
    void OpenChooser();
    void CloseChooser();
    // The stored index, when it is one of the 25.
    static int chosenIndex();

    void onStart() override;
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "LanguageChoice"; }

  private:
    void showChosen();
};
