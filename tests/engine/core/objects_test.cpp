// Scene objects: hierarchy and transforms, safe references, copies,
// prefabs, shared resources and scene loads.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Prefab.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Checks scene objects and loaded assets through the engine's public calls. Pointer carries
// references and plain values, so copies and prefab instances can be compared field by field,
// while Survivor counts OnDestroy calls. ObjectsTest registers both by name and points Resources
// at a temporary directory, where tests write small files and load them back. Destroy and scene
// loads take effect at the end of a frame, so those tests look at the state before and after
// Frames. Expected failures are read from a Debug::Capture created before the call that logs them.
struct Pointer : Component {
    Ref<GameObject> target;
    Ref<Transform> targetTransform;
    std::vector<Ref<Pointer>> peers;
    int number = 0;
    std::string label;
    // These names are also the keys of the Pointer entry in kDoorPrefab, so renaming a field means
    // changing the JSON with it.
    FIELDS(target, targetTransform, peers, number, label)
};

struct Survivor : Component {
    // Shared by all Survivor instances and not reset in SetUp, so a test has to zero it just
    // before the part it counts.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class ObjectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registered name is what a prefab's "type" entry is matched against.
        TypeRegistry::Register<Pointer>("Pointer");
        TypeRegistry::Register<Survivor>("Survivor");
        // Old roots go first, so a load cannot find a file from a directory that an earlier test
        // added.
        Resources::ClearRoots();
        Resources::AddRoot(dir.path());
    }
    // Creates the folders first because ofstream does not. The temporary stream is closed at the
    // end of its statement, so the file is complete before a loader opens it.
    void Write(const std::string& relative, const std::string& text) {
        auto p = dir.path() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // GoogleTest constructs a new fixture for each test, so files written by one are not seen by
    // the next.
    TempDir dir;
};

TEST_F(ObjectsTest, WorldTransformsFollowTheParents) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    parent->transform()->SetLocalPosition({1, 2, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    child->transform()->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0) doubled is (2, 0), turned by 90 degrees is
    // (0, 2), and moved by (1, 2) is (1, 4).
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
    // The same steps backwards: (0, 0) minus (1, 2) is (-1, -2), turned by -90 degrees is (-2, 1),
    // and halved is (-1, 0.5).
    child->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform()->localPosition().x, -1.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->localPosition().y, 0.5f, 1e-5f);
    // The child has no rotation or scale of its own, so the 90 degrees and the factor 2 both come
    // from the parent.
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->lossyScale().x, 2.0f, 1e-5f);
}

TEST_F(ObjectsTest, SetParentKeepsTheWorldPositionOnlyWhenAsked) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetPosition({5, 0, 0});
    b->transform()->SetPosition({1, 1, 0});
    // Keeping the world position rewrites the local one, here to (-4, 1, 0) under a parent at (5,
    // 0, 0).
    b->transform()->SetParent(a->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(1, 1, 0));
    GameObject* c = GameObject::Create("C");
    c->transform()->SetPosition({1, 1, 0});
    // Here the local (1, 1, 0) is kept instead, so the object jumps to (6, 1, 0) in the world.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(c->transform()->position(), Vector3(6, 1, 0));
}

TEST_F(ObjectsTest, FindByPathChildOrderAndSiblingIndex) {
    GameObject* root = GameObject::Create("Root");
    GameObject* face = GameObject::Create("Face", root->transform());
    GameObject* eyes = GameObject::Create("Eyes", face->transform());
    GameObject* left = GameObject::Create("Left", eyes->transform());
    GameObject* right = GameObject::Create("Right", eyes->transform());
    // The path starts below the transform it is called on and leaves out that transform's own
    // name.
    EXPECT_EQ(root->transform()->Find("Face/Eyes/Left"), left->transform());
    EXPECT_EQ(face->transform()->Find("Eyes/Right"), right->transform());
    EXPECT_EQ(root->transform()->Find("Face/Nose"), nullptr);
    EXPECT_EQ(eyes->transform()->childCount(), 2);
    // Right moves to index 0 and pushes Left from 0 to 1.
    right->transform()->SetAsFirstSibling();
    EXPECT_EQ(eyes->transform()->GetChild(0), right->transform());
    EXPECT_EQ(left->transform()->GetSiblingIndex(), 1);
    Debug::Capture cap;
    EXPECT_EQ(eyes->transform()->GetChild(5), nullptr);
    EXPECT_TRUE(cap.Contains("out of bounds"));
}

TEST_F(ObjectsTest, ReferencesReadNoneOnceTheTargetIsDestroyed) {
    GameObject* target = GameObject::Create("Target");
    auto* holder = GameObject::Create("Holder")->AddComponent<Pointer>();
    holder->target = target;
    holder->targetTransform = target->transform();
    // The holder is destroyed as well at the end, and only a Ref can still be asked about it then.
    Ref<Pointer> self = holder;
    Destroy(target);
    EXPECT_NE(holder->target.get(), nullptr) << "Destroy takes effect at the end of the frame";
    Frames(1);
    EXPECT_EQ(holder->target.get(), nullptr);
    EXPECT_EQ(holder->targetTransform.get(), nullptr);
    EXPECT_TRUE(holder->target.IsMissing());
    Debug::Capture cap;
    // Going through the arrow on a missing target throws and logs one error, whereas get() just
    // returns null.
    EXPECT_THROW(holder->target->SetActive(false), MissingReferenceException);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    Destroy(holder->gameObject());
    Frames(1);
    EXPECT_EQ(self.get(), nullptr);
}

TEST_F(ObjectsTest, UsingAStaleReferenceInUpdateIsALoggedErrorAndTheGameGoesOn) {
    struct User : Component {
        Ref<GameObject> other;
        int updates = 0;
        void Update() override {
            // Counted before the access that throws, so the count shows that Update is still
            // called after an exception.
            ++updates;
            other->SetActive(true);
        }
    };
    GameObject* other = GameObject::Create("Other");
    auto* user = GameObject::Create("User")->AddComponent<User>();
    user->other = other;
    Destroy(other);
    // Other still exists during this frame's Update and goes at its end. The two frames below hit
    // the missing reference, which makes three updates in all.
    Frames(1);
    Debug::Capture cap;
    Frames(2);
    EXPECT_EQ(user->updates, 3);
    EXPECT_TRUE(cap.Contains("MissingReferenceException"));
}

TEST_F(ObjectsTest, CopyingALiveObjectPointsInnerReferencesAtTheCopy) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* part = GameObject::Create("Part", root->transform());
    auto* p = root->AddComponent<Pointer>();
    // Three kinds of reference: to a child inside the copied tree, to an object outside it, and
    // from the component to itself. The first and last must move to the copy, the second must
    // stay.
    p->target = part;
    p->targetTransform = outside->transform();
    p->peers = {p};
    p->number = 7;
    GameObject* copy = Instantiate(root);
    auto* cp = copy->GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(copy->name, "Root(Clone)");
    EXPECT_EQ(cp->number, 7);
    EXPECT_EQ(cp->target.get(), copy->transform()->Find("Part")->gameObject());
    EXPECT_EQ(cp->targetTransform.get(), outside->transform()) << "outside references are kept";
    ASSERT_EQ(cp->peers.size(), 1u);
    EXPECT_EQ(cp->peers[0].get(), cp);
}

// References are written as paths from the prefab's root, and one may name a component on the
// object it finds. The handle lies under an inactive hinge, so resolving must not skip inactive
// objects.
const char* kDoorPrefab = R"({
  "name": "Door", "layer": 5, "tag": "Finish", "position": [1, 2, 0],
  "components": [ { "type": "Pointer", "number": 3, "label": "门",
                    "target": {"ref": "Hinge/Handle"},
                    "targetTransform": {"ref": "Hinge"},
                    "peers": [ {"ref": "", "component": "Pointer"} ] },
                  { "type": "NoSuchComponent" } ],
  "children": [ { "name": "Hinge", "active": false, "children": [ { "name": "Handle" } ] } ]
})";

TEST_F(ObjectsTest, PrefabReferencesResolvePerInstance) {
    Write("Prefab/Door.prefab", kDoorPrefab);
    Debug::Capture cap;
    auto prefab = Resources::Load<GameObject>("Prefab/Door");
    ASSERT_NE(prefab, nullptr);
    // The unknown component is reported while loading, before any instance exists, and the rest of
    // the prefab still loads.
    EXPECT_TRUE(cap.Contains("NoSuchComponent"));
    EXPECT_FALSE(prefab->isLive());
    GameObject* a = Instantiate(prefab.get());
    GameObject* b = Instantiate(prefab.get());
    // Each instance is compared with its own children, because a reference into the prefab or into
    // the other instance would also be non-null.
    for (GameObject* d : {a, b}) {
        auto* p = d->GetComponent<Pointer>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->number, 3);
        EXPECT_EQ(p->label, "门");
        EXPECT_EQ(p->target.get(), d->transform()->Find("Hinge/Handle")->gameObject());
        EXPECT_EQ(p->targetTransform.get(), d->transform()->Find("Hinge"));
        ASSERT_EQ(p->peers.size(), 1u);
        EXPECT_EQ(p->peers[0].get(), p);
        EXPECT_EQ(d->layer, 5);
        EXPECT_EQ(d->tag, "Finish");
        EXPECT_FALSE(d->transform()->Find("Hinge")->gameObject()->activeSelf());
        EXPECT_EQ(d->transform()->position(), Vector3(1, 2, 0));
    }
    EXPECT_NE(a->GetComponent<Pointer>()->target.get(), b->GetComponent<Pointer>()->target.get());
}

TEST_F(ObjectsTest, BrokenPrefabsAreLogLinesAndNone) {
    Write("Prefab/Broken.prefab", "{ not json");
    Debug::Capture cap;
    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Prefab/Missing"), nullptr);
    // A path that climbs out of the root is refused with a log line of its own, apart from the one
    // for a missing file.
    EXPECT_EQ(Resources::Load<GameObject>("../outside"), nullptr);
    EXPECT_TRUE(cap.Contains("Broken"));
    EXPECT_TRUE(cap.Contains("missing resource \"Prefab/Missing\""));
    EXPECT_TRUE(cap.Contains("refused"));
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(ObjectsTest, OnePathIsOneSharedObjectUntilUnloaded) {
    Write("Text/Hello.txt", "hello");
    auto a = Resources::Load<TextAsset>("Text/Hello");
    auto b = Resources::Load<TextAsset>("Text/Hello");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->text, "hello");
    b.reset();
    // Releasing b is not enough while a shares the object. Once a lets go too, the cache's own
    // entry does not keep it loaded, and the call returns the number released.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0) << "still held by a";
    a.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_EQ(Resources::LoadedCount(), 0u);
}

TEST_F(ObjectsTest, ASceneLoadKeepsTheSurvivorsAndDropsTheRest) {
    SceneManager::Register(0, "First", [](Scene&) { GameObject::Create("FirstThing")->AddComponent<Survivor>(); });
    SceneManager::Register(1, "Second", [](Scene&) { GameObject::Create("SecondThing"); });
    SceneManager::LoadScene(0);
    Frames(1);
    GameObject* keep = GameObject::Create("Keep");
    keep->AddComponent<Survivor>();
    DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef = keep;
    // Zeroed after both Survivors exist, so the 1 expected below is FirstThing's alone; a 2 would
    // mean that Keep was lost too.
    Survivor::destroyed = 0;
    Debug::Capture cap;
    SceneManager::LoadScene("Second");
    EXPECT_NE(GameObject::Find("FirstThing"), nullptr) << "loads happen at the end of the frame";
    Frames(1);
    EXPECT_EQ(GameObject::Find("FirstThing"), nullptr);
    EXPECT_NE(GameObject::Find("SecondThing"), nullptr);
    EXPECT_NE(keepRef.get(), nullptr);
    EXPECT_EQ(Survivor::destroyed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_TRUE(cap.Contains("Loaded scene 1 \"Second\""));
    // An unregistered index is reported by the call itself, with no frame in between.
    SceneManager::LoadScene(7);
    EXPECT_TRUE(cap.Contains("build index 7"));
}

TEST_F(ObjectsTest, BackgroundLoadCompletesOnALaterFrame) {
    SceneManager::Register(0, "A", [](Scene&) {});
    SceneManager::Register(1, "B", [](Scene&) { GameObject::Create("InB"); });
    // The operation is still open after the first frame and done after the second, unlike
    // LoadScene, which finishes at the end of the current frame.
    auto op = SceneManager::LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(GameObject::Find("InB"), nullptr);
}

TEST_F(ObjectsTest, SceneFilesUseThePrefabForm) {
    Write("Scenes/Small.scene", R"({"objects": [ {"name": "Camera", "tag": "MainCamera"},
                                                {"name": "World", "children": [{"name": "Ground"}]} ]})");
    // The path is given without its extension, as with Resources::Load.
    SceneManager::RegisterFile(0, "Small", "Scenes/Small");
    SceneManager::LoadScene(0);
    Frames(1);
    EXPECT_NE(GameObject::FindWithTag("MainCamera"), nullptr);
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
    // Ground is nested under World and does not count, which leaves Camera and World as roots.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2u);
}

TEST_F(ObjectsTest, LookupsInChildrenRespectActivity) {
    GameObject* root = GameObject::Create("Root");
    GameObject* off = GameObject::Create("Off", root->transform());
    off->AddComponent<Pointer>()->number = 1;
    off->SetActive(false);
    GameObject* on = GameObject::Create("On", root->transform());
    on->AddComponent<Pointer>()->number = 2;
    // Off comes first in child order but is inactive, so the plain lookup passes over it and finds
    // 2. With true it is included and, being first, gives 1.
    EXPECT_EQ(root->GetComponentInChildren<Pointer>()->number, 2);
    EXPECT_EQ(root->GetComponentInChildren<Pointer>(true)->number, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Pointer>(true).size(), 2u);
    // The search begins at the component's own object, so it returns On's transform and not
    // Root's.
    EXPECT_EQ(on->GetComponent<Pointer>()->GetComponentInParent<Transform>(), on->transform());
    EXPECT_EQ(FindObjectOfType<Pointer>()->number, 2);
    EXPECT_EQ(FindObjectsOfType<Pointer>(true).size(), 2u);
}

}  // namespace

namespace {

struct Tier {
    std::string name;
    int price = 0;
    RECORD_FIELDS(name, price)
};

enum class Mood { Calm, Happy = 5 };

}  // namespace

// The text is what an asset file writes for the value and what EnumName gives back.
ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Happy, "Happy"})

namespace {

struct StoreTable : ScriptableObject {
    std::vector<Tier> tiers;
    Mood mood = Mood::Calm;
    Color tint = Color::white();
    // Lists the fields by hand, each under its key in the asset file. The member initializers are
    // the defaults that remain when a value cannot be read.
    void Fields(FieldVisitor& v) override {
        Visit(v, "tiers", tiers);
        Visit(v, "mood", mood);
        Visit(v, "tint", tint);
    }
};

TEST_F(ObjectsTest, DataAssetsReadRecordsEnumsByNameAndKeepDefaultsOnBadFields) {
    RegisterDataAsset<StoreTable>();
    // The second price is text where a number belongs: that field stays 0, while its record and
    // the rest of the table are still read.
    Write("Data/Store.asset", R"({"tiers": [{"name": "Chair", "price": 120}, {"name": "Mirror", "price": "free"}],
                                  "mood": "Happy", "tint": "#FF8000"})");
    Debug::Capture cap;
    auto table = Resources::Load<StoreTable>("Data/Store");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->tiers.size(), 2u);
    EXPECT_EQ(table->tiers[0].name, "Chair");
    EXPECT_EQ(table->tiers[0].price, 120);
    EXPECT_EQ(table->tiers[1].price, 0) << "a mistyped field keeps its default";
    EXPECT_TRUE(cap.Contains("\"price\" should be a whole number"));
    EXPECT_EQ(table->mood, Mood::Happy);
    // FF is 255/255, 80 is 128/255 and 00 is 0; with no alpha digits given, alpha is 1.
    EXPECT_EQ(table->tint, Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_STREQ(EnumName(Mood::Happy), "Happy");
}

TEST(DebugLogTest, LinesGoToTheLogFileAsUtf8) {
    TempDir dir;
    auto file = dir.path() / "salon.log";
    Debug::SetLogFile(file.string());
    Debug::Log("截屏了一张照片: a.png");
    Debug::LogWarning("careful");
    Debug::SetLogFile("");
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // Compared byte for byte, so the text must reach the file unconverted. A plain message has no
    // prefix, while a warning gets one.
    EXPECT_EQ(first, "截屏了一张照片: a.png");
    EXPECT_EQ(second, "[warning] careful");
}

}  // namespace
