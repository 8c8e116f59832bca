/*
 * Tests AudioSource playback on a NullMixer, whose clock moves only when a test calls Advance, so
 * the results don't depend on real time. Sources start voices on a shared mixer, and the tests
 * compare the source's own view, IsPlaying and Time, with the mixer's PlayingCount. The last tests
 * record the mix to a WAV file and read it back through the audio decoder to compare levels frame
 * by frame.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullMixer.h"

namespace engine {
namespace {

// A clip of one constant level, so a recorded mix can be checked sample by sample.
AudioClipPtr ConstantClip(double seconds, float level, int sampleRate = 1000) {
    // The cast drops any fraction of a frame; with one channel, the number of samples equals the
    // number of frames, so 0.25 s at 1000 Hz gives 250.
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    return AudioClip::Create("constant", std::vector<float>(frames, level), sampleRate, 1).Value();
}

struct FrameRateCase {
    int framesPerSecond;
};

class ClipEndTest : public ::testing::TestWithParam<FrameRateCase> {};

// Frame deltas arrive as 32-bit floats whose sum rounds either way of 1.0; the voice must
// still end on exactly the frame where a whole second has passed.
TEST_P(ClipEndTest, OneSecondClipEndsOnTheFrameItsLengthIsReached) {
    const int fps = GetParam().framesPerSecond;
    const float delta = 1.0f / static_cast<float>(fps);
    for (const int sampleRate : {8000, 22050, 44100, 48000}) {
        auto mixer = std::make_shared<NullMixer>();
        AudioSource source(mixer);
        source.SetClip(ConstantClip(1.0, 0.1f, sampleRate));
        source.Play();
        // Stops one frame short of a second: at 60 fps, 59 steps reach about 0.983 s and the voice
        // must still play. The separate step after the loop is the one that ends it.
        for (int frame = 1; frame < fps; ++frame) {
            mixer->Advance(delta);
            ASSERT_TRUE(source.IsPlaying())
                << fps << " fps, rate " << sampleRate << ", frame " << frame;
        }
        mixer->Advance(delta);
        EXPECT_FALSE(source.IsPlaying()) << fps << " fps, rate " << sampleRate;
        EXPECT_EQ(mixer->PlayingCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ClipEndTest,
                         ::testing::Values(FrameRateCase{60}, FrameRateCase{30}, FrameRateCase{50},
                                           FrameRateCase{144}));

TEST(AudioSource, OneShotsOverlapAndEndOnTheirOwn) {
    auto mixer = std::make_shared<NullMixer>();
    AudioSource source(mixer);
    const auto clip = ConstantClip(1.0, 0.1f);
    source.PlayOneShot(clip);
    // The first shot covers 0 to 1.0 s and the second 0.5 to 1.5 s, so the count goes 2, 1, 0 at
    // half-second steps.
    mixer->Advance(0.5);
    source.PlayOneShot(clip);
    EXPECT_EQ(mixer->PlayingCount(), 2);
    mixer->Advance(0.5);
    EXPECT_EQ(mixer->PlayingCount(), 1);
    EXPECT_TRUE(source.IsPlaying());
    mixer->Advance(0.5);
    EXPECT_EQ(mixer->PlayingCount(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, SettingTheSameMixerAgainKeepsVoicesAndANewOneEndsThem) {
    auto mixer = std::make_shared<NullMixer>();
    AudioSource source(mixer);
    const auto clip = ConstantClip(1.0, 0.1f);
    source.PlayOneShot(clip);
    source.SetMixer(mixer);
    source.PlayOneShot(clip);
    EXPECT_EQ(mixer->PlayingCount(), 2);
    auto other = std::make_shared<NullMixer>();
    source.SetMixer(other);
    EXPECT_EQ(mixer->PlayingCount(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PlayRestartsTheClipButLeavesOneShots) {
    auto mixer = std::make_shared<NullMixer>();
    AudioSource source(mixer);
    source.SetClip(ConstantClip(2.0, 0.1f));
    source.PlayOneShot(ConstantClip(3.0, 0.1f));
    source.Play();
    mixer->Advance(0.75);
    // Time follows the voice started by Play, not the one-shot beside it.
    EXPECT_DOUBLE_EQ(source.Time(), 0.75);
    source.Play();
    // The one-shot and the restarted clip make two; a third would mean the old voice was left
    // running.
    EXPECT_EQ(mixer->PlayingCount(), 2);
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    // Unlike Play, Stop ends the one-shots as well.
    source.Stop();
    EXPECT_EQ(mixer->PlayingCount(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, LoopingClipWrapsItsTime) {
    auto mixer = std::make_shared<NullMixer>();
    AudioSource source(mixer);
    source.SetClip(ConstantClip(1.0, 0.1f));
    source.SetLoop(Looping::Loop);
    source.Play();
    // Two full passes of the one-second clip leave 0.25 s.
    mixer->Advance(2.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 1e-9);
    source.SetLoop(Looping::Once);  // applies to the voice already playing
    // From 0.25 s this reaches 1.05 s, past the end, so the voice stops now that looping is off.
    mixer->Advance(0.8);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, WithoutClipOrMixerNothingPlays) {
    auto mixer = std::make_shared<NullMixer>();
    AudioSource noClip(mixer);
    noClip.Play();
    noClip.PlayOneShot(nullptr);
    EXPECT_FALSE(noClip.IsPlaying());

    AudioSource noMixer;
    noMixer.SetClip(ConstantClip(1.0, 0.1f));
    noMixer.Play();
    EXPECT_FALSE(noMixer.IsPlaying());
    EXPECT_EQ(mixer->PlayingCount(), 0);
}

TEST(AudioSource, DestroyingSourceOrMixerEndsPlaybackSafely) {
    auto mixer = std::make_shared<NullMixer>();
    {
        // The inner scope destroys the source while the mixer lives on; the second half of the
        // test reverses that order.
        AudioSource source(mixer);
        source.SetClip(ConstantClip(1.0, 0.1f));
        source.Play();
        source.PlayOneShot(ConstantClip(1.0, 0.1f));
        EXPECT_EQ(mixer->PlayingCount(), 2);
    }
    EXPECT_EQ(mixer->PlayingCount(), 0);

    AudioSource orphan(mixer);
    orphan.SetClip(ConstantClip(1.0, 0.1f));
    orphan.Play();
    // Drops the test's own reference to the mixer, after which the source must report silence and
    // time zero.
    mixer.reset();
    EXPECT_FALSE(orphan.IsPlaying());
    EXPECT_EQ(orphan.Time(), 0.0);
}

TEST(AudioSource, MovedSourceKeepsItsVoice) {
    auto mixer = std::make_shared<NullMixer>();
    AudioSource first(mixer);
    first.SetClip(ConstantClip(1.0, 0.1f));
    first.Play();
    AudioSource second(std::move(first));
    EXPECT_TRUE(second.IsPlaying());
    AudioSource third;
    third = std::move(second);
    EXPECT_TRUE(third.IsPlaying());
    // One voice after a move construction and a move assignment: neither step ended it or started
    // another.
    EXPECT_EQ(mixer->PlayingCount(), 1);
}

class NullMixerRecording : public ::testing::Test {
  protected:
    // Removing a path that was never created is not an error, so this also suits the test that
    // records nothing. The process id in the name keeps test processes running side by side from
    // sharing a file.
    void TearDown() override { std::filesystem::remove(path_); }
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("photoplay_mix_" + std::to_string(::getpid()) + ".wav");
};

TEST_F(NullMixerRecording, MixSumsVoicesAtTheirVolumesAndKeepsLength) {
    constexpr int kRate = 1000;
    auto mixer = std::make_shared<NullMixer>();
    // Recording starts before the voices do, so their first samples land on frame 0 of the file.
    ASSERT_TRUE(mixer->StartRecording(path_, kRate));
    AudioSource source(mixer);
    source.SetVolume(0.5f);
    source.PlayOneShot(ConstantClip(0.5, 0.4f));   // 0.2 for the first half second
    source.PlayOneShot(ConstantClip(0.25, 0.8f));  // plus 0.4 for the first quarter
    // A step covers 1000 / 60, about 16.67 sample frames. Dropping the fraction each time would
    // record only 960 frames, not the 1000 expected below.
    for (int frame = 0; frame < 60; ++frame)
        mixer->Advance(1.0f / 60.0f);
    ASSERT_TRUE(mixer->FinishRecording());

    auto mix = LoadAudioClipFile(path_);
    ASSERT_TRUE(mix) << mix.ErrorMessage();
    EXPECT_EQ((*mix)->Channels(), 2);
    EXPECT_EQ((*mix)->FrameCount(), kRate);
    // Pairs of frames on both sides of each change in level. The shorter clip ends at 0.25 * 1000
    // = 250, so frame 249 still has 0.5 * 0.4 + 0.5 * 0.8 = 0.6 and frame 250 only 0.2.
    const struct {
        std::int64_t frame;
        float level;
    } expected[] = {{0, 0.6f}, {249, 0.6f}, {250, 0.2f}, {499, 0.2f}, {500, 0.0f}, {999, 0.0f}};
    for (const auto& e : expected) {
        for (int channel = 0; channel < 2; ++channel) {
            EXPECT_NEAR((*mix)->SampleAt(e.frame, channel), e.level, 1e-3f) << "frame " << e.frame;
        }
    }
}

TEST_F(NullMixerRecording, UnwritablePathIsAnError) {
    NullMixer mixer;
    EXPECT_FALSE(mixer.StartRecording("/nonexistent-folder/mix.wav"));
}

}  // namespace
}  // namespace engine
