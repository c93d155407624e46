#pragma once
// The player's statistics: kept as puzzles are played and completed, and shown on a panel with
// two pages, opened from the settings menu and from the completion menu. The overview has the
// puzzles completed, the time played and the days played in a row, a bar chart of the last
// completions' times, and the best time of a picture at each piece count (arrows step through
// the pictures completed); the other page lists the last completions with their day, picture,
// piece count, style and time. The completion menu says when a time is the best yet at its
// piece count.
#include <functional>
#include <memory>
#include <vector>

#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "progress/play_statistics.h"

class StatisticsPanel {
  public:
    StatisticsPanel(ModalStack& stack, PickedPicture& picked) : stack(stack), picked(picked) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> statisticsPanel;
    // The two pages and the tabs that choose them, with the tabs' two looks.
    eng::Handle<eng::SceneObject> overviewPage, recentPage;
    eng::Handle<eng::Image> overviewTab, recentTab;
    std::shared_ptr<eng::Sprite> tabChosen, tabOther;
    eng::Handle<eng::Text> puzzlesCompletedValue, timePlayedValue, daysInARowValue;
    // The chart's bars, oldest first; a bar's height is its share of the chart's.
    std::vector<eng::Handle<eng::RectTransform>> chartBars;
    float chartHeight = 0;
    // The time the chart's top line stands for, and what the chart says with nothing to show.
    eng::Handle<eng::Text> chartTop;
    eng::Handle<eng::SceneObject> chartEmpty;
    // The picture whose best times show, and one cell a piece count the game offers.
    eng::Handle<eng::SceneObject> bestPictureRow;
    eng::Handle<eng::Image> bestPictureImage;
    eng::Handle<eng::Text> bestPictureName;
    struct CountCell {
        int pieces = 0;
        eng::Handle<eng::Text> time;
    };
    std::vector<CountCell> countCells;
    struct RecentRow {
        eng::Handle<eng::SceneObject> row;
        eng::Handle<eng::Text> day, picture, pieces, style, time;
        eng::Handle<eng::Image> thumbnail;
    };
    std::vector<RecentRow> recentRows;
    eng::Handle<eng::SceneObject> recentEmpty;
    // "New best for 49 pieces!" on the completion menu.
    eng::Handle<eng::Text> newBestAtCount;

    // Today, as the player's calendar has it; tests set another.
    std::function<CalendarDay()> today = localToday;

    // From the settings menu: the overview, with the picture last completed.
    void ShowStatistics();
    // From the completion menu: the overview, with the finished picture.
    void ShowPictureStatistics();
    void CloseStatistics();
    void ShowStatisticsOverview();
    void ShowRecentCompletions();
    void NextStatisticsPicture();
    void PreviousStatisticsPicture();

    // A puzzle was started or continued: the day counts as played.
    void puzzleStarted();
    // A puzzle was completed: it is recorded, and the completion menu says whether its time is
    // the best at its count.
    void puzzleCompleted(const CompletedPuzzle& done);

    // The picture whose best times the overview shows.
    int shownPicture() const { return picture; }

    static const PartOperations<StatisticsPanel>& operations();

  private:
    void open(int shown);
    void fill();
    void fillChart(const PlayStatistics& s);
    void fillBestTimes();
    void fillRecent(const PlayStatistics& s);
    void showPage(bool overview);
    void stepPicture(int direction);

    ModalStack& stack;
    PickedPicture& picked;
    int picture = -1;
};

// The pictures that were completed at some piece count, in picture order.
std::vector<int> picturesWithBestTimes();
