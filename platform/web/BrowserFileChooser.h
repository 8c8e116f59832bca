#pragma once

#include "platform/gallery/GalleryBridge.h"

namespace platform::web {

// Where a file chosen in the browser is written before it is picked: the in-memory file
// system, so that the desktop's decode path, codecs and size cap apply to it unchanged.
inline constexpr const char* kChosenFileFolder = "/tmp/chosen";

// Makes the bridge's OpenPicker open the page's file chooser (`<input type=file
// accept=image/*>` with id photoPicker) instead of the overlay. The chosen file is picked
// as a desktop pick is; a cancel notifies the empty image, as the overlay's cancel does.
void UseBrowserFileChooser(GalleryBridge& gallery);

}  // namespace platform::web
