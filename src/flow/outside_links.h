#pragma once
// The outside pages the menus open: the maker's pages, the privacy policy and the store pages
// of the maker's other apps. Their addresses are settings (the key index). A page that cannot
// be opened (no browser, a setting that is no web address) is said on screen.
#include "flow/outside_notice.h"
#include "flow/part_operations.h"
#include "progress/stored_keys.h"

class OutsideLinks {
  public:
    explicit OutsideLinks(OutsideNotice& notice) : notice(notice) {}

    // The maker's page on a social network, and a second page on the same network.
    void OpenFacebook();
    void FaceBook();
    void OpenPrivacyPolicy();
    // The maker's developer page in the app store.
    void MoreGames();
    // The store page of the maker's other app number `app`, 0 to 11.
    void OpenOtherApp(int app);

    static const PartOperations<OutsideLinks>& operations();

  private:
    void openPage(const StoredValue& page);

    OutsideNotice& notice;
};
