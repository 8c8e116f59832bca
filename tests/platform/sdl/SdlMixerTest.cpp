/*
 * Opens the SDL mixer on a driver without hardware and checks when voices start and end. Voice
 * time moves with Advance, so the tests set the clock themselves and never wait for real sound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlMixer.h"

namespace platform {
namespace {

class SdlMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The dummy driver runs the device callback without sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Has to follow the line above, because SDL chooses its driver when audio is opened.
        auto opened = SdlMixer::Open();
        ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
        mixer = std::move(*opened);
    }

    engine::AudioClipPtr TenthOfASecond() {
        // 2205 mono samples at 22050 a second last 0.1 s.
        auto clip =
            engine::AudioClip::Create("tone", std::vector<std::int16_t>(2205, 1000), 22050, 1);
        EXPECT_TRUE(clip.Ok());
        return *clip;
    }

    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, VoicesEndByGameTime) {
    const engine::VoiceId once = mixer->StartVoice({TenthOfASecond(), 1.0f, engine::Looping::Once});
    const engine::VoiceId loop = mixer->StartVoice({TenthOfASecond(), 1.0f, engine::Looping::Loop});
    ASSERT_NE(once, engine::kNoVoice);
    EXPECT_TRUE(mixer->IsVoicePlaying(once));
    mixer->Advance(0.05);
    EXPECT_NEAR(mixer->VoiceTime(once), 0.05, 1e-9);
    EXPECT_TRUE(mixer->IsVoicePlaying(once));
    // Now at 0.11 s, past the clip's 0.1 s: the single voice ends and the looping one goes on
    // until it is stopped.
    mixer->Advance(0.06);
    EXPECT_FALSE(mixer->IsVoicePlaying(once));
    EXPECT_TRUE(mixer->IsVoicePlaying(loop));
    mixer->StopVoice(loop);
    EXPECT_FALSE(mixer->IsVoicePlaying(loop));
}

TEST_F(SdlMixerTest, AMissingClipStartsNothing) {
    // A null clip gives kNoVoice and no failure, so callers can compare ids.
    EXPECT_EQ(mixer->StartVoice({nullptr, 1.0f, engine::Looping::Once}), engine::kNoVoice);
    EXPECT_GT(mixer->sampleRate(), 0);
    EXPECT_GT(mixer->channels(), 0);
}

}  // namespace
}  // namespace platform
