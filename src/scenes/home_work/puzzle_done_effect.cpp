// The completion effect over the finished board: the whole picture fades in over the pieces so
// no seam shows, a burst of light behind a "Puzzle complete!" banner, and confetti thrown up
// from the middle of the screen, falling as the second runs out. The controller only shows and
// hides it; the burst starts again each time it is shown.
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "board/jigsaw/jigsaw_board.h"
#include "flow/main_menu_control.h"
#include "platform/render/renderers.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/routine.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr int confettiCount = 90;
constexpr float glowSide = 1500;
constexpr float gravity = -2600; // canvas units per second squared
constexpr float launchSpeedMin = 900, launchSpeedMax = 2100;
// The effect is on screen this long (the controller hides it then).
constexpr double burstSeconds = 1;
constexpr double pictureFadeSeconds = 0.35;
// In front of the placed pieces, which lie at depth 0.
constexpr float pictureDepth = -0.5f;
constexpr eng::Color confettiColours[] = {
    {0.98f, 0.62f, 0.22f, 1}, {0.99f, 0.86f, 0.3f, 1},  {0.36f, 0.8f, 0.52f, 1},
    {0.35f, 0.62f, 0.98f, 1}, {0.93f, 0.38f, 0.55f, 1}, {0.72f, 0.5f, 0.95f, 1},
};

// A soft disc of warm light, brightest in the middle.
std::shared_ptr<eng::Sprite> glowSprite(int side) {
    auto texture = std::make_shared<eng::Texture>(side, side);
    std::vector<uint8_t> px(size_t(side) * size_t(side) * 4);
    const float c = float(side - 1) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(float(x) - c, float(y) - c) / c;
            const float a = d >= 1 ? 0 : std::pow(1 - d, 2.2f);
            uint8_t* p = &px[(size_t(y) * size_t(side) + size_t(x)) * 4];
            p[0] = 255;
            p[1] = uint8_t(225 + 30 * a);
            p[2] = uint8_t(150 + 105 * a);
            p[3] = uint8_t(230 * a);
        }
    texture->setPixels(std::move(px));
    return eng::Sprite::whole(texture);
}

class CompletionBurst : public eng::Behaviour {
  public:
    struct Flake {
        eng::Handle<eng::RectTransform> rect;
        eng::Vec2 velocity, size;
        float wobble;
    };
    std::vector<Flake> flakes;
    eng::Handle<eng::SceneObject> glow, banner;
    // On the board, the size of the board: the finished picture in one piece.
    eng::Handle<eng::SpriteRenderer> picture;
    // The board whose finished picture it shows.
    eng::Handle<JigsawBoard> board;

    void onEnable() override {
        showPicture();
        startRoutine(Burst(), "Burst");
    }
    void onDisable() override {
        if (picture) picture->gameObject().setActive(false);
    }
    std::string_view typeName() const override { return "CompletionBurst"; }

  private:
    void showPicture() {
        if (!picture || !board) return;
        const std::shared_ptr<eng::Sprite>& tex = board->pictureShown();
        if (!tex || tex->size().x <= 0 || board->side() < 1) return;
        picture->sprite = tex;
        picture->color.a = 0;
        const float side = float(board->side()) * board->scale() / tex->size().x;
        eng::Transform& t = picture->transform();
        t.setLocalPosition({0, 0, pictureDepth});
        t.setLocalScale({side, side, 1});
        picture->gameObject().setActive(true);
    }

    eng::Routine Burst() {
        std::minstd_rand random(20240611);
        std::uniform_real_distribution<float> unit(0, 1);
        for (Flake& f : flakes) {
            const float angle = 0.25f + unit(random) * 2.64f; // upwards, fanned out
            const float speed = launchSpeedMin + unit(random) * (launchSpeedMax - launchSpeedMin);
            f.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
            f.wobble = unit(random) * 6.28f;
            if (f.rect) f.rect->anchoredPosition = {0, -120};
        }
        double t = 0;
        while (t < burstSeconds) {
            const float dt = float(eng::engine().deltaTime());
            t += dt;
            const float share = float(std::min(t / burstSeconds, 1.0));
            if (picture) picture->color.a = float(std::min(t / pictureFadeSeconds, 1.0));
            for (Flake& f : flakes) {
                if (!f.rect) continue;
                f.velocity.y += gravity * dt;
                f.velocity.x *= 1 - 1.2f * dt;
                f.rect->anchoredPosition += f.velocity * dt;
                // A flake turns as it falls: its width swings.
                const float turn = std::abs(std::cos(f.wobble + float(t) * 9));
                f.rect->sizeDelta = {f.size.x * (0.25f + 0.75f * turn), f.size.y};
            }
            if (glow) {
                const float grow = 0.55f + 0.6f * std::sqrt(share);
                glow->transform().setLocalScale({grow, grow, 1});
                if (auto* image = glow->getComponent<eng::Image>())
                    image->color.a = share < 0.2f ? share / 0.2f : 1 - 0.7f * (share - 0.2f);
            }
            if (banner) {
                const float pop = share < 0.18f ? 0.6f + 0.4f * (share / 0.18f) * 1.15f
                                                : 1 + 0.06f * std::sin(float(t) * 10) * (1 - share);
                banner->transform().setLocalScale({pop, pop, 1});
            }
            co_await eng::nextFrame();
        }
    }
};

} // namespace

void buildPuzzleDoneEffect(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    eng::SceneObject& effect = kit::fill(gameCanvas, "puzzleDoneEffect");
    control.completion.puzzleDoneEffect = &effect;
    auto& burst = effect.addComponent<CompletionBurst>();
    burst.board = control.play.jigsawBoard;

    eng::SceneObject& glow = kit::node(effect, "Glow", {0, 80}, {glowSide, glowSide});
    kit::image(glow, glowSprite(256), false);
    burst.glow = &glow;

    std::minstd_rand random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    eng::SceneObject& confetti = kit::fill(effect, "Confetti");
    for (int i = 0; i < confettiCount; ++i) {
        const eng::Color colour = confettiColours[size_t(i) % std::size(confettiColours)];
        const eng::Vec2 size{18 + 16 * unit(random), 30 + 22 * unit(random)};
        eng::SceneObject& flake = kit::node(confetti, "Flake", {0, -120}, size);
        kit::image(flake, kit::panelSprite(size, 5, colour), false);
        burst.flakes.push_back({&kit::rectOf(flake), {}, size, 0});
    }

    eng::SceneObject& banner = kit::node(effect, "Banner", {0, 80}, {900, 200});
    kit::image(banner, kit::panelSprite({900, 200}, 100, kit::accent), false);
    kit::label(banner, "Title", "PUZZLE COMPLETE!", {0, 0}, {860, 160}, 74, kit::darkText, true);
    burst.banner = &banner;

    if (eng::SceneObject* board = control.screens.gameMenu ? control.screens.gameMenu->find("Board") : nullptr) {
        eng::SceneObject& finished = board->addChild("FinishedPicture");
        burst.picture = &finished.addComponent<eng::SpriteRenderer>();
        finished.setActive(false);
    }
    effect.setActive(false);
}
