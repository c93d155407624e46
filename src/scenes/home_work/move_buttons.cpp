// Undo and redo, the two halves of one pill, and Find beside them, on a bar of the play screen:
// both boards' bars have them, in the look of the bars' other buttons. Also the short notice Find
// gives when no piece is hidden.
#include <memory>
#include <vector>

#include "board/piece_finder.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/menu_art.h"
#include "scenes/kit/reading_mirror.h"

namespace {

constexpr float glyphSide = 52;
constexpr float findGlyphSide = 48;
constexpr float findGlyphY = 16, findLabelY = -27, findLabelHeight = 36;
constexpr int findLabelSize = 24;
constexpr float dividerWidth = 3;
constexpr eng::Vec2 noticeSize{700, 110};
// The notice stands just above the bottom bar.
constexpr float noticeAboveBar = 40;

// One half of the pill: its own half of the pill's picture, so a press tints only it. Right to
// left the halves change places, each with the other's end of the pill and arrow.
eng::SceneObject& half(eng::SceneObject& pill, std::string name, bool right,
                       const std::shared_ptr<eng::Sprite>& whole, eng::Vec2 size,
                       MainMenuControl& control, kit::Action action, UndoRedo::Control& kept,
                       std::shared_ptr<eng::Sprite> glyph, std::shared_ptr<eng::Sprite> otherGlyph,
                       std::vector<kit::ReadingMirror::Part>& mirrored) {
    const float w = size.x / 2;
    auto end = [&](bool rightEnd) {
        const eng::Rect cut{rightEnd ? whole->rect.x + w : whole->rect.x, whole->rect.y, w, size.y};
        return eng::Sprite::create(whole->texture, cut, {0.5f, 0.5f}, whole->pixelsPerUnit);
    };
    const float x = right ? w / 2 : -w / 2;
    eng::SceneObject& o = kit::node(pill, std::move(name), {x, 0}, {w, size.y});
    const auto ownEnd = end(right);
    eng::Image& back = kit::image(o, ownEnd, true);
    kit::button(o, control, std::move(action));
    eng::SceneObject& shown = kit::node(o, "Glyph", {0, 0}, {glyphSide, glyphSide});
    eng::Image& picture = kit::image(shown, glyph, false);
    kept = {o.getComponent<eng::Button>(), &picture};
    mirrored.push_back({&kit::rectOf(o), x, &back, ownEnd, end(!right)});
    mirrored.push_back({nullptr, 0, &picture, std::move(glyph), std::move(otherGlyph)});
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
    std::vector<kit::ReadingMirror::Part> mirrored;
    const auto back = turnBackArrow(int(glyphSide), kit::textColour, false);
    const auto forward = turnBackArrow(int(glyphSide), kit::textColour, true);
    half(pill, "UndoButton", false, whole, size, control,
         kit::call(control, &MainMenuControl::undoRedo, &UndoRedo::Undo), undo, back, forward,
         mirrored);
    half(pill, "RedoButton", true, whole, size, control,
         kit::call(control, &MainMenuControl::undoRedo, &UndoRedo::Redo), redo, forward, back,
         mirrored);
    const float dividerHeight = size.y - 24;
    eng::SceneObject& divider = kit::node(pill, "Divider", {0, 0}, {dividerWidth, dividerHeight});
    kit::image(divider, kit::panelSprite({dividerWidth, dividerHeight}, 1, kit::cardBorder), false);
    // The divider's mirror, so a new language turns the pill round without touching the bar.
    divider.addComponent<kit::ReadingMirror>().parts = std::move(mirrored);
    history.undoControls.push_back(undo);
    history.redoControls.push_back(redo);

    eng::SceneObject& find = kit::node(bar, "FindButton", findAt, size);
    kit::image(find, kit::panelSprite(size, int(size.y / 2), kit::cardFill, 3, kit::cardBorder),
               true);
    kit::button(find, control, kit::on(finder, &PieceFinder::Find));
    // The magnifier over its name, so a long name has the button's whole width.
    kit::image(kit::node(find, "Glyph", {0, findGlyphY}, {findGlyphSide, findGlyphSide}),
               magnifier(int(findGlyphSide), kit::textColour), false);
    kit::label(find, "Label", "FIND", {0, findLabelY}, {size.x - 12, findLabelHeight},
               findLabelSize, kit::textColour);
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
