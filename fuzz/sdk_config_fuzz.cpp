// The services configuration text.
#include "fuzz/FuzzSupport.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    // A view of the input bytes without a copy; no zero byte ends it, so its length must travel
    // with it.
    const std::string_view text = salon_fuzz::Text(data, size);
    (void)salon::SDKConfigReader::ReadConfigText(text, "Configs/Fuzz");
    (void)salon::SDKConfigReader::GetSDKPackageTheme(text);
    return 0;
}
