#pragma once
// What a desktop shows for a rewarded video: a short full-screen interlude
// with a countdown and a skip button, over a paused game. Seeing it to the
// end tells AdManager the video was watched; skipping it (its button or the
// back key) tells it the video was cut off. Game time stands still meanwhile, as it does on a phone
// while the video plays, so the outcome arrives before the game's own 1 s wait for it runs out.
#include <memory>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class RewardInterlude : public eng::Behaviour {
  public:
    static constexpr double lengthSeconds = 5;
    static constexpr std::string_view objectName = "RewardInterlude";

    // The skip button's face (painted at skipSize) and caption, as the game's own buttons look;
    // the scene that shows the interlude sets it. Without one the button is a plain light one.
    static constexpr eng::Vec2 skipSize{420, 140};
    struct Look {
        std::shared_ptr<eng::Sprite> skipFace;
        eng::Color skipCaption = eng::Color::black();
        bool boldCaption = false;
    };
    static void setLook(Look look);

    // Builds the interlude in the scene that survives scene changes. False
    // when one is showing already: that one gives the answer.
    static bool show();
    static bool showing();

    void Skip();

    eng::Handle<eng::Text> countdown;
    double secondsLeft = lengthSeconds;

    void onUpdate() override;
    void onDestroy() override;

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "RewardInterlude"; }

  private:
    void finish(bool watched);
    void showSecondsLeft();

    double timeScaleBefore = 1;
    bool answered = false;
};
