#pragma once
// The game controller of the main scene: it owns the menus and panels and
// runs the play flow around the board.
#include <chrono>
#include <string>

#include "platform/behaviour.h"
#include "platform/object.h"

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
