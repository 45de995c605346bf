// An animation controller file: JSON (comments allowed) built into states,
// transitions and clips.
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    auto j = nlohmann::json::parse(salon_fuzz::Text(data, size), nullptr, false, true);
    if (j.is_discarded()) return 0;
    (void)engine::RuntimeAnimatorController::FromJson(j, "Animation/Fuzz.controller");
    return 0;
}
