/*
 * Lays out the play screen's texts as cards stacked from the top of the page down, then adds the
 * Lokalizacija component that works on them. startPage comes first because the cards and labels
 * are children of the root it returns. Each label starts out showing its own object name; the
 * three of the completion banner are also wired by slot number. The Back button and the keyboard
 * focus are added last, to the scene itself and not to the root.
 */
#include "scenes/pages/game_page.h"

#include "localisation/lokalizacija.h"
#include "localisation/page_tables.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/kit/focus_ring.h"
#include "scenes/pages/page_kit.h"

namespace {

using eng::Vec2;
using namespace page;

// Six rows of the side panels share little height.
constexpr float toolSize = 0.036f;

} // namespace

void buildGamePage(eng::Scene& scene) {
    eng::SceneObject& p = page::startPage(scene);
    page::label(p, "GameName", {0, 5.85f}, "GameName", 0.06f, page::accent);
    page::chipLabel(p, "SettingText", {left, 5.05f}, chip, "SettingText", menuSize);
    page::chipLabel(p, "MoreText", {right, 5.05f}, chip, "MoreText", menuSize);
    page::label(p, "SettingsDText", {left, 4.52f}, "SettingsDText", smallSize, page::muted);
    page::label(p, "MoreDText", {right, 4.52f}, "MoreDText", smallSize, page::muted);

    // wideCard has no height of its own, so the added vector supplies it: this card is 7.1 by 1.5
    // units and spans y 2.67 to 4.17, around rows from 2.99 to 3.85.
    page::card(p, "SettingsCard", {0, 3.42f}, wideCard + Vec2{0, 1.5f});
    labels(p, {{"sounds_text", {left, 3.85f}},
               {"music_text", {left, 3.42f}},
               {"help_text", {left, 2.99f}},
               {"facebookText", {right, 3.85f}},
               {"googleplayText", {right, 3.42f}},
               {"googleplusText", {right, 2.99f}}});

    // The side panels of the play screen: left and right.
    page::card(p, "ToolsCard", {0, 1.25f}, wideCard + Vec2{0, 2.55f});
    labels(p,
           {{"CloseLevoText", {left, 2.25f}},
            {"EdgeLevoText", {left, 1.85f}},
            {"CornerLevoText", {left, 1.45f}},
            {"HelpLevoText", {left, 1.05f}},
            {"CloseDesnoText", {right, 2.25f}},
            {"edges", {right, 1.85f}},
            {"corners", {right, 1.45f}},
            {"hint", {right, 1.05f}},
            {"PreviewText", {left, 0.65f}},
            {"HomeText", {right, 0.65f}},
            {"RestartText", {left, 0.25f}},
            {"BackgroundText", {right, 0.25f}}},
           toolSize);

    // The completion banner: its three labels are the scene's own slots.
    page::card(p, "DoneCard", {0, -1.15f}, wideCard + Vec2{0, 1.9f}, page::cardFill, page::accent);
    eng::TextMesh& title =
        page::label(p, "DoneTitle", {0, -0.62f}, "DoneTitle", 0.08f, page::accent);
    eng::TextMesh& line = page::label(p, "DoneLine", {0, -1.35f}, "DoneLine", page::labelSize);
    eng::TextMesh& time = page::label(p, "DoneTime", {0, -1.78f}, "DoneTime", page::labelSize);

    page::card(p, "TutorialCard", {0, -3.25f}, wideCard + Vec2{0, 1.9f});
    page::label(p, "tutrorailText", {0, -2.62f}, "tutrorailText", page::labelSize, page::accent);
    labels(p, {{"view1", {0, -3.05f}}, {"view2", {0, -3.45f}}, {"view3", {0, -3.85f}}}, 0.032f);

    // This card ends at y -6.35, just inside the page's lower edge at -6.5, so no further card
    // fits beneath it.
    page::card(p, "UnlockCard", {0, -5.375f}, wideCard + Vec2{0, 1.95f});
    labels(p, {{"unlockPuzzle", {0, -4.75f}}});
    page::label(p, "heplText", {0, -5.15f}, "heplText", smallSize, page::muted);
    page::chipLabel(p, "TextYes", {left, -5.8f}, chip, "TextYes");
    page::chipLabel(p, "TextNo", {right, -5.8f}, chip, "TextNo");

    auto& texts = scene.create("Lokalizacija").addComponent<Lokalizacija>();
    // The list must have its full size before slots are assigned by index, and the page's table
    // needs at least 58 slots for number 57 to exist.
    texts.labels.resize(static_cast<size_t>(pageTable("GamePage")->slotCount));
    texts.labels[55] = &title;
    texts.labels[56] = &line;
    texts.labels[57] = &time;
    page::backButton(scene);
    kit::addKeyboardFocus(scene);
}
