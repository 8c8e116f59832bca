/*
 * Tests decoding of WAV and Ogg audio into clips, using both real fixture files and WAV bytes
 * built in memory. The parameterised suites check that the clip's shape and its samples match
 * known values. The remaining tests feed the decoders damaged, truncated or misnamed input and
 * expect an error result instead of a clip. In-memory files come from MakeWav when the layout is
 * regular and from a raw WavBytes chain when the order of chunks itself is under test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

using testing::MakeWav;
using testing::WavBytes;
using testing::WavLayout;

std::filesystem::path Fixture(const char* name) {
    return std::filesystem::path(PHOTOPLAY_SOURCE_DIR) / "tests/data/audio" / name;
}

// A file that can't be opened gives an empty vector and no error, so a test that loops over the
// result has to check for emptiness first or it would pass without testing anything.
std::vector<std::uint8_t> ReadFixture(const char* name) {
    std::ifstream file(Fixture(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Copying the raw bytes keeps the exact bit patterns, which matters for the NaN and infinity case.
std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> bytes(values.size() * 4);
    std::memcpy(bytes.data(), std::data(values), bytes.size());
    return bytes;
}

struct FixtureCase {
    const char* file;
    int sampleRate;
};

class AudioFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(AudioFixtureTest, OneSecondToneDecodesWithItsLength) {
    auto clip = LoadAudioClipFile(Fixture(GetParam().file));
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_EQ((*clip)->Name(), "tone_1s");
    EXPECT_EQ((*clip)->Channels(), 1);
    EXPECT_EQ((*clip)->SampleRate(), GetParam().sampleRate);
    // One second of audio holds as many frames as the sample rate, so the same parameter checks
    // both.
    EXPECT_EQ((*clip)->FrameCount(), GetParam().sampleRate);
    EXPECT_DOUBLE_EQ((*clip)->Length(), 1.0);
    float peak = 0.0f;
    for (std::int64_t f = 0; f < (*clip)->FrameCount(); ++f) {
        peak = std::max(peak, std::abs((*clip)->SampleAt(f, 0)));
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);  // the tone was made at half amplitude
}

INSTANTIATE_TEST_SUITE_P(Files, AudioFixtureTest,
                         ::testing::Values(FixtureCase{"tone_1s.wav", 8000},
                                           FixtureCase{"tone_1s.ogg", 22050}));

// One encoding to decode. The expected values are interleaved, one for each channel of each frame,
// and the label also becomes the test's name, so it may hold only letters, digits and underscores.
struct SampleCase {
    const char* label;
    WavLayout layout;
    std::vector<std::uint8_t> data;
    SampleFormat format;
    std::vector<float> expected;
};

class WavSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSampleTest, SamplesScaleToUnitRange) {
    const SampleCase& c = GetParam();
    auto clip = DecodeWav(c.label, MakeWav(c.layout, c.data));
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_EQ((*clip)->Format(), c.format);
    // A fatal check, because the loop below indexes the clip by the length of the expected list.
    ASSERT_EQ((*clip)->FrameCount() * (*clip)->Channels(),
              static_cast<std::int64_t>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // Turns an interleaved index into frame and channel: in the stereo case index 1 gives
        // frame 1 / 2 = 0 and channel 1 % 2 = 1.
        const auto frame = static_cast<std::int64_t>(i) / (*clip)->Channels();
        const int channel = static_cast<int>(i) % (*clip)->Channels();
        EXPECT_NEAR((*clip)->SampleAt(frame, channel), c.expected[i], 1e-4f) << "sample " << i;
    }
}

// Layouts read encoding, channels, rate, bits, block align. Unsigned 8-bit samples are centred on
// 128, so 192 gives (192 - 128) / 128 = 0.5. Signed samples are little-endian: bytes 0x00, 0x40
// are 16384, and 16384 / 32768 = 0.5. The 24-bit case ends up as Float32, while 8-bit becomes
// Int16.
INSTANTIATE_TEST_SUITE_P(
    Encodings, WavSampleTest,
    ::testing::Values(
        SampleCase{"u8", {1, 1, 8000, 8, 1}, {0, 128, 192}, SampleFormat::Int16, {-1, 0, 0.5f}},
        SampleCase{"s16",
                   {1, 1, 8000, 16, 2},
                   {0x00, 0x80, 0, 0, 0x00, 0x40},
                   SampleFormat::Int16,
                   {-1, 0, 0.5f}},
        SampleCase{"s24",
                   {1, 1, 8000, 24, 3},
                   {0, 0, 0x80, 0, 0, 0, 0, 0, 0x40},
                   SampleFormat::Float32,
                   {-1, 0, 0.5f}},
        SampleCase{"f32",
                   {3, 1, 8000, 32, 4},
                   FloatBytes({-1.0f, 0.0f, 0.25f}),
                   SampleFormat::Float32,
                   {-1, 0, 0.25f}},
        SampleCase{"f32_not_finite_is_silence",
                   {3, 1, 8000, 32, 4},
                   FloatBytes({std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(), 0.5f}),
                   SampleFormat::Float32,
                   {0, 0, 0, 0.5f}},
        SampleCase{"stereo_s16",
                   {1, 2, 8000, 16, 4},
                   {0x00, 0x40, 0x00, 0xC0},
                   SampleFormat::Int16,
                   {0.5f, -0.5f}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WavDecoder, LengthFollowsRateAndChannels) {
    // At 4 bytes a frame these 44100 bytes are 11025 frames, which last half a second at 22050 Hz.
    // Forgetting the channel count would give a full second.
    const std::vector<std::uint8_t> data(2 * 2 * 11025);  // stereo 16-bit, 11025 frames
    auto clip = DecodeWav("half", MakeWav({1, 2, 22050, 16, 4}, data));
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_DOUBLE_EQ((*clip)->Length(), 0.5);
}

TEST(WavDecoder, SkipsUnknownChunksAndPadding) {
    WavBytes wav;
    // The LIST chunk declares 3 bytes but takes up 4, since RIFF pads odd chunks to an even
    // length. A reader that skipped only 3 would look for the next tag one byte early. The RIFF
    // size is left at 0, so decoding must not depend on it.
    wav.Tag("RIFF").U32(0).Tag("WAVE").Tag("LIST").U32(3).Raw({1, 2, 3, 0});
    wav.Tag("fmt ").U32(16).U16(1).U16(1).U32(8000).U32(16000).U16(2).U16(16);
    wav.Tag("data").U32(4).Raw({0, 0x40, 0, 0xC0});
    auto clip = DecodeWav("chunks", wav.Bytes());
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_EQ((*clip)->FrameCount(), 2);
    EXPECT_NEAR((*clip)->SampleAt(1, 0), -0.5f, 1e-4f);
}

struct DamagedCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
};

// The count must not exceed the size, or the unsigned subtraction wraps round to a huge length.
std::vector<std::uint8_t> WithoutTail(std::vector<std::uint8_t> bytes, std::size_t count) {
    bytes.resize(bytes.size() - count);
    return bytes;
}

// Most entries spoil one property of an otherwise regular file. In "data_cut_short" the header
// promises 8 data bytes but 5 remain; in "half_frame" 3 bytes can't be divided into 2-byte frames;
// in "wrong_block_align" mono 16-bit needs 2 bytes a frame, not 4.
std::vector<DamagedCase> DamagedFiles() {
    const std::vector<std::uint8_t> fourSamples(8);
    return {
        {"empty", {}},
        {"garbage", {'R', 'I', 'F', 'F', 0xFF, 0x13, 0x37, 0x00, 'X', 'Y', 'Z', 'W'}},
        {"header_only", WavBytes().Tag("RIFF").U32(4).Tag("WAVE").Bytes()},
        {"data_cut_short", WithoutTail(MakeWav({}, fourSamples), 3)},
        {"half_frame", MakeWav({}, {1, 2, 3})},
        {"twelve_bit", MakeWav({1, 1, 8000, 12, 2}, fourSamples)},
        {"no_channels", MakeWav({1, 0, 8000, 16, 0}, fourSamples)},
        {"zero_rate", MakeWav({1, 1, 0, 16, 2}, fourSamples)},
        {"compressed", MakeWav({2, 1, 8000, 4, 256}, fourSamples)},
        {"wrong_block_align", MakeWav({1, 1, 8000, 16, 4}, fourSamples)},
        {"float64", MakeWav({3, 1, 8000, 64, 8}, fourSamples)},
        {"data_before_format",
         WavBytes().Tag("RIFF").U32(12).Tag("WAVE").Tag("data").U32(0).Bytes()},
    };
}

TEST(WavDecoder, DamagedFilesAreErrors) {
    for (const auto& c : DamagedFiles()) {
        auto clip = DecodeWav(c.label, c.bytes);
        ASSERT_FALSE(clip) << c.label;
        // The message has to carry the name passed in, so that a failure can be traced to its
        // clip.
        EXPECT_NE(clip.ErrorMessage().find(c.label), std::string::npos) << c.label;
    }
}

// Every cut of a real file short of its end must fail cleanly, never yield a shorter clip.
TEST(AudioDecoder, EveryTruncationOfAFixtureIsAnError) {
    for (const char* name : {"tone_1s.wav", "tone_1s.ogg"}) {
        const auto bytes = ReadFixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        // Steps of 97 bytes sample the possible lengths, starting with an empty input. The strict
        // bound leaves out the uncut file, which is valid.
        for (std::size_t keep = 0; keep < bytes.size(); keep += 97) {
            const std::span<const std::uint8_t> cut(bytes.data(), keep);
            EXPECT_FALSE(DecodeAudioClip(name, cut)) << name << " cut to " << keep << " bytes";
        }
    }
}

// A cut that falls exactly between two Ogg pages still reads as a valid, shorter stream to
// libvorbisfile; it must be refused all the same.
TEST(OggDecoder, CutAtAPageBoundaryIsAnError) {
    const auto bytes = ReadFixture("tone_1s.ogg");
    int boundaries = 0;
    // Starting at 1 skips the page at the very beginning, where the cut would be empty, and the
    // bound keeps the four-byte comparison inside the buffer.
    for (std::size_t at = 1; at + 4 <= bytes.size(); ++at) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0)
            continue;
        ++boundaries;
        EXPECT_FALSE(DecodeOgg("cut", std::span(bytes.data(), at))) << "cut at page " << at;
    }
    // Without this count the test would pass even if the search found no page to cut at.
    EXPECT_GE(boundaries, 2) << "the fixture should span several pages";
}

TEST(AudioDecoder, PicksTheDecoderByContent) {
    const auto ogg = ReadFixture("tone_1s.ogg");
    // The name claims WAV but the bytes are Ogg, so choosing by extension would fail here.
    auto clip = DecodeAudioClip("named.wav", ogg);
    ASSERT_TRUE(clip) << clip.ErrorMessage();
    EXPECT_EQ((*clip)->SampleRate(), 22050);

    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(DecodeAudioClip("text", text));
    EXPECT_FALSE(DecodeOgg("text", text));
}

TEST(AudioDecoder, MissingFileIsAnError) {
    auto clip = LoadAudioClipFile(Fixture("no_such_clip.wav"));
    ASSERT_FALSE(clip);
    EXPECT_NE(clip.ErrorMessage().find("no_such_clip.wav"), std::string::npos);
}

}  // namespace
}  // namespace engine
