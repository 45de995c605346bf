#include "engine/render/SoftwareCompositor.h"

#include "engine/core/CpuFeatures.h"

#include <SDL.h>
#include <pixman.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef SALON_HAS_AVX2_PATH
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine::compositor {
namespace {

// RGBA bytes in memory, as the headless screen holds them.
constexpr pixman_format_code_t kFormat = PIXMAN_a8b8g8r8;
// A scaled copy not drawn for this many drawn frames is let go.
constexpr int64_t kIdleFrames = 60;
// A picture's own copy not needed for this many drawn frames (all its draws
// laid from scaled copies, or none at all) is let go; it is made again from
// the device texture when needed.
constexpr int64_t kFoldFrames = 30;
// Scaled copies kept per picture (one picture may be shown at a few sizes).
constexpr size_t kScaledPerSource = 3;

struct ImageDeleter {
    void operator()(pixman_image_t* image) const {
        if (image) pixman_image_unref(image);
    }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

// Rounded c * a / 255.
inline uint32_t MulDiv255(uint32_t c, uint32_t a) {
    uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// The smallest rectangle of `area` holding every pixel that is not fully
// transparent (empty when none is).
RectInt VisibleBox(const uint32_t* bits, int stride, const RectInt& area) {
    int x0 = area.xMax(), x1 = area.x - 1, y0 = area.yMax(), y1 = area.y - 1;
    for (int y = area.y; y < area.yMax(); ++y) {
        const uint32_t* row = bits + static_cast<size_t>(y) * stride;
        int first = area.x;
        while (first < area.xMax() && (row[first] >> 24) == 0) ++first;
        if (first == area.xMax()) continue;
        int last = area.xMax() - 1;
        while ((row[last] >> 24) == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < x0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A picture rectangle seen at one size; `part` is the piece of the sized
// picture kept (the part on screen: pictures larger than the screen keep
// only what shows).
struct ScaledKey {
    RectInt src;
    int width = 0, height = 0;
    bool mirrorX = false, mirrorY = false, nearest = false;
    RectInt part;
    bool operator==(const ScaledKey&) const = default;
};

struct Scaled {
    ScaledKey key;
    std::vector<uint32_t> bits;
    Image image;
    RectInt visible;     // cache pixels
    RectInt opaque;      // cache pixels fully opaque
    RectInt stale;       // source pixels changed since the copy was made
    int64_t lastUsed = 0;
};

struct Source {
    int width = 0, height = 0;
    std::vector<uint32_t> bits;  // premultiplied, top row first; empty while folded
    Image image;
    int64_t lastBitsUse = 0;     // drawn frame the copy was last read or written
    RectInt visible;             // top-left origin
    RectInt opaque;              // fully opaque, top-left origin
    std::vector<Scaled> scaled;
    // Sizes lately drawn without a scaled copy, and in how many frames
    // running each was seen: a size that holds for three frames gets its
    // copy (a zoom stepped by the physics clock holds one for two at most).
    struct Seen {
        ScaledKey key;
        int64_t frame = -1;
        int frames = 0;
    };
    std::array<Seen, 3> seen{};
    size_t nextSeen = 0;
};


// A copy waiting to be laid: the pixels it reads (a picture's own copy or a
// scaled one, which live until the waiting copies are laid) and how.
struct Pending {
    const uint32_t* bits = nullptr;
    int width = 0, height = 0, stride = 0;
    pixman_repeat_t repeat = PIXMAN_REPEAT_NONE;
    bool transformed = false;
    pixman_transform_t transform{};
    pixman_filter_t filter = PIXMAN_FILTER_BILINEAR;
    int srcX = 0, srcY = 0;
    RectInt area;    // screen pixels
    Color32 tint;
    RectInt opaque;  // screen pixels it covers fully (empty when none)
};

struct State {
    std::unordered_map<SDL_Texture*, std::unique_ptr<Source>> sources;
    std::vector<Pending> pending;
    Image screen;
    SDL_Surface* screenSurface = nullptr;
    int64_t frame = 0;
    Stats stats;
};

State& S() {
    static State s;
    return s;
}

size_t BytesOf(const Source& s) {
    size_t n = s.bits.size() * 4;
    for (const Scaled& c : s.scaled) n += c.bits.size() * 4;
    return n;
}

// The screen as a pixman image, with SDL's queued drawing done first so the
// two keep their order.
pixman_image_t* Screen() {
    RenderDevice* device = RenderDevice::Current();
    if (!device || device->kind() != RenderDevice::Kind::Headless || device->renderTarget()) return nullptr;
    SDL_Surface* surface = device->screenSurface();
    if (!surface) return nullptr;
    State& s = S();
    if (surface != s.screenSurface || !s.screen) {
        s.screen.reset(pixman_image_create_bits(kFormat, surface->w, surface->h, static_cast<uint32_t*>(surface->pixels),
                                                surface->pitch));
        s.screenSurface = surface;
    }
    SDL_RenderFlush(device->renderer());
    return s.screen.get();
}

// Where drawing may land: the target, within SDL's clip rectangle.
RectInt Clip(const pixman_image_t* screen) {
    RectInt all{0, 0, pixman_image_get_width(const_cast<pixman_image_t*>(screen)),
                pixman_image_get_height(const_cast<pixman_image_t*>(screen))};
    SDL_Renderer* r = RenderDevice::Current()->renderer();
    if (!SDL_RenderIsClipEnabled(r)) return all;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(r, &clip);
    return RectInt::Intersect(all, {clip.x, clip.y, clip.w, clip.h});
}

void Fold(Source& source) {
    source.image.reset();
    std::vector<uint32_t>().swap(source.bits);
}

// Makes the picture's own copy again from the device texture (on the
// headless device its pixels stay readable). False when it cannot be read.
bool Unfold(SDL_Texture* native, Source& source) {
    source.lastBitsUse = S().frame;
    if (!source.bits.empty()) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(native, nullptr, &pixels, &pitch) != 0) return false;
    source.bits.resize(static_cast<size_t>(source.width) * source.height);
    for (int y = 0; y < source.height; ++y) {
        const Color32* in = reinterpret_cast<const Color32*>(static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
        uint32_t* out = source.bits.data() + static_cast<size_t>(y) * source.width;
        PremultiplyRow(in, out, static_cast<size_t>(source.width));
    }
    SDL_UnlockTexture(native);
    source.image.reset(
        pixman_image_create_bits(kFormat, source.width, source.height, source.bits.data(), source.width * 4));
    return source.image != nullptr;
}

Source* Find(SDL_Texture* native) {
    auto it = S().sources.find(native);
    return it == S().sources.end() ? nullptr : it->second.get();
}

bool Nearest(SDL_Texture* native) {
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(native, &mode);
    return mode == SDL_ScaleModeNearest;
}

// A view of a rectangle of the picture, edges repeated outward so a scaled
// copy keeps the picture's own edge colour.
Image View(Source& source, const RectInt& src, pixman_repeat_t repeat) {
    uint32_t* origin = source.bits.data() + static_cast<size_t>(src.y) * source.width + src.x;
    Image view(pixman_image_create_bits(kFormat, src.width, src.height, origin, source.width * 4));
    if (view) pixman_image_set_repeat(view.get(), repeat);
    return view;
}

// Maps a pixel of a `key.width` x `key.height` rectangle to the source view.
pixman_transform_t ScaleTransform(const ScaledKey& key) {
    const double sx = static_cast<double>(key.src.width) / key.width;
    const double sy = static_cast<double>(key.src.height) / key.height;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(key.mirrorX ? -sx : sx);
    t.matrix[0][2] = pixman_double_to_fixed(key.mirrorX ? key.src.width : 0.0);
    t.matrix[1][1] = pixman_double_to_fixed(key.mirrorY ? -sy : sy);
    t.matrix[1][2] = pixman_double_to_fixed(key.mirrorY ? key.src.height : 0.0);
    return t;
}

void SetScaleTransform(pixman_image_t* view, const ScaledKey& key) {
    const pixman_transform_t t = ScaleTransform(key);
    pixman_image_set_transform(view, &t);
    pixman_image_set_filter(view, key.nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
}

// The largest-looking rectangle of fully opaque pixels: the longest opaque
// run of the middle row, grown up and down while the rows stay opaque
// across it. What it covers need not be drawn under it.
RectInt OpaqueBox(const uint32_t* bits, int stride, int w, int h) {
    if (w <= 0 || h <= 0) return {};
    auto opaque = [&](int x, int y) { return (bits[static_cast<size_t>(y) * stride + x] >> 24) == 255; };
    const int mid = h / 2;
    int bestX = 0, bestW = 0;
    for (int x = 0; x < w;) {
        if (!opaque(x, mid)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < w && opaque(end, mid)) ++end;
        if (end - x > bestW) bestX = x, bestW = end - x;
        x = end;
    }
    if (bestW == 0) return {};
    auto rowOpaque = [&](int y) {
        for (int x = bestX; x < bestX + bestW; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    int y0 = mid, y1 = mid + 1;
    while (y0 > 0 && rowOpaque(y0 - 1)) --y0;
    while (y1 < h && rowOpaque(y1)) ++y1;
    return {bestX, y0, bestW, y1 - y0};
}

// Re-makes `area` (cache pixels) of a scaled copy from the source.
void Rescale(Source& source, Scaled& copy, const RectInt& area) {
    if (area.empty()) return;
    Image view = View(source, copy.key.src, PIXMAN_REPEAT_PAD);
    if (!view) return;
    SetScaleTransform(view.get(), copy.key);
    pixman_image_composite32(PIXMAN_OP_SRC, view.get(), nullptr, copy.image.get(), area.x + copy.key.part.x,
                             area.y + copy.key.part.y, 0, 0, area.x, area.y, area.width, area.height);
}

// A whole picture one pixel wider or higher than a copy of it: the copy is
// laid (a picture drawn where its edges fall on half pixels would otherwise
// flip between two sizes as the camera moves, and be scaled anew each time).
bool NearlyTheSame(const ScaledKey& have, const ScaledKey& want) {
    const bool whole = have.part == RectInt{0, 0, have.width, have.height} &&
                       want.part == RectInt{0, 0, want.width, want.height};
    return whole && have.src == want.src && have.mirrorX == want.mirrorX && have.mirrorY == want.mirrorY &&
           have.nearest == want.nearest && std::abs(have.width - want.width) <= 1 &&
           std::abs(have.height - want.height) <= 1;
}

// The cache pixels a change of `changed` (source pixels) reaches, with the
// filter's reach around it.
RectInt ReachInCopy(const ScaledKey& key, const RectInt& changed) {
    RectInt local = RectInt::Intersect(changed, key.src);
    if (local.empty()) return {};
    local.x -= key.src.x;
    local.y -= key.src.y;
    const double sx = static_cast<double>(key.src.width) / key.width;
    const double sy = static_cast<double>(key.src.height) / key.height;
    int x0 = static_cast<int>(std::floor((local.x - 1) / sx)) - 1;
    int x1 = static_cast<int>(std::ceil((local.xMax() + 1) / sx)) + 1;
    int y0 = static_cast<int>(std::floor((local.y - 1) / sy)) - 1;
    int y1 = static_cast<int>(std::ceil((local.yMax() + 1) / sy)) + 1;
    if (key.mirrorX) std::tie(x0, x1) = std::pair(key.width - x1, key.width - x0);
    if (key.mirrorY) std::tie(y0, y1) = std::pair(key.height - y1, key.height - y0);
    const RectInt inPart = RectInt::Intersect({x0, y0, x1 - x0, y1 - y0}, key.part);
    return {inPart.x - key.part.x, inPart.y - key.part.y, inPart.width, inPart.height};
}

void FlushPending();

Scaled* MakeScaled(Source& source, const ScaledKey& key) {
    FlushPending();  // waiting copies may read the ones let go here
    // A new size of the same rectangle replaces the old one unless both are
    // in use this frame (two cameras): a zoom leaves one copy behind, not many.
    const int64_t frame = S().frame;
    std::erase_if(source.scaled, [&](const Scaled& c) {
        return c.lastUsed < frame && c.key.src == key.src && c.key.mirrorX == key.mirrorX &&
               c.key.mirrorY == key.mirrorY;
    });
    if (source.scaled.size() >= kScaledPerSource) {
        auto oldest = std::min_element(source.scaled.begin(), source.scaled.end(),
                                       [](const Scaled& a, const Scaled& b) { return a.lastUsed < b.lastUsed; });
        source.scaled.erase(oldest);
    }
    Scaled copy;
    copy.key = key;
    const int w = key.part.width, h = key.part.height;
    copy.bits.assign(static_cast<size_t>(w) * h, 0);
    copy.image.reset(pixman_image_create_bits(kFormat, w, h, copy.bits.data(), w * 4));
    if (!copy.image) return nullptr;
    source.scaled.push_back(std::move(copy));
    Scaled& made = source.scaled.back();
    Rescale(source, made, {0, 0, w, h});
    made.visible = VisibleBox(made.bits.data(), w, {0, 0, w, h});
    made.opaque = OpaqueBox(made.bits.data(), w, w, h);
    S().stats.scaledBuilt += 1;
    return &made;
}

// The tint as a mask: none when it changes nothing.
Image AlphaMask(Color32 tint) {
    if (tint.a == 255) return nullptr;
    pixman_color_t c{0, 0, 0, static_cast<uint16_t>(tint.a * 257)};
    return Image(pixman_image_create_solid_fill(&c));
}

// Lays `src` (from (srcX, srcY) on) over `area` of the screen, tinted.
void Lay(pixman_image_t* screen, pixman_image_t* src, int srcX, int srcY, const RectInt& area, Color32 tint) {
    if (area.empty()) return;
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
        Image mask = AlphaMask(tint);
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask.get(), screen, srcX, srcY, 0, 0, area.x, area.y, area.width,
                                 area.height);
        return;
    }
    // A coloured tint scales the colour channels apart from the alpha: the
    // screen is first darkened by the tinted alpha, then the tinted colour added.
    pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(tint.a * 257)};
    Image alphaMask(pixman_image_create_solid_fill(&alpha));
    pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, src, alphaMask.get(), screen, srcX, srcY, 0, 0, area.x, area.y,
                             area.width, area.height);
    auto channel = [&](uint8_t c) { return static_cast<uint16_t>(MulDiv255(c, tint.a) * 257); };
    pixman_color_t colour{channel(tint.r), channel(tint.g), channel(tint.b), static_cast<uint16_t>(tint.a * 257)};
    Image colourMask(pixman_image_create_solid_fill(&colour));
    pixman_image_set_component_alpha(colourMask.get(), 1);
    pixman_image_composite32(PIXMAN_OP_ADD, src, colourMask.get(), screen, srcX, srcY, 0, 0, area.x, area.y,
                             area.width, area.height);
}

// Lays one waiting copy, the part of it inside `band`.
void Execute(const Pending& p, pixman_image_t* screen, const RectInt& band) {
    const RectInt area = RectInt::Intersect(p.area, band);
    if (area.empty()) return;
    Image src(pixman_image_create_bits(kFormat, p.width, p.height, const_cast<uint32_t*>(p.bits), p.stride * 4));
    if (!src) return;
    pixman_image_set_repeat(src.get(), p.repeat);
    if (p.transformed) {
        pixman_image_set_transform(src.get(), &p.transform);
        pixman_image_set_filter(src.get(), p.filter, nullptr, 0);
    }
    Lay(screen, src.get(), p.srcX + (area.x - p.area.x), p.srcY + (area.y - p.area.y), area, p.tint);
}

// A few helper threads, each laying every waiting copy within its band of
// the screen (pixman images are made per thread: they are not shared).
class BandPool {
public:
    static BandPool& Get() {
        static BandPool pool;
        return pool;
    }
    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // job(band) for band 0 .. bands-1, on the helpers and the caller.
    void Run(int bands, const std::function<void(int)>& job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            next_ = 0;
            bands_ = bands;
            remaining_ = bands;
            ++generation_;
        }
        wake_.notify_all();
        Work();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return remaining_ == 0; });
        job_ = nullptr;
    }

private:
    BandPool() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned helpers = std::min(3u, cores - 1);
        for (unsigned i = 0; i < helpers; ++i) workers_.emplace_back([this] { Loop(); });
    }
    ~BandPool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }
    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_) return;
                seen = generation_;
            }
            Work();
        }
    }
    void Work() {
        for (;;) {
            int band;
            const std::function<void(int)>* job;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!job_ || next_ >= bands_) return;
                band = next_++;
                job = job_;
            }
            (*job)(band);
            std::lock_guard<std::mutex> lock(mutex_);
            if (--remaining_ == 0) done_.notify_all();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int next_ = 0, bands_ = 0, remaining_ = 0;
    uint64_t generation_ = 0;
    bool quit_ = false;
};

// Below this many pixels the copies are laid on the calling thread alone.
constexpr long long kBandedPixels = 400 * 1000;

void FlushPending() {
    State& s = S();
    if (s.pending.empty()) return;
    std::vector<Pending> pending;
    pending.swap(s.pending);
    // Back to front: a copy wholly under the opaque part of a later one is
    // not laid at all. A few of the largest covers are kept.
    constexpr size_t kCovers = 8;
    std::vector<RectInt> covers;
    std::vector<bool> hidden(pending.size(), false);
    long long pixels = 0;
    for (size_t i = pending.size(); i-- > 0;) {
        const Pending& p = pending[i];
        for (const RectInt& c : covers)
            if (RectInt::Intersect(c, p.area) == p.area) hidden[i] = true;
        if (hidden[i]) continue;
        pixels += p.area.area();
        if (p.opaque.empty()) continue;
        if (covers.size() < kCovers) {
            covers.push_back(p.opaque);
        } else {
            auto smallest = std::min_element(covers.begin(), covers.end(),
                                             [](const RectInt& a, const RectInt& b) { return a.area() < b.area(); });
            if (smallest->area() < p.opaque.area()) *smallest = p.opaque;
        }
    }
    RenderDevice* device = RenderDevice::Current();
    SDL_Surface* surface = device ? device->screenSurface() : nullptr;
    if (!surface) return;
    const int w = surface->w, h = surface->h;
    auto layBand = [&](int band, int bands) {
        Image screen(pixman_image_create_bits(kFormat, w, h, static_cast<uint32_t*>(surface->pixels), surface->pitch));
        if (!screen) return;
        const int y0 = h * band / bands, y1 = h * (band + 1) / bands;
        const RectInt rows{0, y0, w, y1 - y0};
        for (size_t i = 0; i < pending.size(); ++i)
            if (!hidden[i]) Execute(pending[i], screen.get(), rows);
    };
    BandPool& pool = BandPool::Get();
    if (pixels < kBandedPixels || pool.threads() == 1) {
        layBand(0, 1);
    } else {
        const int bands = pool.threads() * 2;
        const std::function<void(int)> job = [&](int band) { layBand(band, bands); };
        pool.Run(bands, job);
    }
    for (size_t i = 0; i < pending.size(); ++i)
        if (!hidden[i]) {
            s.stats.draws += 1;
            s.stats.pixelsLaid += pending[i].area.area();
        } else {
            s.stats.hidden += 1;
        }
}

// The smallest and largest coordinates of a quad's four corners.
struct Extent {
    float minX, maxX, minY, maxY;
};
Extent ExtentOf(const Vector2 corners[4]) {
    Extent e{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (int i = 1; i < 4; ++i) {
        e.minX = std::min(e.minX, corners[i].x);
        e.maxX = std::max(e.maxX, corners[i].x);
        e.minY = std::min(e.minY, corners[i].y);
        e.maxY = std::max(e.maxY, corners[i].y);
    }
    return e;
}

// Queues a copy of `bits` (a `width` x `height` picture, `stride` pixels a
// row) for `area` of the screen, read from (srcX, srcY) on.
Pending& Queue(const uint32_t* bits, int width, int height, int stride, int srcX, int srcY, const RectInt& area,
               Color32 tint) {
    Pending& p = S().pending.emplace_back();
    p.bits = bits;
    p.width = width;
    p.height = height;
    p.stride = stride;
    p.srcX = srcX;
    p.srcY = srcY;
    p.area = area;
    p.tint = tint;
    return p;
}

// The screen pixels a copy covers fully: its opaque box placed at `origin`,
// within what it lays, when it is laid without see-through tint.
RectInt Covered(const RectInt& opaque, int originX, int originY, const RectInt& area, Color32 tint) {
    if (tint.a != 255 || opaque.empty()) return {};
    return RectInt::Intersect({opaque.x + originX, opaque.y + originY, opaque.width, opaque.height}, area);
}

}  // namespace

uint32_t Premultiplied(Color32 c) {
    // Rounded c * a / 255 gives c itself at a = 255 and 0 at a = 0: no
    // case of its own for either.
    return (uint32_t{c.a} << 24) | (MulDiv255(c.b, c.a) << 16) | (MulDiv255(c.g, c.a) << 8) | MulDiv255(c.r, c.a);
}

namespace {

// Rounded c * a / 255 in 16-bit lanes is mulhi(c * a + 128, 257): the same
// as (t + (t >> 8)) >> 8 for every t below 65536, in one step.
#ifdef __SSE2__
// Four pixels from `i` on while four are left; answers where it stopped.
size_t PremultiplyBy4(const Color32* in, uint32_t* out, size_t i, size_t count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i by257 = _mm_set1_epi16(257);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        auto premultiplied = [&](__m128i lanes) {
            // Each pixel's alpha in its four lanes.
            __m128i alpha = _mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3));
            alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
            return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(lanes, alpha), half), by257);
        };
        const __m128i low = premultiplied(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = premultiplied(_mm_unpackhi_epi8(pixels, zero));
        const __m128i colours = _mm_packus_epi16(low, high);
        // The alpha byte stays as it was.
        const __m128i result =
            _mm_or_si128(_mm_andnot_si128(alphaBytes, colours), _mm_and_si128(alphaBytes, pixels));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), result);
    }
    return i;
}
#endif

#ifdef SALON_HAS_AVX2_PATH
// Two pixels per 128-bit half as 16-bit lanes, each colour lane times its
// pixel's alpha, rounded.
SALON_TARGET_AVX2 inline __m256i Premultiplied16(__m256i lanes) {
    // Within each half, every pixel's alpha word (bytes 6 and 14) in its four words.
    const __m256i alphaWords =
        _mm256_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1, 6, -1, 6, -1, 6, -1, 6, -1, 14,
                         -1, 14, -1, 14, -1, 14, -1);
    const __m256i alpha = _mm256_shuffle_epi8(lanes, alphaWords);
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(lanes, alpha), _mm256_set1_epi16(128)),
                              _mm256_set1_epi16(257));
}

// Eight pixels at a time where the processor has AVX2 (nearly every
// desktop since 2013); answers where it stopped.
SALON_TARGET_AVX2 size_t PremultiplyBy8(const Color32* in, uint32_t* out, size_t count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        // Unpacking and packing both work within the 128-bit halves, so the pixels keep their order.
        const __m256i low = Premultiplied16(_mm256_unpacklo_epi8(pixels, zero));
        const __m256i high = Premultiplied16(_mm256_unpackhi_epi8(pixels, zero));
        const __m256i colours = _mm256_packus_epi16(low, high);
        const __m256i result =
            _mm256_or_si256(_mm256_andnot_si256(alphaBytes, colours), _mm256_and_si256(alphaBytes, pixels));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }
    return i;
}
#endif

}  // namespace

void PremultiplyRow(const Color32* in, uint32_t* out, size_t count) {
    size_t i = 0;
#ifdef SALON_HAS_AVX2_PATH
    if (HasAvx2()) i = PremultiplyBy8(in, out, count);
#endif
#ifdef __SSE2__
    i = PremultiplyBy4(in, out, i, count);
#endif
    for (; i < count; ++i) out[i] = Premultiplied(in[i]);
}

bool Active() { return Screen() != nullptr; }

void UpdateSource(SDL_Texture* native, int width, int height, const Color32* pixels, const RectInt& rect) {
    RenderDevice* device = RenderDevice::Current();
    if (!native || !device || device->kind() != RenderDevice::Kind::Headless || width <= 0 || height <= 0) return;
    FlushPending();  // waiting copies read what is about to change
    State& s = S();
    std::unique_ptr<Source>& slot = s.sources[native];
    if (!slot || slot->width != width || slot->height != height) {
        slot = std::make_unique<Source>();
        slot->width = width;
        slot->height = height;
        slot->bits.assign(static_cast<size_t>(width) * height, 0);
        slot->image.reset(pixman_image_create_bits(kFormat, width, height, slot->bits.data(), width * 4));
    }
    Source& source = *slot;
    RectInt area = RectInt::Intersect(rect, {0, 0, width, height});
    if (area.empty()) return;
    if (source.bits.empty() && !Unfold(native, source)) {
        s.sources.erase(native);  // SDL draws it then
        return;
    }
    source.lastBitsUse = s.frame;
    // Bottom-left texture rows become top-left screen rows.
    const RectInt topDown{area.x, height - area.yMax(), area.width, area.height};
    for (int y = area.y; y < area.yMax(); ++y) {
        const Color32* in = pixels + static_cast<size_t>(y) * width + area.x;
        uint32_t* out = source.bits.data() + static_cast<size_t>(height - 1 - y) * width + area.x;
        PremultiplyRow(in, out, static_cast<size_t>(area.width));
    }
    if (topDown == RectInt{0, 0, width, height}) {
        source.visible = VisibleBox(source.bits.data(), width, topDown);
        source.opaque = OpaqueBox(source.bits.data(), width, width, height);
    } else {
        // A part changed only widens the visible box: a part within it leaves it as it is.
        if (RectInt::Intersect(source.visible, topDown) != topDown)
            source.visible = RectInt::Union(source.visible, VisibleBox(source.bits.data(), width, topDown));
        if (!RectInt::Intersect(source.opaque, topDown).empty()) source.opaque = {};
    }
    for (Scaled& copy : source.scaled) copy.stale = RectInt::Union(copy.stale, topDown);
}

void ForgetSource(SDL_Texture* native) {
    if (S().sources.count(native) == 0) return;
    FlushPending();
    S().sources.erase(native);
}

void ForgetAll() {
    State& s = S();
    s.pending.clear();  // the screen goes too
    s.sources.clear();
    s.screen.reset();
    s.screenSurface = nullptr;
}

bool DrawUpright(SDL_Texture* native, const RectInt& src, float dstX, float dstY, float dstW, float dstH, bool mirrorX,
                 bool mirrorY, Color32 tint) {
    pixman_image_t* screen = Screen();
    if (!screen) return false;
    Source* source = Find(native);
    if (!source) return false;
    if (tint.a == 0) return true;
    RectInt whole{0, 0, source->width, source->height};
    if (RectInt::Intersect(src, whole) != src || src.empty()) return false;
    // Whole pixels, placed as the device's own copy places them; the size
    // rounded, so that a picture on the move keeps one size.
    const RectInt dst{static_cast<int>(dstX), static_cast<int>(dstY), static_cast<int>(std::lround(dstW)),
                      static_cast<int>(std::lround(dstH))};
    if (dst.empty()) return true;
    const RectInt clip = Clip(screen);
    State& s = S();

    if (dst.width == src.width && dst.height == src.height && !mirrorX && !mirrorY) {
        // Pixel for pixel: the picture itself, trimmed to what shows.
        if (!Unfold(native, *source)) return false;
        RectInt shown = RectInt::Intersect(source->visible, src);
        shown = {shown.x - src.x + dst.x, shown.y - src.y + dst.y, shown.width, shown.height};
        const RectInt area = RectInt::Intersect(shown, clip);
        if (area.empty()) return true;
        Pending& p = Queue(source->bits.data(), source->width, source->height, source->width,
                           area.x - dst.x + src.x, area.y - dst.y + src.y, area, tint);
        p.opaque = Covered(RectInt::Intersect(source->opaque, src), dst.x - src.x, dst.y - src.y, area, tint);
        return true;
    }

    // The part of the sized picture on the target.
    const RectInt onTarget = RectInt::Intersect(dst, {0, 0, pixman_image_get_width(screen), pixman_image_get_height(screen)});
    if (onTarget.empty()) return true;
    const RectInt part{onTarget.x - dst.x, onTarget.y - dst.y, onTarget.width, onTarget.height};
    const ScaledKey key{src, dst.width, dst.height, mirrorX, mirrorY, Nearest(native), part};
    Scaled* copy = nullptr;
    for (Scaled& c : source->scaled)
        if (c.key == key) copy = &c;
    if (!copy)
        for (Scaled& c : source->scaled)
            if (NearlyTheSame(c.key, key)) copy = &c;
    Source::Seen* seen = nullptr;
    for (Source::Seen& candidate : source->seen)
        if (candidate.frame >= 0 && candidate.key == key) seen = &candidate;
    if (seen && seen->frame != s.frame) {
        seen->frames = seen->frame == s.frame - 1 ? seen->frames + 1 : 1;
        seen->frame = s.frame;
    }
    if (!copy && seen && seen->frames >= 3) {
        if (!Unfold(native, *source)) return false;
        copy = MakeScaled(*source, key);
    }
    if (copy) {
        if (!copy->stale.empty()) {
            if (!Unfold(native, *source)) return false;
            const RectInt reach = ReachInCopy(copy->key, copy->stale);
            Rescale(*source, *copy, reach);
            copy->visible =
                RectInt::Union(copy->visible, VisibleBox(copy->bits.data(), copy->key.part.width, reach));
            if (!RectInt::Intersect(copy->opaque, reach).empty()) copy->opaque = {};
            copy->stale = {};
        }
        copy->lastUsed = s.frame;
        const RectInt shown{copy->visible.x + onTarget.x, copy->visible.y + onTarget.y, copy->visible.width,
                            copy->visible.height};
        const RectInt area = RectInt::Intersect(shown, clip);
        if (area.empty()) return true;
        Pending& p = Queue(copy->bits.data(), copy->key.part.width, copy->key.part.height, copy->key.part.width,
                           area.x - onTarget.x, area.y - onTarget.y, area, tint);
        p.opaque = Covered(copy->opaque, onTarget.x, onTarget.y, area, tint);
        return true;
    }
    // A size new of late (a zoom under way): scaled as it is laid.
    if (!seen) {
        source->seen[source->nextSeen] = {key, s.frame, 1};
        source->nextSeen = (source->nextSeen + 1) % source->seen.size();
    }
    if (!Unfold(native, *source)) return false;
    const RectInt area = RectInt::Intersect(dst, clip);
    if (area.empty()) return true;
    Pending& p = Queue(source->bits.data() + static_cast<size_t>(src.y) * source->width + src.x, src.width,
                       src.height, source->width, area.x - dst.x, area.y - dst.y, area, tint);
    p.repeat = PIXMAN_REPEAT_PAD;
    p.transformed = true;
    p.transform = ScaleTransform(key);
    p.filter = key.nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR;
    return true;
}

bool DrawAffine(SDL_Texture* native, const Vector2 corners[4], const Vector2 texCorners[4], Color32 tint) {
    pixman_image_t* screen = Screen();
    if (!screen) return false;
    Source* source = Find(native);
    if (!source) return false;
    if (tint.a == 0) return true;
    // Screen edges from the top-left corner, and the picture edges they show.
    const double e1x = corners[2].x - corners[1].x, e1y = corners[2].y - corners[1].y;
    const double e2x = corners[0].x - corners[1].x, e2y = corners[0].y - corners[1].y;
    const double det = e1x * e2y - e2x * e1y;
    if (std::fabs(det) < 1e-6) return true;  // a sliver: nothing to see
    const double t1x = texCorners[2].x - texCorners[1].x, t1y = texCorners[2].y - texCorners[1].y;
    const double t2x = texCorners[0].x - texCorners[1].x, t2y = texCorners[0].y - texCorners[1].y;
    // Screen offset -> (a, b) along the edges -> picture pixels.
    const double i00 = e2y / det, i01 = -e2x / det, i10 = -e1y / det, i11 = e1x / det;
    const double m00 = t1x * i00 + t2x * i10, m01 = t1x * i01 + t2x * i11;
    const double m10 = t1y * i00 + t2y * i10, m11 = t1y * i01 + t2y * i11;

    const Extent onScreen = ExtentOf(corners);
    const RectInt box{static_cast<int>(std::floor(onScreen.minX)), static_cast<int>(std::floor(onScreen.minY)),
                      static_cast<int>(std::ceil(onScreen.maxX)) - static_cast<int>(std::floor(onScreen.minX)),
                      static_cast<int>(std::ceil(onScreen.maxY)) - static_cast<int>(std::floor(onScreen.minY))};
    const RectInt area = RectInt::Intersect(box, Clip(screen));
    if (area.empty()) return true;

    // The rectangle of the picture the quad shows: nothing outside it is sampled.
    const Extent inPicture = ExtentOf(texCorners);
    RectInt src{static_cast<int>(std::lround(inPicture.minX)), static_cast<int>(std::lround(inPicture.minY)), 0, 0};
    src.width = static_cast<int>(std::lround(inPicture.maxX)) - src.x;
    src.height = static_cast<int>(std::lround(inPicture.maxY)) - src.y;
    src = RectInt::Intersect(src, {0, 0, source->width, source->height});
    if (src.empty()) return true;
    if (!Unfold(native, *source)) return false;
    // Composite coordinates start at the area's corner: point p of the
    // screen is (area.x + X, area.y + Y).
    const double ox = area.x - corners[1].x, oy = area.y - corners[1].y;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(m00);
    t.matrix[0][1] = pixman_double_to_fixed(m01);
    t.matrix[0][2] = pixman_double_to_fixed(texCorners[1].x - src.x + m00 * ox + m01 * oy);
    t.matrix[1][0] = pixman_double_to_fixed(m10);
    t.matrix[1][1] = pixman_double_to_fixed(m11);
    t.matrix[1][2] = pixman_double_to_fixed(texCorners[1].y - src.y + m10 * ox + m11 * oy);
    Pending& p = Queue(source->bits.data() + static_cast<size_t>(src.y) * source->width + src.x, src.width,
                       src.height, source->width, 0, 0, area, tint);
    p.repeat = PIXMAN_REPEAT_NONE;
    p.transformed = true;
    p.transform = t;
    p.filter = Nearest(native) ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR;
    return true;
}

void Flush() { FlushPending(); }

void BeginFrame() {
    FlushPending();
    State& s = S();
    s.frame += 1;
    for (auto& [native, source] : s.sources) {
        auto& scaled = source->scaled;
        scaled.erase(std::remove_if(scaled.begin(), scaled.end(),
                                    [&](const Scaled& c) { return s.frame - c.lastUsed > kIdleFrames; }),
                     scaled.end());
        if (!source->bits.empty() && s.frame - source->lastBitsUse > kFoldFrames) Fold(*source);
    }
}

Stats stats() {
    State& s = S();
    Stats out = s.stats;
    out.sources = s.sources.size();
    out.bytes = 0;
    for (const auto& [native, source] : s.sources) out.bytes += BytesOf(*source);
    return out;
}

}  // namespace engine::compositor
