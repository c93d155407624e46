#pragma once
// The builders of the main scene's panels, one file each. Each builds its
// panel under the canvas it is given, names the panel's object after the
// controller field that holds it, and sets that field and the panel's other
// fields. A later panel is a new file here and one line in home_work.cpp.
#include "flow/picked_picture.h"
#include "flow/puzzle_choices.h"
#include "platform/base/geometry.h"

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
} // namespace eng
class SliderScript;

struct DifficultySlider {
    SliderScript* script = nullptr;
    eng::Slider* slider = nullptr;
    eng::Text* count = nullptr;
    eng::Image* puzzleMask = nullptr;
    eng::Image* lineColour = nullptr;
};

// Slider values run over whole numbers from 9 to 256, so every one of the nine counts can be
// chosen; the pointer picks among the nine values that choose them, each given an equal share
// of the track.
inline constexpr float difficultyMinimum = 9;
inline constexpr float difficultyMaximum = 256;

// The slider part of the difficulty panel under `panel`, an interface rectangle on a canvas:
// the piece-count slider, the count it shows, the pattern picture of the count and the
// line-colour picture, its SliderScript choosing into `choices`. The pictures come from
// Slider/pattern_quad_<i>.png, Slider/pattern_classic_<i>.png and Slider/line_<i>.png; throws
// std::runtime_error naming a missing one.
DifficultySlider buildDifficultySlider(eng::SceneObject& panel, PuzzleChoices& choices,
                                       const PickedPicture& picked);

class MainMenuControl;
class BoardView;
class PieceFinder;
class JigsawBoard;
class SquareBoard;
struct Set;

// On the menu canvas, in this order (later ones draw over earlier ones):
// imgSelection: the scrolling gallery of the set's pictures and the own-picture place.
void buildGallery(eng::SceneObject& menuCanvas, MainMenuControl& control, const Set& set);
// downMenu: the gallery's bottom bar, with the settings, code entry and share buttons.
void buildDownMenu(eng::SceneObject& menuCanvas, MainMenuControl& control);
// The language chooser's place on downMenu, between the settings and the code entry.
inline constexpr float downMenuLanguageX = -155;
inline constexpr float downMenuLanguageWidth = 230;
// The captions of downMenu's buttons, the language's name too, shrink together.
inline constexpr const char* downMenuCaptions = "downMenu";
// codeEntryPanel: a puzzle's code typed or pasted, what it names, and Start. Before
// watchVideoPanel, which opens over it for a locked picture.
void buildCodeEntryPanel(eng::SceneObject& menuCanvas, MainMenuControl& control);
// dificultPanel: picture, piece count, rotation, piece style, start.
void buildDificultPanel(eng::SceneObject& menuCanvas, MainMenuControl& control);
// continuePuzzleMenu: the offer to continue a saved puzzle.
void buildContinuePuzzleMenu(eng::SceneObject& menuCanvas, MainMenuControl& control);
// watchVideoPanel: a locked picture's offer of a rewarded video.
void buildWatchVideoPanel(eng::SceneObject& menuCanvas, MainMenuControl& control);
// settingsMenu: settingsMain (sound switches, the language row, help, InfoSttings with InfoBtn,
// outside links) and helpSettings.
void buildSettingsMenu(eng::SceneObject& menuCanvas, MainMenuControl& control);
// A row of settingsMain at height y with its caption on the left; the caller binds its press.
eng::SceneObject& settingsRow(eng::SceneObject& page, const char* name, const char* key, float y);
// Where the language chooser puts its row on settingsMain.
inline constexpr float settingsLanguageRowY = 130;
// The settings menu's card; the cards opened over it (the information tab, the maker's other
// pages) are as large, so no edge of it shows around theirs.
inline constexpr eng::Vec2 settingsCardSize{900, 1560};
// morePanel: the maker's developer page, its second social page and its twelve other apps,
// opened by the settings' "More games" button (after buildSettingsMenu).
void buildMorePanel(eng::SceneObject& menuCanvas, MainMenuControl& control);
// InfoTab: name, version, licences and the data folder.
void buildInfoTab(eng::SceneObject& menuCanvas, MainMenuControl& control);
// rateMenu: the rating prompt.
void buildRateMenu(eng::SceneObject& menuCanvas, MainMenuControl& control);
// exitMenu: the exit question.
void buildExitMenu(eng::SceneObject& menuCanvas, MainMenuControl& control);
// puzzleDoneMenu: the finished picture, its times, and the ways on.
void buildPuzzleDoneMenu(eng::SceneObject& menuCanvas, MainMenuControl& control);
// statisticsPanel: the player's statistics, over the settings menu and the completion menu.
void buildStatisticsPanel(eng::SceneObject& menuCanvas, MainMenuControl& control);
// replacePhotoPanel: the question before a new photo replaces one whose puzzle is in progress.
void buildReplacePhotoPanel(eng::SceneObject& menuCanvas, MainMenuControl& control);
// noticePanel: a message about what the game asked of the desktop (a photo, a saved picture, a
// wallpaper, what is missing for an outside action), over every other menu.
void buildNoticePanel(eng::SceneObject& menuCanvas, MainMenuControl& control);
// languagePanel: the language chooser, opened from a button on downMenu (built before it).
void buildLanguageChooser(eng::SceneObject& menuCanvas, MainMenuControl& control);

// On the play screen's canvas:
// The top bar with backButton and the clock timerGameDisplay.
void buildTopBar(eng::SceneObject& gameCanvas, MainMenuControl& control);
// ZoomInButton and FitViewButton in the top bar ("TopBar"), either side of the clock.
void buildZoomButtons(eng::SceneObject& gameCanvas, BoardView& view, MainMenuControl& control);
// The hint button at the right end of the top bar ("TopBar").
void buildHintButton(eng::SceneObject& topBar, JigsawBoard& board, MainMenuControl& control);
// The bottom bar: the filters button with the lights EdgledPrev, CorledPrev and ledPrev, undo,
// redo and Find (buildMoveButtons), and the options button.
void buildOptionsBar(eng::SceneObject& gameCanvas, MainMenuControl& control, PieceFinder& finder);
// HistoryButtons (UndoButton and RedoButton, halves of one pill) and FindButton on a bar, at
// these places from its middle; the controller's undoRedo keeps the buttons, and the finder's
// button calls its Find.
void buildMoveButtons(eng::SceneObject& bar, eng::Vec2 historyAt, eng::Vec2 findAt,
                      MainMenuControl& control, PieceFinder& finder);
// findNotice: what Find says when no piece is hidden, just above the bottom bar.
void buildFindNotice(eng::SceneObject& gameCanvas, PieceFinder& finder);
// OptionsBar/SettingsButton: opens the settings menu from play.
void buildPlaySettingsButton(eng::SceneObject& gameCanvas, MainMenuControl& control);
// slidingPreview and its marker: the picture in a panel to drag and size.
void buildSlidingPreview(eng::SceneObject& gameCanvas, MainMenuControl& control);
// playOptionsPanel: the edge and corner filters and the picture preview, with their ticks.
void buildPlayOptionsPanel(eng::SceneObject& gameCanvas, MainMenuControl& control);
// gameOptionsPanel: the next backdrop, the sliding preview, restart. After buildSlidingPreview.
void buildGameOptionsPanel(eng::SceneObject& gameCanvas, MainMenuControl& control);
// restartPanel: the question asked before a puzzle is started again.
void buildRestartPanel(eng::SceneObject& gameCanvas, MainMenuControl& control);
// saveProgressPanel: the question asked when a puzzle is left; over it discardQuestion, asked
// before a puzzle with placed pieces is discarded.
void buildSaveProgressPanel(eng::SceneObject& gameCanvas, MainMenuControl& control);
// squareControls: the square board's filters, hint and finish, at the foot of the screen.
void buildSquareControls(eng::SceneObject& gameCanvas, MainMenuControl& control, SquareBoard& board,
                         PieceFinder& finder);
// puzzleDoneEffect: the burst over the finished board.
void buildPuzzleDoneEffect(eng::SceneObject& gameCanvas, MainMenuControl& control);
