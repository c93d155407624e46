// Undo and redo, the two halves of one pill, and Find beside them, on a bar of the play screen:
// both boards' bars have them, in the look of the bars' other buttons. Also the short notice Find
// gives when no piece is hidden.
#include <memory>

#include "board/piece_finder.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/menu_art.h"

namespace {

constexpr float glyphSide = 60;
constexpr float findGlyphSide = 52;
constexpr float dividerWidth = 3;
constexpr eng::Vec2 noticeSize{700, 110};
// The notice stands just above the bottom bar.
constexpr float noticeAboveBar = 40;

// One half of the pill: its own half of the pill's picture, so a press tints only it.
eng::SceneObject& half(eng::SceneObject& pill, std::string name, bool right,
                       const std::shared_ptr<eng::Sprite>& whole, eng::Vec2 size,
                       MainMenuControl& control, kit::Action action, UndoRedo::Control& kept,
                       std::shared_ptr<eng::Sprite> glyph) {
    const float w = size.x / 2;
    eng::SceneObject& o =
        kit::node(pill, std::move(name), {right ? w / 2 : -w / 2, 0}, {w, size.y});
    const eng::Rect cut{right ? whole->rect.x + w : whole->rect.x, whole->rect.y, w, size.y};
    kit::image(o, eng::Sprite::create(whole->texture, cut, {0.5f, 0.5f}, whole->pixelsPerUnit),
               true);
    kit::button(o, control, std::move(action));
    eng::SceneObject& shown = kit::node(o, "Glyph", {0, 0}, {glyphSide, glyphSide});
    kept = {o.getComponent<eng::Button>(), &kit::image(shown, std::move(glyph), false)};
    return o;
}

} // namespace

void buildMoveButtons(eng::SceneObject& bar, eng::Vec2 historyAt, eng::Vec2 findAt,
                      MainMenuControl& control, PieceFinder& finder) {
    const eng::Vec2 size = playscreen::moveButtonSize;
    eng::SceneObject& pill = kit::node(bar, "HistoryButtons", historyAt, size);
    const auto whole = kit::panelSprite(size, int(size.y / 2), kit::cardFill, 3, kit::cardBorder);
    UndoRedo& history = control.undoRedo;
    UndoRedo::Control undo, redo;
    half(pill, "UndoButton", false, whole, size, control,
         kit::call(control, &MainMenuControl::undoRedo, &UndoRedo::Undo), undo,
         turnBackArrow(int(glyphSide), kit::textColour, false));
    half(pill, "RedoButton", true, whole, size, control,
         kit::call(control, &MainMenuControl::undoRedo, &UndoRedo::Redo), redo,
         turnBackArrow(int(glyphSide), kit::textColour, true));
    kit::image(kit::node(pill, "Divider", {0, 0}, {dividerWidth, size.y - 24}),
               kit::panelSprite({dividerWidth, size.y - 24}, 1, kit::cardBorder), false);
    history.undoControls.push_back(undo);
    history.redoControls.push_back(redo);

    eng::SceneObject& find = kit::node(bar, "FindButton", findAt, size);
    kit::image(find, kit::panelSprite(size, int(size.y / 2), kit::cardFill, 3, kit::cardBorder),
               true);
    kit::button(find, control, kit::on(finder, &PieceFinder::Find));
    kit::image(kit::node(find, "Glyph", {-size.x / 2 + 14 + findGlyphSide / 2, 0},
                         {findGlyphSide, findGlyphSide}),
               magnifier(int(findGlyphSide), kit::textColour), false);
    const float labelLeft = 14 + findGlyphSide + 4;
    kit::label(find, "Label", "FIND", {labelLeft / 2 - 8, 0}, {size.x - labelLeft - 12, size.y}, 34,
               kit::textColour);
}

void buildFindNotice(eng::SceneObject& gameCanvas, PieceFinder& finder) {
    eng::SceneObject& notice = gameCanvas.addChild("findNotice");
    eng::RectTransform& r = kit::rectOf(notice);
    r.anchorMin = r.anchorMax = {0.5f, 0};
    r.pivot = {0.5f, 0};
    r.anchoredPosition = {0, playscreen::bottomBarHeight + noticeAboveBar};
    r.sizeDelta = noticeSize;
    kit::image(
        notice,
        kit::panelSprite(noticeSize, int(noticeSize.y / 2), kit::cardFill, 3, kit::cardBorder),
        false);
    kit::label(notice, "Label", "ALL PIECES IN SIGHT", {0, 0}, noticeSize - eng::Vec2{40, 0}, 38,
               kit::textColour);
    notice.setActive(false);
    finder.nothingHidden = &notice;
}
