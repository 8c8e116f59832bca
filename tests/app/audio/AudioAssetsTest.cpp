/*
 * Loads each listed clip through the engine's resource service and checks that it exists, has one
 * channel and has a plausible length. The list is kept by hand, so a newly played path is covered
 * only once it is added there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "tests/support/EngineHarness.h"

namespace {

// Every clip the app plays by path, voice-over and effects.
constexpr const char* kPlayedPaths[] = {
    "VO/app1_menu",
    "VO/app1_menu_parent1",
    "VO/app1_menu_parent2",
    "VO/app1_menu_parent3",
    "VO/app1_menu_parent4",
    "VO/app1_pictureselect",
    "VO/app1_activityselect",
    "VO/app1_save_alt",
    "VO/app1_talkactivity",
    "VO/app1_decorateactivity",
    "VO/app1_makeyourown_2",
    "VO/app1_hats",
    "VO/app1_bubble",
    "VO/app1_emoji",
    "VO/app1_stickerprompt",
    "VO/app1_stickerinactivity",
    "VO/app1_draw",
    "VO/app1_drawprompts",
    "VO/app1_hideandseekintro",
    "VO/app1_hideandseek_tutorial1",
    "VO/app1_hideandseek_tutorial2",
    "VO/app1_hideandseek_tutorial3",
    "VO/app1_hideandseek_tutorial4",
    "SFX/app1_itemdrag",
    "SFX/app1_promptcomplete",
    "SFX/app2_transition",
    "SFX/app1_imagesaved",
};

TEST(AudioAssetsTest, EveryPlayedPathIsABundledMonoClip) {
    testing_support::EngineHarness h;
    auto& resources = h.engine().GetService<engine::Resources>();
    // The root is the source tree's asset folder, so the clips are read without an installed copy.
    resources.SetResourcesRoot(std::string(PHOTOPLAY_SOURCE_DIR) + "/assets/resources");
    for (const char* path : kPlayedPaths) {
        SCOPED_TRACE(path);
        engine::AudioClipPtr clip = resources.LoadAudioClip(path);
        // A null clip ends the whole test here, so the paths after it are not tried in that run.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Length(), 0.1);
        EXPECT_LT(clip->Length(), 20.0) << "a short line or effect";
    }
    // Read after the loop, so that it covers the warnings of all the loads.
    EXPECT_FALSE(h.log().Contains(engine::LogLevel::Warning, "")) << "no clip was refused";
}

}  // namespace
