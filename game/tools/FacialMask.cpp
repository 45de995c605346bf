/*
 * Paints a make-up or mask picture onto the face by uncovering it under the finger. Init loads the
 * texture, finds the book on the face rig, and has InitTexture fit the picture and build a
 * per-pixel grid that starts hidden. Update then turns the pointer into a texel and stamps the
 * brush footprint there, counting coloured pixels into currentFilling. JudgResult compares that
 * count with AllFilling and, once enough is uncovered, shows the whole picture and ends the tool.
 * Choosing a style runs the set-up again, so the texture, grid and counters must be renewed
 * together.
 */
#include "game/tools/FacialMask.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/tools/TextureProgress.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using tools::CurrentFace;
using tools::Describe;
using tools::ScreensHoldTools;

namespace {

// One row of the scale table, matched on kind and face together; style and tool number play no
// part in it.
struct ScaleRule {
    ToolMode mode;
    FaceType face;
    float scale;
};

// The book scales the make-up pictures are drawn for; a face or kind not
// listed keeps the template's scale.
constexpr ScaleRule kScales[] = {
    {ToolMode::FacialMask, FaceType::AfricaGirlFace, 2.4f},    {ToolMode::FacialMask, FaceType::SoGayFace, 3.1f},
    {ToolMode::FacialMask, FaceType::AsianWomenFace, 3.5f},    {ToolMode::FacialMask, FaceType::ThailandFace, 3.28f},
    {ToolMode::Blush, FaceType::KoreaGirlFace, 4.4f},          {ToolMode::Blush, FaceType::EuropeGrilFace, 4.5f},
    {ToolMode::Blush, FaceType::AsianWomenFace, 3.72f},        {ToolMode::Blush, FaceType::AsianGrilFace, 3.85f},
    {ToolMode::EyebrowPencil, FaceType::KoreaGirlFace, 1.5f},  {ToolMode::EyebrowPencil, FaceType::AfricaGirlFace, 1.8f},
    {ToolMode::EyebrowPencil, FaceType::AfricaManFace, 2.5f},  {ToolMode::EyebrowPencil, FaceType::EuropeGrilFace, 2.0f},
    {ToolMode::EyebrowPencil, FaceType::SoGayFace, 2.0f},      {ToolMode::EyebrowPencil, FaceType::AsianWomenFace, 2.0f},
    {ToolMode::EyebrowPencil, FaceType::ThailandFace, 2.2f},   {ToolMode::EyebrowPencil, FaceType::AsianGrilFace, 2.0f},
    {ToolMode::Lipstick, FaceType::KoreaGirlFace, 1.8f},       {ToolMode::Lipstick, FaceType::AfricaGirlFace, 2.5f},
    {ToolMode::Lipstick, FaceType::AfricaManFace, 2.8f},       {ToolMode::Lipstick, FaceType::EuropeGrilFace, 2.0f},
    {ToolMode::Lipstick, FaceType::SoGayFace, 2.3f},           {ToolMode::Lipstick, FaceType::AsianWomenFace, 2.0f},
    {ToolMode::Lipstick, FaceType::ThailandFace, 2.2f},        {ToolMode::Lipstick, FaceType::AsianGrilFace, 2.5f},
    {ToolMode::EyeShadow, FaceType::KoreaGirlFace, 2.0f},      {ToolMode::EyeShadow, FaceType::AfricaGirlFace, 1.7f},
    {ToolMode::EyeShadow, FaceType::AfricaManFace, 2.0f},      {ToolMode::EyeShadow, FaceType::EuropeGrilFace, 2.3f},
    {ToolMode::EyeShadow, FaceType::SoGayFace, 2.0f},          {ToolMode::EyeShadow, FaceType::AsianWomenFace, 1.5f},
    {ToolMode::EyeShadow, FaceType::AsianGrilFace, 2.5f},      {ToolMode::Eyeliner, FaceType::KoreaGirlFace, 1.8f},
    {ToolMode::Eyeliner, FaceType::AfricaGirlFace, 1.85f},     {ToolMode::Eyeliner, FaceType::AnimalTigerFace, 2.0f},
    {ToolMode::Eyeliner, FaceType::AnimalRabbitFace, 1.4f},    {ToolMode::Eyeliner, FaceType::EuropeGrilFace, 2.0f},
    {ToolMode::Eyeliner, FaceType::SoGayFace, 1.7f},           {ToolMode::Eyeliner, FaceType::AsianWomenFace, 1.5f},
    {ToolMode::Eyeliner, FaceType::ThailandFace, 2.0f},        {ToolMode::Eyeliner, FaceType::AsianGrilFace, 2.2f},
    {ToolMode::Foundation, FaceType::KoreaGirlFace, 2.94f},    {ToolMode::Foundation, FaceType::AfricaGirlFace, 3.78f},
    {ToolMode::Foundation, FaceType::AfricaManFace, 3.5f},     {ToolMode::Foundation, FaceType::SoGayFace, 3.3f},
    {ToolMode::Foundation, FaceType::AsianWomenFace, 3.5f},    {ToolMode::HighLight, FaceType::AfricaGirlFace, 1.0f},
    {ToolMode::HighLight, FaceType::AfricaManFace, 1.2f},      {ToolMode::HighLight, FaceType::EuropeGrilFace, 1.0f},
    {ToolMode::HighLight, FaceType::SoGayFace, 1.2f},          {ToolMode::HighLight, FaceType::AsianWomenFace, 1.0f},
    {ToolMode::HighLight, FaceType::AsianGrilFace, 1.0f},      {ToolMode::BlackheadSticker, FaceType::SoGayFace, 1.38f},
    {ToolMode::BlackheadSticker, FaceType::ThailandFace, 1.38f},
};

// Quietly does nothing when the target or its sprite renderer is absent, so callers can pass rig
// lookups straight in.
void SetSpriteOn(engine::Transform* target, const FacialMask::SpritePtr& sprite) {
    if (!target) return;
    if (auto* display = target->gameObject()->GetComponent<engine::SpriteRenderer>()) display->sprite = sprite;
}

}  // namespace

// The blackhead sticker puts "Tool" where the other kinds put the face, so its picture depends on
// tool and style but not on the customer.
std::string FacialMask::PicturePath(ToolMode mode, FaceType face, int toolId, const std::string& tattonId) {
    if (mode == ToolMode::BlackheadSticker) return TextureProgress::TexturePath("Tool", mode, toolId, tattonId);
    return TextureProgress::TexturePath(face, mode, toolId, tattonId);
}

// The style exception must be tested before the table, which also lists this kind and face: eye
// shadow on KoreaGirlFace gives 1.5 for style "-2" and 2.0 for the other styles.
float FacialMask::BookScale(ToolMode mode, FaceType face, const std::string& tattonId, float authored) {
    if (mode == ToolMode::EyeShadow && face == FaceType::KoreaGirlFace && tattonId == "-2") return 1.5f;
    for (const ScaleRule& r : kScales)
        if (r.mode == mode && r.face == face) return r.scale;
    // No row matched, so the caller's own scale comes back; InitTexture passes in the current
    // Scacle, which therefore stays as it is.
    return authored;
}

MouseDirection FacialMask::StrokeDirection(Vector2 movement) { return StrokeDirectionOf(movement); }

// InitTexture comes last because it reads the main_tex and Book set here. TattonId must already
// hold the chosen style, since it is part of the picture's path.
void FacialMask::Init() {
    ToolManager::Init();
    main_tex = TextureProgress::LoadTexture(PicturePath(mode, CurrentFace(), ToolId, TattonId));
    FaceSpritePath* rig = CurrentFaceRig();
    Book = rig ? rig->FMBookByMode(mode, ToolId) : nullptr;
    if (Book) {
        Book->SetActive(true);
    } else {
        engine::Debug::LogWarning("The face has no picture to paint for the " + Describe(*this));
    }
    BookObj = rig ? rig->FMBookProByMode(mode) : nullptr;
    InitTexture();
}

// Starts the painting from zero: fits the book to the picture, then rebuilds the grid and the
// brush footprint. Without a book, renderer or texture the fitting is skipped, and _spritePos and
// _spriteRect keep their earlier values.
void FacialMask::InitTexture() {
    currentFilling = 0.0f;
    Scacle = BookScale(mode, CurrentFace(), TattonId, Scacle);
    if (Book && Book->GetComponent<engine::SpriteRenderer>() && main_tex) {
        engine::Transform* book = Book->transform();
        // The eye make-up books carry the eye parts: they keep their size.
        std::vector<engine::Transform*> moved;
        if (Scacle > 0 && (mode == ToolMode::EyeShadow || mode == ToolMode::Eyeliner)) {
            // The children are gathered before any is detached, because detaching while walking by
            // index would shift the list.
            for (int i = book->childCount() - 1; i >= 0; --i) moved.push_back(book->GetChild(i));
            for (engine::Transform* c : moved) c->SetParent(book->parent(), true);
        }
        TextureProgress::ShowOnBook(Book.get(), main_tex, Scacle);
        // Gathered last to first, the children are put back in reverse, so the first child returns
        // first and their order is kept.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) (*it)->SetParent(book, true);
        // A collider fitted to the new picture.
        if (auto* old = Book->GetComponent<engine::BoxCollider2D>()) engine::DestroyImmediate(old);
        auto* box = Book->AddComponent<engine::BoxCollider2D>();
        auto* display = Book->GetComponent<engine::SpriteRenderer>();
        // The size is pixels divided by pixels per unit: a 200 by 100 picture at 100 pixels per
        // unit gives a box of 2 by 1. With no sprite the new box keeps its default size, and
        // _spriteRect takes that.
        if (display->sprite) {
            const engine::Rect r = display->sprite->rect();
            const float ppu = display->sprite->pixelsPerUnit();
            box->size = Vector2{r.width / ppu, r.height / ppu};
        }
        const Vector3 p = book->position();
        _spritePos = Vector2{p.x, p.y};
        _spriteRect = box->size;
    }
    // AllFilling counts coloured pixels only, matching the isColor test in Update; if the two
    // counted differently, the finished share would be wrong.
    AllFilling = TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::HidePicture, GridCount::ColouredPixels);
    TextureProgress::BuildFootprint(modelPos, modelPattern.get(), warpFactor);
    if (Book) Book->SetActive(true);
}

// Switches to style `id` by running the whole set-up again. It can be called repeatedly, as each
// call first undoes the hiding done for the previous style.
void FacialMask::TattonInit(int id) {
    if (mode == ToolMode::EyeShadow) {
        if (Book) Book->SetActive(false);
        if (ToolId == 0)
            if (FaceSpritePath* rig = CurrentFaceRig()) rig->InitShadow(id);
    }
    // Must run before Init: the grid still belongs to the old main_tex here, and Init replaces
    // both.
    Restore();
    // Style 3 becomes "-3"; zero or a negative id becomes an empty suffix, which selects the plain
    // picture name.
    TattonId = id <= 0 ? std::string() : "-" + std::to_string(id);
    Init();
    ShowDressUpUI = false;
    const bool active = gameObject()->activeInHierarchy();
    if (virtualBox) virtualBox->SetActive(active);
    ToolManager::TattonInit(id);
    // For a tool numbered above 0 that is already showing, the box just switched on goes off again
    // and the level is told through LastTool.
    if (ToolId > 0 && active) {
        if (virtualBox) virtualBox->SetActive(false);
        if (LevelItem* level = CurrentLevel()) level->LastTool();
    }
}

// isComplete is cleared because Update ignores the finger while it is set. The sprites come after
// TattonInit, since their names are matched against the TattonId it stores.
void FacialMask::PickStyle(int id, const std::vector<SpritePtr>& sprites) {
    isComplete = false;
    TattonInit(id);
    if (mode == ToolMode::Lipstick || mode == ToolMode::Eyeliner) SetSmudgeSprite(sprites);
}

void FacialMask::SetSmudgeSprite(const std::vector<SpritePtr>& sprites) {
    FaceSpritePath* rig = CurrentFaceRig();
    if (!rig) return;
    if (mode == ToolMode::Lipstick) {
        engine::Transform* target = rig->GetTransformByMode(ToolMode::Lipstick, ToolId);
        // With ToolId 0 and style 3 the wanted sprite is "0-3-1". Sprites with other names are
        // passed over, and if none matches the lips keep their picture.
        const std::string name = std::to_string(ToolId) + TattonId + "-1";
        for (const SpritePtr& s : sprites)
            if (s && s->name == name) SetSpriteOn(target, s);
    } else if (mode == ToolMode::Eyeliner) {
        // Eyeliner names start with "1" whatever the ToolId: style 3 looks for "1-3-1" and
        // "1-3-0", each going to its own group of transforms.
        const std::string upper = "1" + TattonId + "-1", lower = "1" + TattonId + "-0";
        for (const SpritePtr& s : sprites) {
            if (!s) continue;
            if (s->name == upper)
                for (const auto& t : rig->GetTransformsByMode(ToolMode::Eyeliner, 1, 0)) SetSpriteOn(t.get(), s);
            if (s->name == lower)
                for (const auto& t : rig->GetTransformsByMode(ToolMode::Eyeliner, 0, 0)) SetSpriteOn(t.get(), s);
        }
    }
}

PixelColor* FacialMask::GetColorByPixelPos(Vector2 pos) { return TextureProgress::GetColorByPixelPos(allcolorOut, pos); }

void FacialMask::Restore() { TextureProgress::Restore(allcolorOut, main_tex.get()); }

void FacialMask::ShowShootEffect() {
    if (!ShootEffect) return;
    // Switching off first gives a fresh activation even when the effect is still showing from the
    // last shot.
    ShootEffect->SetActive(false);
    ShootEffect->SetActive(true);
}

void FacialMask::OnEnable() { StartCoroutine(moveFacialMask()); }

void FacialMask::Start() {
    if (BookObj) BookObj->SetActive(false);
    isComplete = false;
}

// One frame of painting. The order matters: a release is handled before the countdown, so lifting
// the finger during the wait still ends the stroke.
void FacialMask::Update() {
    if (ScreensHoldTools() || isComplete || isPlayAni || ShowDressUpUI || EnableMove) return;

    if (Input::GetMouseButtonUp(0)) {
        lastPoint = Vector2::zero();
        if (GameManager::isShowRange && RangeIndicator && RangeIndicator->activeSelf()) RangeIndicator->SetActive(false);
    }
    // After a shot nothing is painted until the timer drops below zero. With time 0.25 and frames
    // of 0.125, three frames are skipped and the fourth can paint.
    if (_currentTime >= 0.0f) {
        _currentTime -= engine::Time::deltaTime;
        return;
    }
    if (Input::GetMouseButtonDown(0)) lastPoint = Vector2::zero();
    if (!Input::GetMouseButton(0)) return;
    if (isShoot) _currentTime = time;

    const Vector2 t = TextureProgress::TexelUnderToolTip(Book.get(), main_tex.get());
    if (GameManager::isShowRange && RangeIndicator && !RangeIndicator->activeSelf()) RangeIndicator->SetActive(true);

    if (ToolAni) {
        const MouseDirection d = StrokeDirection(Vector2{vec.x, vec.y});
        // A movement without a clear direction keeps the last lean, and the animator is touched
        // only when the direction changes. A stroke to the right sets "Left" true and the other
        // three false.
        if (d != MouseDirection::Null && d != Dir) {
            Dir = d;
            // The brush leans against the stroke.
            const char* lean = d == MouseDirection::Up     ? "Down"
                               : d == MouseDirection::Down ? "Up"
                               : d == MouseDirection::Right ? "Left"
                                                            : "Right";
            for (const char* p : {"Up", "Down", "Left", "Right"}) ToolAni->SetBool(p, std::string(p) == lean);
        }
    }

    // Zero in lastPoint means that no stroke has begun. The first frame of a press only records
    // its texel, so painting starts on a later frame.
    if (lastPoint == Vector2::zero()) {
        lastPoint = t;
        return;
    }
    // Dragged beside the picture: nothing is painted there, and nothing counts.
    if (!TextureProgress::OnPicture(t)) return;
    // The end is judged after each revealed pixel, so the tool can finish in the middle of a
    // stamp. JudgResult then restores the whole picture, and returning false stops the stamp from
    // working on it further.
    TextureProgress::Stamp(allcolorOut, main_tex.get(), modelPos, t, true, [this](PixelColor& r) {
        TextureProgress::Reveal(r, *main_tex);
        if (r.isColor) currentFilling += 1.0f;
        JudgResult();
        // Once done the whole picture shows; the rest of the stamp is moot.
        return !isComplete;
    });
}

// Safe to call for every pixel: it returns at once when already complete or when the uncovered
// share is below the target for this kind and face.
void FacialMask::JudgResult() {
    const float target = TextureProgress::FacialMaskTarget(mode, CurrentFace(), CompleteSchedule);
    if (isComplete || !TextureProgress::Reached(currentFilling, AllFilling, target)) return;
    Restore();
    // Set before the reports go out, so a further call to JudgResult cannot report the end twice.
    isComplete = true;
    EndReport();
    if (Book) Book->SetActive(true);
    // Where the rig supplies a finished object, hidden since Start, it takes the place of the
    // painted book; otherwise the restored book stays visible.
    if (BookObj) {
        BookObj->SetActive(true);
        if (Book) Book->SetActive(false);
    }
    ToolManager::JudgResult();
}

void RegisterFacialMaskTypes() { engine::TypeRegistry::Register<FacialMask>("FacialMask"); }

}  // namespace salon
