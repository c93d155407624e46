/*
 * Constant tables that tie label slots to positions in the XML language file, one set for each of
 * two scenes, and a lookup by scene name. Lokalizacija applies the sizes by object first, then the
 * slots from top to bottom, with the slot sizes in between. The order of the slot rows therefore
 * matters where two rows name the same object. The page tables hold spans, so the arrays behind
 * them must keep their static storage.
 */
#include "localisation/page_tables.h"

namespace {

using enum TextForm;

// One row for each pair of language and object: "local_el" has three. A language without a row
// keeps the sizes set in the scene.
constexpr SizeRule gameSizes[] = {
    {"local_zh", "GameName", 0.05f},     {"local_ar", "GameName", 0.05f},
    {"local_ro", "PreviewText", 0.025f}, {"local_sw", "PreviewText", 0.025f},
    {"local_el", "PreviewText", 0.025f}, {"local_el", "RestartText", 0.025f},
    {"local_el", "MoreDText", 0.025f},   {"local_fr", "RestartText", 0.03f},
    {"local_ru", "PreviewText", 0.025f}, {"local_ru", "RestartText", 0.03f},
};

// Slot and text position often agree but are separate numbers: slot 51 shows text 24, and slot 55
// shows text 51. One text may serve several labels, as text 6 does for slots 6 and 58. Slots 55 to
// 57 name no object, so the scene must supply their labels.
constexpr PageSlot gameSlots[] = {
    {2, "SettingText", 2, Upper},
    {3, "MoreText", 3, Upper},
    {4, "sounds_text", 4, Plain},
    {5, "music_text", 5, Plain},
    {6, "help_text", 6, Plain},
    {7, "facebookText", 7, Plain},
    {8, "googleplayText", 8, Upper},
    {12, "unlockPuzzle", 12, Plain},
    {17, "edges", 17, Plain},
    {18, "corners", 18, Plain},
    {19, "hint", 19, Plain},
    {20, "PreviewText", 20, Plain},
    {21, "HomeText", 21, Plain},
    {22, "RestartText", 22, Plain},
    {23, "BackgroundText", 23, Plain},
    {24, "CloseDesnoText", 24, Plain},
    {25, "TextYes", 25, Plain},
    {26, "TextNo", 26, Plain},
    {29, "view1", 29, Plain},
    {30, "view2", 30, Plain},
    {31, "view3", 31, Plain},
    {32, "tutrorailText", 32, Plain},
    {47, "googleplusText", 47, Upper},
    // The same object as slot 7: this text is the one that stays.
    {48, "facebookText", 48, Upper},
    {51, "CloseLevoText", 24, Plain},
    {52, "EdgeLevoText", 17, Plain},
    {53, "CornerLevoText", 18, Plain},
    {54, "HelpLevoText", 19, Plain},
    {55, "", 51, Plain},
    {56, "", 52, Plain},
    {57, "", 53, Plain},
    {58, "heplText", 6, Plain},
    {59, "GameName", 56, Plain},
    {61, "SettingsDText", 2, Plain},
    {62, "MoreDText", 3, Plain},
};

// Pairs of slot and character size.
constexpr std::pair<int, float> titleSizes[] = {{55, 0.1f}, {56, 0.04f}, {57, 0.05f}};
constexpr std::pair<int, float> russianTitleSize[] = {{55, 0.05f}};
// Slot 55 triggers each rule: for "local_en" it gets 0.1, slot 56 gets 0.04 and slot 57 gets 0.05,
// while "local_ru" changes slot 55 alone.
constexpr SlotSizeRule gameSlotSizes[] = {
    {"local_en", 55, titleSizes},
    {"local_sr", 55, titleSizes},
    {"local_hr", 55, titleSizes},
    {"local_ru", 55, russianTitleSize},
};

constexpr SizeRule gallerySizes[] = {
    {"local_zh", "GameName", 0.05f},
    {"local_ar", "GameName", 0.05f},
};

// Slot numbers belong to one scene: 55 is "hint" here but a label set by the scene on the game
// page. The highest text position is 58, so a file needs at least 59 texts to fill every row.
constexpr PageSlot gallerySlots[] = {
    {2, "SettingText", 2, Upper},
    {3, "MoreText", 3, Upper},
    {4, "sounds_text", 4, Plain},
    {5, "music_text", 5, Plain},
    {6, "help_text", 6, Plain},
    {7, "facebookText", 7, Plain},
    {8, "googleplayText", 8, Upper},
    {12, "unlockPuzzle", 12, Plain},
    {14, "", 14, Plain},
    {15, "", 15, Plain},
    {16, "", 16, Plain},
    {25, "TextYes", 25, Plain},
    {26, "TextNo", 26, Plain},
    {29, "view1", 29, Plain},
    {30, "view2", 30, Plain},
    {31, "view3", 31, Plain},
    {32, "tutrorailText", 32, Plain},
    {40, "unlockPuzzle1", 40, Plain},
    {41, "unlockPuzzle2", 41, Plain},
    {42, "unlockPuzzle3", 42, Plain},
    {43, "watchvideo1", 43, Plain},
    {44, "watchvideo2", 44, Plain},
    {47, "googleplusText", 47, Upper},
    {48, "facebookText", 48, Upper},
    {49, "heplText", 6, Plain},
    {50, "GameName", 56, Plain},
    {51, "LoadText", 58, OneLine},
    {53, "edges", 17, Plain},
    {54, "corners", 18, Plain},
    {55, "hint", 19, Plain},
};

// The highest slot is 62, hence 63. A higher slot added above needs a larger count, or fillSlots
// may run past the vector and throw.
constexpr PageTable gamePage{gameSizes, gameSlots, gameSlotSizes, 63};
// The highest slot is 55, hence 56; with no slot sizes, filling a slot never changes a size.
constexpr PageTable galleryPage{gallerySizes, gallerySlots, {}, 56};

} // namespace

// Names must match exactly, case included. The tables are constants, so the pointer stays valid
// for the whole run.
const PageTable* pageTable(std::string_view sceneName) {
    if (sceneName == "GamePage") return &gamePage;
    if (sceneName == "GalleryPage") return &galleryPage;
    return nullptr;
}
