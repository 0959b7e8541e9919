// A clip class is registered once: a second registration under the same name is refused, and
// the first stays as it was.
#include <gtest/gtest.h>

#include "runtime/class_registry.hpp"
#include "runtime/clip.hpp"

namespace {

TEST(ClassRegistryTest, ASecondRegistrationOfAClassIsRefused) {
    rt::ClassRegistry classes;
    classes.add<rt::Clip>("Door", rt::FirstFrame::Plays);
    EXPECT_THROW(classes.add<rt::Clip>("Door", rt::FirstFrame::Waits), std::logic_error);
    const rt::ClipClass* door = classes.find("Door");
    EXPECT_TRUE(door && door->firstFrame == rt::FirstFrame::Plays);  // the first kept
    EXPECT_NO_THROW(classes.add<rt::Clip>("Lid"));
    EXPECT_EQ(classes.all().size(), 2u);
}

}  // namespace
