// The completion menu: the finished picture, the puzzle's code, the time of this puzzle and the
// picture's best time (and whether it is the best yet at its piece count), and the ways on: the
// next picture, the same one again, or back to the gallery; below them the picture can be saved,
// shared or set as wallpaper, and the statistics opened.
#include <string_view>
#include <vector>

#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 cardSize{920, 1760};
constexpr float previewSide = 500, previewFrame = 14, previewY = 470;
constexpr eng::Vec2 codeRowSize{760, 90};
constexpr float codeRowY = 140;
constexpr eng::Vec2 timeBoxSize{380, 170};
constexpr float timesY = -10;
constexpr eng::Vec2 smallButtonSize{200, 100};
// The step along the row of the small buttons.
constexpr float smallButtonStep = 210;
constexpr eng::Color newBestFill{0.27f, 0.72f, 0.42f, 1};
// The middle of the column of the ways on, and the step between its buttons.
constexpr float buttonsY = -467.5f, buttonStep = 137.5f;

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

// A line of buttons (the column of the ways on, the row of the small buttons): the buttons on
// show stand one after another, centred where all of them stand, so a hidden one (no next
// picture after the own photo or a quick start, no wallpaper in a browser) leaves no gap.
class ButtonLine : public eng::Behaviour {
  public:
    std::vector<eng::Handle<eng::RectTransform>> buttons;
    // The line's middle and the step from one button to the next: down a column, or rightwards
    // along a row.
    float centre = 0, step = 0;
    bool row = false;
    void onUpdate() override {
        int shownCount = 0;
        for (const auto& b : buttons)
            shownCount += b && b->gameObject().activeSelf();
        float at = centre - float(shownCount - 1) / 2 * step;
        for (const auto& b : buttons) {
            if (!b || !b->gameObject().activeSelf()) continue;
            const eng::Vec2 was = b->anchoredPosition;
            const eng::Vec2 place = row ? eng::Vec2{at, was.y} : eng::Vec2{was.x, -at};
            if (was != place) b->anchoredPosition = place;
            at += step;
        }
    }
    std::string_view typeName() const override { return "ButtonLine"; }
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
    look.fontSize = 30;
    return kit::labelledButton(card, std::move(name), key, {x, -750}, look, control,
                               std::move(action));
}

// The puzzle's code on a pill a press copies; "Copied" shows over it a moment.
void addCodeRow(eng::SceneObject& card, MainMenuControl& control) {
    eng::SceneObject& row = kit::node(card, "CodeRow", {0, codeRowY}, codeRowSize);
    kit::image(row, kit::panelSprite(codeRowSize, 45, kit::menuBackground, 3, kit::cardBorder),
               true);
    kit::button(row, control,
                kit::call(control, &MainMenuControl::codeShare, &CodeShare::CopyPuzzleCode));
    eng::Text& caption =
        kit::label(row, "Label", "PUZZLE CODE", {-220, 0}, {280, 80}, 30, kit::mutedText);
    caption.alignment = eng::TextAnchor::MiddleLeft;
    eng::Text& code =
        kit::text(kit::node(row, "puzzleDoneCode", {145, 0}, {430, 80}), "", 40, kit::accent, true);
    code.alignment = eng::TextAnchor::MiddleRight;
    code.wrap = false;
    eng::SceneObject& notice = kit::node(row, "copiedNotice", {0, 0}, codeRowSize);
    kit::image(notice, kit::panelSprite(codeRowSize, 45, kit::accent), false);
    kit::label(notice, "Label", "COPIED", {0, 0}, codeRowSize, 42, kit::darkText, true);
    notice.setActive(false);
    control.codeShare.puzzleDone = {&row, &code, &notice};
}

} // namespace

void buildPuzzleDoneMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal menu = kit::modalPanel(menuCanvas, "puzzleDoneMenu", cardSize);
    control.completion.puzzleDoneMenu = menu.root;
    eng::SceneObject& card = *menu.card;
    kit::label(card, "Title", "PUZZLE COMPLETE!", {-20, 800}, {700, 100}, 60, kit::accent, true);
    kit::closeButton(
        card, control,
        kit::call(control, &MainMenuControl::completion, &Completion::ClosePuzzleDoneMenu));

    const float framed = previewSide + 2 * previewFrame;
    kit::image(kit::node(card, "PreviewFrame", {0, previewY}, {framed, framed}),
               kit::panelSprite({framed, framed}, 24, kit::menuBackground, 3, kit::cardBorder),
               false);
    eng::SceneObject& preview =
        kit::node(card, "puzzleDoneImgPreview", {0, previewY}, {previewSide, previewSide});
    control.completion.puzzleDoneImgPreview = &kit::image(preview, nullptr, false);
    preview.addComponent<KeepSquare>().side = previewSide;

    addCodeRow(card, control);
    control.completion.puzzleDoneTime = &timeBox(card, "Time", "YOUR TIME", -205);
    control.completion.puzzleDoneBestTime = &timeBox(card, "BestTime", "BEST TIME", 205);
    eng::SceneObject& newBest = kit::node(card, "newBestTime", {0, -140}, {520, 64});
    kit::image(newBest, kit::panelSprite({520, 64}, 32, newBestFill), false);
    kit::label(newBest, "Label", "NEW BEST TIME!", {0, 0}, {500, 60}, 36, kit::textColour, true);
    control.completion.newBestTime = &newBest;
    eng::SceneObject& countBest = kit::node(card, "newBestAtCount", {0, -205}, {760, 50});
    control.statistics.newBestAtCount = &kit::text(countBest, "", 34, newBestFill, true);
    countBest.setActive(false);

    eng::SceneObject& next = kit::labelledButton(
        card, "nexstButton", "NEXT", {0, buttonsY + buttonStep}, kit::primaryLook, control,
        kit::call(control, &MainMenuControl::completion, &Completion::NextPuzzleDone));
    control.completion.nexstButton = &next;
    eng::SceneObject& again = kit::labelledButton(
        card, "AgainButton", "PLAY AGAIN", {0, buttonsY}, kit::secondaryLook, control,
        kit::call(control, &MainMenuControl::completion, &Completion::RestartPuzzlePuzzleDone));
    eng::SceneObject& close = kit::labelledButton(
        card, "CloseMenuButton", "CLOSE", {0, buttonsY - buttonStep}, kit::secondaryLook, control,
        kit::call(control, &MainMenuControl::completion, &Completion::ClosePuzzleDoneMenu));
    auto& column = card.addComponent<ButtonLine>();
    column.buttons = {&kit::rectOf(next), &kit::rectOf(again), &kit::rectOf(close)};
    column.centre = -buttonsY;
    column.step = buttonStep;

    auto& row = card.addComponent<ButtonLine>();
    row.row = true;
    row.step = smallButtonStep;
    auto add = [&](const char* name, const char* key, kit::Action action) {
        const float x = (float(row.buttons.size()) - 1.5f) * smallButtonStep;
        row.buttons.push_back(&kit::rectOf(smallButton(card, name, key, x, control, action)));
    };
    add("SaveButton", "SAVE",
        kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::MoveImageToGalery));
    add("ShareButton", "SHARE",
        kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::OpenShareMore));
    add("WallpaperButton", "WALLPAPER",
        kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::WallpaperFromPicture));
    add("StatisticsButton", "STATISTICS",
        kit::call(control, &MainMenuControl::statistics, &StatisticsPanel::ShowPictureStatistics));
}
