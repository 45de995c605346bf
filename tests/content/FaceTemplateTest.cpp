// The face templates: every path the face rig looks up exists on every face
// the catalogue plays, and everything a template points at (pictures, other
// objects, components) is there.
#include <gtest/gtest.h>

#include <functional>

#include "ContentFiles.h"

using namespace content_test;
using nlohmann::json;

namespace {

// Paths that don't depend on a face's options. They leave out the root's name, in the form
// CollectPaths produces, so the two can be compared as plain strings.
std::vector<std::string> FixedRigPaths() {
    std::vector<std::string> p = {
        "Face/Eyebrow/Right/Brow", "Face/Eyebrow/Left/Brow", "Face/Skin/Neck/Neck", "Face/Skin/ThinFace",
        "Face/Skin/FatFace", "Face/Skin/Foundation/LiquidFoundationFace", "Face/Skin/Foundation/FoundationFace",
        "Face/Skin/Foundation/DefaultFoundationFace", "Face/Skin/FoundationEar", "Face/Skin/FoundationEar/Ear",
        "Face/Skin/Blush/Blush", "Face/Nose/Nose", "Face/Nose/M_Nose", "Face/Nose/G_Nose", "Face/Mouth/Open",
        "Face/Mouth/Close", "Face/Mouth/M_Open", "Face/Mouth/M_Close", "Face/Mouth/G_Open", "Face/Mouth/G_Close",
        "Face/Mouth/Close/Tooth", "Face/Mouth/Close/Tooth/LeftTooth", "Face/Mouth/Close/Tooth/RightTooth",
        "Face/Tattoos/Tattoo1", "Face/Tattoos/Tattoo2", "Face/Tattoos/Tattoo3", "Face/Cleanup", "Face/Cleanup/Beard",
        "Face/Cleanup/Shaver", "Face/Cleanup/Shaver1", "Face/Cleanup/DirtyStuff", "Face/Cleanup/DirtyStuff1",
        "Face/Skin/Ear/RightEar/DirtyStuff", "Face/Skin/Ear/LeftEar/DirtyStuff", "Face/Cleanup/RightNoseHair1",
        "Face/Cleanup/LeftNoseHair1", "Face/Cleanup/RightEyebrow1", "Face/Cleanup/LeftEyebrow1",
        "Face/Cleanup/BlackHead1", "Face/Cleanup/BlackHead2", "Face/MakeUp/FacialMask", "Face/MakeUp/FacialMaskPro",
        "Face/MakeUp/BlackheadSticker", "Face/MakeUp/BlackheadStickerPro", "Face/Skin/LiquidFoundationSmudges/Smudge1",
        "Face/Skin/LiquidFoundationSmudges/Smudge2", "Face/Skin/LiquidFoundationSmudges/Smudge3",
        "Face/Skin/HightSmudges/Smudge1",
        // Target markers, in the rig's index order.
        "Face/Eyebrow/Right/VirtualBox", "Face/Eyebrow/Left/VirtualBox", "Face/EYE/LeftEye/VirtualBox",
        "Face/EYE/RightEye/VirtualBox", "Face/EYE/LeftEye/Closed/Contour/VirtualBox",
        "Face/EYE/RightEye/Closed/Contour/VirtualBox", "Face/Mouth/VirtualBox", "Face/Nose/VirtualBox",
        "Face/Skin/VirtualBox", "Face/EYE/LeftEye/HalfOpen/Contour/VirtualBox",
        "Face/EYE/RightEye/HalfOpen/Contour/VirtualBox", "Face/EYE/LeftEye/FullOpen/Contour/VirtualBox",
        "Face/EYE/RightEye/FullOpen/Contour/VirtualBox", "Face/Cleanup/LeftNoseHair1/VirtualBox",
        "Face/Cleanup/RightNoseHair1/VirtualBox", "Face/Cleanup/VirtualBox"};
    // Both numbered series start at 1 and include their upper bound: AMPos1 to AMPos9, then Nail1
    // to Nail7.
    for (int i = 1; i <= 9; ++i) p.push_back("Face/Cleanup/AMPos/AMPos" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) p.push_back("Face/MakeUp/Nail/Nail" + std::to_string(i));
    for (const char* anchor :
         {"BlackheadPos", "FacialMaskPos", "RightEyebrowPencilPos", "LeftEyebrowPencilPos", "RightEyeShadowPos",
          "LeftEyeShadowPos", "SqueezeNeedlePos", "FaceLiftPos", "RightEyelidClipPos", "LeftEyelidClipPos",
          "LipstickPos", "RightEyebrowTrimmingKnifePos", "LeftEyebrowTrimmingKnifePos", "RightEyelinerPos",
          "LeftEyelinerPos", "RightEyelashPos", "LeftEyelashPos", "LiquidFoundationPos", "FoundationPos", "BlushPos",
          "ShaverPos", "HighLightPos", "ALensesPos", "LensesPos", "NailerPos", "TattonPos", "RightPliersPos",
          "LeftPliersPos", "SprinklerPos", "HairDryePos", "CorrectPos", "LeftTweezerPos", "RightTweezerPos",
          "BeardPos"})
        p.push_back(std::string("Tool/") + anchor);
    return p;
}

// The eye paths, with the style names the face's options switch to.
std::vector<std::string> EyePaths(const std::set<int>& shadowIds, const std::set<int>& lashIds) {
    // With no ids this gives 34 paths per eye, 68 in all: 2 for the eyeball, 11 each for HalfOpen
    // and Closed, and 10 for FullOpen. Each shadow id adds 3 paths per lid state, 18 in all, and
    // each lash id adds 2 per lid state, 12 in all.
    std::vector<std::string> p;
    for (const char* e : {"Face/EYE/LeftEye", "Face/EYE/RightEye"}) {
        std::string eye = e;
        p.push_back(eye + "/Eyeball");
        p.push_back(eye + "/Eyeball/Eyeball");
        for (const char* lid : {"HalfOpen", "FullOpen", "Closed"}) {
            std::string st = eye + "/" + lid;
            p.push_back(st);
            p.push_back(st + "/Contour");
            p.push_back(st + "/LastContour");
            p.push_back(st + "/Cover");
            // FullOpen is the one lid state that isn't required to have a Black object.
            if (std::string(lid) != "FullOpen") p.push_back(st + "/Black");
            // The unnumbered name is required even when the face offers no shadow styles; id 3
            // adds EyeShadow3 beside it.
            std::vector<std::string> shadows = {"EyeShadow"};
            for (int id : shadowIds) shadows.push_back("EyeShadow" + std::to_string(id));
            for (const auto& s : shadows) {
                p.push_back(st + "/Contour/" + s);
                p.push_back(st + "/Contour/" + s + "/EyeShadow");
                p.push_back(st + "/Contour/" + s + "/EyeShadow/EyeShadow");
            }
            p.push_back(st + "/Contour/Eyeliner");
            // The empty suffix stands for the unnumbered Eyelash and Silkworm, so one loop covers
            // them together with numbered pairs such as Eyelash3 and Silkworm3.
            std::vector<std::string> lashes = {""};
            for (int id : lashIds) lashes.push_back(std::to_string(id));
            for (const auto& l : lashes) {
                p.push_back(st + "/Contour/Eyeliner/Eyelash" + l);
                p.push_back(st + "/Contour/Eyeliner/Silkworm" + l);
            }
        }
    }
    return p;
}

// Many levels may share a face; the set reduces them to one entry per face. A level without a
// faceType makes at() throw, which fails the calling test.
std::set<std::string> FacesInCatalogue() {
    std::set<std::string> faces;
    // Kept in a variable: a range-for over a member of a temporary reads freed memory.
    const json catalogue = Catalogue();
    for (const auto& level : catalogue.at("_LevelInfo")) faces.insert(level.at("faceType").get<std::string>());
    return faces;
}

// Visits a parent before its children and builds paths by the same rule as CollectPaths. Unlike
// that set of paths, it calls f for each node, so siblings with the same name are both visited.
void ForEachNode(const json& node, const std::string& path, const std::function<void(const json&, const std::string&)>& f) {
    f(node, path);
    // Testing for the key and then using at() walks the document in place, where value() would
    // copy the whole subtree at each level.
    if (!node.contains("children")) return;
    for (const auto& child : node.at("children")) {
        std::string name = child.at("name").get<std::string>();
        ForEachNode(child, path.empty() ? name : path + "/" + name, f);
    }
}

// Every {"ref": ...} inside a component.
void ForEachRef(const json& value, const std::function<void(const json&)>& f) {
    // The callback gets the whole object, not just the path, so it can also read a "component" key
    // next to "ref". The search goes on inside that object, so nested references are found too.
    // Strings, numbers and null end the recursion.
    if (value.is_object()) {
        if (value.contains("ref")) f(value);
        for (const auto& [k, v] : value.items()) ForEachRef(v, f);
    } else if (value.is_array()) {
        for (const auto& v : value) ForEachRef(v, f);
    }
}

// Runs each TEST_P below once per face name. GoogleTest builds a new fixture for each test, so
// root_ is parsed afresh and no test sees another's state. Pointers from FindObject and
// FindComponent point into root_ and are valid until the test ends.
class EveryFace : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { root_ = content_test::FaceTemplate(GetParam()); }
    // Gathers the option ids of all lists that belong to one tool; repeated ids collapse. Without
    // a LevelItem component the result is empty, so EyePaths then asks for the unnumbered names
    // only. The missing component itself is reported by the tests that assert on it.
    std::set<int> StyleIds(const std::string& tool) const {
        std::set<int> ids;
        const json* item = FindComponent(root_, "LevelItem");
        if (!item) return ids;
        for (const auto& list : item->at("dressUps"))
            if (list.at("_tool") == tool)
                for (const auto& t : list.at("tattoos")) ids.insert(t.at("Id").get<int>());
        return ids;
    }
    json root_;
};

}  // namespace

// Compares in one direction only: objects the template has beyond the wanted paths are accepted.
// The eye paths are derived from the face's own options, so adding a style with id 4 to EyeShadow
// also demands the EyeShadow4 objects under both eyes in all three lid states.
TEST_P(EveryFace, HasEveryPathTheFaceRigLooksUp) {
    std::set<std::string> have;
    CollectPaths(root_, "", have);
    std::vector<std::string> want = FixedRigPaths();
    for (const auto& p : EyePaths(StyleIds("EyeShadow"), StyleIds("Eyelash"))) want.push_back(p);
    // EXPECT rather than ASSERT, so one run lists all the missing paths of a face.
    for (const auto& p : want) EXPECT_TRUE(have.count(p)) << GetParam() << " lacks " << p;
}

// The face name is stored in three places, on the root, in FaceSpritePath and in LevelItem, and
// all must equal the file name the template was loaded by. The ASSERTs guard the pointers that the
// following lines dereference.
TEST_P(EveryFace, NamesItsFaceAndCarriesTheLevelComponents) {
    EXPECT_EQ(root_.at("name"), GetParam());
    const json* rig = FindComponent(root_, "FaceSpritePath");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->at("face"), GetParam());
    const json* item = FindComponent(root_, "LevelItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->at("faceType"), GetParam());
    // One starting score per block.
    std::set<std::string> blocks;
    for (const auto& s : item->at("scores")) blocks.insert(s.at("scoreBlock").get<std::string>());
    // Comparing sets ignores the order of the scores, but fails on a missing block as well as on
    // an unknown one. The spelling is case-sensitive: "face" but "Mouth".
    EXPECT_EQ(blocks, (std::set<std::string>{"face", "Mouth", "eyebrow", "Eye", "dress"}));
    const json* eyes = FindObject(root_, "Face/EYE");
    ASSERT_NE(eyes, nullptr);
    EXPECT_NE(FindComponent(*eyes, "Eyes"), nullptr);
}

TEST_P(EveryFace, EveryPictureAndReferenceResolves) {
    ForEachNode(root_, "", [&](const json& node, const std::string& path) {
        // A node without components gives an empty array and is passed over.
        for (const auto& c : node.value("components", json::array())) {
            if (c.value("type", "") == "SpriteRenderer") {
                EXPECT_TRUE(PictureExists(c.at("sprite").get<std::string>())) << path << " shows " << c.at("sprite");
            }
            ForEachRef(c, [&](const json& ref) {
                // References are paths from the template's root, not from the node that holds
                // them, so moving or renaming an object means updating the references to it. An
                // empty path resolves to the root.
                const json* target = FindObject(root_, ref.at("ref").get<std::string>());
                // ASSERT inside the lambda returns from this one callback only. It keeps the null
                // target from being dereferenced, while the walk goes on to the remaining
                // references.
                ASSERT_NE(target, nullptr) << path << " refers to missing " << ref.at("ref");
                // The component key is optional; without it, the reference only needs its object
                // to exist.
                if (ref.contains("component")) {
                    EXPECT_NE(FindComponent(*target, ref.at("component").get<std::string>()), nullptr)
                        << path << " refers to " << ref.dump();
                }
            });
        }
    });
}

// Checks child order and components, which the path test can't see because it compares names only.
TEST_P(EveryFace, TargetsHaveTheShapeTheirToolsExpect) {
    // Tweezers: the target's first child holds the hair picture as its second child.
    for (const char* t : {"Face/Cleanup/RightNoseHair1", "Face/Cleanup/LeftNoseHair1"}) {
        const json* target = FindObject(root_, t);
        ASSERT_NE(target, nullptr);
        const json& first = target->at("children").at(0);
        // Two children are needed before index 1, the second child, can be read. Inserting or
        // reordering children here breaks the template even if all names stay the same.
        ASSERT_GE(first.at("children").size(), 2u) << t;
        EXPECT_NE(FindComponent(first.at("children").at(1), "SpriteRenderer"), nullptr) << t;
    }
    // Knife and nailer targets carry their components.
    for (const char* t : {"Face/Cleanup/RightEyebrow1", "Face/Cleanup/LeftEyebrow1"})
        EXPECT_NE(FindComponent(*FindObject(root_, t), "EyebrowHair"), nullptr) << t;
    for (int i = 1; i <= 7; ++i)
        EXPECT_NE(FindComponent(*FindObject(root_, "Face/MakeUp/Nail/Nail" + std::to_string(i)), "NailScript"), nullptr);
    // Every target marker turns (it carries the marker component) and starts hidden.
    ForEachNode(root_, "", [&](const json& node, const std::string& path) {
        // Markers are found by name anywhere in the tree, so a newly added one is checked without
        // being listed.
        if (node.at("name") != "VirtualBox") return;
        EXPECT_NE(FindComponent(node, "VirtualBox"), nullptr) << path;
        // A missing "active" counts as true, so a marker has to state false explicitly to pass.
        EXPECT_FALSE(node.value("active", true)) << path;
    });
}

// Ties the option ids to picture file names. Each option's own picture and all of its pieces must
// exist; for some tools the pieces must also follow a naming pattern built from the id. Tools
// without a branch below get the picture checks only.
TEST_P(EveryFace, StyleOptionsNameTheirPiecesTheWayTheRestoreReadsThem) {
    const json* item = FindComponent(root_, "LevelItem");
    ASSERT_NE(item, nullptr);
    for (const auto& list : item->at("dressUps")) {
        EXPECT_FALSE(list.at("isColor").get<bool>()) << "colour lists never release their tool";
        std::string tool = list.at("_tool");
        for (const auto& option : list.at("tattoos")) {
            std::string id = std::to_string(option.at("Id").get<int>());
            EXPECT_TRUE(PictureExists(option.at("sprite").get<std::string>())) << option.at("sprite");
            std::set<std::string> names;
            for (const auto& s : option.at("sprites")) {
                std::string path = s.get<std::string>();
                EXPECT_TRUE(PictureExists(path)) << path;
                // Keeps what follows the last slash, so a path ending in "/0-3-1" gives "0-3-1".
                // Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole string
                // is kept.
                names.insert(path.substr(path.rfind('/') + 1));
            }
            // For id 3 a lipstick needs a piece named "0-3-1", whereas the next group of tools
            // needs plain "0-3".
            if (tool == "Lipstick") {
                EXPECT_TRUE(names.count("0-" + id + "-1")) << tool << " " << id;
            }
            if (tool == "Blush" || tool == "EyebrowPencil" || tool == "HighLight") {
                EXPECT_TRUE(names.count("0-" + id)) << tool << " " << id;
            }
            // Eyeliner needs two pieces per option: id 3 requires both "1-3-1" and "1-3-0".
            if (tool == "Eyeliner") {
                EXPECT_TRUE(names.count("1-" + id + "-1")) << id;
                EXPECT_TRUE(names.count("1-" + id + "-0")) << id;
            }
            // Counts distinct names after the folder is cut off, so the name itself is free but
            // there must be exactly one.
            if (tool == "Lenses") {
                EXPECT_EQ(names.size(), 1u);
            }
        }
    }
}

// The lambda puts the face name into the test name in place of an index, so a failure reads like
// Faces/EveryFace.EveryPictureAndReferenceResolves/ThailandFace and can be filtered by face.
INSTANTIATE_TEST_SUITE_P(Faces, EveryFace, ::testing::ValuesIn(FaceTypes()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// EveryFace runs over the fixed list in FaceTypes, while this test starts from the faces the
// levels name. It checks only that the prefab file exists, so a face new to the catalogue also
// needs an entry in FaceTypes to get the detailed checks.
TEST(FaceTemplates, EveryFaceOfTheCatalogueHasOne) {
    for (const auto& face : FacesInCatalogue())
        EXPECT_TRUE(std::filesystem::is_regular_file(ContentDir() / "Prefab/Face" / (face + ".prefab"))) << face;
}

TEST(AcneMarks, BothSpotTemplatesExistWithTheirParts) {
    for (const char* name : {"AcneMarks0", "AcneMarks1"}) {
        // Held in a variable because marks points into it for the rest of the loop body.
        json root = ReadJson(ContentDir() / "Prefab/Cleanup" / (std::string(name) + ".prefab"));
        const json* marks = FindComponent(root, "AcneMarks");
        ASSERT_NE(marks, nullptr) << name;
        // These two fields hold picture paths directly; the fields in the next loop hold {"ref":
        // ...} objects whose path is looked up from this template's own root. A missing field
        // makes at() throw and fails the test.
        for (const char* field : {"KoreaSprite", "AfricaSprite"})
            EXPECT_TRUE(PictureExists(marks->at(field).get<std::string>())) << name << " " << field;
        for (const char* field : {"_tran", "_point", "VirtualBox", "ClickSqueezeTran", "SqueezeEffect"})
            EXPECT_NE(FindObject(root, marks->at(field).at("ref").get<std::string>()), nullptr) << name << " " << field;
    }
}
