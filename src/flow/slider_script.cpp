#include "flow/slider_script.h"

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

struct CountRow {
    float from; // the row holds values from here up to the next row's start
    int pieces;
    int lineColour; // entry of lineColours, or -1 to keep the current one
    int pattern;    // entry of the pattern lists
};

// The boundaries sit between the squares, so 36, 64, 100, 169 and 225 pieces
// are never offered.
constexpr std::array<CountRow, 9> countTable{{
    {-std::numeric_limits<float>::infinity(), 9, -1, 0},
    {12, 16, -1, 1},
    {20, 25, 0, 2},
    {30, 49, 0, 3},
    {57, 81, 1, 4},
    {91, 121, 2, 5},
    {132, 144, 2, 6},
    {155, 196, 4, 7},
    {210, 256, 4, 8},
}};

std::optional<CountRow> rowFor(float v) {
    for (size_t i = 0; i < countTable.size(); ++i) {
        const bool below = i + 1 == countTable.size() || v < countTable[i + 1].from;
        if (countTable[i].from <= v && below) return countTable[i];
    }
    return std::nullopt; // not a number
}

const std::shared_ptr<eng::Sprite>& entry(const std::vector<std::shared_ptr<eng::Sprite>>& list,
                                          int index, const char* listName) {
    if (index >= static_cast<int>(list.size()))
        throw std::logic_error(std::string("SliderScript: ") + listName + " has no entry " +
                               std::to_string(index));
    return list[index];
}

template <class T> T& wired(const eng::Handle<T>& field, const char* name) {
    if (!field) throw std::logic_error(std::string("SliderScript: ") + name + " is not set");
    return *field;
}

} // namespace

PuzzleChoices& SliderScript::chosen() const {
    if (!choices) throw std::logic_error("SliderScript: choices is not set");
    return *choices;
}

void SliderScript::OnValueChange() {
    const float v = wired(pieceSlider, "pieceSlider").value();
    PuzzleChoices& c = chosen();
    if (auto row = rowFor(v)) {
        c.pieces = row->pieces;
        wired(pieceCountLabel, "pieceCountLabel").text = std::to_string(c.pieces);
        if (row->lineColour >= 0)
            wired(lineColour, "lineColour").sprite =
                entry(lineColours, row->lineColour, "lineColours");
        wired(puzzleMask, "puzzleMask").sprite =
            c.style == PieceStyle::Round
                ? entry(roundPatterns, row->pattern, "roundPatterns")
                : entry(dovetailPatterns, row->pattern, "dovetailPatterns");
    }

    if (!c.recordKept) {
        forgetPictureEntries();
        return;
    }
    // The look-up finds active objects only; the scene keeps "boja" active
    // while the panel is open.
    eng::SceneObject* named = eng::find("boja");
    eng::Image* image = named ? named->getComponent<eng::Image>() : nullptr;
    if (!image) throw std::logic_error("SliderScript: no active object \"boja\" with an image");
    image->sprite = entry(lineColours, 0, "lineColours");
    StoredValue(keys::BojaLinije).setInt(0);
    StoredValue(keys::SliderValue).setFloat(v);
    flushSettings();
}

// The slider reports only changes. Opening the difficulty panel resets the
// count just before setting the value, so a slider already at that value
// must still choose the count it shows.
void SliderScript::SetSliderValue(int _value) {
    eng::Slider& slider = wired(pieceSlider, "pieceSlider");
    const float before = slider.value();
    slider.setValue(static_cast<float>(_value));
    if (slider.value() == before) OnValueChange();
}

std::vector<float> SliderScript::countStops() {
    std::vector<float> stops;
    // The first row holds everything below the second.
    for (size_t i = 1; i < countTable.size(); ++i)
        stops.push_back(countTable[i].from);
    return stops;
}

void SliderScript::DontSave() {
    if (!chosen().recordKept) forgetPictureEntries();
}

void SliderScript::forgetPictureEntries() const {
    if (!picked) throw std::logic_error("SliderScript: picked is not set");
    const int picture = picked->index;
    StoredValue(keys::BojaLinijeOfPicture, picture).erase();
    StoredValue(keys::SliderValueOfPicture, picture).erase();
}

const eng::Operations& SliderScript::operations() const {
    static const eng::Operations ops{
        eng::op("OnValueChange", &SliderScript::OnValueChange),
        eng::op("SetSliderValue", &SliderScript::SetSliderValue),
        eng::op("DontSave", &SliderScript::DontSave),
    };
    return ops;
}
