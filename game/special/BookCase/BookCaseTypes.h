#pragma once
// The colours of the books and the table that gives each colour its picture.
#include <memory>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

namespace salon {

enum class BookColor { Null = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Cyan = 5, Magenta = 6 };

// Whether a colour number read from content names a colour.
inline bool IsKnownBookColor(BookColor c) {
    const int n = static_cast<int>(c);
    return n >= 0 && n <= 6;
}

struct BookSprite {
    salon::BookColor BookColor = salon::BookColor::Null;
    std::shared_ptr<engine::Sprite> sprite;
    RECORD_FIELDS(BookColor, sprite)
};

}  // namespace salon
