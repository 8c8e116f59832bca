#pragma once

namespace platform::web {

// The data folder as the browser keeps it: IndexedDB mounted at "/data", read into memory
// before the program starts and written back shortly after every change under it (see
// runtime.js).
inline constexpr const char* kDataFolder = "/data";

// Writes the in-memory data folder to IndexedDB now (it is also done shortly after each
// change, and when the page is hidden).
void SyncStorage();

}  // namespace platform::web
