/*
 * Keeps a picture's pixels as a bottom-up array and copies them to a texture on the render device.
 * The pixel setters pass colours through Stored and widen dirty_; Apply sends that rectangle,
 * while the first drawing makes the device texture and sends everything. A deferred picture starts
 * with only its size and a source, either bytes or a path. Pixels() decodes it for reading or
 * writing and marks it to be kept, whereas drawing alone decodes, uploads and lets the pixels go.
 * DecodeForDrawing does the decoding for many pictures beforehand and leaves the uploads to
 * GetNativeTexture.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareCompositor.h"

namespace engine {

// A negative size is logged and becomes 0x0, so the object is still usable as an empty picture.
// The blank colour passes through Stored: RGB24 starts opaque black, Alpha8 as white with alpha 0.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/) : format_(format) {
    if (width < 0 || height < 0) {
        Debug::LogError("Texture2D: size must not be negative, not " + std::to_string(width) + "x" +
                        std::to_string(height));
        width = height = 0;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, Stored(Color32(0, 0, 0, 0)));
    dirty_ = {0, 0, width, height};
}

// Every format is held as four bytes, so the channels a format lacks are fixed here: (10, 20, 30,
// 40) becomes (10, 20, 30, 255) for RGB24 and (255, 255, 255, 40) for Alpha8. Writes through
// data() do not pass this way.
Color32 Texture2D::Stored(Color32 c) const {
    switch (format_) {
        case TextureFormat::RGB24: c.a = 255; break;
        case TextureFormat::Alpha8: c.r = c.g = c.b = 255; break;
        default: break;
    }
    return c;
}

namespace {

// A texel index along one side, outside 0..size-1 brought back as the mode says.
int Wrapped(int v, int size, TextureWrapMode mode) {
    switch (mode) {
        // The remainder keeps the sign of v in C++, hence the added size: with size 4, -1 gives
        // -1, then 3, the last texel.
        case TextureWrapMode::Repeat: return ((v % size) + size) % size;
        case TextureWrapMode::Mirror: {
            // One period is the side forwards, then backwards, with the edge texel doubled. With
            // size 4 the period is 8: 4 maps to 3, 5 to 2, and -1 to 7 and then 0.
            const int period = 2 * size;
            const int m = ((v % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Clamp: break;
    }
    return v < 0 ? 0 : (v >= size ? size - 1 : v);
}

}  // namespace

// Needs a side above zero, since Repeat and Mirror divide by it; the readers that call Sample test
// for an empty texture first.
int Texture2D::WrapX(int x) const { return Wrapped(x, width_, wrapMode); }

int Texture2D::WrapY(int y) const { return Wrapped(y, height_, wrapMode); }

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
    return Sample(x, y);
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y); }

// The range test comes before Pixels(), so an ignored write neither decodes a deferred picture nor
// makes it keep its pixels.
void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (!InRange(x, y)) return;
    Pixels()[Index(x, y)] = Stored(color);
    dirty_ = RectInt::Union(dirty_, {x, y, 1, 1});
}

void Texture2D::SetPixel(int x, int y, Color color) { SetPixel32(x, y, static_cast<Color32>(color)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color::clear();
    // Moves from texture coordinates to texel centres. With width 4, u = 0.5 gives 1.5, an even
    // blend of texels 1 and 2.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // Rounds down, not towards zero: u = 0 gives -0.5, so x0 is -1 and tx 0.5. Truncation would
    // give a negative weight. Sample then wraps the index -1.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color c00 = Sample(x0, y0), c10 = Sample(x0 + 1, y0);
    Color c01 = Sample(x0, y0 + 1), c11 = Sample(x0 + 1, y0 + 1);
    Color bottom = c00 + (c10 - c00) * tx;
    Color top = c01 + (c11 - c01) * tx;
    return bottom + (top - bottom) * ty;
}

std::vector<Color32> Texture2D::GetPixels32() const { return Pixels(); }

std::vector<Color> Texture2D::GetPixels() const {
    const std::vector<Color32>& pixels = Pixels();
    return {pixels.begin(), pixels.end()};
}

// An empty block or an empty texture gives an empty list without a log line.
std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
    std::vector<Color> out;
    if (w <= 0 || h <= 0 || width_ == 0 || height_ == 0) return out;
    out.reserve(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) out.push_back(Sample(x + col, y + row));
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    SetPixels32(0, 0, width_, height_, colors);
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels32(int x, int y, int w, int h, std::span<const Color32> colors) {
    // The signs are tested before the product, because a negative side cast to size_t would turn
    // into a huge number.
    if (w < 0 || h < 0 || colors.size() != static_cast<size_t>(w) * h) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours given for a block of " +
                        std::to_string(w) + "x" + std::to_string(h) + " in \"" + name + "\"");
        return;
    }
    RectInt clipped = RectInt::Intersect({x, y, w, h}, {0, 0, width_, height_});
    std::vector<Color32>& pixels = Pixels();
    // The colour index counts from the corner of the unclipped block, so skipped columns do not
    // shift the rest: for a block at x = -1, texel 0 takes colour 1 of its row.
    for (int ty = clipped.y; ty < clipped.yMax(); ++ty)
        for (int tx = clipped.x; tx < clipped.xMax(); ++tx)
            pixels[Index(tx, ty)] = Stored(colors[static_cast<size_t>(ty - y) * w + (tx - x)]);
    dirty_ = RectInt::Union(dirty_, clipped);
}

// Same walk as SetPixels32, but each colour is converted as it is stored, without a temporary
// list.
void Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
    if (w < 0 || h < 0 || colors.size() != static_cast<size_t>(w) * h) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours given for a block of " +
                        std::to_string(w) + "x" + std::to_string(h) + " in \"" + name + "\"");
        return;
    }
    RectInt clipped = RectInt::Intersect({x, y, w, h}, {0, 0, width_, height_});
    std::vector<Color32>& pixels = Pixels();
    for (int ty = clipped.y; ty < clipped.yMax(); ++ty)
        for (int tx = clipped.x; tx < clipped.xMax(); ++tx)
            pixels[Index(tx, ty)] = Stored(static_cast<Color32>(colors[static_cast<size_t>(ty - y) * w + (tx - x)]));
    dirty_ = RectInt::Union(dirty_, clipped);
}

void Texture2D::Fill(Color32 color) {
    // Every pixel is replaced: nothing to decode first.
    pixels_.assign(static_cast<size_t>(width_) * height_, Stored(color));
    // From here the picture counts as written by the game. With its source gone, Deferred() is
    // false and GetNativeTexture will not let the pixels go.
    pixelsHeld_ = true;
    keepPixels_ = true;
    encoded_.reset();
    file_.clear();
    dirty_ = {0, 0, width_, height_};
}

// Clipped to the texture because Upload uses the rectangle unchecked, both to lock the device
// texture and to index pixels_.
void Texture2D::MarkChanged(const RectInt& rect) {
    dirty_ = RectInt::Union(dirty_, RectInt::Intersect(rect, {0, 0, width_, height_}));
}

// A negative size returns false and changes nothing. Otherwise the device texture goes, as its
// size is fixed when it is made, and so does any deferred source, which describes a picture of the
// old size.
bool Texture2D::Reinitialize(int width, int height) {
    if (width < 0 || height < 0) return false;
    ReleaseNative();
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, Stored(Color32(0, 0, 0, 0)));
    pixelsHeld_ = true;
    keepPixels_ = true;
    encoded_.reset();
    file_.clear();
    dirty_ = {0, 0, width, height};
    return true;
}

// The rectangle must lie inside the texture and pixels_ must be held, since rows are read from it
// directly.
void Texture2D::Upload(const RectInt& rect) {
    SDL_Texture* texture = ValidNative();
    if (!texture || rect.empty()) return;
    // The device counts rows from the top.
    SDL_Rect locked{rect.x, height_ - rect.yMax(), rect.width, rect.height};
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &locked, &dst, &pitch) != 0) {
        Debug::LogError("Texture2D: cannot upload \"" + name + "\": " + SDL_GetError());
        return;
    }
    for (int y = rect.y; y < rect.yMax(); ++y) {
        // With height 10 and a rectangle of rows 2 to 4, the lock starts at device row 5; row 2 is
        // device row 7, so it lands in locked row 2, the last one.
        int lockedRow = (height_ - 1 - y) - locked.y;
        // Copied row by row because the pitch of the locked memory may be larger than the row's
        // own bytes.
        std::memcpy(static_cast<uint8_t*>(dst) + static_cast<size_t>(lockedRow) * pitch, &pixels_[Index(rect.x, y)],
                    static_cast<size_t>(rect.width) * 4);
    }
    SDL_UnlockTexture(texture);
    compositor::UpdateSource(texture, width_, height_, pixels_.data(), rect);
    stats_.uploads += 1;
    stats_.pixelsUploaded += rect.area();
    stats_.lastRect = rect;
}

// A live texture is returned as it is: pending changes in dirty_ wait for Apply. Sampling is set
// again each time because filterMode is a public field that can change without notice.
SDL_Texture* Texture2D::GetNativeTexture() {
    if (SDL_Texture* live = ValidNative()) {
        ApplySampling();
        return live;
    }
    // Made before decoding, so that nothing is decoded when there is no device. SDL_LockTexture in
    // Upload needs streaming access.
    SDL_Texture* texture = MakeNative(SDL_TEXTUREACCESS_STREAMING, "Texture2D", "device texture for \"" + name + "\"");
    if (!texture) return nullptr;
    // Calls Decode directly, because Pixels() would set keepPixels_ and the memory could not be
    // released below.
    if (!pixelsHeld_) Decode();
    Upload({0, 0, width_, height_});
    dirty_ = {};
    // Only a picture with a source may drop its pixels, as Decode could not bring others back. The
    // swap frees the memory, which clear() would leave reserved.
    if (!keepPixels_ && Deferred()) {
        // Nothing reads this picture: the device copy is the only one.
        std::vector<Color32>().swap(pixels_);
        pixelsHeld_ = false;
    }
    return texture;
}

// Even a read of a const picture may decode here and change the mutable members, so two threads
// must not do this to one picture at once.
std::vector<Color32>& Texture2D::Pixels() const {
    if (!pixelsHeld_) Decode();
    keepPixels_ = true;
    return pixels_;
}

void Texture2D::Decode() const {
    // Without a source the result is a blank picture, so pixels_ has its full length afterwards.
    if (!Deferred()) {
        pixels_.assign(static_cast<size_t>(width_) * height_, Stored(Color32(0, 0, 0, 0)));
        pixelsHeld_ = true;
        return;
    }
    std::string error;
    std::optional<DecodedImage> image;
    std::vector<uint8_t> bytes = ReadEncoded(&error);
    // Empty bytes mean the read failed; the error is already filled in and goes to TakeDecoded
    // with no image.
    if (!bytes.empty()) image = DecodeImage(bytes, &error);
    TakeDecoded(std::move(image), error);
}

// Changes no member, which lets DecodeForDrawing call it from helper threads.
std::vector<uint8_t> Texture2D::ReadEncoded(std::string* error) const {
    if (encoded_) return *encoded_;
    // Opened at the end so that tellg gives the size, then rewound for the read. An empty file
    // counts as unreadable.
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (size <= 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        if (error) *error = "cannot read " + file_.string();
        return {};
    }
    return bytes;
}

// Leaves pixels_ with exactly width_ x height_ entries in each case, which the indexing relies on;
// an image of another size is therefore dropped. A failure also sets pixelsHeld_, so it is not
// tried again while the blank pixels are held.
void Texture2D::TakeDecoded(std::optional<DecodedImage> image, const std::string& error) const {
    if (image && (image->width != width_ || image->height != height_)) {
        Debug::LogError("Texture2D: \"" + name + "\" decodes to " + std::to_string(image->width) + "x" +
                        std::to_string(image->height) + ", not the " + std::to_string(width_) + "x" +
                        std::to_string(height_) + " of its header; shown transparent");
        image.reset();
    } else if (!image) {
        Debug::LogError("Texture2D: cannot decode \"" + name + "\" (" + error + "); shown transparent");
    }
    if (image) {
        pixels_ = std::move(image->pixels);
        // Stored leaves colours of the other formats alone, so the pass is skipped for them.
        if (format_ == TextureFormat::RGB24 || format_ == TextureFormat::Alpha8)
            for (Color32& c : pixels_) c = Stored(c);
    } else {
        pixels_.assign(static_cast<size_t>(width_) * height_, Stored(Color32(0, 0, 0, 0)));
    }
    pixelsHeld_ = true;
}

// Takes pictures that have a source, no pixels and no live device texture, each once even if
// listed twice. Reading and decoding run in parallel; the call returns when all of them are done.
void Texture2D::DecodeForDrawing(std::span<Texture2D* const> textures) {
    std::vector<Texture2D*> waiting;
    for (Texture2D* t : textures)
        if (t && t->WaitsForDecoding() && !t->ValidNative() &&
            std::find(waiting.begin(), waiting.end(), t) == waiting.end())
            waiting.push_back(t);
    if (waiting.size() < 2) return;  // one picture decodes as fast where it is first drawn
    struct Result {
        std::optional<DecodedImage> image;
        std::string error;
    };
    std::vector<Result> results(waiting.size());
    // Each thread claims the next index, so a picture and its result slot belong to one thread,
    // and a thread that finishes early takes more.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < waiting.size(); i = next++) {
            std::vector<uint8_t> bytes = waiting[i]->ReadEncoded(&results[i].error);
            if (!bytes.empty()) results[i].image = DecodeImage(bytes, &results[i].error);
        }
    };
    // The calling thread works too, hence the two subtractions: 5 pictures on 8 cores start 4
    // helpers. An unknown core count is reported as 0 and starts none.
    const size_t threads =
        std::min<size_t>(waiting.size() - 1, std::max(1u, std::min(8u, std::thread::hardware_concurrency())) - 1);
    std::vector<std::thread> helpers;
    for (size_t i = 0; i < threads; ++i) helpers.emplace_back(work);
    work();
    // The helpers use local variables by reference, so they must end before the results are read
    // and before this returns.
    for (std::thread& t : helpers) t.join();
    // Members change and failures are logged on the calling thread only. keepPixels_ stays as it
    // was, so the first drawing can still release the pixels.
    for (size_t i = 0; i < waiting.size(); ++i) waiting[i]->TakeDecoded(std::move(results[i].image), results[i].error);
}

// The header is read before the bytes are moved away; if it is refused, the earlier picture and
// source remain.
bool Texture2D::DeferImage(std::vector<uint8_t> bytes) {
    if (!TakeHeader(bytes)) return false;
    encoded_ = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    file_.clear();
    return true;
}

namespace {

// Up to `count` bytes from the start of a file (fewer when it is shorter,
// none when it cannot be read). Plain system calls: a face template reads
// hundreds of headers.
std::vector<uint8_t> ReadFileStart(const std::filesystem::path& file, size_t count) {
    std::vector<uint8_t> bytes(count);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, bytes.data() + got, count - got, static_cast<off_t>(got));
        // A read interrupted by a signal is repeated; a short one continues from the offset
        // reached. End of file or another error keeps what was read so far.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

}  // namespace

bool Texture2D::DeferImageFile(const std::filesystem::path& file) {
    // A PNG's size is in its first 24 bytes; a JPEG's comes after its
    // metadata, which may run long: then the whole file is read.
    static constexpr size_t kPngHeader = 32, kJpegHeader = 4096;
    std::vector<uint8_t> header = ReadFileStart(file, kPngHeader);
    // A file shorter than 32 bytes is not read again and goes on to TakeHeader as it is.
    if (header.size() == kPngHeader && header[0] == 0xFF) header = ReadFileStart(file, kJpegHeader);
    if (header.size() == kJpegHeader && header[0] == 0xFF && !ReadImageHeaderSize(header, false)) {
        file_ = file;
        std::string error;
        std::vector<uint8_t> all = ReadEncoded(&error);
        file_.clear();
        return DeferImage(std::move(all));
    }
    if (!TakeHeader(header)) return false;
    encoded_.reset();
    file_.clear();
    // Only the path is kept, so the file has to stay in place. If it later holds an image of
    // another size, TakeDecoded shows it transparent.
    file_ = file;
    return true;
}

// All tests come before the first change to a member, so a refusal leaves the picture as it was.
// On success the pixels are gone, and the caller must set encoded_ or file_ for Decode to have a
// source.
bool Texture2D::TakeHeader(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const bool png = bytes.size() >= 8 && std::equal(std::begin(kPng), std::end(kPng), bytes.begin());
    const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    if (!png && !jpeg) {
        Debug::LogError("Texture2D.LoadImage: not an image (neither PNG nor JPEG)" +
                        (name.empty() ? std::string() : " for \"" + name + "\""));
        return false;
    }
    if (std::optional<std::string> refusal = ImageHeaderRefusal(bytes, png)) {
        Debug::LogError("Texture2D.LoadImage: not an image (" + *refusal + ")" +
                        (name.empty() ? std::string() : " for \"" + name + "\""));
        return false;
    }
    std::optional<ImageSize> size = ReadImageHeaderSize(bytes, png);
    if (!size || size->width == 0 || size->height == 0) {
        Debug::LogError("Texture2D.LoadImage: not an image (no size in its header)" +
                        (name.empty() ? std::string() : " for \"" + name + "\""));
        return false;
    }
    ReleaseNative();
    width_ = static_cast<int>(size->width);
    height_ = static_cast<int>(size->height);
    std::vector<Color32>().swap(pixels_);
    pixelsHeld_ = false;
    keepPixels_ = false;
    // Nothing is pending: the first drawing sends the whole picture anyway.
    dirty_ = {};
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool /*makeNoLongerReadable*/) {
    // Pixels stay readable whatever the caller asks: tools and tests read them back.
    if (!RenderDevice::Current()) return;  // sent in full when first drawn
    // GetNativeTexture sends the whole picture and empties dirty_, so a second upload here would
    // be wasted.
    if (!ValidNative()) {
        GetNativeTexture();
        return;
    }
    if (dirty_.empty()) return;
    Upload(dirty_);
    dirty_ = {};
}

// The bytes are decoded in full before any member changes.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool /*markNonReadable*/) {
    std::string error;
    std::optional<DecodedImage> image = DecodeImage(bytes, &error);
    if (!image) {
        Debug::LogError("Texture2D.LoadImage: not an image (" + error + ")" +
                        (name.empty() ? std::string() : " for \"" + name + "\""));
        return false;
    }
    // An image of the same size keeps its device texture, which Apply then refills.
    if (image->width != width_ || image->height != height_) ReleaseNative();
    width_ = image->width;
    height_ = image->height;
    pixels_ = std::move(image->pixels);
    pixelsHeld_ = true;
    keepPixels_ = true;
    encoded_.reset();
    file_.clear();
    if (format_ == TextureFormat::RGB24 || format_ == TextureFormat::Alpha8)
        for (Color32& c : pixels_) c = Stored(c);
    dirty_ = {0, 0, width_, height_};
    Apply();
    return true;
}

// Reading through Pixels() decodes a deferred picture and keeps its pixels from then on. An empty
// result means failure and is returned after the log line.
std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> png = EncodePng(width_, height_, Pixels().data(), format_ != TextureFormat::RGB24);
    if (png.empty()) Debug::LogError("Texture2D.EncodeToPNG: cannot encode \"" + name + "\"");
    return png;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) {
        Debug::LogError("Texture2D.ReadPixels: nothing to read from, no render device");
        return;
    }
    // Stays null when no render texture is active, which selects the screen.
    SDL_Texture* target = nullptr;
    if (RenderTexture::active) {
        target = RenderTexture::active->GetNativeTexture();
        if (!target) {
            Debug::LogError("Texture2D.ReadPixels: the active render texture cannot be used");
            return;
        }
    }
    // Remembered so that drawing continues on the same target afterwards; the code below has no
    // early return that would skip restoring it.
    SDL_Texture* previous = device->renderTarget();
    device->SetRenderTarget(target);
    int targetW = device->targetWidth(), targetH = device->targetHeight();

    RectInt src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                static_cast<int>(source.height)};
    // Clip to the target, then to this texture, keeping source and destination aligned.
    RectInt inTarget = RectInt::Intersect(src, {0, 0, targetW, targetH});
    // Each clip shifts the other side equally. Reading (-10, 0, 50, 50) of a 100x100 target to (0,
    // 0) of a 32x32 texture gives inTarget (0, 0, 40, 50), dest (10, 0, 40, 50), inTexture (10, 0,
    // 22, 32) and read (0, 0, 22, 32).
    RectInt dest{destX + (inTarget.x - src.x), destY + (inTarget.y - src.y), inTarget.width, inTarget.height};
    RectInt inTexture = RectInt::Intersect(dest, {0, 0, width_, height_});
    RectInt read{inTarget.x + (inTexture.x - dest.x), inTarget.y + (inTexture.y - dest.y), inTexture.width,
                 inTexture.height};
    // With nothing to copy, a deferred picture is not decoded.
    if (!read.empty()) {
        std::vector<Color32>& pixels = Pixels();
        std::vector<Color32> topDown(static_cast<size_t>(read.area()));
        RectInt sdlRect{read.x, targetH - read.yMax(), read.width, read.height};
        if (device->ReadTargetTopDown(sdlRect, topDown.data())) {
            for (int row = 0; row < read.height; ++row) {
                // The lines arrive top first, so the bottom row of the texture block comes from
                // the last line.
                const Color32* line = &topDown[static_cast<size_t>(read.height - 1 - row) * read.width];
                Color32* out = &pixels[Index(inTexture.x, inTexture.y + row)];
                for (int x = 0; x < read.width; ++x) out[x] = Stored(line[x]);
            }
            // Marked only when the read succeeded; the device texture gets the new pixels at the
            // next Apply.
            dirty_ = RectInt::Union(dirty_, inTexture);
        }
    }
    device->SetRenderTarget(previous);
}

}  // namespace engine
