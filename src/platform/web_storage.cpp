/*
 * Thin wrappers over the page's storage functions: mount first, wait until ready, persist after
 * changes.
 */
#include "platform/web_storage.hpp"

#include "platform/web_platform_js.hpp"

namespace platform {

void mountPersistentFolder(const std::string& folder) {
    er_storage_mount(folder.c_str());
}

bool persistentFolderReady() {
    return er_storage_ready() != 0;
}

void persistFolders() {
    er_storage_persist();
}

}  // namespace platform
