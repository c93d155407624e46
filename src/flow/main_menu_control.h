#pragma once
// The game controller of the main scene: it owns the menus and panels and
// runs the play flow around the board.
#include <chrono>
#include <string>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

class MainMenuControl : public eng::Behaviour {
public:
    static eng::Handle<MainMenuControl> Instance;
    // The picked picture; also the suffix of every per-picture settings key.
    static int selectedImage;
    // The rotation choice for the next board.
    static bool useRot;
    // A saved puzzle is kept for the current picture.
    static bool save;
    static constexpr char puzzleDataSplit[] = {'/'};
    static constexpr char pieceDataSplit[] = {'*'};
    static constexpr char posDataSplit[] = {','};

    // Whether the saved record of the picked picture came from the classic board.
    bool _puzzleOpt = true;
    // The game clock.
    std::chrono::duration<double> timer{0};
    // The hint-video panels of the play screen, closed first by the back key.
    eng::Handle<eng::SceneObject> watchVideoForHintsPanel;
    eng::Handle<eng::SceneObject> videoForHintsNotCompleted;
    eng::Handle<eng::SceneObject> videoForHintsCompletedPanel;
    // The gallery content that holds the tiles.
    eng::Handle<eng::Transform> contentPuzzle;

    void onCreate() override;

    // The autosave after every snap.
    void SaveProgres();
    void ShowPuzzleDoneEffect();
    void ShowPuzzleDoneMenu();
    void BackButton();
    void ToggleSlidingPreview();
    void ScaleBgRend(float camScale);

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "MainMenuControl"; }
};
