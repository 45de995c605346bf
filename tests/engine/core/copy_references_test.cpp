// Instantiate points every reference a copy carries at the copy's own parts
// when its target lies in the copied hierarchy: fields the prefab system
// does not list, lists of references, callbacks holding references. A
// reference to anything outside the copy keeps its target.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Holder : Component {
    int hits = 0;
    Ref<GameObject> object;                  // not in FIELDS: set by code
    Ref<Component> component;
    std::vector<Ref<Holder>> list;
    struct Pair {
        Ref<Holder> a, b;
    } pair;
    std::function<void()> onPoke;            // a callback holding a reference
    void Poke() { ++hits; }
};

// A component that cannot be copied: the copy goes without it.
struct Unique : Component {
    Unique() = default;
    Unique(const Unique&) = delete;
};

class CopyReferences : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Holder>("Holder");
        TypeRegistry::Register<Unique>("Unique");
    }
};

TEST_F(CopyReferences, EveryReferenceIntoTheCopyFollowsItAndOutsideOnesStay) {
    GameObject* outside = GameObject::Create("Outside");
    Holder* far = outside->AddComponent<Holder>();
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    Holder* top = root->AddComponent<Holder>();
    Holder* low = child->AddComponent<Holder>();

    top->object = child;
    top->component = low;
    top->list = {low, far, top};
    top->pair = {low, far};
    Ref<Holder> lowRef(low), farRef(far);
    top->onPoke = [lowRef, farRef] {
        if (lowRef) lowRef->Poke();
        if (farRef) farRef->Poke();
    };
    low->object = root;                    // a child pointing up at the copied root
    low->component = root->transform();

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
    Holder* ctop = copy->GetComponent<Holder>();
    Holder* clow = copyChild->GetComponent<Holder>();
    ASSERT_NE(clow, low);

    EXPECT_EQ(ctop->object.get(), copyChild);
    EXPECT_EQ(ctop->component.get(), clow);
    ASSERT_EQ(ctop->list.size(), 3u);
    EXPECT_EQ(ctop->list[0].get(), clow);
    EXPECT_EQ(ctop->list[1].get(), far);
    EXPECT_EQ(ctop->list[2].get(), ctop);
    EXPECT_EQ(ctop->pair.a.get(), clow);
    EXPECT_EQ(ctop->pair.b.get(), far);
    EXPECT_EQ(clow->object.get(), copy);
    EXPECT_EQ(clow->component.get(), copy->transform());

    ctop->onPoke();
    EXPECT_EQ(clow->hits, 1);
    EXPECT_EQ(low->hits, 0);
    EXPECT_EQ(far->hits, 1);
    // The original is untouched.
    EXPECT_EQ(top->object.get(), child);
    EXPECT_EQ(top->list[0].get(), low);
    top->onPoke();
    EXPECT_EQ(low->hits, 1);
    EXPECT_EQ(clow->hits, 1);
}

TEST_F(CopyReferences, ReferencesToACopysPartsReadAsGoneWhenTheCopyIsDestroyed) {
    GameObject* root = GameObject::Create("Root");
    Holder* top = root->AddComponent<Holder>();
    top->component = GameObject::Create("Child", root->transform())->AddComponent<Holder>();
    GameObject* copy = Instantiate(root);
    Ref<Component> kept = copy->GetComponent<Holder>()->component;
    ASSERT_TRUE(kept);
    Destroy(copy);
    Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(kept.IsMissing());
    EXPECT_TRUE(top->component);
}

TEST_F(CopyReferences, AReferenceToAPartThatCannotBeCopiedKeepsTheOriginal) {
    GameObject* root = GameObject::Create("Root");
    Unique* unique = root->AddComponent<Unique>();
    Holder* holder = root->AddComponent<Holder>();
    holder->component = unique;
    Debug::Capture cap;
    GameObject* copy = Instantiate(root);
    EXPECT_TRUE(cap.Contains("cannot be copied"));
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Holder>()->component.get(), unique);
}

TEST_F(CopyReferences, CopiesOutsideInstantiateKeepTheirTargets) {
    GameObject* root = GameObject::Create("Root");
    Holder* holder = root->AddComponent<Holder>();
    holder->component = holder;
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    Ref<Component> plain = holder->component;  // an ordinary copy, after Instantiate
    EXPECT_EQ(plain.get(), holder);
}

}  // namespace
