/*
 * Feeds raw bytes to the image, audio, JSON, preference and script readers and aborts the process
 * when a result breaks a stated property. Refusing bad input is a normal outcome, provided the
 * error carries a message. A runner looks a target up by name, which also turns off the log
 * output, and can then call its entry any number of times. Entries keep nothing between calls
 * except the preference target, which reuses one temporary folder.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/activity/LetsChatInteraction.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/storage/ExifOrientation.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/headless/Script.h"

namespace fuzz {

// Every kind of member a record can have, nested.
struct FuzzSettings {
    std::string title;
    bool muted = false;
    float volume = 0.0f;
    double balance = 0.0;
    std::int8_t level = 0;
    std::uint32_t count = 0;
    std::vector<std::vector<int>> grid;
    std::vector<app::LetsChatInteractionList> sets;
};
ENGINE_JSON_RECORD(FuzzSettings, title, muted, volume, balance, level, count, grid, sets)

namespace {

using Bytes = std::span<const std::uint8_t>;

// Calls abort rather than assert, so the check also holds in builds with NDEBUG, and libFuzzer
// treats the signal as a crash and keeps the input.
void Expect(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
        std::abort();
    }
}

// Copies nothing: the view is valid only as long as the bytes, has no terminating zero and may
// hold malformed text.
std::string_view AsText(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Small limits keep each run quick; the checks are the same at any size.
constexpr engine::DecodeLimits kLimits{
    .maxSide = 4096, .maxPixels = 4 << 20, .maxSourceSide = 8192, .maxSourcePixels = 16 << 20};

// A maxLongestSide of 0 means that no reduced size was asked for, so only the general limits are
// checked.
void ExpectWellFormed(const engine::Result<engine::Image>& image, int maxLongestSide) {
    if (!image) {
        Expect(!image.ErrorMessage().empty(), "a decode error has a message");
        return;
    }
    Expect(!image->Empty(), "a decoded image has pixels");
    Expect(image->pixels.size() == image->RowBytes() * static_cast<std::size_t>(image->height),
           "the pixel buffer matches the size");
    Expect(image->width <= kLimits.maxSide && image->height <= kLimits.maxSide,
           "the decoded size is within the limits");
    if (maxLongestSide > 0) {
        Expect(std::max(image->width, image->height) <= maxLongestSide,
               "the longest side is at most the one asked for");
    }
}

void DecodeAs(engine::ImageFormat format, Bytes bytes) {
    // Input of another format is skipped, which keeps each image target on its own decoder.
    if (engine::SniffImageFormat(bytes) != format) {
        return;
    }
    ExpectWellFormed(engine::DecodeImage(bytes, kLimits), 0);
    // The second decode sends the same bytes through scaling and turning. Whatever the source
    // size, neither side of the result may exceed 97.
    const engine::DecodeOptions reduced{.maxLongestSide = 97, .applyExifOrientation = true};
    ExpectWellFormed(engine::DecodeImage(bytes, kLimits, reduced), reduced.maxLongestSide);
}

void Jpeg(Bytes bytes) {
    DecodeAs(engine::ImageFormat::Jpeg, bytes);
}

void Png(Bytes bytes) {
    DecodeAs(engine::ImageFormat::Png, bytes);
}

void Exif(Bytes bytes) {
    const int orientation = engine::ReadExifOrientation(bytes);
    // EXIF defines the orientations 1 to 8. The reader must give one of them for every input,
    // including bytes with no EXIF data at all.
    Expect(orientation >= 1 && orientation <= 8, "the orientation is 1 to 8");
    // The sides differ, so a quarter turn really swaps them: 3 x 2 becomes 2 x 3, and the product
    // stays 6.
    const engine::Image turned =
        engine::ApplyExifOrientation(engine::Image::Blank(3, 2), orientation);
    Expect(turned.width * turned.height == 6, "turning keeps every pixel");
}

void ExpectWellFormed(const engine::Result<engine::AudioClipPtr>& clip) {
    // Success alone is not enough: the clip pointer inside the result must also be non-null.
    Expect(clip ? static_cast<bool>(*clip) : !clip.ErrorMessage().empty(),
           "a decode gives a clip or a message");
}

void Wav(Bytes bytes) {
    ExpectWellFormed(engine::DecodeWav("fuzz", bytes));
}

void Ogg(Bytes bytes) {
    ExpectWellFormed(engine::DecodeOgg("fuzz", bytes));
}

void JsonRecord(Bytes bytes) {
    const std::string_view text = AsText(bytes);
    // Both record types read the same text: one is the app's own list, the other covers the
    // remaining member kinds, and the list again as a nested member.
    auto prompts = engine::ReadJsonRecord<app::LetsChatInteractionList>(text);
    Expect(prompts || !prompts.ErrorMessage().empty(), "a read gives a record or a message");
    auto settings = engine::ReadJsonRecord<FuzzSettings>(text);
    Expect(settings || !settings.ErrorMessage().empty(), "a read gives a record or a message");
}

// One folder per process for the preference file the store reads, removed at exit.
class PreferenceFolder {
  public:
    PreferenceFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "photoplay-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string. The result points into
        // pattern and is copied to folder_ before pattern goes away.
        const char* folder = ::mkdtemp(pattern.data());
        Expect(folder != nullptr, "a temporary folder can be made");
        folder_ = folder;
    }
    ~PreferenceFolder() {
        // The error_code form reports failure without throwing, which matters in a destructor,
        // where an exception would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    PreferenceFolder(const PreferenceFolder&) = delete;
    PreferenceFolder& operator=(const PreferenceFolder&) = delete;

    std::filesystem::path File() const { return folder_ / "preferences.json"; }

  private:
    std::filesystem::path folder_;
};

// Whatever loads must save, and what is saved must load back the same.
void Preferences(Bytes bytes) {
    // Made on the first call and shared by later ones; each call overwrites the file in it.
    static const PreferenceFolder folder;
    const std::filesystem::path file = folder.File();
    // The raw input becomes the stored file, so Open has to cope with arbitrary content and still
    // give a store that can be changed and saved.
    Expect(engine::Files::Write(file, bytes).Ok(), "the file can be written");
    engine::PreferenceStore store = engine::PreferenceStore::Open(file);
    // span::first requires a count no larger than the span, hence the min: 10 bytes give 10, 100
    // give 40. The value may be invalid UTF-8, and the save must succeed even so.
    store.SetString("SavedImages",
                    std::string(AsText(bytes.first(std::min<std::size_t>(bytes.size(), 40)))));
    store.SetInt("InstructionsViewed", 1);
    Expect(store.Save().Ok(), "a save succeeds");
    const engine::PreferenceStore reopened = engine::PreferenceStore::Open(file);
    Expect(reopened.GetInt("InstructionsViewed") == 1, "a saved integer loads back");
    Expect(reopened.HasKey("SavedImages"), "a saved string loads back");
}

void Script(Bytes bytes) {
    auto script = platform::ParseScript(AsText(bytes));
    Expect(script || script.ErrorMessage().starts_with("script:"), "a parse error names its line");
}

// These names are what FindTarget compares, so renaming one also means changing the build setting
// or command line that asks for it.
constexpr std::array kTargets{
    Target{"jpeg", Jpeg},         Target{"png", Png},       Target{"exif", Exif},
    Target{"wav", Wav},           Target{"ogg", Ogg},       Target{"json", JsonRecord},
    Target{"prefs", Preferences}, Target{"script", Script},
};

}  // namespace

std::span<const Target> Targets() {
    // The readers log what they refuse; a fuzzer would print millions of lines.
    static const bool quiet = [] {
        engine::Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)quiet;
    return kTargets;
}

// Goes through Targets() so that logging is off before an entry runs. The match is exact and
// case-sensitive, and the pointer stays valid for the whole program because the table is static.
const Target* FindTarget(std::string_view name) {
    for (const Target& target : Targets()) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}

}  // namespace fuzz
