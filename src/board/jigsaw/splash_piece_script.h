#pragma once
// One piece of the title puzzle. Once the animation is started every piece
// drifts straight away from the origin, faster and faster, while it turns to
// an angle of its own, and is put away once it is far out of view. The pieces are decoration: not
// playable, not listed, never saved.
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"

class SplashPieceScript : public eng::Behaviour {
  public:
    // False until StartAnim; then true for the rest of the piece's life.
    bool doAnimate = false;

    // The rotation the piece turns toward.
    eng::Vec3 targetRot;
    // Direction and length of the outward step.
    eng::Vec3 moveVector;
    // Degrees a second.
    float rotSpeed = 0;
    // Grows while the animation runs and scales the outward step.
    float timer = 0;

    void StartAnim();

    // Chooses the motion.
    void onStart() override;
    void onUpdate() override;

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "SplashPieceScript"; }

  private:
    bool farOutOfView() const;
};
