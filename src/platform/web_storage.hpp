// Files that outlast the page: a folder of the browser's in-memory file system kept in
// IndexedDB. The folder is mounted and loaded before the game starts; every change is written
// back right after it is made (the store calls this when it makes a write durable), so a save
// made as the page is hidden is in IndexedDB before the tab can be closed.
#pragma once

#include <string>

namespace platform {

// Mounts IndexedDB storage at `folder` (which must exist) and starts loading what it holds.
void mountPersistentFolder(const std::string& folder);

// Whether the mounted folder has been loaded (or has failed to load, which is logged to the
// console; the folder then starts empty).
bool persistentFolderReady();

// Starts writing every mounted folder back to IndexedDB and returns; the browser finishes the
// writing in the background. A change made while one write runs is written right after it.
void persistFolders();

}  // namespace platform
