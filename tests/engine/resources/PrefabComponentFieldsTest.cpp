// A prefab component's "type" names the component, so it is never read as one
// of its fields; a component that has a field of that name (an Image's own
// type) writes its fields in a nested "fields" object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFrame.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class PrefabComponentFields : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::RegisterTypes();
    }
};

struct FieldsCase {
    const char* name;
    const char* component;  // the component's JSON
    Image::Type expected;
    float fillAmount;
};

class PrefabComponentFieldsTable : public PrefabComponentFields,
                                   public testing::WithParamInterface<FieldsCase> {};

TEST_P(PrefabComponentFieldsTable, ReadsTheFieldsWithoutMistakingTheComponentsType) {
    const FieldsCase& c = GetParam();
    nlohmann::json node = nlohmann::json::parse(std::string(R"({"name": "Bar", "components": [)") + c.component + "]}");
    Debug::Capture cap;
    auto prefab = Prefab::FromJson(node, "Prefab/Bar");
    ASSERT_NE(prefab, nullptr);
    Image* image = prefab->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, c.expected);
    EXPECT_FLOAT_EQ(image->fillAmount, c.fillAmount);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PrefabComponentFieldsTable,
    testing::Values(FieldsCase{"flat", R"({"type": "Image", "fillAmount": 0.25})", Image::Type::Simple, 0.25f},
                    FieldsCase{"nested", R"({"type": "Image", "fields": {"type": "Filled", "fillAmount": 0.5}})",
                               Image::Type::Filled, 0.5f}),
    [](const testing::TestParamInfo<FieldsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
