/*
 * Plays the Splash component's timeline frame by frame and checks its transform, its sprite's
 * alpha and the change to the Init scene. Load registers both scenes, enters Splash and notes the
 * start time, from which RunUntil then counts. The expected times follow from a delay of 1 s, the
 * pause given to Load and a fade of 2 s.
 */
#include <gtest/gtest.h>

#include "app/shell/Splash.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineHarness.h"

using app::Splash;
using engine::Ease;

namespace {

// One ease per channel, filled by position in the tests; a channel left at NotUsed is not
// animated.
struct Eases {
    Ease scale = Ease::NotUsed;
    Ease rotate = Ease::NotUsed;
    Ease moveX = Ease::NotUsed;
    Ease moveY = Ease::NotUsed;
};

class SplashTest : public ::testing::Test {
  protected:
    void Load(Eases eases, float pause = 2.0f) {
        // The eases and the pause are captured by value, as the builder runs later than its
        // registration.
        h.engine().scenes().RegisterBuilder("Splash", [this, eases, pause](engine::Scene& scene) {
            engine::GameObject* art = scene.CreateRoot("splash_logo");
            art->transform().SetLocalScale({2, 2, 1});
            renderer = art->AddComponent<engine::SpriteRenderer>();
            auto* splash = art->AddComponent<Splash>();
            splash->easeTypeScale = eases.scale;
            splash->easeTypeRotate = eases.rotate;
            splash->easeTypeMoveX = eases.moveX;
            splash->easeTypeMoveY = eases.moveY;
            splash->pauseDuration = pause;
            this->splash = splash;
        });
        h.engine().scenes().RegisterBuilder("Init",
                                            [](engine::Scene& s) { s.CreateRoot("InitRoot"); });
        h.engine().scenes().LoadSceneNow("Splash", engine::LoadSceneMode::Single);
        start = Now();
    }
    double Now() { return h.engine().time().time; }
    void RunUntil(double t) {
        // The small tolerance keeps rounding in the summed frame times from costing an extra step.
        while (Now() < start + t - 1e-9)
            h.Step();
    }
    bool InitLoaded() { return h.engine().scenes().GetSceneByName("Init") != nullptr; }
    float Alpha() const { return renderer->color.a; }
    engine::Vector3 Position() const { return splash->transform().position(); }

    testing_support::EngineHarness h;
    // Handles, because the objects behind them go away when Init replaces the splash scene.
    engine::Handle<engine::SpriteRenderer> renderer;
    engine::Handle<Splash> splash;
    double start = 0.0;
};

// With a 2 s pause the fade runs from 3 s to 5 s, so 4 s is its middle and Init is due at 5 s.
TEST_F(SplashTest, WithEveryEaseOffNothingMovesAndTheLinearFadeEndsInInit) {
    Load({});
    RunUntil(2.9);
    EXPECT_EQ(Position(), engine::Vector3::Zero());
    EXPECT_EQ(splash->transform().localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the fade waits for delay + pause";
    RunUntil(4.0);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f) << "linear: half way through the fade";
    RunUntil(4.95);
    EXPECT_FALSE(InitLoaded());
    RunUntil(5.05);
    EXPECT_TRUE(InitLoaded());
    EXPECT_EQ(h.engine().scenes().GetSceneByName("Splash"), nullptr);
}

TEST_F(SplashTest, IntroStartsDisplacedAndEndsAtTheOriginWithItsScale) {
    Load({Ease::OutQuad, Ease::OutQuad, Ease::OutQuad, Ease::OutQuad});
    h.Step();
    EXPECT_EQ(splash->transform().localScale(), engine::Vector3::Zero());
    // Turned half way round, "left" along its own x axis points right in the world.
    EXPECT_NEAR(Position().x, 4.5f, 1e-4f);
    // The half turn flips y as well: 10 up along its own axis is -10 in the world.
    EXPECT_NEAR(Position().y, -10.0f, 1e-4f);
    RunUntil(3.1);
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(splash->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(std::fmod(splash->transform().localEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(SplashTest, ShortPauseStartsTheFadeWhileTheIntroStillRuns) {
    Load({Ease::NotUsed, Ease::NotUsed, Ease::Linear, Ease::NotUsed}, 0.5f);
    RunUntil(1.9);  // 0.9 s into a 2 s slide, 0.4 s into the fade
    EXPECT_LT(Alpha(), 1.0f);
    // The linear slide from -4.5 has run 0.9 of 2 s, so x is near -4.5 * 0.55 = -2.5, inside both
    // bounds.
    EXPECT_GT(Position().x, -4.5f);
    EXPECT_LT(Position().x, -0.5f);
    // The end is due at 1 + 0.5 + 2 = 3.5 s, which the two checks bracket.
    RunUntil(3.45);
    EXPECT_FALSE(InitLoaded());
    RunUntil(3.55);
    EXPECT_TRUE(InitLoaded()) << "delay + pause + fade";
}

}  // namespace
