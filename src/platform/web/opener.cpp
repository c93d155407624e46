// Addresses open in a new tab of the browser (platform/system/opener.h): the page checks them
// with the browser's own address parser and opens only http, https and mailto ones, with no
// link back to the game's page.
#include "platform/system/opener.h"
#include "platform/base/log.h"
#include "platform/web/page.h"

namespace eng {

bool openAddress(const std::string& address) {
    if (web::openInPage(address)) return true;
    logWarning("Did not open the address \"" + address +
               "\": only http, https and mailto addresses are opened, and the browser may "
               "block new tabs");
    return false;
}

} // namespace eng
