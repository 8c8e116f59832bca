#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// After a C library header, which defines __GLIBC__ where it is glibc.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Version.h"
#include "app/scenes/AppScenes.h"
#include "app/shell/AppConfig.h"
#include "app/shell/AssetLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Preferences.h"
#include "platform/gallery/GalleryBridge.h"
#include "platform/gallery/PicturesFolder.h"
#include "platform/runtime/AppHost.h"
#include "platform/runtime/CommandLine.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserSession.h"
#include "platform/web/BrowserStorage.h"
#endif

namespace {

app::AppConfig ConfigFrom(const platform::RuntimeOptions& options) {
    app::AppConfig config;
    if (options.gallery)
        config.galleryFolder = *options.gallery;
    config.mute = options.mute;
    config.analytics = !options.noAnalytics;
    if (options.privacyUrl)
        config.privacyUrl = *options.privacyUrl;
    return config;
}

// The gallery folder, the bundled sample photos, the picker's fonts and a photo given on the
// command line.
void ConfigureGallery(engine::Engine& engine, const platform::RuntimeOptions& options) {
    auto& gallery = engine.GetService<platform::GalleryBridge>();
    const auto& assets = engine.GetService<engine::DataPaths>().InstallationDataPath();
    gallery.Configure(options.gallery ? *options.gallery : platform::FindPicturesFolder(),
                      assets / app::kSampleGalleryFolder);
    gallery.SetPickerFonts(
        {(assets / app::kRegularFontFile).string(), (assets / app::kBoldFontFile).string()});
    if (options.photo)
        gallery.PresetNextPick(*options.photo);
}

// Tells whoever started the app that it runs and where it keeps and finds photos.
void AnnounceStart(engine::Engine& engine) {
    std::printf(
        "%s %s is running: data in %s, gallery in %s\n", app::kAppName, app::kAppVersion,
        std::filesystem::absolute(engine.GetService<engine::DataPaths>().PersistentDataPath())
            .string()
            .c_str(),
        std::filesystem::absolute(engine.GetService<platform::GalleryBridge>().galleryFolder())
            .string()
            .c_str());
    std::fflush(stdout);
    engine::Log::Info(
        "assets in " +
        std::filesystem::absolute(engine.GetService<engine::DataPaths>().InstallationDataPath())
            .string());
}

// A photo's pixels are tens of megabytes. Buffers from this size up get pages of their own,
// which go back to the system as soon as the photo is released; glibc would otherwise raise
// the threshold after the first such buffer is freed and keep later photos in its heap, where
// the freed space stays resident.
void ReturnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
    constexpr int kOwnPagesFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

platform::GalleryBridge& Gallery() {
    return engine::Engine::Current()->GetService<platform::GalleryBridge>();
}

}  // namespace

int main(int argc, char** argv) {
    ReturnLargeBuffersToTheSystem();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto options = platform::ParseCommandLine(arguments);
    if (!options) {
        std::fprintf(stderr, "photoplay: %s\n%s", options.ErrorMessage().c_str(),
                     platform::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", platform::Usage().c_str());
        return 0;
    }
    if (options->version) {
        std::printf("%s %s\n", app::kAppName, app::kAppVersion);
        return 0;
    }
    platform::AppCallbacks callbacks;
    callbacks.windowIcon = app::kWindowIconFile;
    callbacks.setUpScenes = [](engine::Engine& engine, const platform::RuntimeOptions& run) {
        ConfigureGallery(engine, run);
#ifdef __EMSCRIPTEN__
        engine.GetService<platform::web::BrowserSession>();
#endif
        AnnounceStart(engine);
        app::RegisterAppScenes(engine, ConfigFrom(run));
        if (!engine.scenes().LoadSceneNow("Splash", engine::LoadSceneMode::Single)) {
            return engine::Status(engine::Error{"the first scene could not be built"});
        }
        return engine::Status::Success();
    };
    callbacks.pick = [](const std::filesystem::path& file) {
        Gallery().PickFile(file);
        return engine::Status::Success();
    };
    callbacks.fileDropped = [](const std::filesystem::path& file) { Gallery().PickFile(file); };
    callbacks.onQuit = [] {
        if (engine::Engine* engine = engine::Engine::Current()) {
            if (auto* preferences = engine->FindService<engine::Preferences>()) {
                (void)preferences->Save();
            }
        }
    };
#ifdef __EMSCRIPTEN__
    // The browser's data folder; saved pictures are offered as downloads from memory.
    options->dataDir = platform::web::kDataFolder;
    options->gallery = "/pictures";
    platform::web::RunInBrowser(
        std::make_unique<platform::AppHost>(std::move(*options), std::move(callbacks)));
    return 0;
#else
    platform::AppHost host(std::move(*options), std::move(callbacks));
    return host.Run();
#endif
}
