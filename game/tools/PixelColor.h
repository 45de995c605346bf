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
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace salon {

struct PixelColor {
    bool isColor = false;    // part of the picture: source alpha above 0 (the facial mask counts only these)
    bool isFilling = false;  // filled (or, for the erasing tools, cleared): it no longer counts again
    engine::Color _color;    // the texel as it was in the picture when the grid was built
    float _a = 0.0f;         // the texel's alpha as the tool has worked it
    engine::Vector2 PixelPos;  // the texel's coordinates (x, y)
};

struct TextureOriginal;  // the untouched pixels of a picture (TextureProgress.cpp)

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

class PixelGrid {
public:
    PixelGrid() = default;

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

    // Drops every record (the memory is kept for the next build).
    void clear() {
        cells_.clear();
        width_ = height_ = 0;
        original_.reset();
    }

private:
    friend class TextureProgress;
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    std::vector<PixelColor> cells_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<TextureOriginal> original_;  // the picture this grid was built on
};

}  // namespace salon
