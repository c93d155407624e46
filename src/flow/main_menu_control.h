#pragma once
// The game controller of the main scene: it owns the menus and panels and
// runs the play flow around the board. One class; its code is split by
// concern:
//   main_menu_control.cpp          fields, start-up, the board's calls, the back key
//   main_menu_control_gallery.cpp  the gallery: badges, check marks, lock overlays
//   main_menu_control_play.cpp     picking a picture, the difficulty panel, starting,
//                                  continuing, the game clock
//   main_menu_control_video.cpp    the watch-video panel's looks and the connectivity check
//   main_menu_control_save.cpp     the save question, leaving a puzzle, the autosave
//   main_menu_control_sound.cpp    the music and sound-effect switches
//   main_menu_control_menus.cpp    the settings menu, help and information, the rating
//                                  prompt, sharing, quitting, the outside links
//   main_menu_control_options.cpp  the play screen's options: backdrops, filters, preview,
//                                  the option panels and the restart question
//   main_menu_control_square.cpp   playing the square board
//   main_menu_control_completion.cpp  the end of a puzzle: effect, menu, best times
//   main_menu_control_unlock.cpp   unlocking a picture by a rewarded video
//   main_menu_control_own_picture.cpp  the player's own photo, and pictures taken out
// A panel that comes later brings its own file and its lines in operations().
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "board/board_host.h"
#include "board/square/puzzle_generator_quad.h"
#include "catalogue/lazy_picture.h"
#include "flow/slider_script.h"
#include "flow/sliding_preview_control.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui.h"

class MainMenuControl : public eng::Behaviour, public BoardHost {
  public:
    static eng::Handle<MainMenuControl> Instance;
    // The board reads these on its own side (see BoardHost); the controller names them too.
    static inline int& selectedImage = BoardHost::selectedImage;
    static inline bool& useRot = BoardHost::useRot;
    static inline bool& save = BoardHost::save;
    static constexpr char puzzleDataSplit[] = {'/'};
    static constexpr char pieceDataSplit[] = {'*'};
    static constexpr char posDataSplit[] = {','};
    // The hint count; nothing changes it after start-up.
    static int numberOfHints;

    // --- set in the scene
    eng::Handle<eng::SceneObject> backButton;
    // The gallery's bottom bar.
    eng::Handle<eng::SceneObject> downMenu;
    // The menu camera; its object is hidden during play.
    eng::Handle<eng::Camera> mainMenu;
    eng::Handle<eng::SceneObject> menuCanvas;
    // The gallery of pictures.
    eng::Handle<eng::SceneObject> imgSelection;
    // The play screen; carries the PieceGenerator.
    eng::Handle<eng::SceneObject> gameMenu;
    // The square board on the play screen, played only by the quick start.
    eng::Handle<PuzzleGeneratorQuad> squareBoard;
    // Made active (and the other inactive) whenever a board is built; the play options add them.
    eng::Handle<eng::SceneObject> puzzleSimple, puzzlePuzzle;

    eng::Handle<eng::SceneObject> dificultPanel;
    eng::Handle<SliderScript> slider;
    eng::Handle<eng::Image> dificultyImagePreview;
    // The tick of the rotation toggle: active means the pieces start rotated.
    eng::Handle<eng::SceneObject> useRotToggle;
    // The piece-style buttons: puzzleLeft chooses the A/B/C style, puzzleRight the I/R/U style.
    eng::Handle<eng::SceneObject> puzzleLeft, puzzleRight;
    // The looks of a piece-style button: puzzleSprite marks the chosen style, quadSprite the
    // other one.
    std::shared_ptr<eng::Sprite> puzzleSprite, quadSprite;

    eng::Handle<eng::SceneObject> continuePuzzleMenu;
    eng::Handle<eng::Image> continuePuzzlePreview;
    // "12/49" on the continue menu.
    eng::Handle<eng::Text> savedDataDisplay;
    // The question asked when a puzzle is left.
    eng::Handle<eng::SceneObject> saveProgressPanel;

    // --- the play screen's options (main_menu_control_options.cpp)
    // The two option panels: the game options (backdrop, sliding preview, restart) and the play
    // options (the filters and the picture preview).
    eng::Handle<eng::SceneObject> gameOptionsPanel, playOptionsPanel;
    // The ticks of the edge and the corner filter: active means the filter is on.
    eng::Handle<eng::SceneObject> edgesToggle, cornerToggle;
    // The indicator lights of the edge filter, the corner filter and the preview.
    eng::Handle<eng::SceneObject> EdgledPrev, CorledPrev, ledPrev;
    // The preview's tick, and its counterpart on the square board's options; the image of the
    // one on show is switched with the preview.
    eng::Handle<eng::SceneObject> previewToggle, previewToggleQuad;
    // The faint picture under the board.
    eng::Handle<eng::SpriteRenderer> previewRend;
    eng::Handle<eng::SceneObject> restartPanel;
    eng::Handle<SlidingPreviewControl> slidingPreview;
    // The backdrop behind the board and the backdrops to choose from, painted when first shown.
    eng::Handle<eng::SpriteRenderer> bgTextureRend;
    std::vector<LazyPicture> bgTextures;
    int currentBgTexID = 0;

    // The game clock on the play screen.
    eng::Handle<eng::Text> timerGameDisplay;

    eng::Handle<eng::SceneObject> watchVideoPanel;
    eng::Handle<eng::Button> watchVideoButton, watchVideoButton1, watchVideoButton2;
    eng::Handle<eng::Text> watchVideoText;

    // The later menus: completion, settings, the rating prompt and the exit question.
    eng::Handle<eng::SceneObject> puzzleDoneEffect, puzzleDoneMenu, settingsMenu;
    // The completion menu's finished picture and its button for the next picture.
    eng::Handle<eng::Image> puzzleDoneImgPreview;
    eng::Handle<eng::SceneObject> nexstButton;
    // The completion menu's times: this puzzle's, the picture's best, and the mark of a new best.
    eng::Handle<eng::Text> puzzleDoneTime, puzzleDoneBestTime;
    eng::Handle<eng::SceneObject> newBestTime;
    // A short message about pictures (a photo that cannot be opened, a picture saved), and its
    // text.
    eng::Handle<eng::SceneObject> pictureNotice;
    eng::Handle<eng::Text> pictureNoticeText;
    // Without a host, the stand-by for a photo from the device's gallery.
    std::shared_ptr<eng::Texture> test;
    eng::Handle<eng::SceneObject> rateMenu, exitMenu;
    // The settings menu's main page and its help page.
    eng::Handle<eng::SceneObject> settingsMain, helpSettings;
    // The information tab; InfoBtn is shown again when it closes; InfoSttings is shown with
    // the settings menu.
    eng::Handle<eng::SceneObject> InfoTab, InfoBtn, InfoSttings;
    // The language chooser, closed by the back key before anything under it.
    eng::Handle<eng::SceneObject> languagePanel;

    // The gallery: the lock overlay and the best-time text of each picture, and the content
    // that holds the tiles.
    std::vector<eng::Handle<eng::SceneObject>> lockGO;
    std::vector<eng::Handle<eng::Text>> vremena;
    eng::Handle<eng::Transform> contentPuzzle;
    std::shared_ptr<eng::Sprite> puzzleUnlockedFrame;

    // The music and sound-effect switches and their two looks each.
    eng::Handle<eng::Image> soundImage, effectsImage;
    std::shared_ptr<eng::Sprite> soundOnSprite, soundOffSprite;
    std::shared_ptr<eng::Sprite> effectsOnSprite, effectsOffSprite;

    // The hint-video panels of the play screen, closed first by the back key.
    eng::Handle<eng::SceneObject> watchVideoForHintsPanel;
    eng::Handle<eng::SceneObject> videoForHintsNotCompleted;
    eng::Handle<eng::SceneObject> videoForHintsCompletedPanel;

    // --- the controller's own state
    // Result of the last connectivity check.
    bool Internet = false;
    // Prefix of the lock keys.
    std::string nazivSlike = "slika";
    // Whether the saved record of the picked picture came from the classic board.
    bool _puzzleOpt = true;
    // The game clock.
    std::chrono::duration<double> timer{0};
    std::chrono::duration<double> oneSecond{0};
    // The board on the play screen is the square board.
    bool squarePlay = false;
    // Running tile number of the gallery refresh.
    int counter = 0;
    // The watch-video panel was opened for the own picture.
    bool lastImg = false;
    // The lock number written by the last unlock.
    int no = 0;
    // The launch counter.
    int brUlaza = 0;
    // The last photo the player picked, as picture 40 plays it.
    static std::shared_ptr<eng::Texture> teks;
    // The file name of the last exported picture.
    std::string shareName;

    void onCreate() override;
    void onStart() override;
    // A window grown wider than the backdrop on show was cut for gets the backdrop again.
    void onUpdate() override;
    void DoStart();

    // --- picking and playing (main_menu_control_play.cpp)
    void CheckIfCanContinue(int imgIndex);
    void ShowDificultPanel();
    void CloseDificultPanel();
    void CloseSelectDificultPanel();
    void ToggleRotation();
    // The I/R/U piece style.
    void PuzzleOn();
    // The A/B/C piece style.
    void PuzzleQuad();
    void SelectPuzzle();
    void ContinuePuzzle();
    void CloseContinuePuzzleMenu();
    void DifPanInvok();
    void menuCanInvoke();
    void ResHelp();

    // --- the watch-video panel and the connectivity check (main_menu_control_video.cpp)
    void CheckForVideo();
    // The start of the answer at `resource`, or the empty text when there is none.
    std::string GetHtmlFromUri(const std::string& resource);

    // --- leaving a puzzle (main_menu_control_save.cpp)
    void ShowSaveProgressMenu();
    void CloseSaveProgressMenu();
    void SaveProgress();
    void DontSaveProgress();
    void Home();
    void RestartPuzzle();
    void RestartPuzzlePuzzleDone();

    // --- the square board (main_menu_control_square.cpp)
    // A new square board of SliderScript::noOfPieces pieces, or the saved one of the picture.
    void PlaySquareBoard(bool isContinue);

    // --- the gallery (main_menu_control_gallery.cpp)
    void CheckLocked();
    void proveraLockGo();
    void CheckRemoveLocks();
    void RefreshHintsDisplay();

    // --- menus (main_menu_control_menus.cpp)
    // From the gallery, or from the play screen, which it hides while the clock stands still.
    void ShowSettingsMenu(bool isFromGame);
    void CloseSettingsMenu();
    void ShowHelp();
    void CloseHelp();
    void OpenInfo();
    // The rating prompt's answers; RateApp needs a host, without one it fails after hiding
    // the prompt.
    void RateApp();
    void RateLater();
    void DontRateEver();
    void ShareApp();
    // Behind the exit question.
    void QuitGame();
    void OpenFacebook();
    void FaceBook();
    void OpenPrivacyPolicy();
    void MoreGames();
    // The store page of the maker's other app number `app`, 0 to 11.
    void OpenOtherApp(int app);

    // --- the end of a puzzle (main_menu_control_completion.cpp)
    void ClosePuzzleDoneMenu();
    void NextPuzzleDone();

    // --- unlocking by a rewarded video (main_menu_control_unlock.cpp)
    void ShowVideoPanel();
    void WatchVideoToUnlock();
    void UnlockImageAfterVideo();

    // --- own photos and pictures taken out of the game (main_menu_control_own_picture.cpp)
    void AddImage();
    // The host's answer to "pickImage": the chosen file.
    void PostaviSliku(std::string path);
    // The current picture, 1024 x 1024, saved among the player's pictures.
    void MoveImageToGalery();
    void OpenShareMore();
    void SetWallpaper(std::string putanja);
    // The current picture saved, then offered as wallpaper.
    void WallpaperFromPicture();
    void ClosePictureNotice();

    // --- sound (main_menu_control_sound.cpp)
    void PlayClickAudio();
    // Music on or off, and sound effects on or off, kept in the settings store.
    void ToggleAudio();
    void ToggleEffects();

    // --- the play screen's options (main_menu_control_options.cpp)
    // The next backdrop, remembered for the next runs.
    void ChangeBgTexture();
    void ToggleGameOptionsPanel();
    void TogglePlayOptionsPanel();
    void ToggleEdges();
    void ToggleCorners();
    void TogglePreview();
    void OpenRestartPanel();
    void CloseRestartPanel();
    // Called at the end of a drag of the difficulty slider; nothing to do in this game.
    void ToggleSlidingPreview();
    // Nothing calls it, and it does nothing.
    void SetEdgesButtonInteractable(bool _interactable);

    // What the board asks of the controller.
    bool puzzleOpt() const override { return _puzzleOpt; }
    float snapSliderValue() const override;
    std::array<eng::SceneObject*, 3> hintVideoPanels() const override;
    int clockSeconds() const override;
    // The autosave after every snap.
    void SaveProgres() override;
    void ShowPuzzleDoneEffect() override;
    void ShowPuzzleDoneMenu() override;
    // The back key: closes the top-most open thing.
    void BackButton() override;
    void ScaleBgRend(float camScale) override;

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "MainMenuControl"; }

  private:
    bool isSettingsOpenedFromGame = false;
    // The window's shape the backdrop on show was cut for.
    float bgTextureAspect = 0;

    // The stored backdrop (taken round the list when it lies beyond it) on the play screen.
    void showStoredBackdrop();
    void showBackdrop(int index);
    // A new board of `picture` starts with both filters off, the picture preview on, the stored
    // backdrop behind it and the sliding preview showing the picture.
    void startPlayOptions(const std::shared_ptr<eng::Sprite>& picture);
    void DelayStart();
    void DeactivatePuzzleDoneEffect();
    // The last piece snapped less than 2 s ago and the completion menu is still to come.
    bool completionPending() const;
    // Leaving a board whose last piece has snapped completes it at once instead.
    bool completeInsteadOfLeaving();
    void showCompletionTimes(int seconds, bool newBest);
    void showUnlockFailed();
    void unlockOwnPicture();
    void showPictureNotice(std::string message);
    // The picked photo becomes picture 40: thumbnail, full picture, no saved puzzle of another.
    void setOwnPicture(std::shared_ptr<eng::Texture> photo);
    void StartTimer(bool isContinue);
    void startClock(std::chrono::duration<double> from);
    // Takes the square board off the play screen before a classic board is built there.
    void squareBoardOff();
    void TimerTick();
    void showTimer();
    void scalePreviewForScreen();
    // The looks of the watch-video panel.
    void showVideoReady();
    void showNoVideo();
    void showNoConnection(const char* key = "NO INTERNET CONNECTION");
    void colourVideoButtons(eng::Color colour);
    void lockedPick(int imgIndex);
    // Lets go of the picked picture's full image once nothing shows it.
    void releasePicture();
    // Picture selectedImage of the imported set.
    static std::shared_ptr<eng::Sprite> selectedPicture();
};

// Pictures 6 to 11, 18 to 23 and 33 to 40 can be locked.
bool isLockable(int picture);
// A lockable picture whose lock key does not say "otkljucan".
bool isLocked(int picture);
