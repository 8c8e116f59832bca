// A photo picked from the gallery until the activity can show it, through the calls the app
// makes, beside the naive pair (stb_image decode + libpng's default encode) of the same
// photo; and the landing screen's three recent thumbnails and a recent photo chosen.
#include <benchmark/benchmark.h>
#include <png.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/RecentPhotos.h"
#include "app/shell/MainModel.h"
#include "app/shell/RecentsList.h"
#include "app/shell/TextureStore.h"
#include "bench/PhotoLike.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"
#include "engine/storage/Preferences.h"
#include "platform/gallery/GalleryBridge.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/platform/gallery/GalleryFixtures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A camera JPEG (quality 92, turned by EXIF as a phone held upright writes it) of the
// megapixels the row's argument names.
const Bytes& CameraJpeg(int megapixels) {
    static const Bytes twelve = platform::test::WithExifOrientation(
        *engine::EncodeJpeg(bench::PhotoLike(4000, 3000), 92), 6);
    static const Bytes twentyFour = platform::test::WithExifOrientation(
        *engine::EncodeJpeg(bench::PhotoLike(6000, 4000), 92), 6);
    return megapixels == 24 ? twentyFour : twelve;
}

// An engine whose data folder is a temporary one, with the app's store and recents.
class AppWorld {
  public:
    AppWorld() {
        engine::Log::SetStandardErrorEnabled(false);
        engine.GetService<engine::DataPaths>().SetPersistentDataPath(data.Path());
        engine.GetService<engine::Preferences>().OpenIn(data.Path());
        (void)app::MainModel::Instance();
    }
    ~AppWorld() {
        bridge().WaitUntilIdle();
        engine::Log::SetStandardErrorEnabled(true);
    }
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    platform::GalleryBridge& bridge() { return engine.GetService<platform::GalleryBridge>(); }
    // Runs the worker's jobs and then what they hand to the main thread.
    void Settle() {
        bridge().WaitUntilIdle();
        engine.mainThread().Drain();
    }

    engine::test::TempFolder data;
    engine::Engine engine;
};

// The landing screen's answer to a pick, less the scene change: the photo is stored (on the
// worker) and becomes the active photo.
engine::ScopedConnection StoreEachPick(AppWorld& world) {
    return world.bridge().imagePicked.Subscribe([](auto texture, std::string) {
        app::TextureStore::WriteTextureToPrefs(*texture, [](const engine::Status&) {
            app::MainModel::Instance().DeleteUnusedImage();
        });
        app::MainModel::Instance().SetActivePhoto(std::move(texture));
    });
}

// A camera photo in the data folder, and picks answered as the landing screen answers them.
struct PickWorld : AppWorld {
    explicit PickWorld(int megapixels) {
        (void)engine::Files::Write(camera, CameraJpeg(megapixels));
    }
    std::filesystem::path camera = data / "camera.jpg";
    engine::ScopedConnection stored = StoreEachPick(*this);
};

// Timed: the worker's read, DCT-scaled decode, EXIF turn and fit to the screen, then the main
// thread's texture and the store's request. Not timed: the store's encode and write that
// follow on the worker while the activity is already on screen.
void BM_PickToActivity(benchmark::State& state, int megapixels) {
    PickWorld world(megapixels);
    const auto& path = world.camera;
    for (auto _ : state) {
        world.bridge().PickFile(path);
        world.Settle();
        state.PauseTiming();
        world.Settle();
        state.ResumeTiming();
    }
    const auto& photo = app::MainModel::Instance().ActivePhoto();
    state.counters["width"] = photo ? photo->width() : 0;
    state.counters["height"] = photo ? photo->height() : 0;
}

// The main thread's part of a pick alone: the texture and the store's request.
void BM_PickMainThread(benchmark::State& state, int megapixels) {
    PickWorld world(megapixels);
    const auto& path = world.camera;
    for (auto _ : state) {
        state.PauseTiming();
        world.bridge().PickFile(path);
        world.bridge().WaitUntilIdle();
        state.ResumeTiming();
        world.engine.mainThread().Drain();
        state.PauseTiming();
        world.Settle();
        state.ResumeTiming();
    }
}

// What the worker does after the pick: the PNG encode and the atomic write (with its fsync).
void BM_StorePickedPhoto(benchmark::State& state, int megapixels) {
    PickWorld world(megapixels);
    const auto& path = world.camera;
    world.bridge().PickFile(path);
    world.Settle();
    const auto photo = app::MainModel::Instance().ActivePhoto();
    for (auto _ : state) {
        app::TextureStore::WriteTextureToPrefs(*photo);
        world.Settle();
    }
}

struct StbPixels {
    stbi_uc* pixels = nullptr;
    ~StbPixels() { stbi_image_free(pixels); }
};

void AppendPng(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// libpng with every setting left at its default (zlib level 6, adaptive filters).
Bytes LibpngDefaultEncode(const stbi_uc* rgba, int width, int height) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void BM_NaivePick(benchmark::State& state, int megapixels) {
    const Bytes& jpeg = CameraJpeg(megapixels);
    for (auto _ : state) {
        int width = 0, height = 0, channels = 0;
        StbPixels decoded{stbi_load_from_memory(jpeg.data(), static_cast<int>(jpeg.size()), &width,
                                                &height, &channels, 4)};
        benchmark::DoNotOptimize(LibpngDefaultEncode(decoded.pixels, width, height));
    }
}

// Three stored photos of 2500 × 1875 (the size earlier versions stored picks at), named by
// the recents list: written by the store as it writes picks now (a thumbnail inside), or
// as earlier versions wrote them (the PNG alone).
std::vector<std::string> StoreRecents(AppWorld& world, bool earlierFiles) {
    const engine::Image photo = bench::PhotoLike(2500, 1875);
    const Bytes earlier = *engine::EncodePng(photo);
    const auto texture = engine::Texture::FromImage(photo);
    for (int i = 0; i < 3; ++i) {
        if (earlierFiles) {
            const std::string name = std::to_string(i) + ".jpg";
            (void)engine::Files::Write(app::TextureStore::PhotoPath(name), earlier);
            app::MainModel::Instance().filenames.push_back(name);
        } else {
            app::TextureStore::WriteTextureToPrefs(*texture);
            world.Settle();
        }
    }
    std::vector<std::string> entries;
    for (const std::string& name : app::MainModel::Instance().filenames)
        entries.push_back(app::RecentsList::EntryFor(name));
    return entries;
}

enum class Part { MainThread, UntilShown };
// What the landing screen reads of its recent photos: the three thumbnails, or the newest
// photo whole, as a press on its thumbnail opens it.
enum class Read { Thumbnails, Photo };

// The main thread's part (the requests, then the textures once decoded) with the worker's
// decodes not timed, or the whole until every texture has arrived.
void BM_LandingRecents(benchmark::State& state, Read read, Part part, bool earlierFiles) {
    AppWorld world;
    std::vector<std::string> entries = StoreRecents(world, earlierFiles);
    if (read == Read::Photo)
        entries.resize(1);
    int arrived = 0;
    for (auto _ : state) {
        for (const std::string& entry : entries) {
            if (read == Read::Thumbnails)
                app::RecentPhotos::LoadThumbnail(entry, [&arrived](auto) { ++arrived; });
            else
                (void)app::RecentPhotos::LoadInBackground(entry, [&arrived](auto) { ++arrived; });
        }
        if (part == Part::MainThread)
            state.PauseTiming();
        world.bridge().WaitUntilIdle();
        if (part == Part::MainThread)
            state.ResumeTiming();
        world.engine.mainThread().Drain();
    }
    state.counters["arrived"] = benchmark::Counter(arrived, benchmark::Counter::kAvgIterations);
}

// Rows named by the photo's megapixels, the pick and the naive pair side by side. The Time
// column is wall time: most of a pick runs on the worker, so the CPU column shows only the
// main thread's share. Rows whose untimed work is long run a fixed number of times.
const bool kRegistered = [] {
    for (int megapixels : {12, 24}) {
        const std::string size = std::to_string(megapixels) + "MP";
        benchmark::RegisterBenchmark(("BM_PickToActivity/" + size).c_str(), BM_PickToActivity,
                                     megapixels)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_NaivePick/" + size).c_str(), BM_NaivePick, megapixels)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_PickMainThread/" + size).c_str(), BM_PickMainThread,
                                     megapixels)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark(("BM_StorePickedPhoto/" + size).c_str(), BM_StorePickedPhoto,
                                     megapixels)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    for (bool earlierFiles : {false, true}) {
        for (Part part : {Part::MainThread, Part::UntilShown}) {
            const std::string name = std::string("BM_LandingThumbnails/") +
                                     (part == Part::MainThread ? "main_thread" : "until_shown") +
                                     (earlierFiles ? "/earlier_files" : "");
            benchmark::RegisterBenchmark(name.c_str(), BM_LandingRecents, Read::Thumbnails, part,
                                         earlierFiles)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
    }
    // A recent photo chosen: BM_RecentPick/until_opened is the decode the main thread did
    // itself before it moved to the worker.
    for (Part part : {Part::MainThread, Part::UntilShown}) {
        const std::string name = std::string("BM_RecentPick/") +
                                 (part == Part::MainThread ? "main_thread" : "until_opened");
        benchmark::RegisterBenchmark(name.c_str(), BM_LandingRecents, Read::Photo, part, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    return true;
}();

}  // namespace
