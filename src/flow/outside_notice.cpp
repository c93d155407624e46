/*
 * Shows one message card for the outcome of actions outside the game. A missing thing's name is
 * looked up in a table for its text key, the text is translated, and the card is put on the panel
 * stack so that the back key closes it. Failures found on another thread come back as a posted
 * message and then take the same path.
 */
#include "flow/outside_notice.h"

#include <array>
#include <utility>

#include "flow/scene_wiring.h"
#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace {

struct MissingText {
    std::string_view missing, key;
};
// A new name in OutsideMissing needs a row here, otherwise its failure is only logged.
constexpr std::array missingTexts{
    MissingText{OutsideMissing::fileChooser, "NO FILE CHOOSER"},
    MissingText{OutsideMissing::browser, "NO BROWSER"},
    MissingText{OutsideMissing::mailProgram, "NO MAIL PROGRAM"},
    MissingText{OutsideMissing::fileManager, "NO FILE MANAGER"},
    MissingText{OutsideMissing::pictureFolder, "CANNOT SAVE THE PICTURE"},
    MissingText{OutsideMissing::desktopSession, "NO DESKTOP SESSION"},
    MissingText{OutsideMissing::wallpaperTool, "NO WALLPAPER TOOL"},
    MissingText{OutsideMissing::address, "ADDRESS NOT OPENED"},
};

} // namespace

std::string_view OutsideNotice::textOfMissing(std::string_view missing) {
    for (const MissingText& entry : missingTexts)
        if (entry.missing == missing) return entry.key;
    return {};
}

void OutsideNotice::show(std::string_view key, const std::string& detail) {
    std::string message = TextManager::GetText(std::string(key));
    // The detail is not translated; it goes below the message, as with a file name.
    if (!detail.empty()) message += "\n" + detail;
    if (noticeText) noticeText->text = std::move(message);
    ::show(noticePanel, true);
    // A second message while the card is open replaces the text and moves the card to the top of
    // the stack, so one close is enough.
    stack.opened(noticePanel.get(), [this] { CloseNotice(); });
}

void OutsideNotice::OutsideActionFailed(std::string missing) {
    const std::string_view key = textOfMissing(missing);
    if (key.empty()) {
        eng::logWarning("OutsideActionFailed: nothing is known of \"" + missing + "\"");
        return;
    }
    eng::log("An outside action cannot be done: " + missing + " missing");
    show(key);
}

void OutsideNotice::CloseNotice() {
    ::show(noticePanel, false);
    stack.closed(noticePanel.get());
}

eng::OpenerFailed OutsideNotice::reportLater(std::string_view missing) {
    // The poster is fetched now, so the callback touches neither the engine nor this notice from
    // its own thread. `missing` is captured as a view: its characters must outlive the callback,
    // as constants do.
    return [poster = eng::engine().poster(), missing] {
        poster->post(std::string(HostReceiver::mainMenuControl),
                     std::string(HostMessage::OutsideActionFailed), std::string(missing));
    };
}

const PartOperations<OutsideNotice>& OutsideNotice::operations() {
    static const PartOperations<OutsideNotice> ops{
        partOp(std::string(HostMessage::OutsideActionFailed), &OutsideNotice::OutsideActionFailed),
        partOp("CloseNotice", &OutsideNotice::CloseNotice),
    };
    return ops;
}
