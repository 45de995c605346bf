#pragma once
// The painting tool: the facial mask and the make-up brushes (blush,
// foundation, highlight, eye shadow, eyeliner, eyebrow pencil, lipstick and
// the blackhead sticker) reveal a make-up picture on the face where they are
// dragged. The picture starts fully transparent; each stamp of the brush
// footprint shows the texels under it at once in their own colour. The tool
// is done when the revealed share of the picture's coloured texels reaches
// its kind's target; the whole picture then shows and, where the face has
// one, the finished look replaces it.
//
// Where the level offers style options for the kind, the player picks one
// first (PickStyle): the tool reloads the picture of that option and, for
// lipstick and eyeliner, dresses the face with the option's finished look.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/tools/PixelColor.h"
#include "game/tools/ToolManager.h"

namespace salon {

class FacialMask : public ToolManager {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    float Scacle = 0.0f;              // the book's scale; 0 keeps the authored one
    bool isComplete = false;
    float CompleteSchedule = 0.6f;    // replaced at every completion test
    float AllFilling = 0.0f;          // coloured texels of the picture
    float currentFilling = 0.0f;      // coloured texels revealed so far
    TexturePtr main_tex;              // the picture
    ObjectRef Book;                   // the face part that shows the picture
    ObjectRef BookObj;                // the finished look shown at the end, optional
    TexturePtr modelPattern;          // the brush footprint, authored
    std::vector<engine::Vector2> modelPos;
    PixelGrid allcolorOut;
    bool isShoot = false;             // stamps in shots, one per `time` seconds
    float time = 1.0f;
    float _currentTime = 0.0f;        // countdown to the next shot (or the skipped first frame)
    ObjectRef ShootEffect;            // restarted by each shot
    engine::Vector2 _spritePos;
    engine::Vector2 _spriteRect;
    std::string TattonId;             // "-<option>" of the chosen style, or empty
    float warpFactor = 1.0f;
    engine::Vector2 lastPoint;        // texel of the press's first frame; (0, 0) is none
    FIELDS_WITH_BASE(ToolManager, Scacle, isComplete, CompleteSchedule, AllFilling, currentFilling, main_tex, Book,
                     BookObj, modelPattern, isShoot, time, _currentTime, ShootEffect, _spritePos, _spriteRect,
                     TattonId, warpFactor, lastPoint)

    void Init() override;
    void InitTexture();
    void TattonInit(int id) override;
    // The style chooser's pick: the picture of option `id`, and for the
    // lipstick and the eyeliner the option's finished-look sprites.
    void PickStyle(int id, const std::vector<SpritePtr>& sprites);
    void SetSmudgeSprite(const std::vector<SpritePtr>& sprites);
    PixelColor* GetColorByPixelPos(engine::Vector2 pos);
    void Restore();
    void JudgResult() override;
    void ShowShootEffect();
    bool finished() const override { return isComplete; }
    std::optional<PictureWork> WorkedPicture() const override {
        return PictureWork{&allcolorOut, main_tex.get(), Book.get(), GridCount::ColouredPixels, currentFilling,
                           AllFilling};
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The picture's resource path for a kind, face, instance and style suffix.
    static std::string PicturePath(ToolMode mode, FaceType face, int toolId, const std::string& tattonId);
    // The book scale of a kind on a face, or `authored` where no rule sets one.
    static float BookScale(ToolMode mode, FaceType face, const std::string& tattonId, float authored);
    // The stroke direction of a movement, or Null for none.
    static MouseDirection StrokeDirection(engine::Vector2 movement);

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("Restore", &FacialMask::Restore);
        t.Add("ShowShootEffect", &FacialMask::ShowShootEffect);
    }
};

// Registers "FacialMask", the class of every painting kind's tool.
void RegisterFacialMaskTypes();

}  // namespace salon
