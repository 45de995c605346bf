/*
 * Draws the face templates in pairs on one shared stage and lays the pairs out on a labelled
 * sheet. WriteContactSheet walks the FaceType entries, chooses the finishing tools for each and
 * hands them to DrawFace; ComposeSheet then arranges the collected drawings. A face that cannot be
 * drawn stays in the list with empty images, so it keeps its cell and costs the exit code, not the
 * sheet.
 */
#include "app/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ViewerLooks.h"
#include "app/ViewerStage.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

namespace salon::app {
namespace {

using namespace engine;

// The sheet's layout, in sheet pixels.
constexpr int kThumbWidth = 240;   // one drawing, scaled down
constexpr int kPairGap = 8;        // between the fresh and the finished drawing
constexpr int kColumnGap = 32;     // between two faces
constexpr int kRowGap = 20;
constexpr int kColumns = 4;        // faces per row
constexpr int kMargin = 24;
constexpr int kHeaderBand = 56;
constexpr int kLabelBand = 40;     // the face's name under its pair
constexpr Color32 kSheetColour{246, 244, 247, 255};
constexpr Color32 kEmptyColour{214, 210, 216, 255};
constexpr Color32 kInkColour{48, 42, 54, 255};
constexpr Color32 kFaintInkColour{120, 112, 126, 255};
const Color kFaceBackground(0.92f, 0.91f, 0.93f, 1.0f);

// DrawFace fills both images or neither: its failures all return before the first render. `name`
// serves as resource name, file name stem and label.
struct FaceDrawing {
    std::string name;
    std::optional<Image> fresh, finished;  // none: no template to draw
};

// The smallest box around both. A missing side gives the other one unchanged, and two missing
// sides give none. Taking in the two extreme corners of `b` is enough because the boxes are
// axis-aligned.
std::optional<Bounds> Union(std::optional<Bounds> a, const std::optional<Bounds>& b) {
    if (!a) return b;
    if (b) {
        a->Encapsulate(b->min());
        a->Encapsulate(b->max());
    }
    return a;
}

// Draws one face both ways, framed alike so the pair compares at a glance.
FaceDrawing DrawFace(ViewerStage& stage, FaceType type, const FaceTools& tools) {
    FaceDrawing drawing{EnumName(type), std::nullopt, std::nullopt};
    const std::string path = "Prefab/Face/" + drawing.name;
    // Asked apart from loading, so that the log tells a missing template from an unreadable one.
    if (!Resources::Exists(path, {".prefab"})) {
        Debug::LogError("Contact sheet: no template for " + drawing.name + " (\"" + path + "\")");
        return drawing;
    }
    auto original = Resources::Load<GameObject>(path);
    if (!original) {
        Debug::LogError("Contact sheet: the template of " + drawing.name + " could not be read");
        return drawing;
    }
    // Two separate copies, because the two looks change the object they are applied to. Both
    // belong to this function and have to be destroyed on every way out, also when just one of
    // them could be made.
    GameObject* fresh = Instantiate(original.get());
    GameObject* finished = Instantiate(original.get());
    if (!fresh || !finished) {
        Debug::LogError("Contact sheet: the template of " + drawing.name + " could not be copied");
        if (fresh) DestroyImmediate(fresh);
        if (finished) DestroyImmediate(finished);
        return drawing;
    }
    fresh->SetActive(true);
    finished->SetActive(true);
    ApplyFreshLook(*fresh, tools);
    ApplyFinishedLook(*finished, type, tools);
    // Measured while both copies are active and after their looks are applied. One box for both
    // means the camera is framed once and neither drawing is cut off or scaled differently.
    std::optional<Bounds> box = Union(VisibleBounds(*fresh), VisibleBounds(*finished));
    if (!box) {
        Debug::LogWarning("Contact sheet: " + drawing.name + " shows nothing");
        box = Bounds({0, 0, 0}, {2, 2, 0});
    }
    stage.SetBackground(kFaceBackground);
    stage.Frame(*box);
    // The copies stand in the same place, so one is switched off for each shot; otherwise they
    // would be drawn over each other.
    finished->SetActive(false);
    drawing.fresh = stage.Render();
    fresh->SetActive(false);
    finished->SetActive(true);
    drawing.finished = stage.Render();
    // Removed at once, not at the end of a frame: the next face is drawn on the same stage and
    // would show them too.
    DestroyImmediate(fresh);
    DestroyImmediate(finished);
    return drawing;
}

// Places the pairs row by row, kColumns to a row. Thirteen faces of 720x1280 give thumbs 427 high,
// pairs 488 wide and 4 rows, so the sheet is 48 + 4*488 + 3*32 = 2096 wide and 48 + 56 + 4*467 +
// 3*20 = 2032 high.
Image ComposeSheet(const std::vector<FaceDrawing>& faces, int faceWidth, int faceHeight) {
    // Keeps the drawing's proportions: 240 * 1280 / 720 = 426.67, rounded to 427. The floor of 1
    // keeps a very flat drawing from vanishing: 8192x1 would round to 0.
    const int thumbHeight = std::max(1, static_cast<int>(std::lround(static_cast<double>(kThumbWidth) * faceHeight / faceWidth)));
    const int pairWidth = 2 * kThumbWidth + kPairGap;
    // Rounds up, so a partly filled last row counts: (13 + 3) / 4 = 4. An empty list gives 0 rows,
    // which is why the gap count below is held at 0 and not -1.
    const int rows = (static_cast<int>(faces.size()) + kColumns - 1) / kColumns;
    const int width = 2 * kMargin + kColumns * pairWidth + (kColumns - 1) * kColumnGap;
    const int height = 2 * kMargin + kHeaderBand + rows * (thumbHeight + kLabelBand) + std::max(0, rows - 1) * kRowGap;
    Image sheet(width, height, kSheetColour);
    // Layout is counted from the top; the image's rows from the bottom.
    auto bottomOf = [&](int top, int h) { return height - top - h; };

    DrawLabel(sheet, "Salon faces: fresh (left) and finished (right)", width / 2,
              bottomOf(kMargin, kHeaderBand) + kHeaderBand / 2, 26, kInkColour);
    for (size_t i = 0; i < faces.size(); ++i) {
        const FaceDrawing& face = faces[i];
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Face 5 goes to column 1, row 1: left is 24 + 520 = 544, top is 80 + 487 = 567.
        const int left = kMargin + column * (pairWidth + kColumnGap);
        const int top = kMargin + kHeaderBand + row * (thumbHeight + kLabelBand + kRowGap);
        // The thumb's lower edge in image rows: in a sheet 2032 high, a thumb 427 high at top 80
        // starts at row 2032 - 80 - 427 = 1525.
        const int thumbBottom = bottomOf(top, thumbHeight);
        const std::optional<Image>* shots[2] = {&face.fresh, &face.finished};
        for (int k = 0; k < 2; ++k) {
            const int x = left + k * (kThumbWidth + kPairGap);
            if (*shots[k]) {
                Blit(Downscale(**shots[k], kThumbWidth, thumbHeight), sheet, x, thumbBottom);
            } else {
                FillRect(sheet, x, thumbBottom, kThumbWidth, thumbHeight, kEmptyColour);
                DrawLabel(sheet, "no template", x + kThumbWidth / 2, thumbBottom + thumbHeight / 2, 16, kFaintInkColour);
            }
        }
        // Testing `fresh` alone is enough, as the two images come together or not at all.
        const std::string label = face.fresh ? face.name : face.name + " (missing)";
        DrawLabel(sheet, label, left + pairWidth / 2, bottomOf(top + thumbHeight, kLabelBand) + kLabelBand / 2, 20,
                  kInkColour);
    }
    return sheet;
}

}  // namespace

int WriteContactSheet(const std::filesystem::path& dir, int width, int height) {
    if (!Directory::CreateDirectory(dir)) {
        Debug::LogError("Contact sheet: cannot make the folder " + dir.string());
        return 1;
    }
    auto stage = ViewerStage::Open(width, height);
    if (!stage) return 1;

    // Three cases follow. Without the map, each face gets all finishing tools; with it, a listed
    // face gets its own tools; a face it lacks keeps the default FaceTools and is logged.
    std::optional<std::map<FaceType, FaceTools>> toolsByFace = ReadFaceTools();
    std::vector<FaceDrawing> faces;
    bool allWritten = true;
    int drawn = 0;
    for (const auto& [type, name] : EnumTraits<FaceType>::entries()) {
        FaceTools tools;
        if (!toolsByFace) {
            tools = AllFinishingTools();
        } else if (auto it = toolsByFace->find(type); it != toolsByFace->end()) {
            tools = it->second;
        } else {
            Debug::LogWarning(std::string("Contact sheet: no level of the catalogue uses ") + name +
                              "; it is drawn finished as it comes");
        }
        FaceDrawing face = DrawFace(*stage, type, tools);
        if (face.fresh && face.finished) {
            ++drawn;
            // `&=` still evaluates its right side after an earlier failure, so one failed write
            // does not stop the others from being tried.
            allWritten &= WritePng(*face.fresh, dir / (face.name + "-fresh.png"));
            allWritten &= WritePng(*face.finished, dir / (face.name + "-finished.png"));
        }
        faces.push_back(std::move(face));
    }
    const std::filesystem::path sheetFile = dir / "contact-sheet.png";
    allWritten &= WritePng(ComposeSheet(faces, width, height), sheetFile);
    const int total = static_cast<int>(faces.size());
    Debug::Log("Contact sheet: " + std::to_string(drawn) + " of " + std::to_string(total) + " faces drawn into " +
               sheetFile.string());
    // Missing faces and failed writes both give 1, although the sheet may well have been written.
    return drawn == total && allWritten ? 0 : 1;
}

}  // namespace salon::app
