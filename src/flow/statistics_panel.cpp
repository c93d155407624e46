/*
 * Records play days and finished puzzles, and fills the panel that shows them. Both ways of
 * opening it meet in open, which settles whose best times to show, puts the panel on the modal
 * stack and fills both pages, so changing tabs afterwards only switches what is visible. The
 * arrows change `picture` and refill the best times alone; -1 there means no picture has any.
 * Recording a completion does not refill a panel that is already open.
 */
#include "flow/statistics_panel.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "board/puzzle_code.h"
#include "catalogue/set_files.h"
#include "flow/scene_wiring.h"
#include "localisation/text_forms.h"
#include "localisation/text_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"

namespace {

// A bar is never lower than this share of the chart, so the quickest time still shows.
constexpr float lowestBarShare = 0.03f;
constexpr eng::Color newestBar{0.98f, 0.62f, 0.22f, 1};
constexpr eng::Color olderBar{0.45f, 0.52f, 0.72f, 1};
// Fills a count's cell while the picture has no best time there.
constexpr const char* noTime = "\u2014";

std::string text(const char* key) {
    return TextManager::GetText(key);
}

std::string dayText(const CalendarDay& d) {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", d.year, d.month, d.day);
    return out;
}

// Pictures count from 0 in the code and from 1 for the player, so picture 0 reads as number 1.
// Index picturesPerSet and above is the player's own photo.
std::string pictureName(int picture) {
    if (picture >= picturesPerSet) return text("YOUR PHOTO");
    return filledIn(text("PICTURE NUMBER"), std::to_string(picture + 1));
}

// Dovetail leaves the switch for the shared return, so a value outside the three kinds still gets
// a usable key.
const char* kindKey(PuzzleKind kind) {
    switch (kind) {
    case PuzzleKind::Round:
        return "ROUND";
    case PuzzleKind::Square:
        return "SQUARE";
    case PuzzleKind::Dovetail:
        break;
    }
    return "DOVETAIL";
}

// A text the scene left unset is skipped.
void setText(const eng::Handle<eng::Text>& t, std::string shown) {
    if (t) t->text = std::move(shown);
}

} // namespace

std::vector<int> picturesWithBestTimes() {
    std::vector<int> found;
    // The bound is inclusive because index picturesPerSet is the player's own photo.
    for (int p = 0; p <= picturesPerSet; ++p)
        for (int pieces : codedPieceCounts)
            if (bestTimeAtCount(p, pieces)) {
                found.push_back(p);
                // One best time is enough; going on would list the picture once for each count.
                break;
            }
    return found;
}

void StatisticsPanel::puzzleStarted() {
    notePlayDay(today());
}

void StatisticsPanel::puzzleCompleted(const CompletedPuzzle& done) {
    // A puzzle finished after midnight counts that day too.
    notePlayDay(done.day);
    const bool best = recordCompletion(done);
    if (newBestAtCount) {
        newBestAtCount->text = filledIn(text("NEW BEST AT COUNT"), std::to_string(done.pieces));
        // Set both ways, so a message from an earlier puzzle goes away when this time is no best.
        newBestAtCount->gameObject().setActive(best);
    }
    eng::log("Completed picture " + std::to_string(done.picture) + " at " +
             std::to_string(done.pieces) + " pieces in " + std::to_string(done.seconds) + " s" +
             (best ? ", the best at this count" : ""));
}

void StatisticsPanel::ShowStatistics() {
    const PlayStatistics s = readStatistics(today());
    // The front of the list is the newest completion. With none, -1 matches no picture and leaves
    // the choice to open.
    open(s.recent.empty() ? -1 : s.recent.front().picture);
}

void StatisticsPanel::ShowPictureStatistics() {
    open(picked.index);
}

void StatisticsPanel::open(int shown) {
    eng::SceneObject& panel = wired(statisticsPanel, "statisticsPanel");
    const std::vector<int> pictures = picturesWithBestTimes();
    // Only a picture with a best time can be shown. With pictures 2 and 5 in the list, asking for
    // 5 keeps 5, asking for 3 falls back to 2, and an empty list gives -1.
    picture = std::find(pictures.begin(), pictures.end(), shown) != pictures.end() ? shown
              : pictures.empty()                                                   ? -1
                                 : pictures.front();
    panel.setActive(true);
    // The stack is handed the way to close this panel. The callback holds `this`, so it must not
    // be called after this object is gone.
    stack.opened(&panel, [this] { CloseStatistics(); });
    showPage(true);
    fill();
}

void StatisticsPanel::CloseStatistics() {
    show(statisticsPanel, false);
    stack.closed(statisticsPanel.get());
}

void StatisticsPanel::ShowStatisticsOverview() {
    showPage(true);
}

void StatisticsPanel::ShowRecentCompletions() {
    showPage(false);
}

void StatisticsPanel::showPage(bool overview) {
    show(overviewPage, overview);
    show(recentPage, !overview);
    if (overviewTab) overviewTab->sprite = overview ? tabChosen : tabOther;
    if (recentTab) recentTab->sprite = overview ? tabOther : tabChosen;
}

void StatisticsPanel::NextStatisticsPicture() {
    stepPicture(1);
}

void StatisticsPanel::PreviousStatisticsPicture() {
    stepPicture(-1);
}

void StatisticsPanel::stepPicture(int direction) {
    // Read afresh at each step, so a picture completed since the panel opened is included.
    const std::vector<int> pictures = picturesWithBestTimes();
    if (pictures.empty()) return;
    auto at = std::find(pictures.begin(), pictures.end(), picture);
    const auto count = std::ssize(pictures);
    // Adding count before the remainder keeps a step back from going negative: among 3 pictures,
    // from index 0, (0 - 1 + 3) % 3 is 2, the last one. A picture missing from the list starts
    // again at the first.
    const auto index =
        at == pictures.end() ? 0 : (at - pictures.begin() + direction + count) % count;
    picture = pictures[size_t(index)];
    fillBestTimes();
}

void StatisticsPanel::fill() {
    const PlayStatistics s = readStatistics(today());
    setText(puzzlesCompletedValue, std::to_string(s.puzzlesCompleted));
    setText(timePlayedValue, eng::formatTimeSpan(s.secondsPlayed));
    setText(daysInARowValue, std::to_string(s.currentRun()));
    fillChart(s);
    fillBestTimes();
    fillRecent(s);
}

// The newest completion stands at the right end, the older ones before it.
void StatisticsPanel::fillChart(const PlayStatistics& s) {
    // Completions beyond the number of bars are left out, the oldest first.
    const size_t shown = std::min(s.recent.size(), chartBars.size());
    int longest = 0;
    for (size_t i = 0; i < shown; ++i)
        longest = std::max(longest, s.recent[i].seconds);
    // The unused slots lie on the left: with 10 bars and 3 completions, slots 7 to 9 are used.
    const size_t firstUsed = chartBars.size() - shown;
    for (size_t slot = 0; slot < chartBars.size(); ++slot) {
        const eng::Handle<eng::RectTransform>& bar = chartBars[slot];
        if (!bar) continue;
        const bool used = slot >= firstUsed;
        bar->gameObject().setActive(used);
        if (!used) continue;
        // Slots run left to right but the list runs newest first, so the index is mirrored: of 10
        // bars, slot 9 takes entry 0 and slot 7 takes entry 2.
        const CompletedPuzzle& c = s.recent[chartBars.size() - 1 - slot];
        // With a longest time of 600 s, 300 s gives 0.5, while 6 s would give 0.01 and is raised
        // to 0.03. If every time is 0, all bars stand at full height and nothing is divided by
        // zero.
        const float share =
            longest > 0 ? std::max(lowestBarShare, float(c.seconds) / float(longest)) : 1;
        bar->sizeDelta.y = share * chartHeight;
        if (auto* image = bar->gameObject().getComponent<eng::Image>())
            image->color = slot + 1 == chartBars.size() ? newestBar : olderBar;
    }
    setText(chartTop, shown > 0 ? eng::formatTimeSpan(longest) : "");
    show(chartEmpty, shown == 0);
}

void StatisticsPanel::fillBestTimes() {
    show(bestPictureRow, picture >= 0);
    if (picture >= 0) {
        setText(bestPictureName, pictureName(picture));
        // An index past the set's icons clears the sprite, so the icon of the picture shown before
        // does not stay.
        if (bestPictureImage && picked.set)
            bestPictureImage->sprite = size_t(picture) < picked.set->setIcons.size()
                                           ? picked.set->setIcons[size_t(picture)]
                                           : nullptr;
    }
    for (const CountCell& cell : countCells) {
        // Without a picture no time is looked up, and each cell shows the dash.
        const std::optional<int> best =
            picture >= 0 ? bestTimeAtCount(picture, cell.pieces) : std::nullopt;
        setText(cell.time, best ? eng::formatTimeSpan(*best) : noTime);
    }
}

void StatisticsPanel::fillRecent(const PlayStatistics& s) {
    for (size_t i = 0; i < recentRows.size(); ++i) {
        const RecentRow& row = recentRows[i];
        // Rows without a completion are switched off before the loop skips them, so nothing from
        // an earlier fill stays in view.
        show(row.row, i < s.recent.size());
        if (i >= s.recent.size()) continue;
        const CompletedPuzzle& c = s.recent[i];
        setText(row.day, dayText(c.day));
        setText(row.picture,
                c.picture >= picturesPerSet ? text("YOUR PHOTO") : std::to_string(c.picture + 1));
        setText(row.pieces, std::to_string(c.pieces));
        // The arrow sign marks a puzzle played with rotated pieces.
        setText(row.style, text(kindKey(c.kind)) + (c.rotated ? " \u21BB" : ""));
        setText(row.time, eng::formatTimeSpan(c.seconds));
        if (row.thumbnail && picked.set)
            row.thumbnail->sprite = size_t(c.picture) < picked.set->setIcons.size()
                                        ? picked.set->setIcons[size_t(c.picture)]
                                        : nullptr;
    }
    show(recentEmpty, s.recent.empty());
}

// The table is built on the first call and shared from then on.
const PartOperations<StatisticsPanel>& StatisticsPanel::operations() {
    static const PartOperations<StatisticsPanel> ops{
        partOp("ShowStatistics", &StatisticsPanel::ShowStatistics),
        partOp("ShowPictureStatistics", &StatisticsPanel::ShowPictureStatistics),
        partOp("CloseStatistics", &StatisticsPanel::CloseStatistics),
        partOp("ShowStatisticsOverview", &StatisticsPanel::ShowStatisticsOverview),
        partOp("ShowRecentCompletions", &StatisticsPanel::ShowRecentCompletions),
        partOp("NextStatisticsPicture", &StatisticsPanel::NextStatisticsPicture),
        partOp("PreviousStatisticsPicture", &StatisticsPanel::PreviousStatisticsPicture),
    };
    return ops;
}
