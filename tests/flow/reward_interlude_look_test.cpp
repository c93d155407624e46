// The desktop's stand-in for a rewarded video looks like the game: its Skip button has the face
// and the caption of the game's own main buttons, not a plain grey box.
#include "home_work_fixture.h"
#include "host/reward_interlude.h"

namespace {

class RewardInterludeLook : public HomeWorkFixture {
  protected:
    static eng::Color middleOf(const eng::Image& face) {
        const eng::Texture& t = *face.sprite->texture;
        return t.pixel(t.width() / 2, t.height() / 2);
    }
};

TEST_F(RewardInterludeLook, ItsSkipButtonIsOneOfTheGamesButtons) {
    open();
    const eng::SceneObject& watch = object("MenuCanvas/watchVideoPanel/Card/WatchButton");
    ASSERT_TRUE(RewardInterlude::show());
    step();
    const eng::SceneObject& skip = *engine.find("RewardInterlude/SkipButton");
    const auto& face = *skip.getComponent<eng::Image>();
    const auto& gameFace = *watch.getComponent<eng::Image>();
    ASSERT_TRUE(face.sprite && face.sprite->texture);
    EXPECT_EQ(face.color, eng::Color::white());
    EXPECT_EQ(middleOf(face), middleOf(gameFace));
    // Rounded: its corners let the shade through.
    EXPECT_EQ(face.sprite->texture->pixel(0, 0).a, 0);
    const auto& caption = *skip.find("Label")->getComponent<eng::Text>();
    const auto& gameCaption = *watch.find("Label")->getComponent<eng::Text>();
    EXPECT_EQ(caption.color, gameCaption.color);
    EXPECT_EQ(caption.bold, gameCaption.bold);
    engine.find("RewardInterlude")->getComponent<RewardInterlude>()->Skip();
    step();
}

} // namespace
