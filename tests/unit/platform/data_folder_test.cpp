/*
 * Checks, on Linux, where the user's data folder is placed and that it is created without a log
 * line.
 */
#include "platform/data_folder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace platform {
namespace {

#ifdef __linux__
TEST(DataFolder, IsTheAppsFolderUnderTheUsersDataHome) {
    test::ScratchFolder folder;
    // Has to come before userDataFolder(); the final 1 replaces a value already set.
    ASSERT_EQ(SDL_setenv("XDG_DATA_HOME", folder.path().c_str(), 1), 0);
    DebugLog log(false);
    const auto path = userDataFolder(log);
    EXPECT_EQ(std::filesystem::weakly_canonical(path),
              std::filesystem::weakly_canonical(folder / "escape-room"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(log.lines().empty());
}
#endif

}  // namespace
}  // namespace platform
