#pragma once
// The slider part of the difficulty panel: the piece-count slider, the count
// it shows, the pattern picture of the count ("PuzzleMask", meant to lie over
// the picture preview) and the line-colour picture, an object named "boja".
namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
} // namespace eng
class SliderScript;
class SliderDragScript;

struct DifficultySlider {
    SliderScript* script = nullptr;
    SliderDragScript* drag = nullptr;
    eng::Slider* slider = nullptr;
    eng::Text* count = nullptr;
    eng::Image* puzzleMask = nullptr;
    eng::Image* boja = nullptr;
};

// Slider values run over whole numbers from 9 to 256, so every one of the
// nine counts can be chosen.
inline constexpr float difficultyMinimum = 9;
inline constexpr float difficultyMaximum = 256;

// Builds under `panel`, an interface rectangle on a canvas. The pictures come
// from Slider/pattern_quad_<i>.png, Slider/pattern_classic_<i>.png and
// Slider/line_<i>.png; throws std::runtime_error naming a missing one.
DifficultySlider buildDifficultySlider(eng::SceneObject& panel);
