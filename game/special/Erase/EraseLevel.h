#pragma once
// One stage of the erase mini-game: a cover picture over a hidden article.
// Wherever the finger's brush passes, the cover's texels turn transparent;
// the stage is won when, within one continuous stroke, more than
// CompleteSchedule of the cover's visible texels have been rubbed away.
// Lifting the finger before that brings the whole cover back, so the picture
// has to be cleared in one stroke. A won stage plays its end animation on the
// article (PlayEndAni) while the manager runs the success sequence.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"
#include "game/tools/PixelColor.h"

namespace salon {

class EraseManager;

class EraseLevel : public engine::Component {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    static constexpr float kDefaultSchedule = 0.6f;

    int levelId = 0;                               // the stage's id, 1, 2, 3, ...
    engine::Ref<engine::Animation> articleAni;     // plays the end animation
    std::string AniName;                           // its clip
    engine::Ref<EraseManager> eManager;            // set by the manager when it activates the stage
    bool isComplete = false;
    float CompleteSchedule = kDefaultSchedule;     // share of the visible texels to rub away
    float AllFilling = 0.0f;                       // cover texels with alpha above 0
    float currentFilling = 0.0f;                   // of those, rubbed away in this stroke
    TexturePtr main_tex;                           // the cover picture
    float Scacle = 0.0f;                           // display scale of the cover, used when above 0
    engine::Ref<engine::GameObject> mainRawimage;  // shows the cover
    TexturePtr modelPattern;                       // the brush shape
    std::vector<engine::Vector2> modelPos;         // the brush footprint
    PixelGrid allcolorOut;                         // the cover's grid
    FIELDS(levelId, articleAni, AniName, isComplete, CompleteSchedule, main_tex, Scacle, mainRawimage, modelPattern)

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every cover texel back as loaded; the stroke's count starts again at 0.
    void Restore();
    // Won when the stroke has rubbed away more than the target share; then
    // the cover comes back whole for the end animation and the manager's
    // success sequence starts. Answers whether this call won the stage.
    bool JudgResult();
    void PlayEndAni();
    PixelColor* GetColorByPixelPos(engine::Vector2 pos);

    // The share of the visible cover rubbed away in this stroke (0 for a
    // cover without a visible texel).
    float RubbedShare() const;

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("Restore", &EraseLevel::Restore);
        t.Add("PlayEndAni", &EraseLevel::PlayEndAni);
    }

private:
    // The brush at a screen point: the footprint's cells under it lose their alpha.
    void Rub(engine::Vector2 screenPoint);

    bool setUp_ = false;  // the grid is built (Start ran)
};

}  // namespace salon
