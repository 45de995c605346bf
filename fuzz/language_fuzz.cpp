// A language file, loaded as the current language (with its fallback).
#include "engine/resources/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/meta/XLocalization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    salon_fuzz::WriteFile(salon_fuzz::ContentRoot() / "Localization/Fuzz.txt", data, size);
    engine::Resources::UnloadAll();
    salon::XLocalization::currentLanguage = "Fuzz";
    salon::XLocalization::Load();
    (void)salon::XLocalization::Get("LEVEL");
    salon::XLocalization::Reset();
    return 0;
}
