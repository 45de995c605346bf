#pragma once
// What the texture tools share: the shaver and sprinkler clear a layer off a
// picture on the face, the beard paints an ointment in and shaves it off,
// the facial mask and its brushes reveal make-up, the tattoo gun draws, and
// the erase mini-game rubs a cover away. Each of them keeps a grid of
// PixelColor records for its picture, stamps a brush footprint around the
// texel under the tool's tip while the finger is down, and measures its
// progress as the share of filled records.
//
// A tool class declares the fields of its own (main_tex, Book, Scacle,
// allcolorOut, AllFilling, currentFilling, CompleteSchedule, isComplete,
// modelPattern, warpFactor, modelPos) and calls these functions:
//
//   Init:     main_tex = TextureProgress::LoadTexture(TextureProgress::TexturePath(face, mode, ToolId));
//             TextureProgress::ShowOnBook(Book, main_tex, Scacle);
//             AllFilling = TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::KeepPicture,
//                                                     GridCount::EveryPixel);
//             TextureProgress::BuildFootprint(modelPos, modelPattern.get(), warpFactor);
//   a frame:  Vector2 t = TextureProgress::TexelUnderToolTip(Book, main_tex.get());
//             TextureProgress::Stamp(allcolorOut, main_tex.get(), modelPos, t, true, [&](PixelColor& r) {
//                 if (TextureProgress::FadeOut(r, *main_tex)) currentFilling += 1;
//                 JudgResult();
//             });
//   (the shaver, the same in one call that stops at the texel reaching its target:
//             if (TextureProgress::StampFadeOut(allcolorOut, main_tex.get(), modelPos, t, currentFilling,
//                     AllFilling, TextureProgress::ShaverTarget(CompleteSchedule)).reached) JudgResult();)
//   done:     if (TextureProgress::Reached(currentFilling, AllFilling, TextureProgress::ShaverTarget(CompleteSchedule)))
//   Restore:  TextureProgress::Restore(allcolorOut, main_tex.get());
//
// A picture is the loaded resource itself, shared by every user of its path
// for as long as the app runs. A grid's records hold the picture's untouched
// colours; a grid built later on the same picture while it is still worked
// (its last user never restored it) takes its source colours from the grid
// that still holds them, or from the copy the last such grid left when it
// went, so a picture is never lost to a tool that was left halfway. (The
// grids know of the changes made through Stamp, HideAll, Blank and a hiding
// BuildGrid; Restore tells them the picture is whole again.)
//
// Per frame nothing allocates: a stamp touches only the footprint's records,
// writes their texels' bytes where the picture keeps them, and the texture
// uploads only the rectangle the stamp changed.
#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/core/LevelEnums.h"
#include "game/core/ToolMode.h"
#include "game/tools/PixelColor.h"

namespace salon {

// How a grid starts on its picture.
enum class GridStart {
    KeepPicture,  // the picture stays as it is; _a = the source alpha (shaver, erase cover)
    HidePicture,  // every texel becomes (1, 1, 1, 0); _a = 0 (beard, facial mask, tattoo gun, erase trail)
};

// Which records count toward a tool's progress.
enum class GridCount {
    EveryPixel,      // shaver, beard, tattoo gun
    ColouredPixels,  // only records with isColor (facial mask, erase cover)
};

// A tool's picture work as whoever steers the tool reads it: the grid, the
// picture and the book that shows it, which records count, and how far the
// tool has come (counted records filled, and counting in all).
struct PictureWork {
    const PixelGrid* grid = nullptr;
    const engine::Texture2D* texture = nullptr;
    const engine::GameObject* book = nullptr;
    GridCount count = GridCount::EveryPixel;
    float filled = 0.0f;
    float all = 0.0f;
};

// The record a stamp is handing to its rule and where its texel lies, so
// that the rule writes the texel without looking the record up, and leaves
// the upload to the stamp's one rectangle.
struct StampedTexel {
    const PixelColor* record = nullptr;
    const engine::Texture2D* texture = nullptr;
    engine::Color32* texel = nullptr;  // the texel's bytes in the texture; none when it lies outside
    uint32_t formatBits = 0;            // bits the texture's format sets in every texel it stores
};

// A brush footprint as a stamp walks it: the offsets (truncated toward
// zero) side by side on one row joined into runs, in footprint order, and
// the box of them all. An offset beyond the range of a texel index lies on
// no grid and is left out.
struct FootprintRuns {
    struct Run {
        int32_t dx = 0, dy = 0;  // the run's first offset
        int32_t length = 0;      // offsets (dx, dy), (dx + 1, dy), ...
    };
    std::vector<engine::Vector2> offsets;  // the footprint they were made from
    std::vector<Run> runs;
    int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the box, inclusive; empty when x1 < x0

    void Make(std::span<const engine::Vector2> modelPos);
    // The box around (tx, ty), within a width x height picture.
    engine::RectInt BoxAround(int64_t tx, int64_t ty, int64_t width, int64_t height) const {
        if (x1 < x0) return {};
        const int64_t left = std::max<int64_t>(tx + x0, 0), right = std::min<int64_t>(tx + x1 + 1, width);
        const int64_t bottom = std::max<int64_t>(ty + y0, 0), top = std::min<int64_t>(ty + y1 + 1, height);
        if (left >= right || bottom >= top) return {};
        return {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
                static_cast<int>(top - bottom)};
    }
};

class TextureProgress {
public:
    static constexpr float kPixelsPerUnit = 100.0f;  // texture pixels per world unit of a shown picture
    static constexpr float kShaverStep = 0.05f;      // alpha taken off per stamp
    static constexpr float kShaverClearedAt = 0.3f;  // at or below this alpha a texel counts as cleared
    static constexpr float kOintmentStep = 0.1f;     // alpha added per stamp in the beard's first stage

    // --- The picture -------------------------------------------------------

    // "Texture/<face>/<kind>/<ToolId><suffix>": Texture/KoreaGirlFace/Shaver/0,
    // or with a style option's suffix Texture/KoreaGirlFace/Lipstick/0-3.
    static std::string TexturePath(FaceType face, ToolMode mode, int toolId, std::string_view suffix = {});
    // The same under a folder of its own instead of a face ("Tool" for the
    // blackhead sticker: Texture/Tool/BlackheadSticker/0).
    static std::string TexturePath(std::string_view folder, ToolMode mode, int toolId, std::string_view suffix = {});

    // The picture at `path` (one shared object per path). A missing picture
    // is logged and gives none: the tool's grid stays empty and the tool
    // never counts as done.
    static std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path);

    // Shows the whole picture on the book's sprite display (pivot at the
    // centre, kPixelsPerUnit) and activates the book; with Scacle above 0 the
    // book's scale becomes (±1, 1, 1) x Scacle, a mirrored book staying
    // mirrored. False when there is no book.
    static bool ShowOnBook(engine::GameObject* book, const std::shared_ptr<engine::Texture2D>& texture, float Scacle);

    // --- Grid and footprint ------------------------------------------------

    // Builds the grid of `texture`, one record per texel, and answers the
    // number of records that count (AllFilling). No picture: an empty grid
    // and 0.
    static float BuildGrid(PixelGrid& grid, const std::shared_ptr<engine::Texture2D>& texture, GridStart start,
                           GridCount count);

    // The brush footprint: the offsets (j - width/2, i - height/2) of the
    // pattern's texels whose alpha, sampled bilinearly at
    // ((j / (width - 1))^warpFactor, (i / (height - 1))^warpFactor), is above
    // 0, row by row. A pattern one texel wide or high is sampled at its
    // middle on that axis. No pattern: logged, and an empty footprint.
    static void BuildFootprint(std::vector<engine::Vector2>& modelPos, const engine::Texture2D* pattern,
                               float warpFactor);

    // --- From the screen to a texel ----------------------------------------

    // On-screen size in pixels of `obj`'s sprite display; (0, 0) without a
    // camera or a sprite display.
    static engine::Vector2 GetWorldToScreenSize(const engine::Camera* camera, const engine::GameObject* obj);

    // The texel under `screenPoint` of a picture whose centre is at
    // `picPosition` on the screen and whose on-screen size is `picSize`. Both
    // axes are scaled by the ratio of the widths. The answer is unrounded; a
    // point not strictly inside the picture (its left and bottom edges
    // included) gives (0, 0).
    static engine::Vector2 ReadScreenPositionTextureColor(engine::Vector2 screenPoint, engine::Vector2 picPosition,
                                                          engine::Vector2 picSize, const engine::Texture2D* texture);

    // The texel of `book`'s picture under a screen point, as the book shows
    // it: around the centre of its shown box (whatever the pivot), and
    // mirrored where the book is shown mirrored (a negative scale on the way
    // to the world, or the display's flip), so a mirrored book is worked
    // where the finger is. (0, 0) outside the picture or without a camera,
    // book or picture.
    static engine::Vector2 TexelUnderScreenPoint(const engine::Camera* camera, const engine::GameObject* book,
                                                 const engine::Texture2D* texture, engine::Vector2 screenPoint);
    // The same for a point in the world (the tool's tip).
    static engine::Vector2 TexelUnderTool(const engine::Camera* camera, const engine::GameObject* book,
                                          const engine::Texture2D* texture, engine::Vector3 tipWorldPosition);
    // The texel under the tools' tip as the make-over scene has it: the game
    // manager's tool camera (_camera) and tip (ToolTrans). (0, 0) without them.
    static engine::Vector2 TexelUnderToolTip(const engine::GameObject* book, const engine::Texture2D* texture);

    // Whether a texel from the mappings above lies on the picture: (0, 0) is
    // their answer for a point off it (no point strictly inside the picture
    // maps there). A stamp off the picture changes nothing.
    static bool OnPicture(engine::Vector2 texel) { return !(texel == engine::Vector2::zero()); }

    // --- From a texel back to the world (for whoever steers a tool) -----

    // The world point at the middle of texel (x, y) of `book`'s picture as
    // the book shows it, mirrored books included: a tip put there works
    // that texel. None without a book, sprite display or picture.
    static std::optional<engine::Vector3> TexelWorldPosition(const engine::GameObject* book,
                                                            const engine::Texture2D* texture, int x, int y);
    // The texel nearest `from` whose record still counts toward progress
    // and is not filled yet (with ColouredPixels, only coloured records
    // count). None when every counted record is filled.
    static std::optional<engine::Vector2> NearestUnworked(const PixelGrid& grid, engine::Vector2 from,
                                                         GridCount count);
    // The number of counted records not filled yet.
    static int UnworkedCount(const PixelGrid& grid, GridCount count);

    // --- Lookup and stamping -----------------------------------------------

    // The record at `pos`, or none when `pos` is outside the grid, not a
    // whole texel position, or (with skipFilled, every tool but the beard)
    // already filled.
    static PixelColor* GetColorByPixelPos(PixelGrid& grid, engine::Vector2 pos, bool skipFilled = true);

    // One stamp of the footprint around `texel` (truncated toward zero, as
    // each offset): `rule(record)` runs for each record inside the grid (and
    // not filled, with skipFilled), in footprint order; a rule that answers
    // bool stops the stamp by answering false. The rules below write each
    // texel straight into the picture's bytes; the footprint's box is marked
    // and the texture applied once at the end (a rule changes records and
    // texels, never the picture's size or storage). Answers the number of
    // records visited. A texel off the picture (see OnPicture) stamps
    // nothing: a finger beside the picture neither changes it nor counts
    // toward any progress.
    template <class Rule>
    static int Stamp(PixelGrid& grid, engine::Texture2D* texture, std::span<const engine::Vector2> modelPos,
                     engine::Vector2 texel, bool skipFilled, Rule&& rule) {
        int visited = 0;
        WalkFootprint(grid, texture, modelPos, texel, visited,
                      [&](PixelColor* first, PixelColor* end, engine::Color32* texels) {
                          return StampRow(first, end, texels, skipFilled, rule, visited);
                      });
        return visited;
    }

    // What a fade-out stamp did: the records it visited, and whether the
    // target was reached (the stamp then stopped right after the texel that
    // reached it).
    struct FadeOutStamp {
        int visited = 0;
        bool reached = false;
    };
    // The shaver's stamp: FadeOut(step, clearedAt) on every record of the
    // footprint around `texel` not filled yet, each record it fills counted
    // into currentFilling, stopping right after the texel after which
    // Reached(currentFilling, AllFilling, target) holds; the same, texel for
    // texel, as Stamp with a rule that fades, counts and tests after each
    // record. Rows too short to reach the target are worked several records
    // at a time.
    static FadeOutStamp StampFadeOut(PixelGrid& grid, engine::Texture2D* texture,
                                     std::span<const engine::Vector2> modelPos, engine::Vector2 texel,
                                     float& currentFilling, float AllFilling, float target, float step = kShaverStep,
                                     float clearedAt = kShaverClearedAt);

    // Rules for one record and its texel; each answers true when the record
    // became filled by this call.
    // Shaver and sprinkler: _a -= step; at or below clearedAt the record is
    // filled and _a = 0. The texel is the source colour with alpha _a.
    static bool FadeOut(PixelColor& r, engine::Texture2D& texture, float step = kShaverStep,
                        float clearedAt = kShaverClearedAt) {
        bool filled = false;
        if (r._a.FadeBy(StepUnits(step), WorkedAlpha::Units(clearedAt))) {
            filled = !r.isFilling;
            r.isFilling = true;
        }
        WriteTexel(texture, r, r._a.byte());
        return filled;
    }
    // Beard, first stage: _a += step; once it reaches the source alpha the
    // record is filled and _a = the source alpha. The texel is the source
    // colour with alpha _a.
    static bool FadeIn(PixelColor& r, engine::Texture2D& texture, float step = kOintmentStep) {
        bool filled = false;
        const int units = r._a.units + StepUnits(step);
        const int source = WorkedAlpha::UnitsOfByte(r._color.a.byte);
        if (source <= units) {
            filled = !r.isFilling;
            r.isFilling = true;
            r._a.SetUnits(source);
        } else {
            r._a.SetUnits(units);
        }
        WriteTexel(texture, r, r._a.byte());
        return filled;
    }
    // The record is filled at once with _a = alpha; the texel is the source
    // colour with that alpha (0 for the beard's second stage and the erase
    // cover, 1 for the erase trail).
    static bool Paint(PixelColor& r, engine::Texture2D& texture, float alpha) {
        const bool filled = !r.isFilling;
        r.isFilling = true;
        r._a = alpha;
        WriteTexel(texture, r, r._a.byte());
        return filled;
    }
    // The record is filled at once; the texel is the source colour (facial
    // mask and brushes, tattoo gun).
    static bool Reveal(PixelColor& r, engine::Texture2D& texture) {
        const bool filled = !r.isFilling;
        r.isFilling = true;
        r._a.SetUnits(WorkedAlpha::UnitsOfByte(r._color.a.byte));
        WriteTexel(texture, r, r._color.a.byte);
        return filled;
    }

    // --- Progress ----------------------------------------------------------

    // currentFilling / AllFilling; 0 when nothing counts.
    static float FillingShare(float currentFilling, float AllFilling) {
        return AllFilling > 0.0f ? currentFilling / AllFilling : 0.0f;
    }
    // The share has reached the target (within a hair, so that exactly half
    // of 100 texels meets 0.6 - 0.1). Never with nothing counting (a missing
    // picture, or one without a coloured texel).
    static bool Reached(float currentFilling, float AllFilling, float target) {
        return AllFilling > 0.0f && currentFilling / AllFilling >= target - kShareSlack;
    }
    // Shaver and sprinkler: CompleteSchedule - 0.1.
    static float ShaverTarget(float CompleteSchedule) { return CompleteSchedule - 0.1f; }
    // Beard stages and tattoo gun: a CompleteSchedule above 1.1 is first set
    // to 1; 0.95 for the kind Eyeliner, else CompleteSchedule - 0.1.
    static float StageTarget(float& CompleteSchedule, ToolMode kind);
    // Facial mask and brushes, which replace CompleteSchedule at every test:
    // blush, and foundation on SoGayFace, 0.85 (target 0.75); foundation on
    // KoreaGirlFace or AsianWomenFace and lipstick on AfricaGirlFace 0.9
    // (target 0.8); eyeliner target 0.95; everything else 1 (target 0.9).
    static float FacialMaskTarget(ToolMode kind, FaceType face, float& CompleteSchedule);

    // --- Giving the picture back -------------------------------------------

    // Every texel of the grid gets its source colour back; the texture is
    // applied. The records keep their state.
    static void Restore(PixelGrid& grid, engine::Texture2D* texture);
    // Every record unfilled again (the beard between its stages).
    static void ClearFilling(PixelGrid& grid);
    // Every record unfilled with _a back to its source alpha (the erase cover
    // after a stroke).
    static void ResetRecords(PixelGrid& grid);
    // Every texel the source colour with alpha 0; the texture is applied (the
    // beard at its end).
    static void HideAll(PixelGrid& grid, engine::Texture2D* texture);
    // Every texel (1, 1, 1, 0) and every record unfilled; the texture is
    // applied (the erase trail after a stroke).
    static void Blank(PixelGrid& grid, engine::Texture2D* texture);

private:
    static constexpr float kMaxTexel = 1.0e8f;
    static void MarkWorked(PixelGrid& grid, const engine::Texture2D* texture);

    // What the stamp under way is handing to its rule.
    static inline constinit thread_local StampedTexel stamped_{};
    // Keeps what an outer stamp was handing over (a rule may stamp in turn),
    // and hands over the picture of this one.
    class StampScope {
    public:
        StampScope(const engine::Texture2D* texture, uint32_t formatBits) : saved_(stamped_) {
            stamped_ = {nullptr, texture, nullptr, formatBits};
        }
        ~StampScope() { stamped_ = saved_; }
        StampScope(const StampScope&) = delete;
        StampScope& operator=(const StampScope&) = delete;

    private:
        StampedTexel saved_;
    };
    static constexpr float kShareSlack = 1.0e-6f;
    // The fewest whole records filled with which Reached(n, AllFilling,
    // target) holds; infinity when no count a float keeps exact reaches it.
    static double FillsToReach(float AllFilling, float target);

    // The runs of `modelPos` (made once per footprint and kept while it stays the same).
    static std::shared_ptr<const FootprintRuns> RunsOf(std::span<const engine::Vector2> modelPos);

    // Walks the footprint around `texel` as stamps do: `row(first, end,
    // texels)` for each piece of a run inside the grid, in footprint order,
    // with the texels of those records (none where they lie outside the
    // picture); a row answering false ends the walk. Then the footprint's box
    // is marked changed when `visited` is above 0, and the texture applied.
    template <class Row>
    static void WalkFootprint(PixelGrid& grid, engine::Texture2D* texture, std::span<const engine::Vector2> modelPos,
                              engine::Vector2 texel, const int& visited, Row&& row) {
        if (grid.empty() || !texture || !OnPicture(texel) || !(std::fabs(texel.x) < kMaxTexel) ||
            !(std::fabs(texel.y) < kMaxTexel))
            return;
        MarkWorked(grid, texture);
        // Held for the stamp: a rule that stamps in turn may have other footprints walked.
        const std::shared_ptr<const FootprintRuns> footprint = RunsOf(modelPos);
        const int64_t tx = static_cast<int>(texel.x), ty = static_cast<int>(texel.y);
        engine::Color32* pixels = texture->data();
        const int64_t texW = texture->width(), texH = texture->height();
        const int64_t gridW = grid.width_, gridH = grid.height_;
        PixelColor* cells = grid.cells_.data();
        {
            const StampScope scope(texture, FormatBits(texture->format()));
            for (const FootprintRuns::Run& run : footprint->runs) {
                const int64_t y = ty + run.dy;
                if (y < 0 || y >= gridH) continue;
                const int64_t x0 = std::max<int64_t>(tx + run.dx, 0);
                const int64_t x1 = std::min<int64_t>(tx + run.dx + run.length, gridW);
                if (x0 >= x1) continue;
                PixelColor* records = cells + y * gridW;
                // The texels lie in the picture up to its width (a grid may outgrow its picture).
                const int64_t split = y < texH ? std::clamp(texW, x0, x1) : x0;
                if (split > x0 && !row(records + x0, records + split, pixels + y * texW + x0)) break;
                if (split < x1 && !row(records + split, records + x1, nullptr)) break;
            }
        }
        // One rectangle for the upload: the footprint's box around the texel.
        if (visited > 0) texture->MarkChanged(footprint->BoxAround(tx, ty, texW, texH));
        texture->Apply();
    }

    // The records [r, end) of one row, in order, with their texels from
    // `texel` on (none: they lie outside the picture). False when the rule
    // ended the stamp.
    template <class Rule>
    static bool StampRow(PixelColor* r, PixelColor* end, engine::Color32* texel, bool skipFilled, Rule& rule,
                         int& visited) {
        // Counted here and added at the end: the rule's writes then never
        // make the compiler reload the caller's count.
        int count = 0;
        bool going = true;
        for (; going && r != end; ++r, texel = texel ? texel + 1 : nullptr) {
            if (skipFilled && r->isFilling) continue;
            ++count;
            stamped_.record = r;
            stamped_.texel = texel;
            if constexpr (std::is_same_v<std::invoke_result_t<Rule&, PixelColor&>, bool>) {
                going = rule(*r);
            } else {
                rule(*r);
            }
        }
        visited += count;
        return going;
    }

    // A step of alpha in the records' units; a step above 0 is at least one unit.
    static constexpr int StepUnits(float step) { return step > 0.0f ? std::max(1, WorkedAlpha::Units(step)) : 0; }
    // The bits a texture's format forces in each stored texel (no alpha for
    // RGB24, no colour for Alpha8), as the texel's four bytes read them.
    static uint32_t FormatBits(engine::TextureFormat format) {
        engine::Color32 bits(0, 0, 0, 0);
        if (format == engine::TextureFormat::RGB24) bits.a = 255;
        if (format == engine::TextureFormat::Alpha8) bits.r = bits.g = bits.b = 255;
        return std::bit_cast<uint32_t>(bits);
    }
    // Writes the texel of `r` in `texture`'s bytes: its source colour with `alpha`.
    static void WriteTexel(engine::Texture2D& texture, const PixelColor& r, uint8_t alpha) {
        if (&r == stamped_.record && &texture == stamped_.texture) {
            // Handed over by the stamp under way, which uploads its rectangle.
            if (!stamped_.texel) return;
            *stamped_.texel = std::bit_cast<engine::Color32>(r._color.wordWithAlpha(alpha) | stamped_.formatBits);
        } else {
            WriteTexelOfAnyGrid(texture, r, alpha);
        }
    }
    // The same for a record met outside a stamp: looked up, and its texel
    // marked for the next upload. A record of no grid has no texel.
    static void WriteTexelOfAnyGrid(engine::Texture2D& texture, const PixelColor& r, uint8_t alpha);
};

}  // namespace salon
