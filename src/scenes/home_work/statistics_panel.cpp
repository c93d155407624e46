// statisticsPanel: the player's statistics on two pages chosen by tabs.
//
//   statisticsPanel / Card
//     Title, CloseButton, OverviewTab, RecentTab
//     overviewPage   Completed, TimePlayed, DaysInARow (each a Label and a Value); Chart (its
//                    Bars, oldest first, the Top line's time, Empty); BestTimes: Picture (the
//                    arrows, its Thumbnail and Name) and one Cell a piece count
//     recentPage     Header; Rows 0..19, newest first (Day, Thumbnail, Picture, Pieces, Style,
//                    Time); Empty
#include <string>

#include "board/puzzle_code.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

using eng::Vec2;

// Places below are centres measured from the card's centre, y upwards: the card spans -850 to 850,
// so the title at 770 sits 80 under its top edge.
constexpr Vec2 cardSize{960, 1700};
constexpr float titleY = 770;
constexpr Vec2 tabSize{380, 90};
constexpr float tabsY = 650;
constexpr Vec2 figureSize{280, 190};
constexpr float figuresY = 470;
constexpr Vec2 chartSize{880, 270};
// The overview's bands are stacked by hand: the figures take 375 to 565, the chart 35 to 305 with
// its title centred at 345, the picture row -190 to -60 and the first line of cells -310 to -210.
// Changing one size means moving its neighbours.
constexpr float chartY = 170;
// The bars stand on the chart's floor, under its top line.
constexpr float chartFloor = 30, chartRoof = 60;
constexpr float barGap = 8;
constexpr float bestTitleY = -20;
constexpr float pictureRowY = -125;
constexpr Vec2 cellSize{270, 100};
constexpr float cellsY = -260, cellStep = 115;
// The step is the 50 high row plus a gap of 4. With twenty rows the last is centred at 500 - 19 *
// 54 = -526, clear of the CLOSE button at -740.
constexpr float rowsTop = 500, rowStep = 54;
constexpr Vec2 rowSize{880, 50};
constexpr float closeY = -740;
constexpr eng::Color rowFill{0.12f, 0.15f, 0.24f, 1};

// Returns the text it was given, so a call can wrap a creation and the address of the result can
// still be stored.
eng::Text& leftText(eng::Text& t) {
    t.alignment = eng::TextAnchor::MiddleLeft;
    return t;
}

void addTabs(eng::SceneObject& card, MainMenuControl& control) {
    StatisticsPanel& s = control.statistics;
    // Both looks have the same size and are kept on the panel, so a tab changes between them by
    // swapping its sprite alone.
    s.tabChosen = kit::panelSprite(tabSize, 45, kit::accent);
    s.tabOther = kit::panelSprite(tabSize, 45, kit::cardFill, 3, kit::cardBorder);
    // An entry carries, as pointers to members, both the operation a press runs and the panel's
    // handle that receives the tab's image, so one loop wires both. The 380 wide tabs at -195 and
    // 195 leave a gap of 10.
    const struct {
        const char* name;
        const char* key;
        float x;
        void (StatisticsPanel::*opens)();
        eng::Handle<eng::Image> StatisticsPanel::*tab;
    } tabs[] = {{"OverviewTab", "OVERVIEW", -195, &StatisticsPanel::ShowStatisticsOverview,
                 &StatisticsPanel::overviewTab},
                {"RecentTab", "HISTORY", 195, &StatisticsPanel::ShowRecentCompletions,
                 &StatisticsPanel::recentTab}};
    for (const auto& t : tabs) {
        eng::SceneObject& o = kit::node(card, t.name, {t.x, tabsY}, tabSize);
        s.*t.tab = &kit::image(o, s.tabOther, true);
        kit::button(o, control, kit::call(control, &MainMenuControl::statistics, t.opens));
        kit::label(o, "Label", t.key, {0, 0}, tabSize - Vec2{20, 0}, 34, kit::textColour, true);
    }
}

// Returns the value's text, the part the caller stores. Boxes 280 wide at -300, 0 and 300 leave
// gaps of 20 and end 440 from the centre, in line with the 880 wide chart.
eng::Text& figure(eng::SceneObject& page, std::string name, const char* key, float x) {
    eng::SceneObject& box = kit::node(page, std::move(name), {x, figuresY}, figureSize);
    kit::image(box, kit::panelSprite(figureSize, 30, kit::menuBackground, 3, kit::cardBorder),
               false);
    kit::label(box, "Label", key, {0, 45}, {figureSize.x - 20, 90}, 30, kit::mutedText);
    return kit::text(kit::node(box, "Value", {0, -45}, {figureSize.x - 20, 80}), "0", 52,
                     kit::accent, true);
}

void addChart(eng::SceneObject& page, StatisticsPanel& s) {
    kit::label(page, "ChartTitle", "LAST COMPLETIONS", {0, chartY + chartSize.y / 2 + 40},
               {880, 50}, 34, kit::mutedText, true);
    eng::SceneObject& chart = kit::node(page, "Chart", {0, chartY}, chartSize);
    kit::image(chart, kit::panelSprite(chartSize, 30, kit::menuBackground, 3, kit::cardBorder),
               false);
    // With the chart 270 high, top is 135 - 60 = 75 and floor is -135 + 30 = -105, so chartHeight
    // is 180: the height at which a bar reaches the top line.
    const float top = chartSize.y / 2 - chartRoof, floor = -chartSize.y / 2 + chartFloor;
    s.chartHeight = top - floor;
    // The top line and the floor.
    kit::image(kit::node(chart, "TopLine", {0, top}, {chartSize.x - 60, 2}), nullptr, false).color =
        kit::cardBorder;
    kit::image(kit::node(chart, "Floor", {0, floor}, {chartSize.x - 60, 3}), nullptr, false).color =
        kit::cardBorder;
    // A node is placed by its centre, so half the text's width of 300 is added to the inset of 30;
    // its left edge then meets the left end of the top line.
    s.chartTop = &leftText(
        kit::text(kit::node(chart, "Top", {-chartSize.x / 2 + 30 + 150, top + 24}, {300, 40}), "",
                  28, kit::mutedText));

    const std::size_t bars = recentCompletionsKept;
    const float width = chartSize.x - 60;
    // The bars share what the gaps leave: for twenty, (820 - 19 * 8) / 20 = 33.4 each, one every
    // 41.4, the last ending exactly at 820.
    const float barWidth = (width - barGap * float(bars - 1)) / float(bars);
    eng::SceneObject& row = kit::node(chart, "Bars", {0, 0}, {width, chartSize.y});
    for (std::size_t i = 0; i < bars; ++i) {
        eng::SceneObject& bar = row.addChild(std::to_string(i));
        eng::RectTransform& r = kit::rectOf(bar);
        // Anchored to the row's bottom-left corner with the pivot at its foot, a bar grows upwards
        // from the floor when only its height changes. The row is as tall as the chart, so the y
        // below is 135 - 105 = 30, which is chartFloor again.
        r.anchorMin = r.anchorMax = {0, 0};
        r.pivot = {0.5f, 0};
        r.anchoredPosition = {barWidth / 2 + float(i) * (barWidth + barGap),
                              chartSize.y / 2 + floor};
        r.sizeDelta = {barWidth, 0};
        kit::image(bar, nullptr, false);
        bar.setActive(false);
        // The list's order is the bars' order from left to right.
        s.chartBars.emplace_back(&r);
    }
    eng::Text& empty =
        kit::label(chart, "Empty", "NO COMPLETIONS", {0, 0}, {800, 120}, 36, kit::mutedText);
    s.chartEmpty = &empty.gameObject();
}

// A round button with an arrow, stepping through the pictures.
void arrowButton(eng::SceneObject& row, std::string name, const char* arrow, float x,
                 MainMenuControl& control, void (StatisticsPanel::*step)()) {
    constexpr Vec2 size{110, 110};
    eng::SceneObject& o = kit::node(row, std::move(name), {x, 0}, size);
    kit::image(o, kit::panelSprite(size, int(size.y / 2), kit::cardFill, 3, kit::cardBorder), true);
    kit::button(o, control, kit::call(control, &MainMenuControl::statistics, step));
    kit::text(kit::node(o, "Glyph", {0, 4}, size), arrow, 64, kit::textColour, true);
}

void addBestTimes(eng::SceneObject& page, MainMenuControl& control) {
    StatisticsPanel& s = control.statistics;
    kit::label(page, "BestTitle", "BEST TIMES", {0, bestTitleY}, {880, 50}, 34, kit::mutedText,
               true);
    eng::SceneObject& row = kit::node(page, "Picture", {0, pictureRowY}, {880, 130});
    s.bestPictureRow = &row;
    arrowButton(row, "PreviousButton", "\u2039", -385, control,
                &StatisticsPanel::PreviousStatisticsPicture);
    arrowButton(row, "NextButton", "\u203A", 385, control, &StatisticsPanel::NextStatisticsPicture);
    s.bestPictureImage =
        &kit::image(kit::node(row, "Thumbnail", {-250, 0}, {120, 120}), nullptr, false);
    // The name's box runs from -170 to 290, between the thumbnail's edge at -190 and the next
    // button's at 330; left alignment keeps a short name beside its picture.
    s.bestPictureName = &leftText(
        kit::text(kit::node(row, "Name", {60, 0}, {460, 100}), "", 44, kit::textColour, true));

    constexpr int columns = 3;
    int i = 0;
    for (int pieces : offeredPieceCounts) {
        const int column = i % columns, line = i / columns;
        ++i;
        eng::SceneObject& cell = kit::node(
            page, "Cell" + std::to_string(pieces),
            {float(column - 1) * (cellSize.x + 15), cellsY - float(line) * cellStep}, cellSize);
        kit::image(cell, kit::panelSprite(cellSize, 24, kit::menuBackground, 3, kit::cardBorder),
                   false);
        kit::text(kit::node(cell, "Pieces", {0, 24}, {250, 40}), std::to_string(pieces), 30,
                  kit::mutedText);
        eng::Text& time =
            kit::text(kit::node(cell, "Time", {0, -20}, {250, 50}), "", 38, kit::textColour, true);
        // The count is stored with its text, so a time can be matched to its cell by piece count
        // and not by position.
        s.countCells.push_back({pieces, &time});
    }
}

void addRecent(eng::SceneObject& page, StatisticsPanel& s) {
    // Columns: the day, the picture, its piece count, the style, the time.
    const float dayX = -330, thumbX = -165, pictureX = -95, piecesX = 35, styleX = 200, timeX = 370;
    eng::SceneObject& header = kit::node(page, "Header", {0, rowsTop + 60}, rowSize);
    // PICTURE is shifted 40 to the left so that its box, -230 to -40, spans both the thumbnail and
    // the name under it.
    const struct {
        const char* key;
        float x, width;
    } headings[] = {{"DATE", dayX, 200},
                    {"PICTURE", pictureX - 40, 190},
                    {"COUNT", piecesX, 140},
                    {"STYLE", styleX, 180},
                    {"TIME", timeX, 150}};
    for (const auto& h : headings)
        kit::label(header, h.key, h.key, {h.x, 0}, {h.width, 50}, 28, kit::mutedText, true);
    for (std::size_t i = 0; i < recentCompletionsKept; ++i) {
        eng::SceneObject& row =
            kit::node(page, "Row" + std::to_string(i), {0, rowsTop - float(i) * rowStep}, rowSize);
        kit::image(row, kit::panelSprite(rowSize, 16, i % 2 ? kit::menuBackground : rowFill),
                   false);
        // Holds this pass's row by reference, so it is of use only within the pass.
        auto cell = [&row](const char* name, float x, float width) -> eng::Text& {
            return kit::text(kit::node(row, name, {x, 0}, {width, 46}), "", 30, kit::textColour);
        };
        // Gathers the row's parts; the copy put in recentRows stays usable after this local ends,
        // because the parts belong to the scene.
        StatisticsPanel::RecentRow r;
        r.row = &row;
        r.day = &cell("Day", dayX, 200);
        r.thumbnail =
            &kit::image(kit::node(row, "Thumbnail", {thumbX, 0}, {44, 44}), nullptr, false);
        r.picture = &cell("Picture", pictureX, 110);
        r.pieces = &cell("Pieces", piecesX, 140);
        r.style = &cell("Style", styleX, 180);
        r.time = &cell("Time", timeX, 150);
        // Rows start hidden and are stored from the top down, so recentRows[i] is the object named
        // Row i.
        row.setActive(false);
        s.recentRows.push_back(r);
    }
    eng::Text& empty =
        kit::label(page, "Empty", "NO COMPLETIONS", {0, 200}, {800, 120}, 36, kit::mutedText);
    s.recentEmpty = &empty.gameObject();
}

} // namespace

// Run it once for a control: a second run would replace the single handles but append to
// chartBars, countCells and recentRows, mixing the parts of two panels.
void buildStatisticsPanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "statisticsPanel", cardSize);
    StatisticsPanel& s = control.statistics;
    s.statisticsPanel = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "STATISTICS", {0, titleY}, {700, 100}, 60, kit::textColour, true);
    kit::closeButton(
        card, control,
        kit::call(control, &MainMenuControl::statistics, &StatisticsPanel::CloseStatistics));
    addTabs(card, control);

    eng::SceneObject& overview = kit::fill(card, "overviewPage");
    s.overviewPage = &overview;
    s.puzzlesCompletedValue = &figure(overview, "Completed", "PUZZLES COMPLETED", -300);
    s.timePlayedValue = &figure(overview, "TimePlayed", "TIME PLAYED", 0);
    s.daysInARowValue = &figure(overview, "DaysInARow", "DAYS IN A ROW", 300);
    addChart(overview, s);
    addBestTimes(overview, control);

    eng::SceneObject& recent = kit::fill(card, "recentPage");
    s.recentPage = &recent;
    addRecent(recent, s);
    // The two pages lie over the same card, so just one may be active; the overview is the one
    // left showing.
    recent.setActive(false);

    kit::labelledButton(
        card, "CloseMenuButton", "CLOSE", {0, closeY}, kit::secondaryLook, control,
        kit::call(control, &MainMenuControl::statistics, &StatisticsPanel::CloseStatistics));
}
