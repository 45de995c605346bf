// A prefab file: JSON (comments allowed) built into a template tree.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    auto j = nlohmann::json::parse(salon_fuzz::Text(data, size), nullptr, false, true);
    if (j.is_discarded()) return 0;
    auto tree = engine::Prefab::FromJson(j, "Prefab/Fuzz");
    return 0;
}
