#include "flow/main_menu_control.h"

eng::Handle<MainMenuControl> MainMenuControl::Instance;
int MainMenuControl::selectedImage = 0;
bool MainMenuControl::useRot = false;
bool MainMenuControl::save = false;

void MainMenuControl::onCreate() { Instance = this; }

// The completion, the menus and the play options come with the play flow;
// until then a finished board stays on screen.
void MainMenuControl::ShowPuzzleDoneEffect() {}
void MainMenuControl::ShowPuzzleDoneMenu() {}
void MainMenuControl::BackButton() {}
void MainMenuControl::ToggleSlidingPreview() {}
void MainMenuControl::ScaleBgRend(float) {}

const eng::Operations& MainMenuControl::operations() const {
    static const eng::Operations ops{
        eng::op("SaveProgres", &MainMenuControl::SaveProgres),
        eng::op("ShowPuzzleDoneEffect", &MainMenuControl::ShowPuzzleDoneEffect),
        eng::op("ShowPuzzleDoneMenu", &MainMenuControl::ShowPuzzleDoneMenu),
        eng::op("BackButton", &MainMenuControl::BackButton),
        eng::op("ToggleSlidingPreview", &MainMenuControl::ToggleSlidingPreview),
    };
    return ops;
}
