// The completion menu: the finished picture, the time of this puzzle and the picture's best
// time, and the ways on: the next picture, the same one again, or back to the gallery; below
// them the picture can be saved, shared or set as wallpaper.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 cardSize{920, 1640};
constexpr float previewSide = 560, previewFrame = 14, previewY = 330;
constexpr eng::Vec2 timeBoxSize{380, 170};
constexpr float timesY = -80;
constexpr eng::Vec2 smallButtonSize{270, 100};
constexpr eng::Color newBestFill{0.27f, 0.72f, 0.42f, 1};

// The controller scales the finished picture by the screen's shape, which a phone's stretched
// menu needs; this canvas keeps its shape, so the picture's rectangle takes the inverse and the
// picture stays square.
class KeepSquare : public eng::Behaviour {
  public:
    float side = 0;
    void onUpdate() override {
        const eng::Vec3 s = transform().localScale();
        if (s.x > 0 && s.y > 0)
            gameObject().getComponent<eng::RectTransform>()->sizeDelta = {side / s.x, side / s.y};
    }
    std::string_view typeName() const override { return "KeepSquare"; }
};

eng::Text& timeBox(eng::SceneObject& card, std::string name, const char* key, float x) {
    eng::SceneObject& box = kit::node(card, std::move(name), {x, timesY}, timeBoxSize);
    kit::image(box, kit::panelSprite(timeBoxSize, 30, kit::menuBackground, 3, kit::cardBorder),
               false);
    kit::label(box, "Label", key, {0, 42}, {360, 50}, 32, kit::mutedText);
    return kit::text(kit::node(box, "Value", {0, -28}, {360, 80}), "00:00:00", 58, kit::accent,
                     true);
}

eng::SceneObject& smallButton(eng::SceneObject& card, std::string name, const char* key, float x,
                              MainMenuControl& control, kit::Action action) {
    kit::ButtonLook look = kit::secondaryLook;
    look.size = smallButtonSize;
    look.fontSize = 34;
    return kit::labelledButton(card, std::move(name), key, {x, -740}, look, control, std::move(action));
}

} // namespace

void buildPuzzleDoneMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal menu = kit::modalPanel(menuCanvas, "puzzleDoneMenu", cardSize);
    control.completion.puzzleDoneMenu = menu.root;
    eng::SceneObject& card = *menu.card;
    kit::label(card, "Title", "PUZZLE COMPLETE!", {-20, 730}, {700, 100}, 60, kit::accent, true);
    kit::closeButton(card, control, kit::call(control, &MainMenuControl::completion, &Completion::ClosePuzzleDoneMenu));

    const float framed = previewSide + 2 * previewFrame;
    kit::image(kit::node(card, "PreviewFrame", {0, previewY}, {framed, framed}),
               kit::panelSprite({framed, framed}, 24, kit::menuBackground, 3, kit::cardBorder),
               false);
    eng::SceneObject& preview =
        kit::node(card, "puzzleDoneImgPreview", {0, previewY}, {previewSide, previewSide});
    control.completion.puzzleDoneImgPreview = &kit::image(preview, nullptr, false);
    preview.addComponent<KeepSquare>().side = previewSide;

    control.completion.puzzleDoneTime = &timeBox(card, "Time", "YOUR TIME", -205);
    control.completion.puzzleDoneBestTime = &timeBox(card, "BestTime", "BEST TIME", 205);
    eng::SceneObject& newBest = kit::node(card, "newBestTime", {0, -205}, {520, 64});
    kit::image(newBest, kit::panelSprite({520, 64}, 32, newBestFill), false);
    kit::label(newBest, "Label", "NEW BEST TIME!", {0, 0}, {500, 60}, 36, kit::textColour, true);
    control.completion.newBestTime = &newBest;

    control.completion.nexstButton = &kit::labelledButton(card, "nexstButton", "NEXT", {0, -330},
                                               kit::primaryLook, control, kit::call(control, &MainMenuControl::completion, &Completion::NextPuzzleDone));
    kit::labelledButton(card, "AgainButton", "PLAY AGAIN", {0, -475}, kit::secondaryLook, control, kit::call(control, &MainMenuControl::completion, &Completion::RestartPuzzlePuzzleDone));
    kit::labelledButton(card, "CloseMenuButton", "CLOSE", {0, -610}, kit::secondaryLook, control, kit::call(control, &MainMenuControl::completion, &Completion::ClosePuzzleDoneMenu));

    smallButton(card, "SaveButton", "SAVE", -290, control, kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::MoveImageToGalery));
    smallButton(card, "ShareButton", "SHARE", 0, control, kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::OpenShareMore));
    smallButton(card, "WallpaperButton", "WALLPAPER", 290, control, kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::WallpaperFromPicture));
}
