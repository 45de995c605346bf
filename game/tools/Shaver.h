#pragma once
// The two tools that work a picture laid over the face with a blade.
//
// Shaver clears a layer off its picture: the hair under the chin for the
// shaver kind, the dirt on the face or ears for the sprinkler kind (the same
// class, created from Prefab/Tool/Sprinkler). Every stamp of the blade takes
// a little alpha off the texels under it; the tool is done when enough of the
// picture is cleared. The shaver hums and buzzes the phone while it is out;
// the sprinkler does neither.
//
// Beard works one picture in two stages: the player first paints a foam onto
// the face (the picture builds up texel by texel under the applicator), then
// a razor comes in with its intro animation and shaves the foam off (each
// texel vanishes at its first touch). The tool is done when enough of the
// picture has been shaved.
//
// Both measure their progress on a TextureProgress grid and put the shared
// picture back as authored when they finish or when the level is left
// (the level runtime calls Restore by name).
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"
#include "game/tools/PixelColor.h"
#include "game/tools/ToolManager.h"

namespace salon {

class Shaver : public ToolManager {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    float Scacle = 0.0f;             // the book's scale; 0 keeps the authored one
    bool isComplete = false;
    float CompleteSchedule = 0.6f;   // share of the picture to clear (the level sets it)
    float AllFilling = 0.0f;         // texels that count
    float currentFilling = 0.0f;     // texels cleared so far
    TexturePtr main_tex;             // the picture being cleared
    ObjectRef rectImage;             // not used
    ObjectRef Book;                  // the face part that shows the picture
    TexturePtr modelPattern;         // the blade's footprint, authored
    std::vector<engine::Vector2> modelPos;
    PixelGrid allcolorOut;
    float warpFactor = 1.0f;
    FIELDS_WITH_BASE(ToolManager, Scacle, isComplete, CompleteSchedule, AllFilling, currentFilling, main_tex,
                     rectImage, Book, modelPattern, warpFactor)

    void Init() override;
    void InitTexture();
    PixelColor* GetColorByPixelPos(engine::Vector2 pos);
    void JudgResult() override;
    void Restore();
    // The phone buzzes every 0.1 s while the shaver is out and working;
    // it is still once the shaver has finished.
    engine::IEnumerator IeImpact();
    bool finished() const override { return isComplete; }
    std::optional<PictureWork> WorkedPicture() const override {
        return PictureWork{&allcolorOut, main_tex.get(), Book.get(), GridCount::EveryPixel, currentFilling, AllFilling};
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("Restore", &Shaver::Restore);
    }

    // The book scale of a kind on a face for a tool instance, or `authored`
    // when no rule of the game sets one.
    static float BookScale(ToolMode mode, FaceType face, int toolId, float authored);
};

class Beard : public ToolManager {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    float Scacle = 0.0f;
    TexturePtr main_tex;
    bool isOintment = false;          // the foam is being painted (first stage)
    bool isComplete = false;          // the current stage is done
    float CompleteSchedule = 0.6f;
    float _AllFilling = 0.0f;
    float _currentFilling = 0.0f;
    ObjectRef Book;
    std::vector<TexturePtr> ModelPatterns;  // footprint of the applicator (0) and of the razor (1)
    TexturePtr modelPattern;                // the footprint in use
    std::vector<engine::Vector2> modelPos;
    PixelGrid allcolorOut;
    std::vector<ObjectRef> BeardStageCompleteHide;  // face parts hidden when the razor comes
    ObjectRef Stage1Tool;                           // the applicator's look
    ObjectRef Stage2Tool;                           // the razor's look, with its intro animation
    float warpFactor = 1.0f;
    FIELDS_WITH_BASE(ToolManager, Scacle, main_tex, isOintment, isComplete, CompleteSchedule, _AllFilling,
                     _currentFilling, Book, ModelPatterns, modelPattern, BeardStageCompleteHide, Stage1Tool,
                     Stage2Tool, warpFactor)

    void Init() override;
    void InitStage1Texture();
    void InitStage2Texture();
    // Dresses the tool for its stage; for the razor, starts its intro.
    void UpdateTool();
    PixelColor* GetColorByPixelPos(engine::Vector2 pos);
    void JudgResult() override;
    void Restore();
    void Clear();
    // Both stages are done (isComplete alone marks the stage in hand).
    bool finished() const override { return isComplete && !isOintment; }
    // The stage in hand: the foam to paint, then the foam to shave.
    std::optional<PictureWork> WorkedPicture() const override {
        return PictureWork{&allcolorOut, main_tex.get(), Book.get(), GridCount::EveryPixel, _currentFilling,
                           _AllFilling};
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("Restore", &Beard::Restore);
    }
};

// Registers "Shaver" (also the sprinkler kind's tool) and "Beard".
void RegisterShaverTypes();

}  // namespace salon
