#pragma once
// A picture the game can read and write pixel by pixel. Pixels live in memory
// as 8-bit RGBA, bottom row first (pixel (0, 0) is the bottom-left corner).
// Changes reach the screen at Apply(), which uploads only the rectangle that
// changed since the last upload.
//
// A picture loaded from a file (DeferImage) is decoded when first needed:
// first drawn or first read. Until the game reads or writes its pixels it
// keeps no copy of them once they are on the device; a read after that
// decodes the file again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32 };

// What uploads a texture has made (for tests and benchmarks).
struct TextureUploadStats {
    int uploads = 0;              // Apply calls that sent pixels, plus the first upload
    long long pixelsUploaded = 0; // total texels sent
    RectInt lastRect;             // texture coordinates of the last upload
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat format() const { return format_; }

    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Out-of-range writes are ignored.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);

    // Bilinear sample at normalised coordinates (0..1 across the texture),
    // texel centres at (i + 0.5) / size; outside, the wrap mode decides.
    Color GetPixelBilinear(float u, float v) const;

    // Whole texture, bottom row first, left to right.
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // A block; parts outside the texture read as by the wrap mode.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Whole texture; a list of the wrong length is refused with a log line.
    void SetPixels32(std::span<const Color32> colors);
    void SetPixels(std::span<const Color> colors);
    // A block at (x, y) of blockWidth x blockHeight; parts outside are skipped.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);
    // Every pixel the same colour.
    void Fill(Color32 color);

    // Direct access to the pixels (bottom row first). Writes through `data`
    // must be followed by MarkChanged for the next Apply to send them.
    const Color32* data() const { return Pixels().data(); }
    Color32* data() { return Pixels().data(); }
    void MarkChanged(const RectInt& rect);

    // Sends the changed rectangle to the render device (once per call).
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // The rectangle written since the last upload (empty when none).
    RectInt pendingChanges() const { return dirty_; }
    const TextureUploadStats& uploadStats() const { return stats_; }

    // New size; pixels are cleared to transparent black.
    bool Reinitialize(int width, int height);
    bool Resize(int width, int height) { return Reinitialize(width, height); }

    // Decodes an image file's bytes (PNG, also JPEG) into this texture, which
    // takes the image's size, and uploads it. On bad bytes the texture is
    // unchanged, a line is logged and false returned.
    bool LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
    // Takes the size from the image file's header and keeps the bytes, to be
    // decoded when the picture is first drawn or read. A damaged header or a
    // size above the limits is refused (a line is logged, false returned);
    // bytes that fail to decode later give a transparent picture of that size.
    bool DeferImage(std::vector<uint8_t> bytes);
    // The same for an image file, of which only the header is read now; the
    // file is read again whenever the pixels are needed and not in memory.
    bool DeferImageFile(const std::filesystem::path& file);
    // Whether a copy of the pixels is in memory now (for tests and benchmarks).
    bool pixelsInMemory() const { return pixelsHeld_; }
    // Decodes, on several threads, the pictures of the list that are still
    // waiting to be decoded for their first drawing.
    static void DecodeForDrawing(std::span<Texture2D* const> textures);
    std::vector<uint8_t> EncodeToPNG() const;

    // Copies pixels of the active render texture (the screen when none is
    // active) into this texture at (destX, destY). `source` is in pixels of
    // that target, bottom-left origin. Parts outside either side are skipped.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    SDL_Texture* GetNativeTexture() override;

private:
    // The pixels, decoded if need be; the game reads or writes them, so
    // they are kept from now on.
    std::vector<Color32>& Pixels() const;
    // Decodes the file bytes into pixels_ (transparent on bad bytes).
    void Decode() const;
    void TakeDecoded(std::optional<DecodedImage> image, const std::string& error) const;
    bool WaitsForDecoding() const { return !pixelsHeld_ && (encoded_ || !file_.empty()); }
    bool Deferred() const { return encoded_ || !file_.empty(); }
    // The image file's bytes (read from disk when they are not kept); empty
    // with `error` set when the file cannot be read.
    std::vector<uint8_t> ReadEncoded(std::string* error) const;
    bool TakeHeader(std::span<const uint8_t> header);
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int WrapX(int x) const;
    int WrapY(int y) const;
    Color32 Sample(int x, int y) const { return Pixels()[Index(WrapX(x), WrapY(y))]; }
    Color32 Stored(Color32 c) const;
    void Upload(const RectInt& rect);

    TextureFormat format_;
    mutable std::vector<Color32> pixels_;
    mutable bool pixelsHeld_ = true;   // pixels_ holds the picture
    mutable bool keepPixels_ = true;   // read or written by the game: never let go
    std::shared_ptr<const std::vector<uint8_t>> encoded_;  // the bytes of a deferred picture ...
    std::filesystem::path file_;                           // ... or its file
    RectInt dirty_;
    TextureUploadStats stats_;
};

}  // namespace engine
