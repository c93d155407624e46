#pragma once
// The language choice by index (0 to 24): writes the built-in texts of the
// chosen language into its labels, or, for the two picture languages 15 and
// 19, empties them and shows the language's picture on the first picture
// board. The index is stored under "Wjezik" once the player chooses.
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace eng {
class SceneObject;
class TextMesh;
} // namespace eng

class Jezici : public eng::Behaviour {
  public:
    // The labels, in slot order (see jezici_texts.h).
    std::vector<eng::Handle<eng::TextMesh>> boardLabels;
    // Picture boards (a MeshRenderer with a material of its own); only the first is used.
    std::vector<eng::Handle<eng::SceneObject>> pictureBoards;

    // The chosen language index, as stored under "Wjezik", and the one the labels show.
    int language = 0;
    int languageToApply = 0;

    void onCreate() override;

    void Lokalizuj(int n);
    void LokalizujCom();
    // Applies the stored choice, English when there is none.
    void UpdateJezika();
    // Stores the choice (flushed at once) and applies it.
    void SnimiJezik(int chosen);
    void DefaultTexture();
    void LokalizujTexture(int n);

    static void SnimiBool(const std::string& stmp, bool btmp);
    static bool UcitajBool(const std::string& stmp);

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "Jezici"; }

  private:
    eng::Routine zamenitexture(int n);
    void showPicture(std::string_view resource);
};
