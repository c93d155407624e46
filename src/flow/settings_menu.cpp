/*
 * Swaps the settings pages in and out and applies the sound and window switches. ShowSettingsMenu
 * records whether it was opened from play, and CloseSettingsMenu reads that flag to decide whether
 * the play screen or the gallery comes back. The menu and the information tab each have their own
 * entry on the modal stack, while the help page is handled inside back(). The switches write the
 * store, pass the change on, update their picture and flush.
 */
#include "flow/settings_menu.h"

#include "flow/scene_wiring.h"
#include "flow/sound_settings.h"
#include "host/ad_manager.h"
#include "platform/render/screen.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

void SettingsMenu::ShowSettingsMenu(bool isFromGame) {
    show(screens.backButton, true);
    show(settingsMain, true);
    // Opens on the main page even if the help page was left active when the menu was last closed.
    show(helpSettings, false);
    show(screens.imgSelection, false);
    show(screens.downMenu, false);
    show(InfoSttings, true);
    isSettingsOpenedFromGame = isFromGame;
    AdManager::ShowBanner();
    if (isFromGame) {
        // The menu camera and canvas are off during play and are needed to show this menu;
        // CloseSettingsMenu turns both off again.
        show(screens.menuCanvas, true);
        if (eng::SceneObject* camera = screens.menuCamera()) camera->setActive(true);
        // Of these four, CloseSettingsMenu shows only gameMenu again; the other panels stay
        // hidden.
        for (const auto* hidden :
             {&dificultPanel, &continuePuzzleMenu, &puzzleDoneMenu, &screens.gameMenu})
            show(*hidden, false);
    }
    show(settingsMenu, true);
    // Bound to back() rather than CloseSettingsMenu, so that an open help page is left first.
    stack.opened(settingsMenu.get(), [this] { back(); });
    if (soundImage)
        soundImage->sprite =
            StoredValue(keys::SoundOn).getInt() == 1 ? soundOnSprite : soundOffSprite;
}

// The back key leaves the help page before it leaves the settings menu.
void SettingsMenu::back() {
    // isShown looks at the whole hierarchy, so a help page still active under a hidden menu does
    // not count. The stack entry stays in this branch because the menu itself remains open.
    if (isShown(helpSettings)) {
        show(screens.backButton, true);
        show(helpSettings, false);
        show(settingsMain, true);
        show(InfoTab, false);
        show(InfoSttings, true);
    } else {
        CloseSettingsMenu();
        show(InfoBtn, true);
        show(InfoSttings, true);
    }
}

void SettingsMenu::CloseSettingsMenu() {
    show(settingsMenu, false);
    stack.closed(settingsMenu.get());
    if (isSettingsOpenedFromGame) {
        // The play screen's back button shows again, whatever the pages opened meanwhile did
        // with it: it is the way out of the puzzle.
        show(screens.backButton, true);
        show(screens.menuCanvas, false);
        show(screens.gameMenu, true);
        if (eng::SceneObject* camera = screens.menuCamera()) camera->setActive(false);
        // Returns before the gallery steps, which would bring its panels up over the puzzle.
        return;
    }
    show(screens.backButton, false);
    show(screens.downMenu, true);
    show(screens.imgSelection, true);
    AdManager::HideBanner();
}

// Takes no stack entry of its own; back() notices the help page by its visibility.
void SettingsMenu::ShowHelp() {
    show(helpSettings, true);
    show(settingsMain, false);
}

void SettingsMenu::CloseHelp() {
    show(helpSettings, false);
    show(settingsMain, true);
}

void SettingsMenu::OpenInfo() {
    show(InfoTab, true);
    // The tab gets its own entry, so closing it leaves the entry of whatever it was opened over.
    stack.opened(InfoTab.get(), [this] { closeInfo(); });
    AdManager::HideBanner();
}

// Back to the difficulty panel it was opened over, or to the settings menu.
void SettingsMenu::closeInfo() {
    if (isShown(dificultPanel)) {
        show(screens.backButton, true);
        show(InfoTab, false);
        show(InfoBtn, true);
    } else {
        show(screens.backButton, false);
        show(InfoTab, false);
        show(InfoBtn, true);
        show(InfoSttings, true);
    }
    // Needed on both paths, otherwise the stack would keep an entry for a hidden tab.
    stack.closed(InfoTab.get());
}

void SettingsMenu::PlayClickAudio() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayClickAudio();
}

void SettingsMenu::ToggleAudio() {
    AudioManager* audio = AudioManager::Instance.get();
    StoredValue soundOn(keys::SoundOn);
    // Exactly 1 means music on; any other value counts as off and is switched to 1. The choice is
    // stored even without an audio manager.
    if (soundOn.getInt() == 1) {
        soundOn.setInt(0);
        if (audio) audio->MuteAudio();
        if (soundImage) soundImage->sprite = soundOffSprite;
    } else {
        soundOn.setInt(1);
        if (audio) audio->EnableAudio();
        if (soundImage) soundImage->sprite = soundOnSprite;
    }
    flushSettings();
}

void SettingsMenu::ToggleEffects() {
    AudioManager* audio = AudioManager::Instance.get();
    StoredValue effectsOn(keys::EffectsOn);
    // Stored the other way round from the music: 0 means effects on, anything else muted. A stored
    // 1 therefore becomes 0 and enables them.
    if (effectsOn.getInt() != 0) {
        effectsOn.setInt(0);
        if (audio) audio->EnableEffects();
        if (effectsImage) effectsImage->sprite = effectsOnSprite;
    } else {
        effectsOn.setInt(1);
        if (audio) audio->MuteEffects();
        if (effectsImage) effectsImage->sprite = effectsOffSprite;
    }
    flushSettings();
}

void SettingsMenu::ToggleFullscreen() {
    const bool on = !eng::Screen::fullscreen();
    eng::Screen::setFullscreen(on);
    StoredValue(keys::windowFullscreen).setInt(on ? 1 : 0);
    flushSettings();
    // Run after the change because it reads the window's actual state, not the value just stored.
    followFullscreen();
}

void SettingsMenu::followFullscreen() {
    if (!fullscreenImage) return;
    const auto& look = eng::Screen::fullscreen() ? fullscreenOnSprite : fullscreenOffSprite;
    // Assigns only when the look differs, so repeated calls leave the image untouched.
    if (fullscreenImage->sprite != look) fullscreenImage->sprite = look;
}

void SettingsMenu::applyStoredSound() {
    // Without an audio manager the stored choices are only read, and the pictures still follow
    // them.
    const SoundSettings sound = AudioManager::Instance
                                    ? applyStoredSoundSettings(*AudioManager::Instance)
                                    : storedSoundSettings();
    if (soundImage) soundImage->sprite = sound.music ? soundOnSprite : soundOffSprite;
    if (effectsImage) effectsImage->sprite = sound.effects ? effectsOnSprite : effectsOffSprite;
}

const PartOperations<SettingsMenu>& SettingsMenu::operations() {
    // applyStoredSound and followFullscreen have no entry, so they cannot be reached by name
    // through this table.
    static const PartOperations<SettingsMenu> ops{
        partOp("ShowSettingsMenu", &SettingsMenu::ShowSettingsMenu),
        partOp("CloseSettingsMenu", &SettingsMenu::CloseSettingsMenu),
        partOp("ShowHelp", &SettingsMenu::ShowHelp),
        partOp("CloseHelp", &SettingsMenu::CloseHelp),
        partOp("OpenInfo", &SettingsMenu::OpenInfo),
        partOp("PlayClickAudio", &SettingsMenu::PlayClickAudio),
        partOp("ToggleAudio", &SettingsMenu::ToggleAudio),
        partOp("ToggleEffects", &SettingsMenu::ToggleEffects),
        partOp("ToggleFullscreen", &SettingsMenu::ToggleFullscreen),
    };
    return ops;
}
