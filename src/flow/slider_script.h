#pragma once
// The difficulty slider: turns the slider's value into one of nine piece
// counts, shows the count, and shows a pattern picture for the count in the
// chosen piece style and a line-colour picture.
#include <memory>
#include <string_view>
#include <vector>

#include "flow/picked_picture.h"
#include "flow/puzzle_choices.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class SliderScript : public eng::Behaviour {
  public:
    // What the slider chooses into (the piece count) and reads (the style, whether a saved
    // puzzle is kept), and the picture whose entries it forgets; set with the scene.
    PuzzleChoices* choices = nullptr;
    const PickedPicture* picked = nullptr;

    eng::Handle<eng::Image> puzzleMask;
    eng::Handle<eng::Image> lineColour;
    // Pattern pictures by row of the count table: A/B/C pieces, then I/R/U pieces.
    std::vector<std::shared_ptr<eng::Sprite>> roundPatterns;
    std::vector<std::shared_ptr<eng::Sprite>> dovetailPatterns;
    // Line colours; entry 3 is never shown.
    std::vector<std::shared_ptr<eng::Sprite>> lineColours;
    eng::Handle<eng::Slider> pieceSlider;
    eng::Handle<eng::Text> pieceCountLabel;

    // Bound to the slider's changes; also called after a change of piece style.
    void OnValueChange();
    // Also chooses the count when the value does not change.
    void SetSliderValue(int _value);
    // Leaving a puzzle unsaved drops the slider's entries of its picture.
    void DontSave();
    // The slider values where the piece counts change, lowest first: the slider's stops, so
    // the arrow keys move it one count at a time and each count has an equal share of its track.
    static std::vector<float> countStops();

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "SliderScript"; }

  private:
    PuzzleChoices& chosen() const;
    void forgetPictureEntries() const;
};
