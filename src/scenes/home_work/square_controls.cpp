// The square board's own buttons, in the places the jigsaw board's have: the hint at the right
// end of the top bar, and along the bottom bar the three filters, the chosen one marked, and the
// finish between undo and redo at its left end and Find at its right. They show while the square
// board does, and the jigsaw board's hint button and options bar hide meanwhile.
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "board/square/square_board.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 hintSize{220, 96};
constexpr float edgeInset = 30;
constexpr eng::Vec2 buttonSize{165, 104};
constexpr float buttonGap = 12;
constexpr float barMargin = 30;

struct Control {
    const char* name;
    const char* key;
    void (SquareBoard::*operation)();
    // The filter the button chooses; none for the finish.
    std::optional<SquareBoard::Filter> filter;
};
const Control barControls[] = {
    {"EdgesButton", "EDGES ONLY", &SquareBoard::ShowOnlyEdges, SquareBoard::Filter::EdgesOnly},
    {"CornersButton", "CORNERS ONLY", &SquareBoard::ShowOnlyCorners,
     SquareBoard::Filter::CornersOnly},
    {"AllButton", "ALL PIECES", &SquareBoard::ShowAllPieces, SquareBoard::Filter::AllPieces},
    {"FinishButton", "SOLVE", &SquareBoard::FinishPuzzle, std::nullopt},
};

} // namespace

void buildSquareControls(eng::SceneObject& gameCanvas, MainMenuControl& control, SquareBoard& board,
                         PieceFinder& finder) {
    eng::SceneObject& topBar = *gameCanvas.find("TopBar");
    eng::SceneObject& hint = topBar.addChild("squareHintButton");
    eng::RectTransform& hintRect = kit::rectOf(hint);
    hintRect.anchorMin = hintRect.anchorMax = {1, 0.5f};
    hintRect.anchoredPosition = {-edgeInset - hintSize.x / 2, 0};
    hintRect.sizeDelta = hintSize;
    kit::image(hint, kit::panelSprite(hintSize, int(hintSize.y / 2), kit::accent), true);
    kit::button(hint, control, kit::on(board, &SquareBoard::UseHintForPuzzle));
    kit::label(hint, "Label", "HINT", {0, 0}, hintSize - eng::Vec2{24, 12}, 42, kit::darkText,
               true);

    eng::SceneObject& bar = gameCanvas.addChild("squareControls");
    eng::RectTransform& barRect = kit::rectOf(bar);
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.sizeDelta = {0, playscreen::bottomBarHeight};
    kit::image(bar, nullptr, true).color = playscreen::barShade;
    const float count = float(std::size(barControls));
    float x = -(count - 1) / 2 * (buttonSize.x + buttonGap);
    const auto plain = kit::panelSprite(buttonSize, 30, kit::cardFill, 3, kit::cardBorder);
    const auto chosen = kit::panelSprite(buttonSize, 30, kit::chosenFill, 5, kit::accent);
    std::vector<std::pair<SquareBoard::Filter, eng::Handle<eng::Image>>> filterButtons;
    for (const Control& c : barControls) {
        eng::SceneObject& o = kit::node(bar, c.name, {x, 0}, buttonSize);
        eng::Image& look = kit::image(o, plain, true);
        if (c.filter) filterButtons.emplace_back(*c.filter, &look);
        kit::button(o, control, kit::on(board, c.operation));
        kit::label(o, "Label", c.key, {0, 0}, buttonSize - eng::Vec2{12, 8}, 32, kit::textColour);
        x += buttonSize.x + buttonGap;
    }
    board.filterChosen = [filterButtons, plain, chosen](SquareBoard::Filter f) {
        for (const auto& [filter, look] : filterButtons)
            if (look) look->sprite = filter == f ? chosen : plain;
    };
    board.filterChosen(board.filter());
    const float endX =
        playscreen::referenceWidth / 2 - barMargin - playscreen::moveButtonSize.x / 2;
    buildMoveButtons(bar, {-endX, 0}, {endX, 0}, control, finder);

    board.controls = {&hint, &bar};
    board.otherControls = {topBar.find("hintButton"), gameCanvas.find("OptionsBar")};
    hint.setActive(false);
    bar.setActive(false);
}
