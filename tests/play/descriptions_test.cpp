#include <cxxabi.h>

#include "engine/reflect/description.h"
#include "tests/support/engine_test.h"

namespace {

using engine::TypeInfo;

/// The nearest base of a class that has a description, going by the compiler's own records.
const TypeInfo* DescribedBase(const std::type_info& type) {
    const std::type_info* base = nullptr;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) base = single->__base_type;
    if (const auto* many = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        base = many->__base_info[0].__base_type;
    }
    if (!base) return nullptr;
    const TypeInfo* described = TypeInfo::Find(*base);
    return described ? described : DescribedBase(*base);
}

using Descriptions = test::EngineTest;

// Without Extends, a type would silently lose its base's fields in every save and clone.
TEST_F(Descriptions, EveryTypeExtendsItsDescribedBase) {
    for (const TypeInfo* type : TypeInfo::All()) {
        const auto sample = type->CreateTracked();
        const TypeInfo* base = sample ? DescribedBase(typeid(*sample)) : nullptr;
        if (!base) continue;
        for (const engine::FieldInfo& field : base->Fields()) {
            EXPECT_TRUE(type->FindField(field.Name)) << type->Name() << " lacks Extends<" << base->Name() << ">";
        }
    }
}

}  // namespace
