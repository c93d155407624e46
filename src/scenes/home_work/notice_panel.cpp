// The message about what the game asked of the desktop, over every other menu: a photo that
// cannot be opened, a picture saved, a wallpaper set, or what is missing for an outside action.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 cardSize{860, 600};

} // namespace

void buildNoticePanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal notice = kit::modalPanel(menuCanvas, "noticePanel", cardSize);
    control.notice.noticePanel = notice.root;
    eng::SceneObject& card = *notice.card;
    control.notice.noticeText =
        &kit::text(kit::node(card, "Message", {0, 90}, {760, 300}), "", 40, kit::textColour, true);
    control.notice.noticeText->wrap = true;
    kit::labelledButton(card, "OkButton", "OKAY", {0, -180}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::notice, &OutsideNotice::CloseNotice));
}
