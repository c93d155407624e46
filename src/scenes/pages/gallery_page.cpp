/*
 * Lays out the gallery page from top to bottom as cards, chips and labels under one page object,
 * then connects the parts that need more than a position. The three level labels are kept while
 * the page is built and handed to Lokalizacija by slot, and the language board's Jezici is bound
 * to a call that runs when the scene starts.
 */
#include "scenes/pages/gallery_page.h"

#include "localisation/jezici.h"
#include "localisation/lokalizacija.h"
#include "localisation/page_tables.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/kit/focus_ring.h"
#include "scenes/kit/start_calls.h"
#include "scenes/pages/language_board.h"
#include "scenes/pages/page_kit.h"

namespace {

using eng::Vec2;
using namespace page;

constexpr Vec2 levelChip{2.2f, 0.56f};

} // namespace

void buildGalleryPage(eng::Scene& scene) {
    eng::SceneObject& p = page::startPage(scene);
    page::label(p, "GameName", {0, 5.9f}, "GameName", 0.06f, page::accent);
    page::label(p, "LoadText", {0, 5.4f}, "LoadText", 0.026f, page::muted);
    page::chipLabel(p, "SettingText", {left, 4.85f}, chip, "SettingText", menuSize);
    page::chipLabel(p, "MoreText", {right, 4.85f}, chip, "MoreText", menuSize);

    // The added vector has no width, so the cards share the width of wideCard and differ only in
    // height.
    page::card(p, "SettingsCard", {0, 3.55f}, wideCard + Vec2{0, 1.75f});
    labels(p, {{"sounds_text", {left, 4.1f}},
               {"music_text", {left, 3.65f}},
               {"help_text", {left, 3.2f}},
               {"facebookText", {right, 4.1f}},
               {"googleplayText", {right, 3.65f}},
               {"googleplusText", {right, 3.2f}}});
    page::label(p, "heplText", {0, 2.85f}, "heplText", smallSize, page::muted);

    // The levels: three labels the scene gives the texts' tables itself.
    eng::TextMesh* levels[3];
    // The centres are 2.35 apart and a level chip is 2.2 wide, which leaves a gap of 0.15 between
    // neighbours; a wider chip needs new centres.
    const float levelX[3] = {-2.35f, 0, 2.35f};
    // All three chips use the same text name, "Level", and differ by object name, Level1 to
    // Level3. Their labels are kept because the slots filled further down need them.
    for (int i = 0; i < 3; ++i)
        levels[i] = &page::chipLabel(p, "Level" + std::to_string(i + 1), {levelX[i], 2.3f},
                                     levelChip, "Level");

    page::card(p, "LockedCard", {0, 0.75f}, wideCard + Vec2{0, 2.5f}, page::cardFill, page::accent);
    labels(p, {{"unlockPuzzle1", {0, 1.75f}},
               {"unlockPuzzle2", {0, 1.32f}},
               {"unlockPuzzle3", {0, 0.92f}}});
    page::chipLabel(p, "watchvideo1", {left, 0.42f}, chip, "watchvideo1");
    page::chipLabel(p, "watchvideo2", {right, 0.42f}, chip, "watchvideo2");
    page::label(p, "unlockPuzzle", {left, -0.1f}, "unlockPuzzle", smallSize, page::muted);
    // Each chip is 1.2 wide, so this one covers x 0 to 1.2 and the next 1.8 to 3, with 0.6 between
    // the two answers.
    page::chipLabel(p, "TextYes", {0.6f, -0.1f}, {1.2f, 0.5f}, "TextYes", smallSize);
    page::chipLabel(p, "TextNo", {2.4f, -0.1f}, {1.2f, 0.5f}, "TextNo", smallSize);

    page::card(p, "TutorialCard", {0, -1.45f}, wideCard + Vec2{0, 1.7f});
    page::label(p, "tutrorailText", {0, -0.85f}, "tutrorailText", page::labelSize, page::accent);
    labels(p, {{"view1", {0, -1.25f}}, {"view2", {0, -1.6f}}, {"view3", {0, -1.95f}}}, 0.03f);
    // These columns repeat the centres of the level chips as plain numbers, so moving one row does
    // not move the other.
    labels(p, {{"edges", {-2.35f, -2.55f}}, {"corners", {0, -2.55f}}, {"hint", {2.35f, -2.55f}}},
           smallSize);

    // The returned Jezici is kept for the start call bound near the end, so the board has to be
    // built before that.
    Jezici& jezici = buildLanguageBoard(p, {0, -4.6f});

    auto& texts = scene.create("Lokalizacija").addComponent<Lokalizacija>();
    // The list is sized to the page's table so that an index here is a slot there. The table needs
    // at least 17 slots, since the levels go into 14 to 16; the other entries keep their default
    // value.
    texts.labels.resize(static_cast<size_t>(pageTable("GalleryPage")->slotCount));
    // Level1 goes to slot 14, Level2 to 15 and Level3 to 16, so the order of the array must match
    // the order of the table's slots.
    for (int i = 0; i < 3; ++i)
        texts.labels[static_cast<size_t>(14 + i)] = levels[i];
    // The stored language choice is shown again whenever the page opens.
    scene.create("StartCalls")
        .addComponent<StartCalls>()
        .calls.push_back(eng::bind(jezici, &Jezici::UpdateJezika));
    page::backButton(scene);
    kit::addKeyboardFocus(scene);
}
