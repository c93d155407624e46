// A short message about pictures over the menus: a photo that cannot be opened, a picture
// saved among the player's pictures.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 cardSize{820, 520};

} // namespace

void buildPictureNotice(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal notice = kit::modalPanel(menuCanvas, "pictureNotice", cardSize);
    control.ownPictures.pictureNotice = notice.root;
    eng::SceneObject& card = *notice.card;
    control.ownPictures.pictureNoticeText =
        &kit::text(kit::node(card, "Message", {0, 80}, {720, 220}), "", 42, kit::textColour, true);
    kit::labelledButton(card, "OkButton", "OKAY", {0, -150}, kit::primaryLook, control, kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::ClosePictureNotice));
}
