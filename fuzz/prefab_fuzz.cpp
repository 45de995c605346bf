// A prefab file: JSON (comments allowed) built into a template tree.
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    auto j = nlohmann::json::parse(salon_fuzz::Text(data, size), nullptr, false, true);
    if (j.is_discarded()) return 0;
    // The game reads these through Resources, which turns what a reader
    // throws (a field of the wrong JSON type) into a log line and no asset.
    try {
        auto tree = engine::Prefab::FromJson(j, "Prefab/Fuzz");
    } catch (const std::exception&) {
    }
    return 0;
}
