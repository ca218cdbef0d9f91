/*
 * Checks that a DynamicValue survives being written as JSON and read back, and that broken text
 * raises an Error.
 */
#include "engine/reflect/dynamic_value.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

TEST(DynamicValue, KeepsKindsAndOrderThroughItsText) {
    const DynamicValue value(DynamicValue::Map{
        {"b", 1.0f}, {"a", DynamicValue::List{true, 2, std::string("x\"\n")}}, {"c", DynamicValue()}});
    const std::string text = value.ToJson();
    const DynamicValue read = DynamicValue::FromJson(text);
    EXPECT_EQ(read.ToJson(), text);
    EXPECT_EQ(read.AsMap().at(0).first, "b");
    EXPECT_EQ(read.At("a")[2].AsText(), "x\"\n");
    // JSON has no number for infinity, so it travels as text.
    EXPECT_EQ(DynamicValue::FromJson(DynamicValue(kInfinity).ToJson()).AsText(), "Infinity");
}

TEST(DynamicValue, RefusesDamagedText) {
    // In turn: nothing at all, an unclosed map, a list cut off after a comma, and deep nesting
    // left open.
    for (const std::string& text :
         {std::string(), std::string("{"), std::string(R"({"a":[1,)"), std::string(100, '[')}) {
        EXPECT_THROW(DynamicValue::FromJson(text), Error) << text;
    }
}

}  // namespace
}  // namespace engine
