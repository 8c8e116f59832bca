/*
 * Moves photo picking and saving between the main thread and worker jobs: files and pixels are
 * handled in the jobs, while textures, picker state and events are handled in callbacks posted
 * back. OpenPicker uses a preset path, a system chooser or an overlay that is filled first with
 * choices and then with thumbnails. PickFile loads the chosen photo and DeliverPick announces it.
 * Each closing of the picker advances a generation number, which lets late results for an earlier
 * picker be recognised and dropped.
 */
#include "platform/gallery/GalleryBridge.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageResize.h"
#include "platform/gallery/PhotoFiles.h"
#include "platform/gallery/PhotoListing.h"
#include "platform/gallery/PicturesFolder.h"

namespace platform {
namespace {

// The photo shrunk (area average, so nothing of what shows is lost) to fit within
// boxWidth × boxHeight; a photo that fits already is left as it is.
engine::Image FitWithin(engine::Image image, int boxWidth, int boxHeight) {
    // A box without a positive width and height sets no limit.
    if (boxWidth <= 0 || boxHeight <= 0)
        return image;
    const double scale = std::min({1.0, static_cast<double>(boxWidth) / image.width,
                                   static_cast<double>(boxHeight) / image.height});
    const int longest = std::max(image.width, image.height);
    // A 4000×2000 photo in a 2000×500 box has ratios 0.5 and 0.25; the smaller wins, so the
    // longest side asked for is 1000. The cast rounds down to stay inside the box, and the floor
    // of 1 keeps a very small scale from asking for zero.
    return engine::ShrinkToFit(std::move(image), std::max(1, static_cast<int>(longest * scale)));
}

}  // namespace

GalleryBridge::GalleryBridge(engine::Engine& engine) : engine_(engine) {}

GalleryBridge::~GalleryBridge() = default;

void GalleryBridge::Configure(std::filesystem::path galleryFolder,
                              std::filesystem::path sampleFolder, GalleryLimits limits) {
    galleryFolder_ = std::move(galleryFolder);
    sampleFolder_ = std::move(sampleFolder);
    limits_ = limits;
    // saveFolder() is evaluated here, on the calling thread, because it may fill in
    // galleryFolder_; the job sees only the resulting path.
    RunOnWorker([this, folder = saveFolder()] {
        if (const int removed = engine::Files::RemoveTemporaries(folder); removed > 0)
            PostToMain([removed](GalleryBridge&) {
                engine::Log::Info("Gallery: removed " + std::to_string(removed) +
                                  " unfinished saves");
            });
    });
}

// Looks the folder up on first use, unless Configure has set it, and keeps the answer. The member
// is unguarded, so jobs are given a copy of the path instead of calling this.
const std::filesystem::path& GalleryBridge::galleryFolder() {
    if (!galleryFolder_)
        galleryFolder_ = FindPicturesFolder();
    return *galleryFolder_;
}

std::filesystem::path GalleryBridge::saveFolder() {
    return galleryFolder() / kSaveFolderName;
}

// Null stands both for an index out of range and for a thumbnail that has not arrived or could not
// be loaded.
std::shared_ptr<engine::Texture> GalleryBridge::PickerThumbnail(std::size_t index) const {
    return index < thumbnails_.size() ? thumbnails_[index] : nullptr;
}

// The weak pointer is tested when the main thread reaches the work, so work still queued after the
// bridge is gone does nothing. Callbacks get the bridge as an argument and need not capture it.
void GalleryBridge::PostToMain(std::function<void(GalleryBridge&)> work) {
    engine_.mainThread().Post([alive = std::weak_ptr<int>(alive_), this, work = std::move(work)] {
        if (alive.lock())
            work(*this);
    });
}

void GalleryBridge::RunOnWorker(std::function<void()> job) {
    auto expectation =
        std::make_shared<engine::MainThreadQueue::Expectation>(engine_.mainThread().Expect());
    // The expectation ends with the job, after whatever the job posted to the main thread.
    worker_.Post([expectation = std::move(expectation), job = std::move(job)] { job(); });
}

void GalleryBridge::OpenPicker() {
    if (presetPick_) {
        // The exchange empties the preset first, so it answers a single request and the next one
        // opens a picker.
        PickFile(*std::exchange(presetPick_, std::nullopt));
        return;
    }
    if (systemChooser_) {
        // Asked again while open: the chooser may have been dismissed without telling.
        ClosePicker();
        pickerOpen_ = true;
        systemChooser_();
        return;
    }
    // An overlay whose scene went away is opened afresh.
    if (pickerOpen_ && picker_ && picker_->root())
        return;
    // This must come before the generation is read below, since closing advances it.
    ClosePicker();
    pickerOpen_ = true;
    const std::uint64_t generation = pickerGeneration_;
    picker_ = std::make_unique<GalleryPicker>(
        engine_, pickerFonts_,
        GalleryPicker::Actions{[this, generation](std::size_t index) { Choose(generation, index); },
                               [this] { CancelPicker(); }});
    RunOnWorker([this, generation, gallery = galleryFolder(), sample = sampleFolder_,
                 count = limits_.maxPickerPhotos] {
        std::vector<std::filesystem::path> photos = PickerPhotos(gallery, sample);
        // Only the first photos in the order PickerPhotos returned are kept: with a limit of 60, a
        // list of 200 is cut to 60.
        if (photos.size() > static_cast<std::size_t>(count))
            photos.resize(static_cast<std::size_t>(count));
        PostToMain([generation, photos = std::move(photos)](GalleryBridge& bridge) mutable {
            bridge.ReceiveChoices(generation, std::move(photos));
        });
    });
}

void GalleryBridge::ReceiveChoices(std::uint64_t generation,
                                   std::vector<std::filesystem::path> photos) {
    // A matching generation means that no close has happened since the request, so picker_ is
    // still the overlay that asked.
    if (!pickerOpen_ || generation != pickerGeneration_)
        return;
    if (photos.empty())
        engine::Log::Warning("Gallery: no photos to offer in " + galleryFolder().string());
    choices_ = std::move(photos);
    // One empty slot per choice, so an index means the same photo in choices_, in thumbnails_ and
    // in the overlay.
    thumbnails_.assign(choices_.size(), nullptr);
    picker_->ShowChoices(choices_.size(), PickerTitle());
    for (std::size_t i = 0; i < choices_.size(); ++i)
        RequestThumbnail(generation, i);
}

void GalleryBridge::RequestThumbnail(std::uint64_t generation, std::size_t index) {
    // The path is copied now because ClosePicker may clear choices_ before the job runs.
    RunOnWorker([this, generation, index, path = choices_[index],
                 side = limits_.thumbnailLongestSide] {
        engine::Result<engine::Image> image = LoadThumbnail(path, side);
        PostToMain([generation, index, image = std::move(image)](GalleryBridge& bridge) mutable {
            bridge.ReceiveThumbnail(generation, index, std::move(image));
        });
    });
}

void GalleryBridge::ReceiveThumbnail(std::uint64_t generation, std::size_t index,
                                     engine::Result<engine::Image> image) {
    if (!pickerOpen_ || generation != pickerGeneration_ || index >= thumbnails_.size())
        return;
    // A photo that cannot be loaded marks only its own place; the other thumbnails still arrive.
    if (!image) {
        engine::Log::Warning("Gallery: no thumbnail for " + image.ErrorMessage());
        picker_->ShowBroken(index);
        return;
    }
    thumbnails_[index] = engine::Texture::FromImage(std::move(image).Value());
    thumbnails_[index]->SetName(choices_[index].filename().string());
    picker_->ShowThumbnail(index, thumbnails_[index]);
}

std::string GalleryBridge::PickerTitle() {
    if (choices_.empty())
        return "No photos to show";
    // The first choice decides the title: if it lies directly in the sample folder, the list is
    // described as samples.
    if (choices_.front().parent_path().lexically_normal() == sampleFolder_.lexically_normal())
        return "Sample photos";
    const std::filesystem::path folder = galleryFolder().lexically_normal();
    // A path ending in a slash has no filename, so its parent supplies it: "/srv/Pictures/" gives
    // "Pictures". The root has no name either way, and the full path is shown instead.
    const std::string name = (folder.has_filename() ? folder : folder.parent_path()).filename();
    return "Photos in " + (name.empty() ? folder.string() : name);
}

void GalleryBridge::Choose(std::uint64_t generation, std::size_t index) {
    // The path is passed as a fresh copy because PickFile closes the picker, which clears choices_
    // and would leave a reference into it dangling.
    if (pickerOpen_ && generation == pickerGeneration_ && index < choices_.size())
        PickFile(std::filesystem::path(choices_[index]));
}

void GalleryBridge::ClosePicker() {
    pickerOpen_ = false;
    // Results still on their way now carry an old number and are ignored, even if another picker
    // opens at once.
    ++pickerGeneration_;
    choices_.clear();
    thumbnails_.clear();
    picker_.reset();
}

void GalleryBridge::CancelPicker() {
    if (!pickerOpen_)
        return;
    ClosePicker();
    // Posted, not raised here, so listeners run after the overlay's own callback has returned. A
    // null texture with an empty path means that nothing was picked, the same signal as for a
    // photo that fails to load.
    PostToMain([](GalleryBridge& bridge) { bridge.imagePicked.Raise(nullptr, std::string()); });
}

void GalleryBridge::PickFile(const std::filesystem::path& path) {
    if (pickerOpen_)
        ClosePicker();
    const auto& screen = engine_.GetService<engine::Screen>();
    // The box is the screen enlarged by the zoom limit: a width of 1080 with a limit of 2 allows
    // 2160 pixels. The screen is read here so that the job needs only the two numbers.
    const int boxWidth = static_cast<int>(static_cast<float>(screen.width) * limits_.maxZoom);
    const int boxHeight = static_cast<int>(static_cast<float>(screen.height) * limits_.maxZoom);
    RunOnWorker([this, path, side = limits_.maxLongestSide, boxWidth, boxHeight] {
        engine::Result<engine::Image> image = LoadPhoto(path, side);
        // A failed load skips the second reduction and travels on as an error for DeliverPick to
        // report.
        if (image)
            image = FitWithin(std::move(image).Value(), boxWidth, boxHeight);
        PostToMain([path, image = std::move(image)](GalleryBridge& bridge) mutable {
            bridge.DeliverPick(path, std::move(image));
        });
    });
}

void GalleryBridge::DeliverPick(const std::filesystem::path& path,
                                engine::Result<engine::Image> image) {
    if (!image) {
        engine::Log::Error("Gallery: cannot open the photo " + image.ErrorMessage());
        imagePicked.Raise(nullptr, std::string());
        return;
    }
    auto texture = engine::Texture::FromImage(std::move(image).Value());
    texture->SetName(path.filename().string());
    engine::Log::Info("Gallery: picked " + path.string());
    imagePicked.Raise(std::move(texture), path.string());
}

engine::Status GalleryBridge::SaveImage(const std::shared_ptr<engine::Texture>& texture,
                                        std::string_view fileName, std::string_view type) {
    engine::Result<std::filesystem::path> target = SavedImagePath(saveFolder(), fileName, type);
    // A missing texture replaces whatever the path check gave, so one test below handles both
    // refusals.
    if (!texture)
        target = engine::Error{"no image to save"};
    if (!target) {
        engine::Log::Error("Gallery: cannot save: " + target.ErrorMessage());
        return engine::Error{target.ErrorMessage()};
    }
    // The job owns its image, path and quality, and does not use the texture from the worker.
    RunOnWorker([this, image = texture->image(), path = *target, quality = limits_.jpegQuality] {
        engine::Status written = WriteJpegAtomically(image, path, quality);
        PostToMain([path, written](GalleryBridge& bridge) {
            if (!written) {
                engine::Log::Error("Gallery: cannot save " + path.string() + ": " +
                                   written.ErrorMessage());
                bridge.saveFailed.Raise(written.ErrorMessage());
                return;
            }
            engine::Log::Info("Gallery: saved " + path.string());
            bridge.imageSaved.Raise(path.string());
        });
    });
    // Success here means only that the save was queued; the outcome follows as imageSaved or
    // saveFailed on the main thread.
    return engine::Status::Success();
}

}  // namespace platform
