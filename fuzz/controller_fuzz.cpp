// An animation controller file: JSON (comments allowed) built into states,
// transitions and clips.
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    auto j = nlohmann::json::parse(salon_fuzz::Text(data, size), nullptr, false, true);
    if (j.is_discarded()) return 0;
    // The game reads these through Resources, which turns what a reader
    // throws (a field of the wrong JSON type) into a log line and no asset.
    try {
        (void)engine::RuntimeAnimatorController::FromJson(j, "Animation/Fuzz.controller");
    } catch (const std::exception&) {
    }
    return 0;
}
