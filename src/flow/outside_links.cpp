/*
 * Reads a page's address from the settings and asks the platform to open it. The menu operations
 * differ only in which setting they pick; openPage does the checking, the opening and the
 * reporting through the shared notice.
 */
#include "flow/outside_links.h"

#include <string>
#include <string_view>

#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/system/opener.h"

void OutsideLinks::openPage(const StoredValue& page) {
    const std::string address = page.getString();
    if (!eng::openableAddress(address)) {
        notice.OutsideActionFailed(std::string(OutsideMissing::address));
        return;
    }
    const std::string_view opener = OutsideMissing::openerOf(address);
    // Failure has two routes: a false result is reported right here, while the callback reports
    // one that shows up after this call has returned.
    if (!eng::openAddress(address, OutsideNotice::reportLater(opener))) {
        eng::log("Cannot open " + address);
        notice.OutsideActionFailed(std::string(opener));
    }
}

void OutsideLinks::OpenFacebook() {
    openPage(StoredValue(keys::socialPageAddress));
}

void OutsideLinks::FaceBook() {
    openPage(StoredValue(keys::secondSocialPageAddress));
}

void OutsideLinks::OpenPrivacyPolicy() {
    openPage(StoredValue(keys::privacyPolicyAddress));
}

void OutsideLinks::MoreGames() {
    eng::log("MoreGames");
    openPage(StoredValue(keys::developerPageAddress));
}

void OutsideLinks::OpenOtherApp(int app) {
    // The number is checked before it becomes part of a settings key; the first value refused at
    // the upper end is otherApps itself.
    if (app < 0 || app >= keys::otherApps) {
        eng::log("OpenOtherApp: no app " + std::to_string(app));
        return;
    }
    const StoredValue page(keys::otherAppAddress, app);
    // An app without a stored address of its own leads to the developer page instead.
    openPage(page.exists() ? page : StoredValue(keys::developerPageAddress));
}

const PartOperations<OutsideLinks>& OutsideLinks::operations() {
    static const PartOperations<OutsideLinks> ops{
        partOp("OpenFacebook", &OutsideLinks::OpenFacebook),
        partOp("FaceBook", &OutsideLinks::FaceBook),
        partOp("OpenPrivacyPolicy", &OutsideLinks::OpenPrivacyPolicy),
        partOp("MoreGames", &OutsideLinks::MoreGames),
        partOp("OpenOtherApp", &OutsideLinks::OpenOtherApp),
    };
    return ops;
}
