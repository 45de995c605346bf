// The face rig on the generated faces: what each tool kind of the catalogue
// is given (anchor, marker, layer, targets, tinted renderers), what a tool
// shows and hides when it starts and ends, the style switches, the look that
// earlier levels of the same face leave behind, and a small hand-written
// face that lacks most parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/LevelItem.h"
#include "game/support/GameFixture.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::Transform;
using Strings = std::vector<std::string>;

// Both eyes have the same part tree below these two prefixes, so the helpers can build either
// side's paths by adding a suffix. They must stay above the lists that use them: namespace
// constants in one source file are initialised from top to bottom, and a list built before its
// prefix would read an unconstructed string.
const std::string kL = "Face/EYE/LeftEye";
const std::string kR = "Face/EYE/RightEye";

// eye + lid + suffix for HalfOpen, FullOpen and Closed, in that order.
Strings Lids(const std::string& eye, const std::string& suffix) {
    // The order matters because several tests compare lists without sorting. Lids(kR, "/Contour")
    // gives RightEye/HalfOpen/Contour, then FullOpen, then Closed. An empty suffix names the lid
    // objects themselves, as the Thailand test uses it.
    return {eye + "/HalfOpen" + suffix, eye + "/FullOpen" + suffix, eye + "/Closed" + suffix};
}
// Appends the lists in argument order and keeps duplicates, so the result can stand in for an
// ordered answer of the rig.
Strings Join(std::initializer_list<Strings> parts) {
    Strings out;
    for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// Takes its argument by value, so the caller's list keeps its order. Duplicates survive the sort,
// and two lists compare equal only if each path occurs equally often in both.
Strings Sorted(Strings s) {
    std::sort(s.begin(), s.end());
    return s;
}

// Only the half open and closed lids are named, left eye first. The start and end sets compare
// this list in exactly this order.
const Strings kEyeBlack = {kL + "/HalfOpen/Black", kL + "/Closed/Black", kR + "/HalfOpen/Black",
                           kR + "/Closed/Black"};
// The closed lids are left out here: the contour steps restore only the two open states of each
// eye.
const Strings kContours = {kL + "/HalfOpen/Contour", kL + "/FullOpen/Contour", kR + "/HalfOpen/Contour",
                           kR + "/FullOpen/Contour"};
// Two nested layers for each lid, the outer EyeShadow and the EyeShadow inside it: four lists of
// three, so twelve paths. A third nested layer exists as a name in the rig but is not part of the
// restored look.
const Strings kShadows = Join({Lids(kL, "/Contour/EyeShadow"), Lids(kR, "/Contour/EyeShadow"),
                               Lids(kL, "/Contour/EyeShadow/EyeShadow"), Lids(kR, "/Contour/EyeShadow/EyeShadow")});
const Strings kEyeliners = Join({Lids(kL, "/Contour/Eyeliner"), Lids(kR, "/Contour/Eyeliner")});
// The lashes hang below the eyeliner, so in the object tree they are only active while their
// Eyeliner parent is active too.
const Strings kLashes = Join({Lids(kL, "/Contour/Eyeliner/Eyelash"), Lids(kR, "/Contour/Eyeliner/Eyelash")});
const Strings kSilkworms = Join({Lids(kL, "/Contour/Eyeliner/Silkworm"), Lids(kR, "/Contour/Eyeliner/Silkworm")});
// The lid order differs between the eyes (left starts with FullOpen, right with HalfOpen). The
// Thailand row for the tinted renderers is compared unsorted, so tidying this order breaks that
// expectation.
const Strings kEyeCover = {kL + "/FullOpen/Cover",  kL + "/HalfOpen/Cover",  kL + "/Closed/Cover",
                           kR + "/HalfOpen/Cover", kR + "/FullOpen/Cover", kR + "/Closed/Cover"};
// The right eye comes first, unlike in the lists above. kMLenses uses the same order, which lets
// one index pick the outer and inner renderer of the same eye.
const Strings kLenses = {kR + "/Eyeball", kL + "/Eyeball"};
const Strings kMLenses = {kR + "/Eyeball/Eyeball", kL + "/Eyeball/Eyeball"};

// The face types and the (tool kind, tool id) pairs that the catalogue plays.
struct CatalogueFace {
    // Repeats the map key, so that the entry still knows its face after it is copied out of the
    // map.
    FaceType face;
    // Level ids in the order in which the catalogue lists them; the restore test replays them in
    // that order on one face.
    std::vector<int> levels;
    // A set, because several levels of a face may use the same tool; each pair is then checked
    // once per face.
    std::set<std::pair<ToolMode, int>> tools;
};
// Groups the catalogue's levels by face, so that the tests follow the shipped content and not a
// second list of levels. A new level with a tool that has no row in Lookups() therefore fails
// until an expectation is written.
std::vector<CatalogueFace> CatalogueFaces() {
    // A file that can't be opened leaves an empty stream, on which the parse in the next statement
    // throws. The tests then fail instead of looping over nothing and passing.
    std::ifstream in(std::string(SALON_TEST_CONTENT_DIR) + "/Data/LevelCatalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::map<FaceType, CatalogueFace> faces;
    for (const auto& level : catalogue.at("_LevelInfo")) {
        FaceType face{};
        // EXPECT is used because the ASSERT macros return without a value and so don't compile in
        // a function that returns one. After a failed parse the loop goes on with whatever face
        // holds, and the test is already marked as failed.
        EXPECT_TRUE(engine::EnumParse(level.at("faceType").get<std::string>(), face)) << level.at("faceType");
        // The index operator creates an empty entry at the first level of a face and returns the
        // same one for later levels, which then add to it.
        CatalogueFace& entry = faces[face];
        entry.face = face;
        entry.levels.push_back(level.at("levelId").get<int>());
        for (const auto& tool : level.at("tools")) {
            ToolMode mode{};
            EXPECT_TRUE(engine::EnumParse(tool.at("mode").get<std::string>(), mode)) << tool.at("mode");
            // A tool without a toolId counts as instance 0, the same id that the rows for
            // one-instance tools carry.
            entry.tools.insert({mode, tool.value("toolId", 0)});
        }
    }
    std::vector<CatalogueFace> out;
    // The map is walked in key order, so faces come out by enum value and not in the order of the
    // catalogue.
    for (auto& [face, entry] : faces) out.push_back(entry);
    return out;
}

// Loads one face at a time and translates between its objects and their paths, so that
// expectations can be written as plain strings. The helpers work on the face in root_: a test that
// needs another face destroys the current one and calls LoadFace again before it uses PathOf or
// Part.
class FaceRigTest : public GameTest {
protected:
    // A live copy of the generated face template.
    FaceSpritePath* LoadFace(FaceType face) {
        const std::string path = std::string("Prefab/Face/") + engine::EnumName(face);
        // Resources hands out the shared template. The test works on an instance of it, so that
        // parts switched on or off in one case don't show up in the next one.
        auto original = engine::Resources::Load<GameObject>(path);
        EXPECT_NE(original, nullptr) << path;
        // A null result lets the caller stop with its own ASSERT_NE, since this function can't use
        // ASSERT itself. The instantiate call below needs a valid template.
        if (!original) return nullptr;
        root_ = engine::Instantiate(original.get());
        // Activates the copy itself, whatever state the template was saved in, so that the tests
        // start from a live face.
        root_->SetActive(true);
        auto* rig = root_->GetComponent<FaceSpritePath>();
        EXPECT_NE(rig, nullptr) << path;
        return rig;
    }
    // The path of `t` below the face's root; "" for none.
    std::string PathOf(const Transform* t) const {
        // A missing object becomes an empty path, so a lookup that should find nothing is written
        // as "" in the tables.
        if (!t) return "";
        std::string path;
        // Climbs from the part to the root and puts each parent's name in front: for the inner
        // nose the path grows from "Nose" to "Nose/Nose" to "Face/Nose/Nose". The root's own name
        // is left out, which makes the result usable with Part, whose search starts below the
        // root.
        for (; t && t != root_->transform(); t = t->parent())
            path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
        return path;
    }
    // The overloads for objects and components lead to their transform, so PathsOf can take lists
    // of transforms, objects or renderers alike.
    std::string PathOf(const GameObject* g) const { return g ? PathOf(g->transform()) : ""; }
    std::string PathOf(const engine::Component* c) const { return c ? PathOf(c->transform()) : ""; }
    template <class List>
    Strings PathsOf(const List& list) const {
        Strings out;
        // An empty reference in the list gives "" and keeps its place, so a comparison notices a
        // hole that the rig should have left out.
        for (const auto& ref : list) out.push_back(PathOf(ref.get()));
        return out;
    }
    // Finds a part by its path and records a failure with that path if it isn't there. The null
    // that follows is passed on, and most callers dereference the result at once, so name only
    // parts that the loaded face has.
    GameObject* Part(const std::string& path) const {
        Transform* t = root_->transform()->Find(path);
        EXPECT_NE(t, nullptr) << "the face has no " << path;
        return t ? t->gameObject() : nullptr;
    }
    // Tells whether the part's own renderer is enabled. It says nothing of the active flag of the
    // object or its parents, which tests read through activeSelf. A part without a renderer counts
    // as not drawn.
    bool Drawn(const std::string& path) const {
        GameObject* g = Part(path);
        auto* r = g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
        return r && r->enabled();
    }

    // The instance that the path helpers refer to. DestroyImmediate doesn't reset this pointer, so
    // after it only a new LoadFace makes the helpers usable again.
    GameObject* root_ = nullptr;
};

// --- lookups by tool kind, over every face and tool the catalogue plays ---

struct Lookup {
    // Rows that name faces are exceptions and must stand before the general row of the same tool
    // and id, since the search stops at the first match.
    std::vector<FaceType> faces;  // empty: any face
    ToolMode mode;
    // For the two-sided tools 0 is the right side and 1 the left.
    int id;
    // The path of the transform where the tool is placed. In all these columns "" stands for a
    // null answer, which is checked just as strictly as a path.
    const char* anchor;     // GetToolPos
    const char* marker;     // GetVirtualBox
    const char* aniMarker;  // GetAniVirtualBox
    const char* layer;      // FMBookByMode
    // One column serves four lookups. The test appends their answers in this order, so a tool that
    // got an answer from two of them by mistake would show up as an extra path.
    Strings targets;        // TWTargetTranByMode, FLTargetTranByMode, SHBookByMode, ELTargetTranByMode
    // The renderers the tool colours, in the rig's order. They need not match the layer column: on
    // the Africa man the highlight works on M_Nose and tints G_Nose.
    Strings tinted;         // LFSpriteByMode
};

// The two animal faces have their own eye rows: their lash and eyeliner tools work on the FullOpen
// lid, where the general rows name HalfOpen.
constexpr FaceType kTiger = FaceType::AnimalTigerFace;
constexpr FaceType kRabbit = FaceType::AnimalRabbitFace;

// The first row of a tool that names the face (or names none) holds.
const std::vector<Lookup>& Lookups() {
    // Built on the first call, when the path constants above are ready. Liquid foundation has no
    // general row, because what it tints differs by face: one renderer on the Europe face, four on
    // the Korea face, eleven on the Thailand face with its six lid covers. A face missing from
    // those rows has no expectation and fails the test.
    static const std::vector<Lookup> rows = {
        {{}, ToolMode::FacialMask, 0, "Tool/FacialMaskPos", "", "", "Face/MakeUp/FacialMask", {}, {}},
        {{}, ToolMode::BlackheadSticker, 0, "Tool/BlackheadPos", "Face/Cleanup/VirtualBox", "",
         "Face/MakeUp/BlackheadSticker", {}, {}},
        {{}, ToolMode::Blush, 0, "Tool/BlushPos", "", "", "Face/Skin/Blush/Blush", {}, {}},
        {{}, ToolMode::SqueezeNeedle, 0, "Tool/SqueezeNeedlePos", "", "", "", {}, {}},
        {{}, ToolMode::EyeShadow, 0, "Tool/RightEyeShadowPos", "Face/EYE/RightEye/Closed/Contour/VirtualBox", "",
         "Face/EYE/RightEye/Closed/Contour/EyeShadow", {}, {}},
        {{}, ToolMode::EyeShadow, 1, "Tool/LeftEyeShadowPos", "Face/EYE/LeftEye/Closed/Contour/VirtualBox", "",
         "Face/EYE/LeftEye/Closed/Contour/EyeShadow", {}, {}},
        {{}, ToolMode::EyebrowPencil, 0, "Tool/RightEyebrowPencilPos", "Face/Eyebrow/Right/VirtualBox", "",
         "Face/Eyebrow/Right/Brow", {}, {}},
        {{}, ToolMode::EyebrowPencil, 1, "Tool/LeftEyebrowPencilPos", "Face/Eyebrow/Left/VirtualBox", "",
         "Face/Eyebrow/Left/Brow", {}, {}},
        {{}, ToolMode::EyebrowTrimmingKnife, 0, "Tool/RightEyebrowTrimmingKnifePos", "Face/Eyebrow/Right/VirtualBox",
         "", "", {"Face/Cleanup/RightEyebrow1"}, {}},
        {{}, ToolMode::EyebrowTrimmingKnife, 1, "Tool/LeftEyebrowTrimmingKnifePos", "Face/Eyebrow/Left/VirtualBox", "",
         "", {"Face/Cleanup/LeftEyebrow1"}, {}},
        {{kTiger, kRabbit}, ToolMode::Eyelash, 0, "Tool/RightEyelashPos", "Face/EYE/RightEye/VirtualBox", "", "",
         {kR + "/FullOpen/Contour/Eyeliner/Eyelash", kR + "/FullOpen/Contour/Eyeliner/Silkworm"}, {}},
        {{}, ToolMode::Eyelash, 0, "Tool/RightEyelashPos", "Face/EYE/RightEye/VirtualBox", "", "",
         {kR + "/HalfOpen/Contour/Eyeliner/Eyelash", kR + "/HalfOpen/Contour/Eyeliner/Silkworm"}, {}},
        {{kTiger, kRabbit}, ToolMode::Eyelash, 1, "Tool/LeftEyelashPos", "Face/EYE/LeftEye/VirtualBox", "", "",
         {kL + "/FullOpen/Contour/Eyeliner/Eyelash", kL + "/FullOpen/Contour/Eyeliner/Silkworm"}, {}},
        {{}, ToolMode::Eyelash, 1, "Tool/LeftEyelashPos", "Face/EYE/LeftEye/VirtualBox", "", "",
         {kL + "/HalfOpen/Contour/Eyeliner/Eyelash", kL + "/HalfOpen/Contour/Eyeliner/Silkworm"}, {}},
        {{}, ToolMode::EyelidClip, 0, "Tool/RightEyelidClipPos", "Face/EYE/RightEye/VirtualBox", "", "",
         {kR + "/HalfOpen/Contour"}, {}},
        {{}, ToolMode::EyelidClip, 1, "Tool/LeftEyelidClipPos", "Face/EYE/LeftEye/VirtualBox", "", "",
         {kL + "/HalfOpen/Contour"}, {}},
        {{kTiger, kRabbit}, ToolMode::Eyeliner, 0, "Tool/RightEyelinerPos", "Face/EYE/RightEye/HalfOpen/Contour/VirtualBox",
         "Face/EYE/RightEye/FullOpen/Contour/VirtualBox", "Face/EYE/RightEye/FullOpen/Contour/Eyeliner", {}, {}},
        {{}, ToolMode::Eyeliner, 0, "Tool/RightEyelinerPos", "Face/EYE/RightEye/HalfOpen/Contour/VirtualBox",
         "Face/EYE/RightEye/FullOpen/Contour/VirtualBox", "Face/EYE/RightEye/HalfOpen/Contour/Eyeliner", {}, {}},
        {{kTiger, kRabbit}, ToolMode::Eyeliner, 1, "Tool/LeftEyelinerPos", "Face/EYE/LeftEye/HalfOpen/Contour/VirtualBox",
         "Face/EYE/LeftEye/FullOpen/Contour/VirtualBox", "Face/EYE/LeftEye/FullOpen/Contour/Eyeliner", {}, {}},
        {{}, ToolMode::Eyeliner, 1, "Tool/LeftEyelinerPos", "Face/EYE/LeftEye/HalfOpen/Contour/VirtualBox",
         "Face/EYE/LeftEye/FullOpen/Contour/VirtualBox", "Face/EYE/LeftEye/HalfOpen/Contour/Eyeliner", {}, {}},
        {{}, ToolMode::Foundation, 0, "Tool/FoundationPos", "", "", "Face/Skin/Foundation/FoundationFace", {}, {}},
        {{FaceType::AsianGrilFace}, ToolMode::HighLight, 0, "Tool/HighLightPos", "Face/Nose/VirtualBox", "",
         "Face/Nose/G_Nose", {}, {"Face/Nose/G_Nose"}},
        // The Africa man's highlight tints the gloss but works on the plain nose.
        {{FaceType::AfricaManFace}, ToolMode::HighLight, 0, "Tool/HighLightPos", "Face/Nose/VirtualBox", "",
         "Face/Nose/M_Nose", {}, {"Face/Nose/G_Nose"}},
        {{}, ToolMode::HighLight, 0, "Tool/HighLightPos", "Face/Nose/VirtualBox", "", "Face/Nose/M_Nose", {},
         {"Face/Nose/M_Nose"}},
        {{}, ToolMode::Lenses, 0, "Tool/LensesPos", "Face/EYE/RightEye/VirtualBox", "", "", {kR + "/Eyeball"},
         {kR + "/Eyeball", kR + "/Eyeball/Eyeball"}},
        {{}, ToolMode::Lenses, 1, "Tool/LensesPos", "Face/EYE/LeftEye/VirtualBox", "", "", {kL + "/Eyeball"},
         {kL + "/Eyeball", kL + "/Eyeball/Eyeball"}},
        {{}, ToolMode::ALenses, 0, "Tool/ALensesPos", "Face/EYE/RightEye/VirtualBox", "", "", {kR + "/Eyeball"},
         {kR + "/Eyeball", kR + "/Eyeball/Eyeball"}},
        {{}, ToolMode::ALenses, 1, "Tool/ALensesPos", "Face/EYE/LeftEye/VirtualBox", "", "", {kL + "/Eyeball"},
         {kL + "/Eyeball", kL + "/Eyeball/Eyeball"}},
        {{}, ToolMode::Lipstick, 0, "Tool/LipstickPos", "Face/Mouth/VirtualBox", "", "Face/Mouth/M_Close", {}, {}},
        {{FaceType::KoreaGirlFace}, ToolMode::LiquidFoundation, 0, "Tool/LiquidFoundationPos", "", "",
         "Face/Skin/Foundation/LiquidFoundationFace", {},
         {"Face/Skin/Foundation/LiquidFoundationFace", "Face/Skin/FoundationEar", "Face/Skin/FoundationEar/Ear",
          "Face/Skin/Neck/Neck"}},
        {{FaceType::AsianGrilFace}, ToolMode::LiquidFoundation, 0, "Tool/LiquidFoundationPos", "", "",
         "Face/Skin/Foundation/LiquidFoundationFace", {},
         {"Face/Skin/Foundation/LiquidFoundationFace", "Face/Skin/FoundationEar", "Face/Skin/FoundationEar/Ear",
          "Face/Nose/M_Nose", "Face/Skin/Neck/Neck"}},
        {{FaceType::ThailandFace}, ToolMode::LiquidFoundation, 0, "Tool/LiquidFoundationPos", "", "",
         "Face/Skin/Foundation/LiquidFoundationFace", {},
         Join({{"Face/Skin/Foundation/LiquidFoundationFace", "Face/Skin/FoundationEar", "Face/Skin/FoundationEar/Ear",
                "Face/Nose/M_Nose", "Face/Skin/Neck/Neck"},
               kEyeCover})},
        {{FaceType::AfricaGirlFace, FaceType::AfricaManFace, FaceType::EuropeGrilFace}, ToolMode::LiquidFoundation, 0,
         "Tool/LiquidFoundationPos", "", "", "Face/Skin/Foundation/LiquidFoundationFace", {},
         {"Face/Skin/Foundation/LiquidFoundationFace"}},
        {{kTiger}, ToolMode::Shaver, 0, "Tool/ShaverPos", "Face/Skin/VirtualBox", "", "", {"Face/Cleanup/Shaver"}, {}},
        {{kTiger}, ToolMode::Shaver, 1, "Tool/ShaverPos", "Face/Mouth/VirtualBox", "", "", {"Face/Cleanup/Shaver1"}, {}},
        {{}, ToolMode::Shaver, 0, "Tool/ShaverPos", "", "", "", {"Face/Cleanup/Shaver"}, {}},
        {{}, ToolMode::Sprinkler, 0, "Tool/SprinklerPos", "", "", "", {"Face/Cleanup/DirtyStuff"}, {}},
        {{}, ToolMode::Tweezers, 0, "Tool/RightTweezerPos", "Face/Cleanup/RightNoseHair1/VirtualBox", "", "",
         {"Face/Cleanup/RightNoseHair1", "Face/Cleanup/LeftNoseHair1"}, {}},
        {{}, ToolMode::Beard, 0, "Tool/BeardPos", "", "", "Face/Cleanup/Beard", {}, {}},
        {{FaceType::EuropeGrilFace}, ToolMode::Nailer, 0, "Tool/NailerPos", "", "", "",
         {"Face/MakeUp/Nail/Nail1", "Face/MakeUp/Nail/Nail2", "Face/MakeUp/Nail/Nail3", "Face/MakeUp/Nail/Nail4",
          "Face/MakeUp/Nail/Nail5", "Face/MakeUp/Nail/Nail6", "Face/MakeUp/Nail/Nail7"},
         {}},
        {{FaceType::AsianGrilFace}, ToolMode::Nailer, 0, "Tool/NailerPos", "", "", "",
         {"Face/MakeUp/Nail/Nail1", "Face/MakeUp/Nail/Nail2", "Face/MakeUp/Nail/Nail3", "Face/MakeUp/Nail/Nail4"},
         {}},
        {{}, ToolMode::Correct, 0, "Tool/CorrectPos", "Face/Mouth/VirtualBox", "", "", {}, {}},
        {{}, ToolMode::Correct, 1, "Tool/CorrectPos", "Face/Mouth/VirtualBox", "", "", {}, {}},
        {{}, ToolMode::Pliers, 0, "Tool/RightPliersPos", "", "", "", {"Face/Mouth/Close/Tooth/RightTooth"}, {}},
        {{}, ToolMode::Pliers, 1, "Tool/LeftPliersPos", "", "", "", {"Face/Mouth/Close/Tooth/LeftTooth"}, {}},
        {{}, ToolMode::FaceLift, 0, "Tool/FaceLiftPos", "", "", "", {"Face/Skin/FatFace"}, {}},
    };
    // The table lives as long as the program, so the row pointers that ExpectedLookup returns stay
    // valid.
    return rows;
}

// Picks the first row whose tool and id match and whose face list is empty or holds the face. For
// eyelash id 0 the tiger stops at the row with FullOpen, while the Korea face passes over it and
// takes the HalfOpen row below. Null means that nobody has written an expectation.
const Lookup* ExpectedLookup(FaceType face, ToolMode mode, int id) {
    for (const Lookup& row : Lookups())
        if (row.mode == mode && row.id == id &&
            (row.faces.empty() || std::find(row.faces.begin(), row.faces.end(), face) != row.faces.end()))
            return &row;
    return nullptr;
}

TEST_F(FaceRigTest, EveryCatalogueToolFindsItsPartsOnItsFace) {
    // One record of each kind with no object yet. The rig fills the objects in: the clip record
    // gets the Eyelash part and the brush record the Silkworm part, which is why the eyelash rows
    // list two targets.
    const std::vector<EyelashTool> lashKinds = {{EyelashToolType::Clip, {}}, {EyelashToolType::brush, {}}};
    for (const CatalogueFace& entry : CatalogueFaces()) {
        FaceSpritePath* rig = LoadFace(entry.face);
        ASSERT_NE(rig, nullptr);
        for (const auto& [mode, id] : entry.tools) {
            // The checks below run many times in nested loops; the trace adds face, tool and id to
            // each failure message.
            SCOPED_TRACE(std::string(engine::EnumName(entry.face)) + " " + engine::EnumName(mode) + " id " +
                         std::to_string(id));
            const Lookup* want = ExpectedLookup(entry.face, mode, id);
            ASSERT_NE(want, nullptr) << "no expectation written for this tool";
            // Created anew for each tool, so a warning counted below belongs to this tool and not
            // to an earlier one.
            engine::Debug::Capture log;
            EXPECT_EQ(PathOf(rig->GetToolPos(mode, id)), want->anchor);
            EXPECT_EQ(PathOf(rig->GetVirtualBox(mode, id)), want->marker);
            EXPECT_EQ(PathOf(rig->GetAniVirtualBox(mode, id)), want->aniMarker);
            EXPECT_EQ(PathOf(rig->FMBookByMode(mode, id)), want->layer);
            Strings targets = PathsOf(rig->TWTargetTranByMode(mode, id));
            // Only a real answer is added. An unconditional append would put "" into the targets
            // of every tool that this lookup doesn't serve.
            if (Transform* t = rig->FLTargetTranByMode(mode, id)) targets.push_back(PathOf(t));
            if (GameObject* g = rig->SHBookByMode(mode, id)) targets.push_back(PathOf(g));
            // For tools other than the lash tools this answer must be empty even though two
            // records are passed in, otherwise their target lists would grow by two.
            for (const EyelashTool& lash : rig->ELTargetTranByMode(mode, lashKinds, id))
                targets.push_back(PathOf(lash.toolObj.get()));
            // Compared unsorted, so the order of targets within a row counts, for example right
            // nose hair before left.
            EXPECT_EQ(targets, want->targets);
            EXPECT_EQ(PathsOf(rig->LFSpriteByMode(mode, id)), want->tinted);
            // Start and end sets resolve too: the generated face has every part.
            rig->GetStartShowObjects(mode, id);
            // The results are dropped on purpose; the calls are made for the warnings that a part
            // not found would leave in the log. The contents of these lists are checked in
            // StartAndEndSetsInTheirOrder.
            rig->GetStartHideObjects(mode, id);
            rig->GetEndShowObjects(mode, id);
            rig->GetEndHideObjects(mode, id);
            // Zero warnings covers all the calls above for this tool. The first captured line is
            // printed as a hint, as it usually names the path that failed.
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
        }
        // The next pass loads another face into root_, so this one has to go first.
        engine::DestroyImmediate(root_);
    }
}

// Asks for ids that the catalogue doesn't use, to pin down what each lookup does outside its
// range: some answer null, some fall back to a side and some ignore the id.
TEST_F(FaceRigTest, SidedLookupsAnswerOnlyTheirSides) {
    FaceSpritePath* rig = LoadFace(FaceType::KoreaGirlFace);
    ASSERT_NE(rig, nullptr);
    // Two-sided tools have no third instance; pliers and tweezers fall back to the right.
    EXPECT_EQ(rig->GetToolPos(ToolMode::Eyeliner, 2), nullptr);
    // A negative id is treated like one that is too large, and not as the right side.
    EXPECT_EQ(rig->GetToolPos(ToolMode::EyelidClip, -1), nullptr);
    EXPECT_EQ(PathOf(rig->GetToolPos(ToolMode::Tweezers, 2)), "Tool/RightTweezerPos");
    EXPECT_EQ(PathOf(rig->GetToolPos(ToolMode::Pliers, 5)), "Tool/RightPliersPos");
    EXPECT_EQ(rig->GetVirtualBox(ToolMode::EyeShadow, 2), nullptr);
    // The mouth and blackhead markers serve the whole tool, so their id has no influence, unlike
    // the eye shadow marker just above.
    EXPECT_EQ(PathOf(rig->GetVirtualBox(ToolMode::Lipstick, 3)), "Face/Mouth/VirtualBox");
    EXPECT_EQ(PathOf(rig->GetVirtualBox(ToolMode::BlackheadSticker, 1)), "Face/Cleanup/VirtualBox");
    EXPECT_EQ(rig->GetVirtualBox(ToolMode::Shaver, 0), nullptr);  // only the tiger's shaver has a marker
    EXPECT_EQ(rig->GetAniVirtualBox(ToolMode::Eyeliner, 2), nullptr);
    EXPECT_EQ(rig->FMBookByMode(ToolMode::Lipstick, 2), nullptr);
    EXPECT_EQ(rig->SHBookByMode(ToolMode::Shaver, 2), nullptr);
    // Both nose hairs are returned for id 1 as well as for id 0: the tweezers' targets are not
    // split by side.
    EXPECT_EQ(PathsOf(rig->TWTargetTranByMode(ToolMode::Tweezers, 1)),
              (Strings{"Face/Cleanup/RightNoseHair1", "Face/Cleanup/LeftNoseHair1"}));
    EXPECT_TRUE(rig->TWTargetTranByMode(ToolMode::Nailer, 0).empty());  // no nails on this face
    // Lash records keep their kinds; an unknown side leaves their objects empty.
    auto lashes = rig->ELTargetTranByMode(ToolMode::Eyelash, {{EyelashToolType::brush, {}}}, 2);
    // The size is asserted because the next lines index the first record.
    ASSERT_EQ(lashes.size(), 1u);
    EXPECT_EQ(lashes[0].eyelashTool, EyelashToolType::brush);
    EXPECT_FALSE(lashes[0].toolObj);
    // Passing lash records isn't enough: the tool kind decides, and for the eyeliner the records
    // are dropped altogether.
    EXPECT_TRUE(rig->ELTargetTranByMode(ToolMode::Eyeliner, {{EyelashToolType::Clip, {}}}, 0).empty());
}

// Covers the lookups that answer with a part for restoring a style, plus small ones with a single
// caller-visible result. The meaning of the integer changes with the tool kind: a side for the
// eyebrows and the single eyeliner, a mouth state for the lipstick, a lid state for the list of
// eyeliners.
TEST_F(FaceRigTest, TransformsForTheRestoredStylesAndOtherSingleLookups) {
    FaceSpritePath* rig = LoadFace(FaceType::KoreaGirlFace);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::Blush, 0)), "Face/Skin/Blush/Blush");
    EXPECT_EQ(rig->GetTransformByMode(ToolMode::Blush, 1), nullptr);
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::EyebrowPencil, 1)), "Face/Eyebrow/Left/Brow");
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::EyebrowPencil, 0)), "Face/Eyebrow/Right/Brow");
    // Here 1 means the closed mouth and 0 the open one, so this id must not be mixed up with the
    // lipstick's tool id.
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::Lipstick, 1)), "Face/Mouth/M_Close");
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::Lipstick, 0)), "Face/Mouth/M_Open");
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::Eyeliner, 1)), kL + "/HalfOpen/Contour/Eyeliner");
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::Eyeliner, 0)), kR + "/HalfOpen/Contour/Eyeliner");
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::HighLight, 0)), "Face/Nose/M_Nose");
    EXPECT_EQ(rig->GetTransformByMode(ToolMode::Shaver, 0), nullptr);

    // The last argument is an arbitrary 7 to show that it doesn't affect the lenses; the inner
    // renderers of both eyes come back, right eye first.
    EXPECT_EQ(PathsOf(rig->GetTransformsByMode(ToolMode::Lenses, 0, 7)), kMLenses);
    EXPECT_TRUE(rig->GetTransformsByMode(ToolMode::Lenses, 1, 0).empty());
    // The second argument picks the lid state for both eyes at once: 0 is Closed, 1 FullOpen and 2
    // HalfOpen, and 3 gives an empty list. This isn't the order in which Lids lists them.
    EXPECT_EQ(PathsOf(rig->GetTransformsByMode(ToolMode::Eyeliner, 0, 0)),
              (Strings{kL + "/Closed/Contour/Eyeliner", kR + "/Closed/Contour/Eyeliner"}));
    EXPECT_EQ(PathsOf(rig->GetTransformsByMode(ToolMode::Eyeliner, 1, 0)),
              (Strings{kL + "/FullOpen/Contour/Eyeliner", kR + "/FullOpen/Contour/Eyeliner"}));
    EXPECT_EQ(PathsOf(rig->GetTransformsByMode(ToolMode::Eyeliner, 2, 0)),
              (Strings{kL + "/HalfOpen/Contour/Eyeliner", kR + "/HalfOpen/Contour/Eyeliner"}));
    EXPECT_TRUE(rig->GetTransformsByMode(ToolMode::Eyeliner, 3, 0).empty());

    EXPECT_EQ(PathOf(rig->FMBookProByMode(ToolMode::FacialMask)), "Face/MakeUp/FacialMaskPro");
    EXPECT_EQ(PathOf(rig->FMBookProByMode(ToolMode::BlackheadSticker)), "Face/MakeUp/BlackheadStickerPro");
    EXPECT_EQ(rig->FMBookProByMode(ToolMode::Blush), nullptr);
    // The beard leads to the Shaver part, while asking with the shaver itself gives nothing.
    EXPECT_EQ(PathsOf(rig->BEStageShowByMode(ToolMode::Beard, 0)), Strings{"Face/Cleanup/Shaver"});
    EXPECT_TRUE(rig->BEStageShowByMode(ToolMode::Shaver, 0).empty());
    EXPECT_EQ(PathOf(rig->SHBookByMode(ToolMode::Sprinkler, 1)), "Face/Cleanup/DirtyStuff1");
    // The index counts from zero and the object names from one, so 2 answers Tattoo3.
    EXPECT_EQ(PathOf(rig->GetTattoosByMode(2)), "Face/Tattoos/Tattoo3");
    EXPECT_TRUE(rig->GetNailPos(ToolMode::Nailer, 0).empty());  // nails only on the European face
    EXPECT_TRUE(rig->LFEnableFalseByMode(ToolMode::LiquidFoundation, 0).empty());

    // Fresh smudge records, unclicked, on the spots in order.
    std::vector<Smudges> spots = rig->GetSmudgesPos(ToolMode::LiquidFoundation);
    // Asserted before the loop, so that a wrong count is reported as such. The loop then expects
    // index 0 at Smudge1, index 1 at Smudge2 and index 2 at Smudge3.
    ASSERT_EQ(spots.size(), 3u);
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_FALSE(spots[i].isClick);
        EXPECT_EQ(PathOf(spots[i]._tran.get()), "Face/Skin/LiquidFoundationSmudges/Smudge" + std::to_string(i + 1));
    }
    spots = rig->GetSmudgesPos(ToolMode::HighLight);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(PathOf(spots[0]._tran.get()), "Face/Skin/HightSmudges/Smudge1");
    EXPECT_TRUE(rig->GetSmudgesPos(ToolMode::Blush).empty());
}

// Checks answers that depend on the face: the same call is given to different faces, or a list is
// asked for that most faces don't have.
TEST_F(FaceRigTest, SingleLookupsOfParticularFaces) {
    FaceSpritePath* rig = LoadFace(FaceType::EuropeGrilFace);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(PathsOf(rig->GetNailPos(ToolMode::Nailer, 0)).size(), 7u);
    // The count and the last element together show that the list runs through to Nail7 in order.
    EXPECT_EQ(PathsOf(rig->GetNailPos(ToolMode::Nailer, 0)).back(), "Face/MakeUp/Nail/Nail7");
    engine::DestroyImmediate(root_);

    rig = LoadFace(FaceType::AsianGrilFace);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(PathOf(rig->GetTransformByMode(ToolMode::HighLight, 0)), "Face/Nose/G_Nose");
    // This face does have nails, but the rig gives its four through TWTargetTranByMode (see its
    // Nailer row in Lookups) and not through GetNailPos.
    EXPECT_TRUE(rig->GetNailPos(ToolMode::Nailer, 0).empty());
    engine::DestroyImmediate(root_);

    rig = LoadFace(FaceType::ThailandFace);
    ASSERT_NE(rig, nullptr);
    // The right eye's lids come first, then the left eye's, and the nose last. The comparison is
    // unsorted, so this order is part of the expectation.
    EXPECT_EQ(PathsOf(rig->LFEnableFalseByMode(ToolMode::LiquidFoundation, 1)),
              (Strings{kR + "/HalfOpen", kR + "/FullOpen", kR + "/Closed", kL + "/HalfOpen", kL + "/FullOpen",
                       kL + "/Closed", "Face/Nose/Nose"}));
}

// Checks that one draw never repeats a position, that each answer is one of the nine spots, and
// that no spot is left out for good.
TEST_F(FaceRigTest, AcnePositionsAreDistinctDrawsFromTheNine) {
    FaceSpritePath* rig = LoadFace(FaceType::KoreaGirlFace);
    ASSERT_NE(rig, nullptr);
    std::set<std::string> nine;
    for (int i = 1; i <= 9; ++i) nine.insert("Face/Cleanup/AMPos/AMPos" + std::to_string(i));
    // A fixed seed makes the draws the same on each run, so a failure can be repeated. It has to
    // be set before the first draw.
    engine::Random::InitState(7);
    std::set<std::string> seen;
    // Each round draws 4 of 9. With even odds a given spot is missed in one round with chance 5/9,
    // and in all twenty with about 8 in a million, so the check after the loop is a fair one.
    for (int round = 0; round < 20; ++round) {
        Strings picked = PathsOf(rig->GetAMPos(4));
        ASSERT_EQ(picked.size(), 4u);
        // A repeated position would collapse in the set and leave fewer than four entries.
        std::set<std::string> distinct(picked.begin(), picked.end());
        EXPECT_EQ(distinct.size(), 4u);
        for (const std::string& p : picked) EXPECT_TRUE(nine.count(p)) << p;
        seen.insert(picked.begin(), picked.end());
    }
    EXPECT_EQ(seen, nine);  // every position gets drawn in time
    // Asking for as many as there are is the edge where drawing without repeats must use up the
    // whole pool.
    Strings all = PathsOf(rig->GetAMPos(9));
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), nine);
    // Zero and negative counts both give an empty list and not an error.
    EXPECT_TRUE(rig->GetAMPos(0).empty());
    EXPECT_TRUE(rig->GetAMPos(-3).empty());
}

// --- what a tool shows and hides when it starts and ends ---

struct Sets {
    FaceType face;
    ToolMode mode;
    int id;
    // Each list holds paths in the order of the rig's answer. An empty list means that the tool
    // switches nothing at that moment, and this is checked too.
    Strings startShow, startHide, endShow, endHide;
};

// Holds one row per case worth telling apart, not one per catalogue tool. Pairs show where the
// face matters: ending the lipstick swaps the nose on the Korea face but leaves it alone on the
// Europe face. The facial mask names the eye black parts in both end lists, so the outcome there
// depends on which list the caller applies last.
const std::vector<Sets>& StartEndSets() {
    using F = FaceType;
    using M = ToolMode;
    static const std::vector<Sets> rows = {
        {F::KoreaGirlFace, M::FacialMask, 0, kEyeBlack, {}, kEyeBlack, Join({kEyeBlack, {"Face/Cleanup"}})},
        {F::KoreaGirlFace, M::SqueezeNeedle, 0, {"Face/Cleanup"}, {}, {}, {}},
        {F::KoreaGirlFace, M::Lipstick, 0, {"Face/Mouth/Close"}, {"Face/Mouth/Open"},
         {"Face/Nose/M_Nose", "Face/Mouth/M_Open"}, {"Face/Nose/Nose", "Face/Mouth/Close", "Face/Mouth/M_Close"}},
        {F::KoreaGirlFace, M::Lipstick, 1, {"Face/Mouth/M_Close", "Face/Mouth/Close"},
         {"Face/Mouth/M_Open", "Face/Mouth/Open"}, {"Face/Nose/M_Nose", "Face/Mouth/G_Open"},
         {"Face/Nose/Nose", "Face/Mouth/Close", "Face/Mouth/M_Close", "Face/Mouth/G_Close"}},
        {F::EuropeGrilFace, M::Lipstick, 0, {"Face/Mouth/Close"}, {"Face/Mouth/Open"}, {"Face/Mouth/M_Open"},
         {"Face/Mouth/Close", "Face/Mouth/M_Close"}},
        {F::KoreaGirlFace, M::EyeShadow, 0, Lids(kR, "/Contour/EyeShadow"), {}, Lids(kR, "/Contour/EyeShadow/EyeShadow"),
         {}},
        {F::KoreaGirlFace, M::EyeShadow, 1, Lids(kL, "/Contour/EyeShadow"), {}, Lids(kL, "/Contour/EyeShadow/EyeShadow"),
         {}},
        {F::KoreaGirlFace, M::EyeShadow, 2, {}, {}, {}, {}},
        {F::KoreaGirlFace, M::Eyeliner, 0, {kR + "/HalfOpen/Contour/Eyeliner"}, {}, Lids(kR, "/Contour/Eyeliner"), {}},
        {F::KoreaGirlFace, M::Eyeliner, 1, {kL + "/HalfOpen/Contour/Eyeliner"}, {}, Lids(kL, "/Contour/Eyeliner"), {}},
        {F::KoreaGirlFace, M::EyelidClip, 0, {}, {kR + "/HalfOpen/Contour", kR + "/FullOpen/Contour"},
         {kR + "/HalfOpen/Contour", kR + "/FullOpen/Contour"}, {}},
        {F::AfricaManFace, M::EyelidClip, 1, {}, {kL + "/HalfOpen/Contour", kL + "/FullOpen/Contour"},
         {kL + "/HalfOpen/Contour", kL + "/FullOpen/Contour"}, {kL + "/HalfOpen/LastContour", kL + "/FullOpen/LastContour"}},
        {F::KoreaGirlFace, M::BlackheadSticker, 0, {}, {}, {"Face/Cleanup/BlackHead1"}, {"Face/Cleanup/BlackHead2"}},
        {F::KoreaGirlFace, M::Blush, 0, {}, {}, {"Face/Skin/Blush/Blush"}, {}},
        {F::KoreaGirlFace, M::Eyelash, 1, {}, {},
         Join({Lids(kL, "/Contour/Eyeliner/Eyelash"), Lids(kL, "/Contour/Eyeliner/Silkworm")}), {}},
        {F::KoreaGirlFace, M::Eyelash, 0, {}, {},
         Join({Lids(kR, "/Contour/Eyeliner/Eyelash"), Lids(kR, "/Contour/Eyeliner/Silkworm")}), {}},
        {F::AsianGril2Face, M::FaceLift, 0, {"Face/Skin/FatFace"}, {"Face/Skin/ThinFace"}, {"Face/Skin/ThinFace"},
         {"Face/Skin/FatFace"}},
        {F::KoreaGirlFace, M::Foundation, 0, {}, {}, {}, {"Face/Skin/Foundation/LiquidFoundationFace"}},
        {F::SoGayFace, M::Foundation, 0, {}, {}, {}, {}},
        {F::KoreaGirlFace, M::LiquidFoundation, 0, {}, {}, {}, {"Face/Skin/ThinFace"}},
        {F::AfricaManFace, M::LiquidFoundation, 0, {}, {}, {}, {}},
        {F::KoreaGirlFace, M::HighLight, 0, {}, {}, {}, {"Face/Nose/Nose"}},
        {F::AsianGrilFace, M::HighLight, 0, {}, {}, {}, {"Face/Nose/Nose"}},
        {F::SoGayFace, M::HighLight, 0, {}, {}, {}, {}},
        {F::AnimalRabbitFace, M::Pliers, 1, {}, {}, {}, {"Face/Mouth/Close/Tooth"}},
        {F::AnimalRabbitFace, M::Pliers, 0, {}, {}, {}, {}},
        {F::AnimalRabbitFace, M::Sprinkler, 0, {}, {}, {},
         {"Face/Skin/Ear/RightEar/DirtyStuff", "Face/Skin/Ear/LeftEar/DirtyStuff"}},
        {F::KoreaGirlFace, M::Sprinkler, 0, {}, {}, {}, {}},
        {F::KoreaGirlFace, M::Shaver, 0, {}, {}, {}, {}},
        {F::KoreaGirlFace, M::Tweezers, 0, {}, {}, {}, {}},
    };
    return rows;
}

TEST_F(FaceRigTest, StartAndEndSetsInTheirOrder) {
    // Rows are grouped by face so that each face is loaded once. Storing pointers is fine because
    // the table is static and doesn't change after it is built.
    std::map<FaceType, std::vector<const Sets*>> byFace;
    for (const Sets& row : StartEndSets()) byFace[row.face].push_back(&row);
    for (const auto& [face, rows] : byFace) {
        FaceSpritePath* rig = LoadFace(face);
        ASSERT_NE(rig, nullptr);
        for (const Sets* row : rows) {
            SCOPED_TRACE(std::string(engine::EnumName(face)) + " " + engine::EnumName(row->mode) + " id " +
                         std::to_string(row->id));
            // The four lookups only report lists and nothing is applied here, so rows of one face
            // don't influence each other and can share the instance.
            EXPECT_EQ(PathsOf(rig->GetStartShowObjects(row->mode, row->id)), row->startShow);
            EXPECT_EQ(PathsOf(rig->GetStartHideObjects(row->mode, row->id)), row->startHide);
            EXPECT_EQ(PathsOf(rig->GetEndShowObjects(row->mode, row->id)), row->endShow);
            EXPECT_EQ(PathsOf(rig->GetEndHideObjects(row->mode, row->id)), row->endHide);
        }
        engine::DestroyImmediate(root_);
    }
}

// --- style switches ---

TEST_F(FaceRigTest, EyelashStyleRenamesTheListsAndHidesTheOldLashes) {
    FaceSpritePath* rig = LoadFace(FaceType::KoreaGirlFace);
    ASSERT_NE(rig, nullptr);
    // The lashes are switched on first. Without this they might already be inactive, and the later
    // check that the switch hides them would prove nothing.
    for (const auto& o : rig->GetEndShowObjects(ToolMode::Eyelash, 1)) o->SetActive(true);
    for (const auto& o : rig->GetEndShowObjects(ToolMode::Eyelash, 0)) o->SetActive(true);

    // The number is appended to both base names, giving Eyelash3 and Silkworm3. The parts hidden
    // are those of the style in force before the call, so the rig must hide them before it forgets
    // the old names.
    rig->InitEyelash(3);
    EXPECT_EQ(rig->EyelashString, "Eyelash3");
    EXPECT_EQ(rig->SilkwormString, "Silkworm3");
    for (const std::string& p : Join({kLashes, kSilkworms})) EXPECT_FALSE(Part(p)->activeSelf()) << p;
    const Strings styled = Join({Lids(kL, "/Contour/Eyeliner/Eyelash3"), Lids(kL, "/Contour/Eyeliner/Silkworm3")});
    // The path lists follow the new name at once; callers don't have to reload the face.
    EXPECT_EQ(PathsOf(rig->GetEndShowObjects(ToolMode::Eyelash, 1)), styled);
    for (const std::string& p : styled) EXPECT_FALSE(Part(p)->activeSelf()) << p << " is not shown by the switch";
    auto lash = rig->ELTargetTranByMode(ToolMode::Eyelash, {{EyelashToolType::Clip, {}}}, 0);
    ASSERT_EQ(lash.size(), 1u);
    // The lash tool's target is looked up by the current style name as well, not only the lists of
    // parts to show.
    EXPECT_EQ(PathOf(lash[0].toolObj.get()), kR + "/HalfOpen/Contour/Eyeliner/Eyelash3");

    // Back to the plain style; the third style's objects are the ones hidden now.
    for (const std::string& p : styled) Part(p)->SetActive(true);
    // Style 0 is the plain one and carries no number: the name becomes "Eyelash" and not
    // "Eyelash0".
    rig->InitEyelash(0);
    EXPECT_EQ(rig->EyelashString, "Eyelash");
    EXPECT_EQ(rig->SilkwormString, "Silkworm");
    for (const std::string& p : styled) EXPECT_FALSE(Part(p)->activeSelf()) << p;
    EXPECT_EQ(PathsOf(rig->GetEndShowObjects(ToolMode::Eyelash, 0)),
              Join({Lids(kR, "/Contour/Eyeliner/Eyelash"), Lids(kR, "/Contour/Eyeliner/Silkworm")}));
    // A negative style is handled like 0, so no name such as "Eyelash-2" is ever built from it.
    rig->InitEyelash(-2);
    EXPECT_EQ(rig->EyelashString, "Eyelash");
}

// The shadow has nested layers under one parent, and only the outermost name carries the style
// number. A switch must rename that part in the path of each layer.
TEST_F(FaceRigTest, ShadowStyleRenamesEveryLayerAndHidesTheShownOnes) {
    FaceSpritePath* rig = LoadFace(FaceType::KoreaGirlFace);
    ASSERT_NE(rig, nullptr);
    const Strings plain1 = Join({Lids(kL, "/Contour/EyeShadow"), Lids(kR, "/Contour/EyeShadow")});
    // As with the lashes, the outer layer is made visible first so that the hiding can be
    // observed.
    for (const std::string& p : plain1) Part(p)->SetActive(true);

    rig->InitShadow(2);
    EXPECT_EQ(rig->EyeShadowString, "EyeShadow2");
    for (const std::string& p : plain1) EXPECT_FALSE(Part(p)->activeSelf()) << p;
    EXPECT_EQ(PathsOf(rig->GetStartShowObjects(ToolMode::EyeShadow, 0)), Lids(kR, "/Contour/EyeShadow2"));
    // Style 2 changes "Contour/EyeShadow/EyeShadow" to "Contour/EyeShadow2/EyeShadow": the inner
    // object keeps its plain name.
    EXPECT_EQ(PathsOf(rig->GetEndShowObjects(ToolMode::EyeShadow, 1)), Lids(kL, "/Contour/EyeShadow2/EyeShadow"));
    EXPECT_EQ(PathOf(rig->FMBookByMode(ToolMode::EyeShadow, 1)), kL + "/Closed/Contour/EyeShadow2");
    // This field holds path strings, so the check covers the renaming only and doesn't require a
    // third layer to exist on the face.
    EXPECT_EQ(rig->RightEyeShadowLayer3, Lids(kR, "/Contour/EyeShadow2/EyeShadow/EyeShadow"));
    // The switch selects the new style but doesn't show it; showing is left to the tool's start
    // and end lists.
    for (const std::string& p : Lids(kR, "/Contour/EyeShadow2")) EXPECT_FALSE(Part(p)->activeSelf()) << p;

    rig->InitShadow(0);
    EXPECT_EQ(PathsOf(rig->GetStartShowObjects(ToolMode::EyeShadow, 1)), Lids(kL, "/Contour/EyeShadow"));
}

// --- the look that the earlier levels of a face leave behind ---

// From `from` on (up to `to` when set), the level adds these parts.
struct Step {
    FaceType face;
    // Counts in the level ids of the whole catalogue and not within the face. The step applies to
    // its own level too, which thus starts with these parts already in place.
    int from;
    int to;  // 0: every later level too
    // Parts that this step adds to those of earlier steps, which are not repeated here.
    Strings parts;
    // The lens change isn't reported as parts: the rig switches the renderers itself, so the tests
    // look at what is drawn.
    bool lensSwap = false;
};

// Steps add up. At level 7 the Korea face has its rows for 4, 5, 6 and 7 behind it: four parts,
// two parts and four contours make ten, and the lens swap is set. At level 3 no row applies and
// the list is empty.
const std::vector<Step>& ShowSteps() {
    using F = FaceType;
    const std::string lf = "Face/Skin/Foundation/LiquidFoundationFace", ff = "Face/Skin/Foundation/FoundationFace",
                      ear = "Face/Skin/FoundationEar", neck = "Face/Skin/Neck/Neck", blush = "Face/Skin/Blush/Blush",
                      mNose = "Face/Nose/M_Nose", gNose = "Face/Nose/G_Nose";
    static const std::vector<Step> steps = {
        {F::KoreaGirlFace, 4, 0, {"Face/Skin/Foundation/DefaultFoundationFace", lf, ear, neck}},
        {F::KoreaGirlFace, 5, 0, {blush, mNose}},
        {F::KoreaGirlFace, 6, 0, kContours},
        {F::KoreaGirlFace, 7, 0, {}, true},
        {F::KoreaGirlFace, 8, 0, Join({kShadows, kEyeliners})},
        {F::KoreaGirlFace, 9, 0, Join({kLashes, kSilkworms})},
        {F::SoGayFace, 13, 0, {ff, mNose}},
        {F::SoGayFace, 14, 0, kContours},
        {F::SoGayFace, 15, 0, Join({kShadows, kEyeliners})},
        {F::SoGayFace, 16, 0, Join({kLashes, kSilkworms})},
        {F::AsianWomenFace, 18, 0, {ff}},
        {F::AsianWomenFace, 19, 0, {mNose, blush}},
        {F::AsianWomenFace, 20, 0, kContours},
        {F::AsianWomenFace, 21, 0, {}, true},
        {F::AsianWomenFace, 22, 0, Join({kShadows, kEyeliners})},
        {F::AsianWomenFace, 23, 0, Join({kLashes, kSilkworms})},
        {F::AfricaManFace, 28, 0, {ff, lf, gNose}},
        {F::AfricaManFace, 29, 0, Join({kShadows, kEyeliners})},
        {F::AfricaManFace, 30, 0, Join({kLashes, kSilkworms}), true},
        {F::AfricaManFace, 31, 0, {"Face/Eyebrow/Left/Brow", "Face/Eyebrow/Right/Brow", "Face/Mouth/Close"}},
        {F::EuropeGrilFace, 33, 0, {lf}},
        {F::EuropeGrilFace, 34, 0, {blush, ff, mNose}},
        {F::EuropeGrilFace, 35, 0, kShadows},
        {F::EuropeGrilFace, 36, 0, kEyeliners},
        {F::EuropeGrilFace, 37, 0, Join({kLashes, kSilkworms})},
        {F::AsianGrilFace, 39, 0, {lf, ear, neck, blush, mNose, gNose}},
        {F::AsianGrilFace, 40, 0, {}, true},
        {F::AsianGrilFace, 41, 0, Join({kShadows, kEyeliners})},
        {F::AsianGrilFace, 42, 0, Join({kLashes, kSilkworms})},
        {F::ThailandFace, 45, 0, Join({{lf, ear, neck, blush, mNose, gNose}, kEyeCover})},
        {F::ThailandFace, 46, 0, {}, true},
        {F::ThailandFace, 47, 0, Join({kShadows, kEyeliners})},
        {F::ThailandFace, 48, 0, Join({kLashes, kSilkworms})},
        {F::AfricaGirlFace, 51, 0, {lf, ff, mNose}},
        {F::AfricaGirlFace, 52, 0, {}, true},
        {F::AfricaGirlFace, 53, 0, Join({kShadows, kEyeliners})},
        {F::AfricaGirlFace, 54, 0, Join({kLashes, kSilkworms})},
        {F::AnimalTigerFace, 58, 0, {}, true},
        {F::AnimalTigerFace, 59, 0, kEyeliners},
        {F::AnimalTigerFace, 60, 0, kLashes},
        {F::AnimalRabbitFace, 64, 0, kEyeliners, true},
    };
    return steps;
}

// Works like ShowSteps, but for parts that go away. At level 5 the Korea face has five parts from
// level 3, two from level 4 and the nose, so eight. Parts that the rig switches off by itself,
// such as the Thailand lids, have no row because they never appear in the returned list.
const std::vector<Step>& HideSteps() {
    using F = FaceType;
    static const std::vector<Step> steps = {
        {F::KoreaGirlFace, 3, 0, Join({{"Face/Cleanup"}, kEyeBlack})},
        {F::KoreaGirlFace, 4, 0, {"Face/Skin/ThinFace", "Face/Skin/Foundation/LiquidFoundationFace"}},
        {F::KoreaGirlFace, 5, 0, {"Face/Nose/Nose"}},
        {F::SoGayFace, 12, 0, Join({{"Face/Cleanup"}, kEyeBlack})},
        {F::AsianWomenFace, 18, 0, {"Face/Cleanup"}},
        {F::AfricaManFace, 26, 0, {"Face/Cleanup/Shaver"}},
        {F::AfricaManFace, 27, 0, Join({{"Face/Cleanup"}, kEyeBlack})},
        {F::ThailandFace, 45, 0, {"Face/Cleanup"}},
        {F::AfricaGirlFace, 50, 0, Join({{"Face/Cleanup"}, kEyeBlack})},
        {F::AnimalTigerFace, 57, 0, {"Face/Cleanup"}},
        {F::AnimalRabbitFace, 62, 0,
         {"Face/Cleanup", "Face/Skin/Ear/RightEar/DirtyStuff", "Face/Skin/Ear/LeftEar/DirtyStuff"}},
    };
    return steps;
}

// Collects the parts of all steps of the face that the level has reached. The result is sorted, so
// it can only be compared with a sorted list. A part named by two steps would appear twice, and
// the rig would have to return it twice as well.
Strings Reached(const std::vector<Step>& steps, FaceType face, int level, bool* lensSwap = nullptr) {
    Strings out;
    // Cleared first, so that the caller gets a definite answer even when no step applies.
    if (lensSwap) *lensSwap = false;
    for (const Step& s : steps) {
        // The upper bound is only looked at when it isn't zero; with zero the step holds for all
        // later levels.
        if (s.face != face || level < s.from || (s.to && level > s.to)) continue;
        out.insert(out.end(), s.parts.begin(), s.parts.end());
        if (lensSwap && s.lensSwap) *lensSwap = true;
    }
    return Sorted(out);
}

// Checks the restored look against the step tables for the levels the catalogue really plays.
// Lists are compared sorted, so the rig may collect parts in another order than the tables.
TEST_F(FaceRigTest, EveryCatalogueLevelRestoresWhatTheEarlierLevelsOfItsFaceDid) {
    for (const CatalogueFace& entry : CatalogueFaces()) {
        FaceSpritePath* rig = LoadFace(entry.face);
        ASSERT_NE(rig, nullptr);
        // The levels in play order on one face: a lens swap, once made, stays.
        for (int level : entry.levels) {
            SCOPED_TRACE(std::string(engine::EnumName(entry.face)) + " level " + std::to_string(level));
            bool swap = false;
            // The same call fills swap, which the renderer checks at the end of the loop need.
            const Strings show = Reached(ShowSteps(), entry.face, level, &swap);
            engine::Debug::Capture log;
            // The call also performs the lens swap as a side effect, so it has to come before the
            // checks of the renderers.
            EXPECT_EQ(Sorted(PathsOf(rig->InitShowByLevel(level))), show);
            EXPECT_EQ(Sorted(PathsOf(rig->InitHideByLevel(level))), Reached(HideSteps(), entry.face, level));
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
            // The outer and inner eyeball renderers exclude each other: before the swap only the
            // outer one is enabled, after it only the inner one. Since the face isn't reloaded
            // between levels, this also shows that restoring a later level doesn't undo the swap.
            for (size_t i = 0; i < kLenses.size(); ++i) {
                EXPECT_EQ(Drawn(kLenses[i]), !swap) << kLenses[i];
                EXPECT_EQ(Drawn(kMLenses[i]), swap) << kMLenses[i];
            }
        }
        engine::DestroyImmediate(root_);
    }
}

// Looks closer at one face: the exact order of its first hide list, which the sorted comparison
// above can't see, and a part that both lists name.
TEST_F(FaceRigTest, KoreanFaceFromItsThirdLevelOn) {
    FaceSpritePath* rig = LoadFace(FaceType::KoreaGirlFace);
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->InitShowByLevel(3).empty());
    EXPECT_EQ(PathsOf(rig->InitHideByLevel(3)), Join({{"Face/Cleanup"}, kEyeBlack}));
    // The liquid foundation face is in both lists from level 4: shown, then hidden again.
    for (int level : {4, 9}) {
        Strings show = PathsOf(rig->InitShowByLevel(level)), hide = PathsOf(rig->InitHideByLevel(level));
        const std::string lf = "Face/Skin/Foundation/LiquidFoundationFace";
        // Only membership is checked. What being in both lists means for the visible face is
        // settled by the runtime, which the next test runs.
        EXPECT_NE(std::find(show.begin(), show.end(), lf), show.end()) << level;
        EXPECT_NE(std::find(hide.begin(), hide.end(), lf), hide.end()) << level;
    }
}

// Runs the restore through LevelItem and reads the active flags afterwards, so it tests how the
// lists are applied and not just what they contain. If the order were turned round, the liquid
// foundation face would end visible at levels 4 and 9.
TEST_F(FaceRigTest, TheLevelRuntimeShowsThenHidesSoAPartInBothListsEndsHidden) {
    struct Case {
        int level;
        // Samples of the expected state and not complete lists; a part missing from both is simply
        // not checked.
        Strings shown, hidden;
    };
    // Level 3 still has the plain nose and thin face. Level 4 replaces the thin face, but the nose
    // stays until level 5, so at level 9 it is hidden and M_Nose is shown in its place.
    const Case cases[] = {
        {3, {"Face/Skin/ThinFace", "Face/Nose/Nose"}, Join({{"Face/Cleanup"}, kEyeBlack})},
        {4, {"Face/Skin/Foundation/DefaultFoundationFace", "Face/Skin/Neck/Neck", "Face/Nose/Nose"},
         {"Face/Skin/Foundation/LiquidFoundationFace", "Face/Skin/ThinFace", "Face/Cleanup"}},
        {9, Join({{"Face/Skin/Blush/Blush", "Face/Nose/M_Nose"}, kContours, kLashes}),
         {"Face/Skin/Foundation/LiquidFoundationFace", "Face/Nose/Nose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // A fresh face for each case, because flags set by one level would otherwise remain and
        // could satisfy the checks of the next one.
        FaceSpritePath* rig = LoadFace(FaceType::KoreaGirlFace);
        ASSERT_NE(rig, nullptr);
        auto* level = root_->GetComponent<LevelItem>();
        ASSERT_NE(level, nullptr);
        // Only the level id and the face are filled in; the other fields keep their defaults.
        _levelData record;
        record.levelId = c.level;
        record.faceType = FaceType::KoreaGirlFace;
        level->InitTool(record);
        // activeSelf is the part's own flag, so a part can count as shown here even when one of
        // its parents is inactive.
        for (const std::string& p : c.shown) EXPECT_TRUE(Part(p)->activeSelf()) << p;
        for (const std::string& p : c.hidden) EXPECT_FALSE(Part(p)->activeSelf()) << p;
        engine::DestroyImmediate(root_);
    }
}

// On this face the rig changes some parts directly while it builds the hide list, so calling
// InitHideByLevel already has an effect. Each case therefore starts from a new instance.
TEST_F(FaceRigTest, ThailandLevelsSwitchPartsOffThemselves) {
    const std::string blackhead = "Face/Cleanup/BlackHead2";
    struct Case {
        int level;
        // The expected state after the call. The three move separately: the blackhead is switched
        // off at level 44 only, the lids and the nose from level 45 on.
        bool blackheadShown, lidsDrawn, noseShown;
    };
    // 43 is the level before any change and 48 stands for the later ones, where the lids and the
    // nose must still be off.
    for (const Case& c : {Case{43, true, true, true}, Case{44, false, true, true}, Case{45, true, false, false},
                          Case{48, true, false, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        FaceSpritePath* rig = LoadFace(FaceType::ThailandFace);
        ASSERT_NE(rig, nullptr);
        // Switched on by hand so that level 44 has something to switch off, and so that the other
        // levels can show that they leave it alone.
        Part(blackhead)->SetActive(true);
        const Strings hide = PathsOf(rig->InitHideByLevel(c.level));
        EXPECT_EQ(std::find(hide.begin(), hide.end(), blackhead), hide.end()) << "switched off at once, not listed";
        // At level 45 the list names the whole Cleanup group, yet the blackhead's own flag stays
        // true: nothing applies the list here, and hiding a parent doesn't change the flags of its
        // children.
        EXPECT_EQ(Part(blackhead)->activeSelf(), c.blackheadShown);
        EXPECT_EQ(Part("Face/Nose/Nose")->activeSelf(), c.noseShown);
        // The lids are switched off through their renderers, so this asks Drawn and not
        // activeSelf. The empty suffix selects the six lid objects themselves.
        for (const std::string& lid : Join({Lids(kL, ""), Lids(kR, "")})) EXPECT_EQ(Drawn(lid), c.lidsDrawn) << lid;
        engine::DestroyImmediate(root_);
    }
}

// On the levels that correct an animal's shape, the nose and mouth clips must be started but stand
// still at speed zero, which keeps the uncorrected pose until something moves them on. On other
// levels they must not play at all.
TEST_F(FaceRigTest, AnimalShapeLevelsHoldTheirCorrectionAnimations) {
    struct Case {
        FaceType face;
        int level;
        // True for level 55 of the tiger and for 61 and 62 of the rabbit; the level after each is
        // tested as the first one without the hold.
        bool held;
    };
    for (const Case& c : {Case{FaceType::AnimalTigerFace, 55, true}, Case{FaceType::AnimalTigerFace, 56, false},
                          Case{FaceType::AnimalRabbitFace, 61, true}, Case{FaceType::AnimalRabbitFace, 62, true},
                          Case{FaceType::AnimalRabbitFace, 63, false}}) {
        SCOPED_TRACE(std::string(engine::EnumName(c.face)) + " level " + std::to_string(c.level));
        FaceSpritePath* rig = LoadFace(c.face);
        ASSERT_NE(rig, nullptr);
        // Called for its effect on the animations; the returned list doesn't matter here.
        rig->InitShowByLevel(c.level);
        for (const auto& [path, clip] : {std::pair<std::string, std::string>{"Face/Nose", "NoseCorrect"},
                                         std::pair<std::string, std::string>{"Face/Mouth", "MouthCorrect"}}) {
            auto* anim = Part(path)->GetComponent<engine::Animation>();
            ASSERT_NE(anim, nullptr) << path;
            // IsPlaying alone can't tell a held clip from a running one, so the speed is checked
            // as well when a hold is expected.
            EXPECT_EQ(anim->IsPlaying(clip), c.held) << clip;
            if (c.held) {
                // Guards the access to the speed in the next line.
                ASSERT_NE(anim->GetState(clip), nullptr);
                EXPECT_EQ(anim->GetState(clip)->speed, 0.0f) << clip;
            }
        }
        engine::DestroyImmediate(root_);
    }
}

// --- a face that lacks most of its parts ---

constexpr const char* kTinyFace = R"({
  "name": "TinyFace",
  "components": [ { "type": "FaceSpritePath", "face": "KoreaGirlFace" } ],
  "children": [
    { "name": "Tool", "children": [ { "name": "LipstickPos" } ] },
    { "name": "Face", "children": [
      { "name": "Cleanup", "children": [
          { "name": "AMPos", "children": [ { "name": "AMPos2" }, { "name": "AMPos5" }, { "name": "AMPos9" } ] } ] },
      { "name": "Mouth", "children": [ { "name": "Close" }, { "name": "Open" } ] },
      { "name": "EYE", "children": [
          { "name": "RightEye", "children": [ { "name": "Eyeball" } ] } ] } ] } ] })";

// Writes its own small prefab and loads it the same way as a real face, so the rig meets missing
// parts at run time. It inherits the path helpers, which work here because SetUp stores the
// instance in root_.
class TinyFaceTest : public FaceRigTest {
protected:
    void SetUp() override {
        // The base fixture has to be ready before this one adds a resource root and loads from it.
        FaceRigTest::SetUp();
        // An output stream creates the file but not the folders above it, so they have to exist
        // first.
        std::filesystem::create_directories(content_.path() / "Prefab/Face");
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before Load reads it.
        std::ofstream(content_.path() / "Prefab/Face/TinyFace.prefab") << kTinyFace;
        // Makes the temporary folder a place where Resources looks. This must come before the load
        // below, which names the prefab by its path relative to that root and without the file
        // ending.
        engine::Resources::AddRoot(content_.path());
        auto original = engine::Resources::Load<GameObject>("Prefab/Face/TinyFace");
        ASSERT_NE(original, nullptr);
        // Filled here directly and not through LoadFace, which builds the path from a face type;
        // this prefab isn't named after one.
        root_ = engine::Instantiate(original.get());
        root_->SetActive(true);
        rig = root_->GetComponent<FaceSpritePath>();
        ASSERT_NE(rig, nullptr);
    }
    // Found once in SetUp for all tests of this fixture. It belongs to the instance in root_ and
    // mustn't be used after that is destroyed.
    FaceSpritePath* rig = nullptr;
    // Built together with the fixture and therefore ready when SetUp asks for its path.
    TempDir content_{"salon-tiny-face"};
};

// The rule for incomplete faces: a part that can't be found is logged and skipped, a single lookup
// gives null, and a list keeps the parts that do exist.
TEST_F(TinyFaceTest, AMissingPartIsALogLineAndLeftOut) {
    engine::Debug::Capture log;
    EXPECT_EQ(PathOf(rig->GetToolPos(ToolMode::Lipstick, 0)), "Tool/LipstickPos");
    // Counted before the first failing lookup, to show that a part which is found leaves no
    // warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    EXPECT_EQ(rig->GetToolPos(ToolMode::Shaver, 0), nullptr);
    // The name comes from the face set on the component and not from the object, which is called
    // TinyFace.
    EXPECT_TRUE(log.Contains("KoreaGirlFace")) << "the log names the face";
    EXPECT_TRUE(log.Contains("\"Tool/ShaverPos\"")) << "the log names the path";

    // Cleared so that the next check can't be met by a line from the lookups above.
    log.Clear();
    // On a full face this list is M_Close, then Close. Here M_Close is missing, so only Close
    // remains, with no empty entry in the gap.
    EXPECT_EQ(PathsOf(rig->GetStartShowObjects(ToolMode::Lipstick, 1)), Strings{"Face/Mouth/Close"});
    EXPECT_TRUE(log.Contains("\"Face/Mouth/M_Close\""));

    log.Clear();
    EXPECT_EQ(rig->SHBookByMode(ToolMode::Sprinkler, 5), nullptr);
    // An index beyond the list gets its own message with the list's name and the index, since
    // there is no path to report.
    EXPECT_TRUE(log.Contains("DirtyStuff has no entry 5"));
    EXPECT_TRUE(rig->GetSmudgesPos(ToolMode::LiquidFoundation).empty());
    EXPECT_TRUE(rig->LFSpriteByMode(ToolMode::LiquidFoundation, 0).empty());
    EXPECT_EQ(rig->FLTargetTranByMode(ToolMode::Pliers, 1), nullptr);
    // The eyeball is there but has no renderer to tint.
    log.Clear();
    // This is a different failure from a missing path: the object is found, but the component that
    // the tint needs isn't on it. It is left out of the list in the same way.
    EXPECT_TRUE(rig->LFSpriteByMode(ToolMode::Lenses, 0).empty());
    EXPECT_TRUE(log.Contains("has no SpriteRenderer"));
}

// The prefab has only the spots 2, 5 and 9, so the draw must work on what was found and not on a
// fixed count of nine.
TEST_F(TinyFaceTest, AcnePositionsAreThoseTheFaceHas) {
    // A fixed seed again, so that the pair drawn below is the same on each run.
    engine::Random::InitState(3);
    engine::Debug::Capture log;
    Strings two = PathsOf(rig->GetAMPos(2));
    // Asserted first, as the next line reads both entries.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    // More than the face holds: every one it has, once, and a log line (never an endless draw).
    log.Clear();
    // Nine are asked for and three exist. Drawing until nine different ones were found would never
    // end, so the rig has to cap the count at the size of its pool.
    Strings all = Sorted(PathsOf(rig->GetAMPos(9)));
    EXPECT_EQ(all, (Strings{"Face/Cleanup/AMPos/AMPos2", "Face/Cleanup/AMPos/AMPos5", "Face/Cleanup/AMPos/AMPos9"}));
    EXPECT_TRUE(log.Contains("acne positions asked for"));
}

// Restores a late level on a face that has almost none of the parts involved, to show that the
// restore runs through to the end and returns only what exists.
TEST_F(TinyFaceTest, RestoringALevelKeepsWhatIsThere) {
    engine::Debug::Capture log;
    EXPECT_TRUE(rig->InitShowByLevel(9).empty());  // lens swap on an eyeball without renderer too
    // The empty list alone could also mean that nothing was attempted; the warnings prove that the
    // parts were looked for.
    EXPECT_GT(log.Count(engine::LogLevel::Warning), 0);
    // Of the eight parts that a full Korea face hides at level 9, this one has only Cleanup.
    EXPECT_EQ(PathsOf(rig->InitHideByLevel(9)), Strings{"Face/Cleanup"});

    // Shape animations need the level runtime beside the rig.
    rig->face = FaceType::AnimalTigerFace;
    // The rig reads its face field at each call, so setting it above is enough to lead the same
    // small object into the tiger's branch. The log is cleared so that the message below must come
    // from there.
    log.Clear();
    EXPECT_TRUE(rig->InitShowByLevel(55).empty());
    // Level 55 is one of the levels that hold the shape animations. Without a LevelItem on the
    // object the rig logs this and returns.
    EXPECT_TRUE(log.Contains("no LevelItem"));

    // Style switches over missing objects only log.
    rig->InitShadow(1);
    // Neither the old nor the new style has any objects here, so the only visible result is the
    // changed name.
    rig->InitEyelash(1);
    // The names change even when no part was found, so later lookups use the style that was asked
    // for.
    EXPECT_EQ(rig->EyeShadowString, "EyeShadow1");
    EXPECT_EQ(rig->EyelashString, "Eyelash1");
}

}  // namespace
}  // namespace salon
