#pragma once
// The liquid foundation: a tool in two steps. First the tube is dabbed on
// each dab spot of the face: the tube only has to come near a spot (the
// finger may be lifted) and it squeezes a blob of paste there. Once every
// spot has its blob, a pair of hands takes over and rubs the paste in while
// the foundation look fades in over the face: three seconds of holding the
// finger on the screen. The tool-bar icon counts the dabbed spots.
//
// The same class serves the highlight kind (HighLight) in the hands' way:
// one spot on the nose, no markers, and the gloss comes in with the hands'
// own animation (up to a share of its state that depends on the face)
// while the phone buzzes under the held finger.
//
// Where the level offers style options for the kind, the option picked
// selects the sprites of the look (named after the instance and the option).
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelRecords.h"
#include "game/tools/ToolManager.h"

namespace salon {

class LiquidFoundation : public ToolManager {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using Renderers = std::vector<engine::Ref<engine::SpriteRenderer>>;

    // A spot counts as reached when the tool comes this near (world units).
    static constexpr float kDabDistance = 0.5f;
    // How often the spot nearest the tool is looked for again (seconds).
    static constexpr float kNearRefresh = 0.3f;
    // Pause between the last dab and the hands (seconds).
    static constexpr float kHandsDelay = 1.0f;
    // Seconds of holding that rub the foundation in.
    static constexpr float kRubSeconds = 3.0f;

    std::vector<salon::Smudges> Smudges;       // the dab spots, from the face rig
    salon::Smudges nearSmudge;           // the undabbed spot nearest the tool
    Renderers SmudgeSprite;              // the look, faded in while rubbing
    Renderers EnableFalseSprite;         // switched off when the rubbing completes
    AnimatorRef Hands;                   // the rubbing hands
    ObjectRef VirtualBoxTemplate;        // target marker copied onto each spot (kept hidden)
    ObjectRef PasteTemplate;             // paste blob copied onto each spot (kept hidden)
    ObjectRef boxObj;                    // hidden when the rubbing starts, optional
    bool isRub = false;                  // the rubbing step has begun
    std::string TattonId;                // "-<option>" of the chosen style, or empty
    FIELDS_WITH_BASE(ToolManager, Smudges, nearSmudge, SmudgeSprite, EnableFalseSprite, Hands, VirtualBoxTemplate,
                     PasteTemplate, boxObj, isRub, TattonId)

    void Init() override;
    void TattonInit(int id) override;
    // The style chooser's pick: the look's sprites of option `id`.
    void SetSmudgeSprite(const std::vector<SpritePtr>& sprites);
    void UpdateToolImageScript();
    void JudgResult() override;
    // A dab animation has ended (its event "SuccessTool", through the relay).
    void LiquidSmudge();
    engine::IEnumerator UpdateNearSmudge();
    engine::IEnumerator playHandsAni();

    bool finished() const override { return judged_; }

    // --- what the tool shows of its work (read by the bot and the tests) ---
    int DabbedSpots() const;
    // Seconds rubbed so far (the liquid foundation), or the hands' share of
    // their state (the highlight).
    float Rubbed() const { return rubbed_; }
    // What the rubbing must reach: kRubSeconds, or the highlight's share.
    float RubTarget() const;
    // The highlight's share of the hands' state that completes it on a face.
    static float HighlightTarget(FaceType face);

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("LiquidSmudge", &LiquidFoundation::LiquidSmudge);
        t.Add("UpdateToolImageScript", &LiquidFoundation::UpdateToolImageScript);
    }

private:
    bool Highlight() const { return mode == ToolMode::HighLight; }
    void ShowMarkers(bool show);
    void ShowPaste(bool show);
    void SetLookAlpha(float alpha);
    // The tool is near enough to the spot to dab it.
    bool Near(const salon::Smudges& spot) const;
    void Dab(size_t spot);

    size_t nearIndex_ = 0;        // nearSmudge's place in Smudges
    bool dabbing_ = false;        // a dab animation is playing
    bool handsStarted_ = false;   // playHandsAni has been started
    bool judged_ = false;         // the end has been made
    float rubbed_ = 0.0f;
    std::vector<ObjectRef> made_; // the markers and blobs put on the face
};

// Registers "LiquidFoundation".
void RegisterLiquidFoundationTypes();

}  // namespace salon
