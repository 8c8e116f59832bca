#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/core/WorkerQueue.h"
#include "engine/render/Texture.h"
#include "engine/storage/Image.h"
#include "platform/gallery/GalleryPicker.h"

namespace engine {
class Engine;
}

namespace platform {

struct GalleryLimits {
    // A photo never needs more than twice the screen's longest side (the preview zooms 2×).
    int maxLongestSide = 2560;
    // The preview zooms a photo shown across the screen up to this much; a picked photo is
    // handed over at most the screen's size times this (each side), which is all it can show.
    float maxZoom = 2.0f;
    int thumbnailLongestSide = 320;
    // The picker shows this many of the newest photos.
    int maxPickerPhotos = 60;
    int jpegQuality = 90;
};

// The device photo-gallery bridge: the picker over the gallery folder, picking a given file,
// and saving images into the gallery. One per engine, reached as
// engine.GetService<GalleryBridge>(). Files are read, decoded and written on a worker
// thread; every notification is raised on the main thread when the engine drains its
// main-thread queue at the start of a frame, never from inside the call that caused it.
class GalleryBridge {
  public:
    explicit GalleryBridge(engine::Engine& engine);
    ~GalleryBridge();
    GalleryBridge(const GalleryBridge&) = delete;
    GalleryBridge& operator=(const GalleryBridge&) = delete;

    // The gallery folder (photos offered and the parent of the save folder) and the bundled
    // photos offered when it holds none. Until called, the desktop's pictures folder and no
    // bundled photos are used. Saves killed before their rename left temporaries in the save
    // folder: the worker removes them.
    void Configure(std::filesystem::path galleryFolder, std::filesystem::path sampleFolder,
                   GalleryLimits limits = {});
    const std::filesystem::path& galleryFolder();
    const std::filesystem::path& sampleFolder() const { return sampleFolder_; }
    // "<gallery folder>/photoplay", where saved images go.
    std::filesystem::path saveFolder();
    const GalleryLimits& limits() const { return limits_; }
    // The fonts of the picker's labels, from the next OpenPicker on.
    void SetPickerFonts(GalleryPicker::Fonts fonts) { pickerFonts_ = std::move(fonts); }

    // A chooser of the system's (the browser's file chooser) that replaces the overlay: from
    // the next OpenPicker on, open is called instead, and the chooser answers through
    // PickFile or CancelPicker. An empty function brings the overlay back.
    void SetSystemChooser(std::function<void()> open) { systemChooser_ = std::move(open); }

    // Opens the picker overlay (see GalleryPicker); a picker already open stays as it is.
    // The choices and their thumbnails arrive over the next frames. A tap on a photo picks
    // it as PickFile does; the cancel button cancels as CancelPicker does.
    void OpenPicker();
    // A photo chosen before the picker is ever shown (the --photo flag): the next OpenPicker
    // answers with it, as PickFile does, instead of showing the grid.
    void PresetNextPick(std::filesystem::path path) { presetPick_ = std::move(path); }
    // Closes the picker and notifies an empty image, as a user's cancel does.
    void CancelPicker();
    bool PickerOpen() const { return pickerOpen_; }
    // The open picker's overlay, or null.
    GalleryPicker* picker() const { return picker_.get(); }
    // The photos the open picker offers, newest first, once listed; empty before.
    const std::vector<std::filesystem::path>& PickerChoices() const { return choices_; }
    // The thumbnail of choice i once decoded; null before or when it cannot be decoded.
    std::shared_ptr<engine::Texture> PickerThumbnail(std::size_t index) const;

    // Decodes the file and notifies it as picked, at most the size the screen shows at the
    // largest zoom; also answers (closes) an open picker. A
    // missing or undecodable file logs an error and notifies an empty image.
    void PickFile(const std::filesystem::path& path);

    // Saves the texture's pixels as "<save folder>/<fileName>.jpg" (type "jpg" or "jpeg"),
    // through a temporary file and a rename. A refused request (no texture, a name with
    // folders in it, another type) returns the error, logs it and notifies nothing. A failed
    // write logs an error and raises saveFailed, never imageSaved: listeners of imageSaved
    // may take it as the image being in the gallery.
    engine::Status SaveImage(const std::shared_ptr<engine::Texture>& texture,
                             std::string_view fileName, std::string_view type);

    // Blocks until the worker has finished everything asked so far; the notifications then
    // wait in the main-thread queue. For tests and fixed-step runs.
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }

    // Runs work on the worker, then done with what it returned on the main thread (not at all
    // when the bridge is gone by then). For the app's own slow file work, such as storing a
    // picked photo or decoding thumbnails, so that no frame waits for it. Work must not touch
    // engine objects; both must be copyable.
    template <typename Work, typename Done>
    void RunInBackground(Work work, Done done) {
        RunOnWorker([this, work = std::move(work), done = std::move(done)] {
            PostToMain(
                [result = work(), done](GalleryBridge&) mutable { done(std::move(result)); });
        });
    }

    // The picked photo upright with its file path, or (null, "") after a cancel or failure.
    engine::Event<std::shared_ptr<engine::Texture>, std::string> imagePicked;
    // The path of the saved file.
    engine::Event<std::string> imageSaved;
    // Why a save that was accepted could not be written.
    engine::Event<std::string> saveFailed;

  private:
    // Runs job on the worker; fixed-step runs wait for what it reports (see
    // MainThreadQueue::Expectation).
    void RunOnWorker(std::function<void()> job);
    // Runs work on the main thread at the next drain, unless the bridge is gone by then.
    void PostToMain(std::function<void(GalleryBridge&)> work);
    void ClosePicker();
    void Choose(std::uint64_t generation, std::size_t index);
    void ReceiveChoices(std::uint64_t generation, std::vector<std::filesystem::path> photos);
    // Where the offered photos come from: "Sample photos", or the gallery folder's name.
    std::string PickerTitle();
    void RequestThumbnail(std::uint64_t generation, std::size_t index);
    void ReceiveThumbnail(std::uint64_t generation, std::size_t index,
                          engine::Result<engine::Image> image);
    void DeliverPick(const std::filesystem::path& path, engine::Result<engine::Image> image);

    engine::Engine& engine_;
    std::optional<std::filesystem::path> galleryFolder_;
    std::filesystem::path sampleFolder_;
    GalleryLimits limits_;
    std::optional<std::filesystem::path> presetPick_;
    bool pickerOpen_ = false;
    GalleryPicker::Fonts pickerFonts_;
    std::function<void()> systemChooser_;
    std::uint64_t pickerGeneration_ = 0;
    std::vector<std::filesystem::path> choices_;
    std::vector<std::shared_ptr<engine::Texture>> thumbnails_;
    std::unique_ptr<GalleryPicker> picker_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    engine::WorkerQueue worker_;  // last: stops before the members its jobs report to
};

}  // namespace platform
