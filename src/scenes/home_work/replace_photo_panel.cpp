// The question asked before a new photo takes the place of one whose puzzle is in progress: the
// new photo, what replacing it costs, and the two answers.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

// Builds the question card and hands the controller two things: the panel's root and the empty
// image for the new photo. The buttons hold no logic of their own; they call ReplacePhoto or
// KeepPhoto on the controller's OwnPictures.
constexpr eng::Vec2 cardSize{880, 1240};
constexpr float previewSide = 460, previewFrame = 14, previewY = 180;

} // namespace

void buildReplacePhotoPanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "replacePhotoPanel", cardSize);
    control.ownPictures.replacePhotoPanel = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "REPLACE YOUR PHOTO?", {-30, 520}, {640, 90}, 52, kit::textColour,
               true);
    // Closing the card runs KeepPhoto, the same as the KEEP MY PHOTO button, so dismissing the
    // question never counts as a yes.
    kit::closeButton(card, control,
                     kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::KeepPhoto));

    // The frame shows 14 units on each side of the picture: 460 + 2 * 14 = 488. Both share one
    // centre, and the frame is made before the preview, so the picture lies over it.
    const float framed = previewSide + 2 * previewFrame;
    kit::image(kit::node(card, "PreviewFrame", {0, previewY}, {framed, framed}),
               kit::panelSprite({framed, framed}, 24, kit::menuBackground, 3, kit::cardBorder),
               false);
    // The image starts with no sprite; the controller has to fill it through this handle before
    // the card has a photo to show.
    control.ownPictures.replacePhotoPreview = &kit::image(
        kit::node(card, "Preview", {0, previewY}, {previewSide, previewSide}), nullptr, false);
    kit::label(card, "Text", "REPLACE PHOTO TEXT", {0, -170}, {760, 150}, 36, kit::mutedText).wrap =
        true;

    kit::labelledButton(
        card, "ReplaceButton", "REPLACE", {0, -370}, kit::primaryLook, control,
        kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::ReplacePhoto));
    kit::labelledButton(card, "KeepButton", "KEEP MY PHOTO", {0, -515}, kit::secondaryLook, control,
                        kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::KeepPhoto));
}
