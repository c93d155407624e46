/*
 * Lays out the GamePage as flat scene data: labels grouped on cards and chips, stacked from the
 * game's name at the top down to the unlock question, in two columns where texts pair up.
 * buildGamePage starts the page, adds a card and then the labels that lie on it, and creates the
 * Lokalizacija object near the end. The three labels of the completion banner are kept by
 * reference on the way, because they go into numbered text slots there.
 */
#include "scenes/game_page.h"

#include "localisation/lokalizacija.h"
#include "localisation/page_tables.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "scenes/page_kit.h"

namespace {

using eng::Vec2;

constexpr float left = -1.75f, right = 1.75f;
// A chip 3.3 wide centred on 1.75 runs from 0.1 to 3.4, so the two columns leave a gap of 0.2 and
// stay inside the 7.1 wide card, whose edge is at 3.55.
constexpr Vec2 chip{3.3f, 0.62f};
// Width alone: each card adds its own height, as in wideCard + Vec2{0, 1.9f}.
constexpr Vec2 wideCard{7.1f, 0};
constexpr float small = 0.03f;

struct Row {
    const char* name;
    Vec2 at;
};

// The row's name serves both as the object's name and as the label's string, so renaming a row
// changes both.
void labels(eng::SceneObject& parent, std::initializer_list<Row> rows,
            float characterSize = page::labelSize) {
    for (const Row& r : rows)
        page::label(parent, r.name, r.at, r.name, characterSize);
}

} // namespace

void buildGamePage(eng::Scene& scene) {
    eng::SceneObject& p = page::startPage(scene);
    page::label(p, "GameName", {0, 5.85f}, "GameName", 0.06f, page::accent);
    page::chipLabel(p, "SettingText", {left, 5.05f}, chip, "SettingText");
    page::chipLabel(p, "MoreText", {right, 5.05f}, chip, "MoreText");
    page::label(p, "SettingsDText", {left, 4.5f}, "SettingsDText", small, page::muted);
    page::label(p, "MoreDText", {right, 4.5f}, "MoreDText", small, page::muted);

    page::card(p, "SettingsCard", {0, 3.2f}, wideCard + Vec2{0, 1.9f});
    labels(p, {{"sounds_text", {left, 3.75f}},
               {"music_text", {left, 3.2f}},
               {"help_text", {left, 2.65f}},
               {"facebookText", {right, 3.75f}},
               {"googleplayText", {right, 3.2f}},
               {"googleplusText", {right, 2.65f}}});

    page::card(p, "ToolsCard", {0, 0.62f}, wideCard + Vec2{0, 2.85f});
    labels(p, {{"CloseLevoText", {left, 1.75f}},
               {"EdgeLevoText", {left, 1.3f}},
               {"CornerLevoText", {left, 0.85f}},
               {"HelpLevoText", {left, 0.4f}},
               {"CloseDesnoText", {right, 1.75f}},
               {"edges", {right, 1.3f}},
               {"corners", {right, 0.85f}},
               {"hint", {right, 0.4f}},
               {"PreviewText", {left, -0.05f}},
               {"HomeText", {right, -0.05f}},
               {"RestartText", {left, -0.5f}},
               {"BackgroundText", {right, -0.5f}}});

    // The completion banner: its three labels are the scene's own slots.
    page::card(p, "DoneCard", {0, -1.65f}, wideCard + Vec2{0, 1.4f}, page::cardFill, page::accent);
    eng::TextMesh& title = page::label(p, "DoneTitle", {0, -1.25f}, "DoneTitle", 0.08f,
                                       page::accent);
    eng::TextMesh& line = page::label(p, "DoneLine", {0, -1.72f}, "DoneLine", page::labelSize);
    eng::TextMesh& time = page::label(p, "DoneTime", {0, -2.1f}, "DoneTime", page::labelSize);

    page::card(p, "TutorialCard", {0, -3.5f}, wideCard + Vec2{0, 1.9f});
    page::label(p, "tutrorailText", {0, -2.85f}, "tutrorailText", page::labelSize, page::accent);
    labels(p, {{"view1", {0, -3.3f}}, {"view2", {0, -3.7f}}, {"view3", {0, -4.1f}}}, 0.032f);

    page::card(p, "UnlockCard", {0, -5.5f}, wideCard + Vec2{0, 1.7f});
    labels(p, {{"unlockPuzzle", {0, -4.95f}}});
    page::label(p, "heplText", {0, -5.38f}, "heplText", small, page::muted);
    page::chipLabel(p, "TextYes", {left, -5.95f}, chip, "TextYes");
    page::chipLabel(p, "TextNo", {right, -5.95f}, chip, "TextNo");

    auto& texts = scene.create("Lokalizacija").addComponent<Lokalizacija>();
    // Sized before the three writes below, which go by index: the table needs at least 58 slots
    // for slot 57 to exist.
    texts.Tekstovi.resize(static_cast<size_t>(pageTable("GamePage")->slotCount));
    texts.Tekstovi[55] = &title;
    texts.Tekstovi[56] = &line;
    texts.Tekstovi[57] = &time;
    page::backButton(scene);
}
