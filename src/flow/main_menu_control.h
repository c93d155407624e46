#pragma once
// The game controller of the main scene: the scene's object and behaviour of that name. It is
// made of parts, one a concern of the game's flow, each owning its panels and its operations:
//   gallery     the gallery's tiles: badges, check marks, padlocks
//   unlock      unlocking a picture by a rewarded video
//   choice      choosing a picked picture's puzzle: the continue menu and the difficulty panel
//   backdrop    the backdrop behind the board
//   options     the play screen's options: filters, preview, restart
//   play        the play screen: starting, continuing, the clock, saving, leaving
//   undoRedo    the player's moves taken back and made again
//   completion  the end of a puzzle and its records
//   notice      the message about what the game asked of the desktop, and what is missing
//   ownPictures the player's own photo, and pictures taken out of the game
//   settings    the settings menu, help and information, sound
//   prompts     the rating prompt, the exit question, sharing, quitting
//   links       the outside links
//   codeShare   the code of the puzzle in play, shown and copied
//   codeEntry   playing a puzzle from its code
//   statistics  the player's statistics: kept, and shown on their panel
// The controller starts the game's flow, answers the back key through the stack of open panels,
// and routes every operation name to the part that has it. A new panel is a part: its class,
// its builder, and one line that registers it (registerPart) — a member here for the game's own
// parts, so builders bind its operations by member pointer.
#include <string_view>

#include "flow/code_entry.h"
#include "flow/code_share.h"
#include "flow/completion.h"
#include "flow/gallery.h"
#include "flow/modal_stack.h"
#include "flow/outside_links.h"
#include "flow/outside_notice.h"
#include "flow/own_pictures.h"
#include "flow/picked_picture.h"
#include "flow/play.h"
#include "flow/play_backdrop.h"
#include "flow/play_options.h"
#include "flow/prompts.h"
#include "flow/puzzle_choice.h"
#include "flow/puzzle_choices.h"
#include "flow/screens.h"
#include "flow/settings_menu.h"
#include "flow/statistics_panel.h"
#include "flow/undo_redo.h"
#include "flow/unlock.h"
#include "platform/scene/behaviour.h"

class MainMenuControl : public eng::Behaviour {
  public:
    MainMenuControl();
    MainMenuControl(const MainMenuControl&) = delete;
    MainMenuControl& operator=(const MainMenuControl&) = delete;

    Screens screens;
    PickedPicture picked;
    PuzzleChoices choices;
    ModalStack stack;

    Gallery gallery;
    Unlock unlock;
    PlayBackdrop backdrop;
    PuzzleChoice choice;
    PlayOptions options;
    Play play;
    UndoRedo undoRedo;
    Completion completion;
    OutsideNotice notice;
    OwnPictures ownPictures;
    SettingsMenu settings;
    Prompts prompts;
    OutsideLinks links;
    CodeShare codeShare;
    CodeEntry codeEntry;
    StatisticsPanel statistics;

    void onCreate() override;
    void onStart() override;
    // The game clock follows the frame, the watch-video panel the host's videos; a window grown
    // wider than the backdrop on show was cut for gets the backdrop again; the screen learns
    // whether a puzzle is being played, the fullscreen switch follows the window, and the undo
    // and redo buttons follow the board.
    void onUpdate() override;
    // Off the screen, no puzzle is being played.
    void onDisable() override;

    void DoStart();
    // The first gallery refresh and the rating check.
    void DelayStart();
    // The back key: closes the top-most open panel; with none open, the play screen asks whether
    // to save and the gallery whether to quit.
    void BackButton();
    // The back key went down: it counts once a frame, whoever reports it.
    void backKeyDown();
    // The hint count is kept as the store has it.
    void RefreshHintsDisplay();
    // What the keys reach: the desktop's video interlude while it shows, else the top-most open
    // panel (the play screen while a puzzle is played); with none open, the gallery (nullptr:
    // every canvas).
    eng::SceneObject* keyboardScope() const;

    // Adds a part's operations to the controller's; the part must outlive the controller's
    // calls.
    template <class Part> void registerPart(Part& part) { parts.add(part); }

    const eng::Operations& operations() const override { return parts.operations(); }
    std::string_view typeName() const override { return "MainMenuControl"; }

  private:
    static const PartOperations<MainMenuControl>& ownOperations();
    PartRegistry parts;
    // The handles one part takes from another's panels, once the scene has set them.
    void connectParts();
    // The hint count; nothing changes it after start-up.
    int numberOfHints = 0;
    long long backKeyFrame = -1;
};
