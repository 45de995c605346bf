// An input script (--input-script): parsed, then its steps put in frame order.
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    std::string error;
    auto script = engine::InputScript::FromJson(salon_fuzz::Text(data, size), &error);
    if (!script) return 0;
    (void)script->SortedSteps();
    (void)script->lastFrame();
    return 0;
}
