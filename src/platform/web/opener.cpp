// Addresses open in a new tab of the browser (platform/system/opener.h): the same addresses as on
// the desktop, which the page checks again with the browser's own address parser, opened with no
// link back to the game's page.
#include "platform/system/opener.h"
#include "platform/base/log.h"
#include "platform/web/page.h"

namespace eng {

// The browser says at once whether it opened the tab, so `failed` is never called later.
bool openAddress(const std::string& address, OpenerFailed) {
    if (!openableAddress(address)) {
        logWarning("Refused to open the address \"" + shownAddress(address) +
                   "\": only http, https and mailto addresses are opened");
        return false;
    }
    if (web::openInPage(address)) return true;
    logWarning("Did not open the address \"" + shownAddress(address) +
               "\": the browser blocked the new tab");
    return false;
}

} // namespace eng
