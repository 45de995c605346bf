#pragma once
// The photo album. Finished faces reach it through OnAddData: the PNG bytes
// of the photo and its file name in the data folder.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/util/Multicast.h"

namespace salon {

class AlbumUI : public engine::Component {
public:
    static inline Multicast<const std::vector<std::uint8_t>&, const std::string&> OnAddData;
};

}  // namespace salon
