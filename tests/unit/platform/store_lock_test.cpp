// One game per store: the lock excludes a second holder, in this process or another, and the
// system lets it go when its holder ends, however it ends.
#include "platform/store_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "test_support.hpp"

namespace platform {
namespace {

using Status = StoreLock::Status;

TEST(StoreLock, ASecondHolderInThisProcessIsRefusedUntilTheFirstLetsGo) {
    test::ScratchFolder folder;
    std::optional<StoreLock> first(std::in_place, folder / "store", "Zanthrop");
    EXPECT_EQ(first->status(), Status::Held);
    EXPECT_EQ(first->file(), folder / "store" / "Zanthrop.lock");
    EXPECT_EQ(StoreLock(folder / "store", "Zanthrop").status(), Status::HeldElsewhere);
    // Another store in the same folder has a lock of its own.
    EXPECT_EQ(StoreLock(folder / "store", "Other").status(), Status::Held);
    first.reset();
    EXPECT_EQ(StoreLock(folder / "store", "Zanthrop").status(), Status::Held);
}

TEST(StoreLock, AnotherProcessHoldsItUntilItIsKilled) {
    test::ScratchFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const StoreLock held(folder.path(), "Zanthrop");
        const char status = held.status() == Status::Held ? 'y' : 'n';
        (void)!::write(ready[1], &status, 1);
        for (;;) ::pause();  // until killed
    }
    ::close(ready[1]);
    char status = 0;
    ASSERT_EQ(::read(ready[0], &status, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(status, 'y');
    EXPECT_EQ(StoreLock(folder.path(), "Zanthrop").status(), Status::HeldElsewhere);

    ::kill(child, SIGKILL);
    int ended = 0;
    ASSERT_EQ(::waitpid(child, &ended, 0), child);
    EXPECT_EQ(StoreLock(folder.path(), "Zanthrop").status(), Status::Held);
}

TEST(StoreLock, AFolderThatCannotBeMadeFailsWithTheReason) {
    test::ScratchFolder folder;
    test::writeText(folder / "file", "not a folder");
    const StoreLock lock(folder / "file" / "store", "Zanthrop");
    EXPECT_EQ(lock.status(), Status::Failed);
    EXPECT_FALSE(lock.error().empty());
}

}  // namespace
}  // namespace platform
