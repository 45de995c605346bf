#include "game/tools/TextureProgress.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <mutex>
#include <utility>

#include "engine/core/CpuFeatures.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef SALON_HAS_AVX2_PATH
#include <immintrin.h>
#endif

namespace salon {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

// What the grids know of one picture while it lives.
struct TextureOriginal {
    std::weak_ptr<Texture2D> texture;
    int width = 0;
    int height = 0;
    bool worked = false;  // a grid changed the picture since it was last restored
    // The untouched pixels (bottom row first), kept only while the picture is
    // worked and no grid alive holds them in its records.
    std::vector<Color32> pixels;
};

namespace {

std::vector<std::shared_ptr<TextureOriginal>>& Originals() {
    static std::vector<std::shared_ptr<TextureOriginal>> originals;
    return originals;
}

// What the grids know of `texture`, made now if nothing yet.
std::shared_ptr<TextureOriginal> OriginalOf(const std::shared_ptr<Texture2D>& texture) {
    auto& all = Originals();
    std::erase_if(all, [](const std::shared_ptr<TextureOriginal>& o) { return o->texture.expired(); });
    for (const auto& o : all)
        if (o->texture.lock() == texture) return o;
    auto made = std::make_shared<TextureOriginal>();
    made->texture = texture;
    made->width = texture->width();
    made->height = texture->height();
    all.push_back(made);
    return made;
}

bool SameTexture(const std::shared_ptr<TextureOriginal>& original, const Texture2D* texture) {
    return original && texture && original->texture.lock().get() == texture;
}

// A texel as the texture keeps it in its format.
Color32 Stored(engine::TextureFormat format, Color32 c) {
    switch (format) {
        case engine::TextureFormat::RGB24: c.a = 255; break;
        case engine::TextureFormat::Alpha8: c.r = c.g = c.b = 255; break;
        default: break;
    }
    return c;
}

// Makes the records of a grid from its picture's pixels, one by one, as a
// vector fills itself from a range.
struct RecordMaker {
    using iterator_category = std::forward_iterator_tag;
    using value_type = PixelColor;
    using difference_type = std::ptrdiff_t;
    using pointer = const PixelColor*;
    using reference = PixelColor;

    const Color32* at = nullptr;
    bool hide = false;  // the picture starts hidden: _a = 0

    PixelColor operator*() const {
        PixelColor r;
        r._color = SourceColor(*at);
        r._a.units = static_cast<uint16_t>(hide ? 0 : WorkedAlpha::UnitsOfByte(at->a));
        r.isColor = at->a > 0;
        return r;
    }
    RecordMaker& operator++() {
        ++at;
        return *this;
    }
    RecordMaker operator++(int) {
        RecordMaker before = *this;
        ++at;
        return before;
    }
    difference_type operator-(const RecordMaker& o) const { return at - o.at; }
    bool operator==(const RecordMaker& o) const { return at == o.at; }
};

// --- Every grid alive -----------------------------------------------------------

// Grids are made and dropped by the game's thread; the lock keeps the list
// whole should another thread ask where a record lies.
struct GridList {
    std::mutex lock;
    std::vector<const PixelGrid*> grids;
    const PixelGrid* lastFound = nullptr;  // most questions are about the same grid
};

GridList& Grids() {
    static GridList* list = new GridList;  // never destroyed: grids may outlive static destruction order
    return *list;
}

void Enlist(const PixelGrid* grid) {
    GridList& list = Grids();
    std::lock_guard guard(list.lock);
    list.grids.push_back(grid);
}

void Delist(const PixelGrid* grid) {
    GridList& list = Grids();
    std::lock_guard guard(list.lock);
    std::erase(list.grids, grid);
    if (list.lastFound == grid) list.lastFound = nullptr;
}

// The texel of the record at `address` in whichever grid holds it.
bool LocateAnywhere(const void* address, int& x, int& y) {
    GridList& list = Grids();
    std::lock_guard guard(list.lock);
    if (list.lastFound && list.lastFound->Locate(address, x, y)) return true;
    for (const PixelGrid* grid : list.grids)
        if (grid->Locate(address, x, y)) {
            list.lastFound = grid;
            return true;
        }
    return false;
}

}  // namespace

float TexelCoordinate(const void* withinRecord, int axis) {
    int x = 0, y = 0;
    if (!LocateAnywhere(withinRecord, x, y)) return 0.0f;
    return static_cast<float>(axis == 0 ? x : y);
}

// --- The grid ---------------------------------------------------------------------

PixelGrid::PixelGrid() { Enlist(this); }

PixelGrid::PixelGrid(const PixelGrid& other)
    : cells_(other.cells_), width_(other.width_), height_(other.height_), original_(other.original_) {
    Enlist(this);
}

PixelGrid::PixelGrid(PixelGrid&& other) noexcept
    : cells_(std::move(other.cells_)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      original_(std::move(other.original_)) {
    other.cells_.clear();
    Enlist(this);
}

PixelGrid& PixelGrid::operator=(const PixelGrid& other) {
    if (this == &other) return *this;
    if (original_ != other.original_) LetGoOfPicture();
    cells_ = other.cells_;
    width_ = other.width_;
    height_ = other.height_;
    original_ = other.original_;
    return *this;
}

PixelGrid& PixelGrid::operator=(PixelGrid&& other) noexcept {
    if (this == &other) return *this;
    if (original_ != other.original_) LetGoOfPicture();
    cells_ = std::move(other.cells_);
    other.cells_.clear();
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    original_ = std::move(other.original_);
    other.original_.reset();
    return *this;
}

PixelGrid::~PixelGrid() {
    LetGoOfPicture();
    Delist(this);
}

bool PixelGrid::Locate(const void* withinRecord, int& x, int& y) const {
    if (cells_.empty()) return false;
    const auto address = reinterpret_cast<std::uintptr_t>(withinRecord);
    const auto first = reinterpret_cast<std::uintptr_t>(cells_.data());
    if (address < first) return false;
    const std::uintptr_t index = (address - first) / sizeof(PixelColor);
    if (index >= cells_.size()) return false;
    x = static_cast<int>(index % static_cast<std::uintptr_t>(width_));
    y = static_cast<int>(index / static_cast<std::uintptr_t>(width_));
    return true;
}

void PixelGrid::clear() {
    LetGoOfPicture();
    cells_.clear();
    width_ = height_ = 0;
}

const PixelGrid* PixelGrid::SourceHolder(const std::shared_ptr<TextureOriginal>& original, const PixelGrid* except) {
    GridList& list = Grids();
    std::lock_guard guard(list.lock);
    for (const PixelGrid* g : list.grids)
        if (g != except && g->original_ == original && !g->cells_.empty() && g->width_ == original->width &&
            g->height_ == original->height)
            return g;
    return nullptr;
}

void PixelGrid::LetGoOfPicture() {
    std::shared_ptr<TextureOriginal> original = std::move(original_);
    original_.reset();
    if (!original || !original->worked || original->texture.expired() || cells_.empty()) return;
    if (width_ != original->width || height_ != original->height || !original->pixels.empty()) return;
    if (SourceHolder(original, this)) return;
    // The last grid holding the untouched colours of a worked picture goes:
    // the picture keeps them for whoever works it next.
    original->pixels.resize(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i) original->pixels[i] = cells_[i]._color.bytes();
}

// --- The picture ------------------------------------------------------------

std::string TextureProgress::TexturePath(std::string_view folder, ToolMode mode, int toolId, std::string_view suffix) {
    std::string path = "Texture/";
    path += folder;
    path += '/';
    path += engine::EnumName(mode);
    path += '/';
    path += std::to_string(toolId);
    path += suffix;
    return path;
}

std::string TextureProgress::TexturePath(FaceType face, ToolMode mode, int toolId, std::string_view suffix) {
    return TexturePath(engine::EnumName(face), mode, toolId, suffix);
}

std::shared_ptr<Texture2D> TextureProgress::LoadTexture(const std::string& path) {
    std::shared_ptr<Texture2D> texture = engine::Resources::Load<Texture2D>(path);
    if (!texture)
        engine::Debug::LogError("TextureProgress: no picture at \"" + path +
                                "\"; the tool cannot measure its progress");
    return texture;
}

bool TextureProgress::ShowOnBook(engine::GameObject* book, const std::shared_ptr<Texture2D>& texture, float Scacle) {
    if (!book) return false;
    if (auto* display = book->GetComponent<engine::SpriteRenderer>(); display && texture) {
        display->sprite = engine::Sprite::Create(
            texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Vector2(0.5f, 0.5f), kPixelsPerUnit);
        book->SetActive(true);
    }
    if (Scacle > 0) {
        engine::Transform* t = book->transform();
        const float sign = t->localScale().x > 0 ? 1.0f : -1.0f;
        t->SetLocalScale(Vector3(sign * Scacle, Scacle, Scacle));
    }
    return true;
}

// --- Grid and footprint -------------------------------------------------------

float TextureProgress::BuildGrid(PixelGrid& grid, const std::shared_ptr<Texture2D>& texture, GridStart start,
                                 GridCount count) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        grid.clear();
        return 0.0f;
    }
    std::shared_ptr<TextureOriginal> original = OriginalOf(texture);
    const int w = texture->width(), h = texture->height();
    const size_t n = static_cast<size_t>(w) * h;
    if (original->worked && (original->width != w || original->height != h)) {
        engine::Debug::LogWarning("TextureProgress: picture \"" + texture->name +
                                  "\" changed its size while it was worked; its present pixels become its source");
        original->worked = false;
        std::vector<Color32>().swap(original->pixels);
    }
    original->width = w;
    original->height = h;
    const bool wasWorked = original->worked;

    // Where the untouched colours are: in the picture itself unless it is
    // worked, else in a grid that holds them (this one, rebuilt) or in the
    // copy the last such grid left.
    const PixelGrid* holder = nullptr;
    if (wasWorked)
        holder = grid.original_ == original && grid.width_ == w && grid.height_ == h ? &grid
                                                                                     : PixelGrid::SourceHolder(original, &grid);
    std::vector<Color32> kept;
    if (wasWorked && !holder) {
        if (original->pixels.size() == n) {
            kept.swap(original->pixels);  // this grid holds them from now on
        } else {
            engine::Debug::LogWarning("TextureProgress: the untouched pixels of \"" + texture->name +
                                      "\" are gone; its present pixels become its source");
            original->worked = false;
        }
    }
    if (grid.original_ != original) grid.LetGoOfPicture();
    grid.original_ = original;
    grid.width_ = w;
    grid.height_ = h;

    const bool hide = start == GridStart::HidePicture;
    if (holder == &grid) {
        // Rebuilt on its own picture: the records keep their source colours.
        for (PixelColor& r : grid.cells_) {
            r.isFilling = false;
            r._a.units = static_cast<uint16_t>(hide ? 0 : WorkedAlpha::UnitsOfByte(r._color.a.byte));
        }
    } else {
        if (holder) {
            kept.resize(n);
            for (size_t i = 0; i < n; ++i) kept[i] = holder->cells_[i]._color.bytes();
        }
        const Color32* source = !kept.empty() ? kept.data() : texture->data();
        // One pass, each record written once (no clearing first).
        grid.cells_.assign(RecordMaker{source, hide}, RecordMaker{source + n, hide});
    }
    int counted = static_cast<int>(n);
    if (count == GridCount::ColouredPixels) {
        counted = 0;
        for (const PixelColor& r : grid.cells_) counted += r.isColor;
    }

    if (hide) {
        texture->Fill(Color32(255, 255, 255, 0));
        original->worked = true;
        texture->Apply();
    } else if (original->worked) {
        // The grid starts from the untouched picture, so the texture must show it.
        Color32* pixels = texture->data();
        const engine::TextureFormat format = texture->format();
        for (size_t i = 0; i < n; ++i) pixels[i] = Stored(format, grid.cells_[i]._color.bytes());
        texture->MarkChanged({0, 0, w, h});
        original->worked = false;
        texture->Apply();
    }
    return static_cast<float>(counted);
}

void TextureProgress::BuildFootprint(std::vector<Vector2>& modelPos, const Texture2D* pattern, float warpFactor) {
    modelPos.clear();
    if (!pattern) {
        engine::Debug::LogError("TextureProgress: the tool has no brush pattern; it cannot stamp");
        return;
    }
    const int w = pattern->width(), h = pattern->height();
    modelPos.reserve(static_cast<size_t>(w) * h);
    auto coordinate = [warpFactor](int index, int size) {
        if (size <= 1) return 0.5f;
        float c = std::pow(static_cast<float>(index) / static_cast<float>(size - 1), warpFactor);
        return std::isfinite(c) ? std::clamp(c, 0.0f, 1.0f) : (index == 0 ? 0.0f : 1.0f);
    };
    for (int i = 0; i < h; ++i) {
        const float v = coordinate(i, h);
        for (int j = 0; j < w; ++j) {
            if (pattern->GetPixelBilinear(coordinate(j, w), v).a > 0.0f)
                modelPos.emplace_back(static_cast<float>(j - w / 2), static_cast<float>(i - h / 2));
        }
    }
}

// --- From the screen to a texel -------------------------------------------------

Vector2 TextureProgress::GetWorldToScreenSize(const engine::Camera* camera, const engine::GameObject* obj) {
    if (!camera || !obj) return {};
    const auto* display = obj->GetComponent<engine::SpriteRenderer>();
    if (!display) return {};
    const Vector3 c = obj->transform()->position();
    const Vector3 s = display->bounds().size();
    const Vector3 a(c.x - s.x / 2, c.y - s.y / 2, c.z), b(c.x + s.x / 2, c.y + s.y / 2, c.z);
    const Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
    return {sb.x - sa.x, sb.y - sa.y};
}

Vector2 TextureProgress::ReadScreenPositionTextureColor(Vector2 screenPoint, Vector2 picPosition, Vector2 picSize,
                                                        const Texture2D* texture) {
    if (!texture || !(picSize.x > 0.0f)) return {};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float factor = w / picSize.x;
    const Vector2 t = (screenPoint - (picPosition - picSize / 2.0f)) * factor;
    if (t.x > 0.0f && t.x < w && t.y > 0.0f && t.y < h) return t;
    return {};
}

namespace {

// Whether the book shows its picture mirrored on each axis: a negative scale
// on the way to the world, or the display's own flip.
void MirroredAxes(const engine::GameObject& book, const engine::SpriteRenderer& display, bool& x, bool& y) {
    const engine::Matrix4x4 m = book.transform()->localToWorldMatrix();
    x = (m.MultiplyVector(Vector3(1, 0, 0)).x < 0) != display.flipX;
    y = (m.MultiplyVector(Vector3(0, 1, 0)).y < 0) != display.flipY;
}

bool Counts(const PixelColor& r, GridCount count) { return count == GridCount::EveryPixel || r.isColor; }

}  // namespace

Vector2 TextureProgress::TexelUnderScreenPoint(const engine::Camera* camera, const engine::GameObject* book,
                                               const Texture2D* texture, Vector2 screenPoint) {
    if (!camera || !book || !texture) return {};
    const auto* display = book->GetComponent<engine::SpriteRenderer>();
    if (!display) return {};
    const Vector3 centre = camera->WorldToScreenPoint(display->bounds().center);
    Vector2 t = ReadScreenPositionTextureColor(screenPoint, Vector2(centre.x, centre.y),
                                               GetWorldToScreenSize(camera, book), texture);
    if (t == Vector2()) return t;
    bool mirroredX = false, mirroredY = false;
    MirroredAxes(*book, *display, mirroredX, mirroredY);
    if (mirroredX) t.x = static_cast<float>(texture->width()) - t.x;
    if (mirroredY) t.y = static_cast<float>(texture->height()) - t.y;
    return t;
}

std::optional<Vector3> TextureProgress::TexelWorldPosition(const engine::GameObject* book, const Texture2D* texture,
                                                           int x, int y) {
    if (!book || !texture || texture->width() <= 0) return std::nullopt;
    const auto* display = book->GetComponent<engine::SpriteRenderer>();
    if (!display) return std::nullopt;
    // The screen mapping, undone in the world (the tool camera draws the
    // world at one scale on both axes): both axes by the ratio of the widths,
    // from the shown box's bottom-left corner.
    const engine::Bounds b = display->bounds();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float perTexel = b.size().x / w;
    bool mirroredX = false, mirroredY = false;
    MirroredAxes(*book, *display, mirroredX, mirroredY);
    const float u = mirroredX ? w - (x + 0.5f) : x + 0.5f;
    const float v = mirroredY ? h - (y + 0.5f) : y + 0.5f;
    const Vector3 lo = b.min();
    return Vector3(lo.x + u * perTexel, lo.y + v * perTexel, book->transform()->position().z);
}

std::optional<Vector2> TextureProgress::NearestUnworked(const PixelGrid& grid, Vector2 from, GridCount count) {
    std::optional<Vector2> best;
    float bestDistance = 0.0f;
    const std::span<const PixelColor> cells = grid.cells();
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const PixelColor& r = cells[static_cast<size_t>(y) * grid.width() + x];
            if (r.isFilling || !Counts(r, count)) continue;
            const Vector2 p(static_cast<float>(x), static_cast<float>(y));
            const float d = (p - from).sqrMagnitude();
            if (!best || d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
    return best;
}

int TextureProgress::UnworkedCount(const PixelGrid& grid, GridCount count) {
    int n = 0;
    for (const PixelColor& r : grid.cells())
        if (!r.isFilling && Counts(r, count)) ++n;
    return n;
}

Vector2 TextureProgress::TexelUnderTool(const engine::Camera* camera, const engine::GameObject* book,
                                        const Texture2D* texture, Vector3 tipWorldPosition) {
    if (!camera) return {};
    const Vector3 s = camera->WorldToScreenPoint(tipWorldPosition);
    return TexelUnderScreenPoint(camera, book, texture, Vector2(s.x, s.y));
}

Vector2 TextureProgress::TexelUnderToolTip(const engine::GameObject* book, const Texture2D* texture) {
    GameManager* manager = GameManager::instance.get();
    if (!manager) return {};
    engine::Camera* camera = manager->_camera.get();
    engine::Transform* tip = manager->ToolTrans.get();
    if (!camera || !tip) return {};
    return TexelUnderTool(camera, book, texture, tip->position());
}

// --- Lookup and stamping ------------------------------------------------------

PixelColor* TextureProgress::GetColorByPixelPos(PixelGrid& grid, Vector2 pos, bool skipFilled) {
    if (!(pos.x >= 0.0f && pos.x < static_cast<float>(grid.width())) ||
        !(pos.y >= 0.0f && pos.y < static_cast<float>(grid.height())))
        return nullptr;
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    // Only whole texel positions name a record.
    if (static_cast<float>(x) != pos.x || static_cast<float>(y) != pos.y) return nullptr;
    PixelColor* r = grid.At(x, y);
    if (!r || (skipFilled && r->isFilling)) return nullptr;
    return r;
}

namespace {

// An offset as a stamp truncates it, or none beyond the range of a texel index.
std::optional<int32_t> Truncated(float offset) {
    if (!(std::fabs(offset) < 2147483648.0f)) return std::nullopt;  // 2^31
    return static_cast<int32_t>(offset);
}

}  // namespace

void FootprintRuns::Make(std::span<const Vector2> modelPos) {
    offsets.assign(modelPos.begin(), modelPos.end());
    runs.clear();
    x0 = y0 = 0;
    x1 = y1 = -1;
    for (const Vector2& o : modelPos) {
        const std::optional<int32_t> dx = Truncated(o.x), dy = Truncated(o.y);
        if (!dx || !dy) continue;
        if (!runs.empty() && runs.back().dy == *dy &&
            static_cast<int64_t>(runs.back().dx) + runs.back().length == *dx) {
            ++runs.back().length;
        } else {
            runs.push_back({*dx, *dy, 1});
        }
        if (x1 < x0) {
            x0 = x1 = *dx;
            y0 = y1 = *dy;
        } else {
            x0 = std::min<int64_t>(x0, *dx);
            x1 = std::max<int64_t>(x1, *dx);
            y0 = std::min<int64_t>(y0, *dy);
            y1 = std::max<int64_t>(y1, *dy);
        }
    }
}

std::shared_ptr<const FootprintRuns> TextureProgress::RunsOf(std::span<const Vector2> modelPos) {
    // The footprints stamped of late on this thread: a tool stamps the same
    // one frame after frame, and is told from another by its offsets.
    struct Kept {
        const Vector2* data = nullptr;
        std::shared_ptr<FootprintRuns> runs;
    };
    constexpr size_t kKept = 4;
    thread_local std::array<Kept, kKept> kept;
    thread_local size_t next = 0;
    const auto same = [&](const FootprintRuns& r) {
        return r.offsets.size() == modelPos.size() &&
               (modelPos.empty() || std::memcmp(r.offsets.data(), modelPos.data(), modelPos.size_bytes()) == 0);
    };
    for (Kept& k : kept)
        if (k.runs && k.data == modelPos.data() && same(*k.runs)) return k.runs;
    // A footprint at a place stamped before (changed there, or a new one in
    // its memory) takes that place's slot.
    Kept* slot = nullptr;
    for (Kept& k : kept)
        if (k.runs && k.data == modelPos.data()) slot = &k;
    if (!slot) {
        slot = &kept[next];
        next = (next + 1) % kKept;
    }
    slot->data = modelPos.data();
    // Runs a stamp under way still walks are left to it.
    if (!slot->runs || slot->runs.use_count() > 1) slot->runs = std::make_shared<FootprintRuns>();
    slot->runs->Make(modelPos);
    return slot->runs;
}

void TextureProgress::MarkWorked(PixelGrid& grid, const Texture2D* texture) {
    if (SameTexture(grid.original_, texture)) grid.original_->worked = true;
}

void TextureProgress::WriteTexelOfAnyGrid(Texture2D& texture, const PixelColor& r, uint8_t alpha) {
    int x = 0, y = 0;
    if (!LocateAnywhere(&r, x, y) || x >= texture.width() || y >= texture.height()) return;
    texture.data()[static_cast<size_t>(y) * texture.width() + x] = Stored(texture.format(), r._color.withAlpha(alpha));
    texture.MarkChanged({x, y, 1, 1});
}

// --- The shaver's stamp ---------------------------------------------------------

namespace {

// A whole count of filled records stays exact in a float below this.
constexpr double kWholeCounts = 16777216.0;  // 2^24

// FadeOut on one record not filled yet, with its texel (none: it lies
// outside the picture); true when the record became filled.
inline bool FadeRecord(PixelColor& r, Color32* texel, int stepUnits, int clearedUnits, uint32_t formatBits) {
    const bool cleared = r._a.FadeBy(stepUnits, clearedUnits);
    r.isFilling = cleared;
    if (texel) *texel = std::bit_cast<Color32>(r._color.wordWithAlpha(r._a.byte()) | formatBits);
    return cleared;
}

#ifdef __SSE2__
// The record as four records at a time read it: the source colour's four
// bytes as one word, then a word of units | isColor << 16 | isFilling << 24.
constexpr bool RecordWordsAsRowsReadThem() {
    PixelColor r;
    r._color = SourceColor(Color32(1, 2, 3, 4));
    r._a.units = 0x0605;
    r.isColor = true;
    return std::endian::native == std::endian::little && std::bit_cast<uint64_t>(r) == 0x0001060504030201ull;
}
static_assert(RecordWordsAsRowsReadThem(), "four records at a time read the record's bytes in this order");
#endif

// The shaver's step and threshold in units, and the bits the picture's format sets.
struct FadeSteps {
    int stepUnits = 0, clearedUnits = 0;
    uint32_t formatBits = 0;
};

#ifdef __SSE2__
// FadeOut four records at a time from `r` on while four are left, branch
// free, in lanes of 32 bits: the records' colours and their words (see
// RecordWordsAsRowsReadThem); a filled record and its texel are written back
// as they were. Answers how many records it did.
size_t FadeOutBy4(PixelColor* r, size_t count, Color32* texel, const FadeSteps& steps, int& visited, int& filled) {
    const __m128i step = _mm_set1_epi32(steps.stepUnits), clearedBelow = _mm_set1_epi32(steps.clearedUnits + 1);
    const __m128i one = _mm_set1_epi32(WorkedAlpha::kOne), unitsMask = _mm_set1_epi32(0xFFFF);
    const __m128i colourFlag = _mm_set1_epi32(0x00FF0000), fillingFlag = _mm_set1_epi32(0x01000000);
    const __m128i flagByte = _mm_set1_epi32(static_cast<int>(0xFF000000u)), rgb = _mm_set1_epi32(0x00FFFFFF);
    const __m128i half = _mm_set1_epi32(128), format = _mm_set1_epi32(static_cast<int>(steps.formatBits));
    __m128i visitedLanes = _mm_setzero_si128(), filledLanes = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128 front = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i)));
        const __m128 back = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i + 2)));
        const __m128i colours = _mm_castps_si128(_mm_shuffle_ps(front, back, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i words = _mm_castps_si128(_mm_shuffle_ps(front, back, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m128i open = _mm_cmpeq_epi32(_mm_and_si128(words, flagByte), _mm_setzero_si128());
        __m128i units = _mm_sub_epi32(_mm_and_si128(words, unitsMask), step);
        const __m128i cleared = _mm_cmplt_epi32(units, clearedBelow);
        const __m128i above = _mm_cmpgt_epi32(units, one);
        units = _mm_or_si128(_mm_andnot_si128(above, units), _mm_and_si128(above, one));
        units = _mm_andnot_si128(cleared, units);
        visitedLanes = _mm_sub_epi32(visitedLanes, open);
        filledLanes = _mm_sub_epi32(filledLanes, _mm_and_si128(open, cleared));
        __m128i worked = _mm_or_si128(_mm_and_si128(words, colourFlag), units);
        worked = _mm_or_si128(worked, _mm_and_si128(cleared, fillingFlag));
        worked = _mm_or_si128(_mm_and_si128(open, worked), _mm_andnot_si128(open, words));
        const __m128i alpha = _mm_slli_epi32(_mm_srli_epi32(_mm_add_epi32(units, half), 8), 24);
        __m128i shown = _mm_or_si128(_mm_or_si128(_mm_and_si128(colours, rgb), alpha), format);
        const __m128i was = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel + i));
        shown = _mm_or_si128(_mm_and_si128(open, shown), _mm_andnot_si128(open, was));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(texel + i), shown);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r + i), _mm_unpacklo_epi32(colours, worked));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r + i + 2), _mm_unpackhi_epi32(colours, worked));
    }
    alignas(16) int32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), visitedLanes);
    visited += lanes[0] + lanes[1] + lanes[2] + lanes[3];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), filledLanes);
    filled += lanes[0] + lanes[1] + lanes[2] + lanes[3];
    return i;
}
#endif

#ifdef SALON_HAS_AVX2_PATH
// The same, eight records at a time, where the processor has AVX2. The
// records' words are split within each 128-bit half, so the colours and
// words come as records 0 1 4 5 | 2 3 6 7; the texels are read and written
// in that order too.
SALON_TARGET_AVX2 size_t FadeOutBy8(PixelColor* r, size_t count, Color32* texel, const FadeSteps& steps,
                                    int& visited, int& filled) {
    const __m256i step = _mm256_set1_epi32(steps.stepUnits), clearedBelow = _mm256_set1_epi32(steps.clearedUnits + 1);
    const __m256i one = _mm256_set1_epi32(WorkedAlpha::kOne), unitsMask = _mm256_set1_epi32(0xFFFF);
    const __m256i colourFlag = _mm256_set1_epi32(0x00FF0000), fillingFlag = _mm256_set1_epi32(0x01000000);
    const __m256i flagByte = _mm256_set1_epi32(static_cast<int>(0xFF000000u)), rgb = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i half = _mm256_set1_epi32(128), format = _mm256_set1_epi32(static_cast<int>(steps.formatBits));
    __m256i visitedLanes = _mm256_setzero_si256(), filledLanes = _mm256_setzero_si256();
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 front = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + i)));
        const __m256 back = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + i + 4)));
        const __m256i colours = _mm256_castps_si256(_mm256_shuffle_ps(front, back, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m256i words = _mm256_castps_si256(_mm256_shuffle_ps(front, back, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m256i open = _mm256_cmpeq_epi32(_mm256_and_si256(words, flagByte), _mm256_setzero_si256());
        __m256i units = _mm256_sub_epi32(_mm256_and_si256(words, unitsMask), step);
        const __m256i cleared = _mm256_cmpgt_epi32(clearedBelow, units);
        units = _mm256_min_epi32(units, one);
        units = _mm256_andnot_si256(cleared, units);
        visitedLanes = _mm256_sub_epi32(visitedLanes, open);
        filledLanes = _mm256_sub_epi32(filledLanes, _mm256_and_si256(open, cleared));
        __m256i worked = _mm256_or_si256(_mm256_and_si256(words, colourFlag), units);
        worked = _mm256_or_si256(worked, _mm256_and_si256(cleared, fillingFlag));
        worked = _mm256_blendv_epi8(words, worked, open);
        const __m256i alpha = _mm256_slli_epi32(_mm256_srli_epi32(_mm256_add_epi32(units, half), 8), 24);
        const __m256i shown = _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(colours, rgb), alpha), format);
        // Texels 0 1 2 3 | 4 5 6 7 as 0 1 4 5 | 2 3 6 7, and back: the same swap of the middle pairs.
        const __m256i was = _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texel + i)),
                                                     _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(texel + i),
                            _mm256_permute4x64_epi64(_mm256_blendv_epi8(was, shown, open), _MM_SHUFFLE(3, 1, 2, 0)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(r + i), _mm256_unpacklo_epi32(colours, worked));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(r + i + 4), _mm256_unpackhi_epi32(colours, worked));
    }
    alignas(32) int32_t lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), visitedLanes);
    for (const int32_t n : lanes) visited += n;
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), filledLanes);
    for (const int32_t n : lanes) filled += n;
    return i;
}
#endif

// FadeOut on every record of [r, end) not filled yet, with their texels
// from `texel` on (none: they lie outside the picture), none of them
// tested against a target; adds the records visited and those filled.
void FadeOutRow(PixelColor* r, PixelColor* end, Color32* texel, const FadeSteps& steps, int& visited, int& filled) {
    if (texel) {
        size_t done = 0;
        const auto count = static_cast<size_t>(end - r);
#ifdef SALON_HAS_AVX2_PATH
        if (engine::HasAvx2()) done = FadeOutBy8(r, count, texel, steps, visited, filled);
#endif
#ifdef __SSE2__
        done += FadeOutBy4(r + done, count - done, texel + done, steps, visited, filled);
#endif
        r += done;
        texel += done;
    }
    for (; r != end; ++r, texel = texel ? texel + 1 : nullptr) {
        if (r->isFilling) continue;
        ++visited;
        filled += FadeRecord(*r, texel, steps.stepUnits, steps.clearedUnits, steps.formatBits);
    }
}

}  // namespace

double TextureProgress::FillsToReach(float AllFilling, float target) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (!(AllFilling > 0.0f) || !std::isfinite(target)) return kNever;
    if (Reached(0.0f, AllFilling, target)) return 0.0;
    // The share grows with the count: the first count that meets the target
    // lies next to the real quotient's ceiling.
    double n = std::ceil((static_cast<double>(target) - kShareSlack) * AllFilling);
    if (!(n < kWholeCounts)) return kNever;
    n = std::max(n, 1.0);
    while (n > 1.0 && Reached(static_cast<float>(n - 1.0), AllFilling, target)) n -= 1.0;
    while (!Reached(static_cast<float>(n), AllFilling, target)) {
        n += 1.0;
        if (!(n < kWholeCounts)) return kNever;
    }
    return n;
}

TextureProgress::FadeOutStamp TextureProgress::StampFadeOut(PixelGrid& grid, Texture2D* texture,
                                                            std::span<const Vector2> modelPos, Vector2 texel,
                                                            float& currentFilling, float AllFilling, float target,
                                                            float step, float clearedAt) {
    FadeOutStamp done;
    const double start = currentFilling;
    if (!(start >= 0.0 && start + static_cast<double>(modelPos.size()) < kWholeCounts && std::floor(start) == start)) {
        // A count no tool keeps (not a whole number, or too large to stay
        // exact): tested after each record, as the rule says.
        done.visited = Stamp(grid, texture, modelPos, texel, true, [&](PixelColor& r) {
            if (FadeOut(r, *texture, step, clearedAt)) currentFilling += 1.0f;
            done.reached = Reached(currentFilling, AllFilling, target);
            return !done.reached;
        });
        return done;
    }
    const double need = FillsToReach(AllFilling, target);
    const FadeSteps steps{StepUnits(step), WorkedAlpha::Units(clearedAt), texture ? FormatBits(texture->format()) : 0};
    double filled = start;
    WalkFootprint(grid, texture, modelPos, texel, done.visited, [&](PixelColor* r, PixelColor* end, Color32* texels) {
        if (static_cast<double>(end - r) < need - filled) {
            // Even every record of the row filled stays short of the target.
            int rowFilled = 0;
            FadeOutRow(r, end, texels, steps, done.visited, rowFilled);
            filled += rowFilled;
            return true;
        }
        for (; r != end; ++r, texels = texels ? texels + 1 : nullptr) {
            if (r->isFilling) continue;
            ++done.visited;
            filled += FadeRecord(*r, texels, steps.stepUnits, steps.clearedUnits, steps.formatBits);
            if (filled >= need) {
                done.reached = true;
                return false;
            }
        }
        return true;
    });
    currentFilling = static_cast<float>(filled);
    return done;
}

// --- Progress -------------------------------------------------------------------

float TextureProgress::StageTarget(float& CompleteSchedule, ToolMode kind) {
    if (CompleteSchedule > 1.1f) CompleteSchedule = 1.0f;
    return kind == ToolMode::Eyeliner ? 0.95f : CompleteSchedule - 0.1f;
}

float TextureProgress::FacialMaskTarget(ToolMode kind, FaceType face, float& CompleteSchedule) {
    CompleteSchedule = 1.0f;
    if (kind == ToolMode::Blush || (kind == ToolMode::Foundation && face == FaceType::SoGayFace)) {
        CompleteSchedule = 0.85f;
    } else if ((kind == ToolMode::Foundation &&
                (face == FaceType::KoreaGirlFace || face == FaceType::AsianWomenFace)) ||
               (kind == ToolMode::Lipstick && face == FaceType::AfricaGirlFace)) {
        CompleteSchedule = 0.9f;
    } else if (kind == ToolMode::Eyeliner) {
        return 0.95f;
    }
    return CompleteSchedule - 0.1f;
}

// --- Giving the picture back --------------------------------------------------

namespace {

// Every texel of the grid (the grid's size, clipped to the texture) its
// source colour, with its alpha given by `alphaOf(record)`; one rectangle marked.
template <class AlphaOf>
void WriteAll(const PixelGrid& grid, Texture2D& texture, AlphaOf alphaOf) {
    const int w = std::min(grid.width(), texture.width()), h = std::min(grid.height(), texture.height());
    const engine::TextureFormat format = texture.format();
    const std::span<const PixelColor> cells = grid.cells();
    Color32* pixels = texture.data();
    for (int y = 0; y < h; ++y) {
        const PixelColor* row = cells.data() + static_cast<size_t>(y) * grid.width();
        Color32* out = pixels + static_cast<size_t>(y) * texture.width();
        for (int x = 0; x < w; ++x) out[x] = Stored(format, row[x]._color.withAlpha(alphaOf(row[x])));
    }
    texture.MarkChanged({0, 0, w, h});
}

}  // namespace

void TextureProgress::Restore(PixelGrid& grid, Texture2D* texture) {
    if (!texture || grid.empty()) return;
    WriteAll(grid, *texture, [](const PixelColor& r) { return r._color.a.byte; });
    if (SameTexture(grid.original_, texture)) {
        grid.original_->worked = false;
        std::vector<Color32>().swap(grid.original_->pixels);
    }
    texture->Apply();
}

void TextureProgress::ClearFilling(PixelGrid& grid) {
    for (PixelColor& r : grid.cells_) r.isFilling = false;
}

void TextureProgress::ResetRecords(PixelGrid& grid) {
    for (PixelColor& r : grid.cells_) {
        r.isFilling = false;
        r._a.SetUnits(WorkedAlpha::UnitsOfByte(r._color.a.byte));
    }
}

void TextureProgress::HideAll(PixelGrid& grid, Texture2D* texture) {
    if (!texture || grid.empty()) return;
    MarkWorked(grid, texture);
    WriteAll(grid, *texture, [](const PixelColor&) { return uint8_t{0}; });
    texture->Apply();
}

void TextureProgress::Blank(PixelGrid& grid, Texture2D* texture) {
    ClearFilling(grid);
    if (!texture) return;
    MarkWorked(grid, texture);
    texture->Fill(Color32(255, 255, 255, 0));
    texture->Apply();
}

}  // namespace salon
