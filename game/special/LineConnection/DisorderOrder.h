#pragma once
// A column of the line-connection board. Whenever it shows, it deals its
// pictures into a new random vertical order; only columns of three or four
// pictures have places to deal them to, any other column stays as it is.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/special/LineConnection/TargetBase.h"

namespace salon {

class DisorderOrder : public engine::Component {
public:
    std::vector<engine::Ref<TargetBase>> childern;  // the pictures among its children
    std::array<float, 3> y3{-3.0f, 0.0f, 3.0f};
    std::array<float, 4> y4{-3.0f, -1.0f, 1.0f, 3.0f};
    FIELDS(y3, y4)

    void Awake() override;
    void OnEnable() override;
    void Shuffle();
};

}  // namespace salon
