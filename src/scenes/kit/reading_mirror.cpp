#include "scenes/kit/reading_mirror.h"

#include "localisation/language_choice.h"
#include "localisation/languages.h"

namespace kit {

bool readsRightToLeft() {
    const std::optional<Language> language = languageAt(LanguageChoice::chosenIndex());
    // Arabic is the game's one language written from right to left.
    return language && language->code == "local_ar";
}

void ReadingMirror::onEnable() {
    const bool mirror = readsRightToLeft();
    for (const Part& part : parts) {
        // Only a real change touches the scene, so a still screen costs no frame. A place the
        // mirrored canvas already puts on the other side keeps its numbers.
        const bool moves = mirror && !(part.place && part.place->mirrored());
        const float x = moves ? -part.x : part.x;
        if (part.place && part.place->anchoredPosition.x != x) part.place->anchoredPosition.x = x;
        const auto& sprite = mirror ? part.mirrored : part.sprite;
        if (part.image && sprite && part.image->sprite != sprite) part.image->sprite = sprite;
    }
}

} // namespace kit
