// Image bytes (pictures of the content, album photos): decoded, and loaded
// into a texture.
#include <span>

#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    salon_fuzz::Setup();
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    (void)engine::DecodeImage(bytes, &error);
    engine::Texture2D texture(2, 2);
    (void)texture.LoadImage(bytes);
    return 0;
}
