#pragma once
// The settings menu: its main page with the music and sound-effect switches and its help page,
// the information tab, and the click of every button. Opened from the gallery, or from the play
// screen, which it hides while the clock stands still.
#include <memory>

#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/screens.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

class SettingsMenu {
  public:
    SettingsMenu(Screens& screens, ModalStack& stack) : screens(screens), stack(stack) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> settingsMenu;
    // The main page and the help page.
    eng::Handle<eng::SceneObject> settingsMain, helpSettings;
    // The information tab; InfoBtn is shown again when it closes; InfoSttings is shown with the
    // settings menu.
    eng::Handle<eng::SceneObject> InfoTab, InfoBtn, InfoSttings;
    // The music and sound-effect switches and their two looks each.
    eng::Handle<eng::Image> soundImage, effectsImage;
    std::shared_ptr<eng::Sprite> soundOnSprite, soundOffSprite;
    std::shared_ptr<eng::Sprite> effectsOnSprite, effectsOffSprite;
    // The fullscreen switch and its two looks.
    eng::Handle<eng::Image> fullscreenImage;
    std::shared_ptr<eng::Sprite> fullscreenOnSprite, fullscreenOffSprite;
    // The panels a settings menu opened from play hides: the difficulty panel, the continue
    // menu and the completion menu.
    eng::Handle<eng::SceneObject> dificultPanel, continuePuzzleMenu, puzzleDoneMenu;

    // From the gallery, or from the play screen.
    void ShowSettingsMenu(bool isFromGame);
    void CloseSettingsMenu();
    void ShowHelp();
    void CloseHelp();
    void OpenInfo();
    void PlayClickAudio();
    // Music on or off, and sound effects on or off, kept in the settings store.
    void ToggleAudio();
    void ToggleEffects();
    // The switches show the stored choices, and the sound manager follows them.
    void applyStoredSound();
    // The window fullscreen or not, remembered at once in the store (where the window keeps
    // F11's choice too).
    void ToggleFullscreen();
    // The fullscreen switch shows the window as it is, whoever changed it (F11, the desktop).
    void followFullscreen();

    static const PartOperations<SettingsMenu>& operations();

  private:
    void back();
    void closeInfo();

    Screens& screens;
    ModalStack& stack;
    bool isSettingsOpenedFromGame = false;
};
