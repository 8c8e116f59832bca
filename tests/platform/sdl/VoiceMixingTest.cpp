/*
 * Checks MixVoice, which adds a clip's samples to an output buffer at the buffer's rate and
 * channel count and returns a cursor for the next call. The table starts each case from a default
 * cursor with a silent buffer, and the last test passes the cursor on from call to call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/VoiceMixing.h"

namespace platform {
namespace {

engine::AudioClipPtr Clip(std::vector<float> samples, int rate, int channels) {
    auto clip = engine::AudioClip::Create("test", std::move(samples), rate, channels);
    EXPECT_TRUE(clip.Ok()) << clip.ErrorMessage();
    return *clip;
}

TEST(VoiceMixingTest, ResamplesSpreadsAndEnds) {
    struct Case {
        const char* name;
        engine::AudioClipPtr clip;
        float volume;
        engine::Looping looping;
        int outputRate;
        int outputChannels;
        // A frame is one sample for each channel, so 3 frames in stereo fill 6 floats.
        size_t outputFrames;
        std::vector<float> expected;  // interleaved
        // Set once the output needs a frame beyond the clip's last. Using up the frames exactly,
        // as in the stereo case with 2 of 2, does not set it yet.
        bool ended;
    };
    const auto ramp = Clip({0.0f, 0.2f, 0.4f, 0.6f}, 100, 1);
    const auto stereo = Clip({0.1f, -0.1f, 0.3f, -0.3f}, 100, 2);
    // At double rate each output frame moves half a clip frame, so the second value is 0.1, midway
    // between 0.0 and 0.2.
    const Case cases[] = {
        {"same rate, mono to stereo",
         ramp,
         1.0f,
         engine::Looping::Once,
         100,
         2,
         3,
         {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f},
         false},
        {"double rate interpolates",
         ramp,
         1.0f,
         engine::Looping::Once,
         200,
         1,
         4,
         {0.0f, 0.1f, 0.2f, 0.3f},
         false},
        {"volume scales", ramp, 0.5f, engine::Looping::Once, 100, 1, 2, {0.0f, 0.1f}, false},
        {"silent after the end",
         ramp,
         1.0f,
         engine::Looping::Once,
         100,
         1,
         6,
         {0.0f, 0.2f, 0.4f, 0.6f, 0.0f, 0.0f},
         true},
        {"looping wraps",
         ramp,
         1.0f,
         engine::Looping::Loop,
         100,
         1,
         6,
         {0.0f, 0.2f, 0.4f, 0.6f, 0.0f, 0.2f},
         false},
        {"stereo keeps its channels",
         stereo,
         1.0f,
         engine::Looping::Once,
         100,
         2,
         2,
         {0.1f, -0.1f, 0.3f, -0.3f},
         false},
        {"stereo to mono takes the first",
         stereo,
         1.0f,
         engine::Looping::Once,
         100,
         1,
         2,
         {0.1f, 0.3f},
         false},
    };
    for (const Case& c : cases) {
        std::vector<float> out(c.outputFrames * c.outputChannels, 0.0f);
        const VoiceCursor cursor =
            MixVoice(*c.clip, {}, c.volume, c.looping, out, c.outputRate, c.outputChannels);
        // Stops here on a length mismatch, since the loop indexes expected by out's size.
        ASSERT_EQ(out.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-5) << c.name << " sample " << i;
        EXPECT_EQ(cursor.ended, c.ended) << c.name;
    }
}

TEST(VoiceMixingTest, AddsToWhatIsThereAndContinuesFromTheCursor) {
    const auto ramp = Clip({0.0f, 0.2f, 0.4f, 0.6f}, 100, 1);
    std::vector<float> out{0.5f, 0.5f};
    VoiceCursor cursor = MixVoice(*ramp, {}, 1.0f, engine::Looping::Once, out, 100, 1);
    // The 0.5 already in the buffer plus the ramp's second sample, 0.2.
    EXPECT_NEAR(out[1], 0.7f, 1e-5);
    std::vector<float> next(2, 0.0f);
    // The cursor stands after two frames, so this call yields the ramp's last two.
    cursor = MixVoice(*ramp, cursor, 1.0f, engine::Looping::Once, next, 100, 1);
    EXPECT_NEAR(next[0], 0.4f, 1e-5);
    EXPECT_NEAR(next[1], 0.6f, 1e-5);
    std::vector<float> after(2, 0.0f);
    cursor = MixVoice(*ramp, cursor, 1.0f, engine::Looping::Once, after, 100, 1);
    EXPECT_TRUE(cursor.ended);
    // Exact comparison works because a finished voice adds nothing to the zeros.
    EXPECT_EQ(after, (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace platform
