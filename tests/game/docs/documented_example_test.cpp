#include <gtest/gtest.h>

#include "engine/reflect/type_info.h"

namespace test {
namespace {

// The architecture page's example is compiled from the page into these tests; this finds it as content would.
TEST(DocumentedExample, TheArchitecturePagesComponentIsATypeThatContentCanName) {
    const engine::TypeInfo* door = engine::TypeInfo::Find("game.SlidingDoor");
    ASSERT_NE(door, nullptr) << "docs/architecture.md's example is not built into the tests";
    EXPECT_NE(door->FindField("Leaves"), nullptr);
    EXPECT_NE(door->FindField("CloseDelay"), nullptr);
}

}  // namespace
}  // namespace test
