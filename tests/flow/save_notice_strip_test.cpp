// The strip that says progress cannot be saved, on the main scene: in the player's language,
// and above the bar of buttons at the bottom of the gallery and of the play screen, covering
// none of them.
#include <csignal>
#include <sys/resource.h>

#include "home_work_fixture.h"
#include "localisation/language_choice.h"
#include "localisation/text_manager.h"
#include "shell/save_notice.h"

namespace {

// Writes that would make any file longer fail while it lives, as on a full disk.
class FullDisk {
  public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

  private:
    rlimit before{};
};

class SaveNoticeStripTest : public HomeWorkFixture {
  protected:
    SaveNotice& notice() const { return *engine.findObjectOfType<SaveNotice>(); }
    eng::Rect strip() const {
        return notice().banner->getComponent<eng::RectTransform>()->screenRect();
    }
    eng::Rect rectOf(const std::string& path) const {
        return object(path).getComponent<eng::RectTransform>()->screenRect();
    }
};

TEST_F(SaveNoticeStripTest, ItSpeaksThePlayersLanguageAboveTheBottomBars) {
    open();
    engine.findObjectOfType<LanguageChoice>()->Choose(2); // German
    startNine(3);
    FullDisk full;
    ASSERT_NE(dropHome(*board().pieces()[4]), nullptr);
    stepSeconds(0.5);
    ASSERT_TRUE(notice().banner->activeInHierarchy());
    // The store's reason in German too.
    const std::string reason =
        TextManager::GetText(SaveNotice::reasonKeyPrefix + eng::settings().saveProblem());
    EXPECT_NE(reason, eng::settings().saveProblem());
    EXPECT_EQ(notice().message->text, "Der Fortschritt kann nicht gespeichert werden: " + reason);
    const std::string bar = std::string(gameCanvas) + "OptionsBar";
    EXPECT_GE(strip().y, rectOf(bar).yMax() - 0.5f);
    for (const char* button : {"/FiltersButton", "/OptionsButton", "/SettingsButton"})
        EXPECT_FALSE(strip().overlaps(rectOf(bar + button))) << button;

    leaveSaving();
    ASSERT_TRUE(shown("MenuCanvas/downMenu"));
    step();
    EXPECT_GE(strip().y, rectOf("MenuCanvas/downMenu").yMax() - 0.5f);
}

} // namespace
