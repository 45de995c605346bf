#pragma once
// One texel of a worked picture, and the grid of them that a texture tool
// (shaver, beard, facial mask and brushes, tattoo gun) and the erase
// mini-game keep for their picture. The grid is read as columns:
// allcolorOut[x][y] is the record of texel (x, y), bottom-left origin, and
// allcolorOut.size() is the number of columns.
//
// The records live in one block, row after row as the texture keeps its
// pixels (a brush footprint walks along rows), so building a grid allocates
// once and rebuilding a grid of the same size allocates nothing.
//
// A record takes 8 bytes: the source colour as the picture's own bytes, the
// worked alpha as a 16-bit fraction, and the two flags. Its coordinates are
// not stored: they follow from its place in its grid's block, and PixelPos
// works them out from the record's address (see TexelPosition).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace salon {

// One channel of a source colour: the picture's byte, read as 0..1.
struct ColorChannel {
    uint8_t byte = 0;
    constexpr operator float() const { return static_cast<float>(byte) / 255.0f; }  // NOLINT: reads as the float
};

// A texel's colour as the picture had it when the grid was built.
struct SourceColor {
    ColorChannel r, g, b, a{255};
    constexpr SourceColor() = default;
    constexpr explicit SourceColor(engine::Color32 c) : r{c.r}, g{c.g}, b{c.b}, a{c.a} {}
    constexpr engine::Color32 bytes() const { return {r.byte, g.byte, b.byte, a.byte}; }
    constexpr engine::Color32 withAlpha(uint8_t alpha) const { return {r.byte, g.byte, b.byte, alpha}; }
    // The same as the one word a texel's four bytes make (one mask and one
    // shift where the bytes lie in little-endian order).
    constexpr uint32_t wordWithAlpha(uint8_t alpha) const {
        if constexpr (std::endian::native == std::endian::little) {
            return (std::bit_cast<uint32_t>(*this) & 0x00FFFFFFu) | (uint32_t{alpha} << 24);
        } else {
            return std::bit_cast<uint32_t>(withAlpha(alpha));
        }
    }
    constexpr operator engine::Color32() const { return bytes(); }                  // NOLINT
    operator engine::Color() const { return static_cast<engine::Color>(bytes()); }  // NOLINT
};

// The alpha a tool has worked a texel to, 0..1 in steps of 1/65280: a 256th
// of a byte level, so that every source alpha (n/255), the tools' steps of
// 0.05 and 0.1 and their threshold 0.3 are whole numbers of steps, and a
// texel fills after exactly as many stamps as the real sums say.
struct WorkedAlpha {
    static constexpr int kOne = 65280;  // 255 * 256
    uint16_t units = 0;

    // An alpha in steps, clamped to 0..1 (NaN reads as 0).
    static constexpr int Units(float alpha) {
        const float clamped = alpha > 1.0f ? 1.0f : (alpha > 0.0f ? alpha : 0.0f);
        return static_cast<int>(clamped * static_cast<float>(kOne) + 0.5f);
    }
    static constexpr int UnitsOfByte(uint8_t alpha) { return alpha * 256; }
    // The byte the texel shows for this alpha (the nearest level).
    constexpr uint8_t byte() const { return static_cast<uint8_t>((units + 128) >> 8); }
    constexpr void SetUnits(int u) { units = static_cast<uint16_t>(std::clamp(u, 0, kOne)); }
    // Taken down by `stepUnits`; at or below `clearedUnits` (not below 0) it
    // becomes 0 and answers true: the texel is cleared.
    constexpr bool FadeBy(int stepUnits, int clearedUnits) {
        const int u = units - stepUnits;
        if (u <= clearedUnits) {
            units = 0;
            return true;
        }
        SetUnits(u);
        return false;
    }

    constexpr operator float() const { return static_cast<float>(units) / static_cast<float>(kOne); }  // NOLINT
    constexpr WorkedAlpha& operator=(float alpha) {
        units = static_cast<uint16_t>(Units(alpha));
        return *this;
    }
};

// The coordinates of a record in its grid, worked out from where the record
// lies; a record copied out of its grid lies in none and answers (0, 0).
float TexelCoordinate(const void* withinRecord, int axis);

// One axis of a record's coordinates; reads as a float, like the vector it
// stands for.
template <int Axis>
struct TexelAxis {
    operator float() const { return TexelCoordinate(this, Axis); }  // NOLINT: reads as the float
};

struct TexelPosition {
    [[no_unique_address]] TexelAxis<0> x;
    [[no_unique_address]] TexelAxis<1> y;

    operator engine::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }  // NOLINT
    friend bool operator==(const TexelPosition& p, engine::Vector2 v) { return engine::Vector2(p) == v; }
    friend std::ostream& operator<<(std::ostream& os, const TexelPosition& p) { return os << engine::Vector2(p); }
};

struct PixelColor {
    SourceColor _color;      // the texel as it was in the picture when the grid was built
    WorkedAlpha _a;          // the texel's alpha as the tool has worked it
    bool isColor = false;    // part of the picture: source alpha above 0 (the facial mask counts only these)
    bool isFilling = false;  // filled (or, for the erasing tools, cleared): it no longer counts again
    [[no_unique_address]] TexelPosition PixelPos;  // the texel's coordinates (x, y), taking no room
};
static_assert(sizeof(PixelColor) == 8, "a grid record is 8 bytes");

struct TextureOriginal;  // what a picture's grids know of it (TextureProgress.cpp)

// One column of a grid: the records of texel column x, from y = 0 up.
template <class Record>
class GridColumn {
public:
    GridColumn(Record* first, size_t stride, size_t count) : first_(first), stride_(stride), count_(count) {}

    Record& operator[](size_t y) const { return first_[y * stride_]; }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    class iterator {
    public:
        iterator(Record* first, size_t stride, size_t index) : first_(first), stride_(stride), index_(index) {}
        Record& operator*() const { return first_[index_ * stride_]; }
        Record* operator->() const { return &first_[index_ * stride_]; }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const iterator& o) const { return index_ == o.index_; }
        bool operator!=(const iterator& o) const { return index_ != o.index_; }

    private:
        Record* first_;
        size_t stride_;
        size_t index_;
    };
    iterator begin() const { return {first_, stride_, 0}; }
    iterator end() const { return {first_, stride_, count_}; }

private:
    Record* first_;
    size_t stride_;
    size_t count_;
};

// Every grid alive is listed (by the game's thread), so that a record can
// tell where it lies and a picture left worked by a grid that goes can keep
// its source colours (see TextureProgress).
class PixelGrid {
public:
    PixelGrid();
    PixelGrid(const PixelGrid& other);
    PixelGrid(PixelGrid&& other) noexcept;
    PixelGrid& operator=(const PixelGrid& other);
    PixelGrid& operator=(PixelGrid&& other) noexcept;
    ~PixelGrid();

    // Columns (the picture's width) and the length of each (its height).
    size_t size() const { return static_cast<size_t>(width_); }
    bool empty() const { return width_ == 0 || height_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }

    GridColumn<PixelColor> operator[](size_t x) {
        return {cells_.data() + x, static_cast<size_t>(width_), static_cast<size_t>(height_)};
    }
    GridColumn<const PixelColor> operator[](size_t x) const {
        return {cells_.data() + x, static_cast<size_t>(width_), static_cast<size_t>(height_)};
    }
    // The record of texel (x, y), or none outside the grid.
    PixelColor* At(int x, int y) {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? &cells_[Index(x, y)] : nullptr;
    }
    const PixelColor* At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? &cells_[Index(x, y)] : nullptr;
    }
    // Every record, row after row from the bottom, as the texture keeps its pixels.
    std::span<PixelColor> cells() { return cells_; }
    std::span<const PixelColor> cells() const { return cells_; }

    // The texel (x, y) of the record of this grid at `withinRecord`; false
    // for an address outside this grid's records.
    bool Locate(const void* withinRecord, int& x, int& y) const;

    // Drops every record (the memory is kept for the next build).
    void clear();

private:
    friend class TextureProgress;
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    // Lets go of the picture; one left worked keeps its source colours.
    void LetGoOfPicture();
    // A grid alive, other than `except`, whose records hold the source
    // colours of `original`; none if there is none.
    static const PixelGrid* SourceHolder(const std::shared_ptr<TextureOriginal>& original, const PixelGrid* except);

    std::vector<PixelColor> cells_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<TextureOriginal> original_;  // the picture this grid was built on
};

}  // namespace salon
