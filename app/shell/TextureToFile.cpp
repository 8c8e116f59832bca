/*
 * Writes textures out as PNG files and reads pictures back from the installation's "Save" folder.
 * Saving hands its error to the caller, while loading logs a warning and returns null.
 */
#include "app/shell/TextureToFile.h"

#include "app/shell/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace app {

engine::Status TextureToFile::SaveTexToFile(const engine::Texture& tex,
                                            const std::string& filename) {
    auto png = tex.EncodeToPNG();
    if (!png)
        return engine::Error{png.ErrorMessage()};
    return engine::Files::WriteAtomically(filename, png.Value());
}

std::shared_ptr<engine::Texture> TextureToFile::LoadTexFromFile(const std::string& filename) {
    // SaveTexToFile takes its path as given, so a file it wrote is found here just when that path
    // lay in this folder.
    const auto path = CurrentDataPaths().InstallationDataPath() / "Save" / filename;
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) {
        engine::Log::Warning(bytes.ErrorMessage());
        return nullptr;
    }
    auto texture = engine::Texture::Decode(bytes.Value());
    if (!texture) {
        engine::Log::Warning(texture.ErrorMessage());
        return nullptr;
    }
    return texture.Value();
}

}  // namespace app
