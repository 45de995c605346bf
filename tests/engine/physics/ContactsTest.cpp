// Contacts between colliders of every body kind, as the mini-games use them:
// a dragged piece against slots and walls, a falling body on a floor.
#include <gtest/gtest.h>

#include "engine/animation/MotionTestSupport.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Writes down every contact call it hears.
class ContactLog : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    // Names are copied as text, so an entry stays readable after the object it speaks of is
    // destroyed.
    struct Entry {
        std::string what;
        std::string other;
    };
    std::vector<Entry> entries;
    // Counts trigger and collision stays together. They are kept out of entries so that a history
    // shows only beginnings and ends, however many steps a contact lasts.
    int stays = 0;
    // The first contact's normal from the latest collision enter that carried contacts; stays and
    // exits leave it alone.
    Vector2 lastNormal;

    void OnTriggerEnter2D(Collider2D* other) override { entries.push_back({"TriggerEnter", other->gameObject()->name}); }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    void OnTriggerExit2D(Collider2D* other) override { entries.push_back({"TriggerExit", other->gameObject()->name}); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        entries.push_back({"CollisionEnter", c.gameObject->name});
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& c) override { entries.push_back({"CollisionExit", c.gameObject->name}); }

    // Drops the names, so a whole history can be compared with a list of calls in one check, order
    // and count included.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.what);
        return out;
    }
};

// None means no Rigidbody2D at all, only a collider; the other three set the body type.
enum class Body { None, Static, Kinematic, Dynamic };

// Builds a box that logs its own contacts, so a test can look at either side of a pair. Position,
// body and collider are in place before any frame runs.
GameObject* MakeBox(const char* name, Vector3 at, Body body, bool trigger, Vector2 size = {1, 1}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    if (body != Body::None) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = body == Body::Static      ? RigidbodyType2D::Static
                       : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                                 : RigidbodyType2D::Dynamic;
        // Without gravity a dynamic box stays where the test puts it, so the same path serves all
        // body kinds.
        rb->gravityScale = 0.0f;
    }
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    go->AddComponent<ContactLog>();
    return go;
}

struct Pairing {
    Body dragged;
    Body standing;
    bool draggedTrigger;
    bool standingTrigger;
};

// Joins the motion fixture with a parameter, since MotionTest has none of its own.
class TriggerContacts : public testing::MotionTest, public ::testing::WithParamInterface<Pairing> {};

// Both sides must hear one enter and one exit, whichever of them is the trigger and whatever
// bodies they have.
TEST_P(TriggerContacts, DraggedColliderEntersStaysAndLeavesBothSides) {
    const Pairing p = GetParam();
    frameTime = 0.02f;  // one physics step a frame
    Engine::SetFixedFrameTime(frameTime);
    GameObject* piece = MakeBox("Piece", {-3, 0, 0}, p.dragged, p.draggedTrigger);
    GameObject* slot = MakeBox("Slot", {0, 0, 0}, p.standing, p.standingTrigger);
    auto* pieceLog = piece->GetComponent<ContactLog>();
    auto* slotLog = slot->GetComponent<ContactLog>();
    // The finger drags the piece across the slot by its transform.
    int enteredAt = -1, leftAt = -1;
    for (int frame = 0; frame < 30; ++frame) {
        // A quarter unit a frame: x is -1.0 at frame 8, 1.0 at frame 16 and 1.25 at frame 17.
        // These steps are exact in binary, so the edge cases do not hang on rounding.
        piece->transform()->SetPosition({-3.0f + 0.25f * frame, 0, 0});
        Frames(1);
        if (enteredAt < 0 && !pieceLog->entries.empty()) enteredAt = frame;
        // Two entries mean an enter and an exit; the comparison of the kinds below confirms that
        // they are those two.
        if (leftAt < 0 && pieceLog->entries.size() == 2) leftAt = frame;
    }
    const std::vector<std::string> expected{"TriggerEnter", "TriggerExit"};
    EXPECT_EQ(pieceLog->Kinds(), expected);
    EXPECT_EQ(slotLog->Kinds(), expected);
    EXPECT_EQ(pieceLog->entries[0].other, "Slot");
    EXPECT_EQ(slotLog->entries[0].other, "Piece");
    // Boxes 1 wide touch while their centres are at most 1 apart (edges that
    // meet count, as boxes carry a thin contact skin): x in [-1, 1].
    EXPECT_EQ(enteredAt, 8);  // x = -1.0
    EXPECT_EQ(leftAt, 17);    // x = 1.25
    // Contact lasts from frame 8 to frame 16, nine steps. The first is reported as the enter,
    // which leaves eight stays.
    EXPECT_EQ(pieceLog->stays, 8);
    EXPECT_EQ(slotLog->stays, 8);
}

// Each pairing has at least one trigger, which is why the test expects trigger calls and no
// collision calls. One pairing has no body on either side and must report all the same.
INSTANTIATE_TEST_SUITE_P(
    BodyKinds, TriggerContacts,
    ::testing::Values(Pairing{Body::Kinematic, Body::None, true, false}, Pairing{Body::Kinematic, Body::None, false, true},
                      Pairing{Body::Kinematic, Body::Static, true, true}, Pairing{Body::None, Body::None, true, true},
                      Pairing{Body::Kinematic, Body::Kinematic, true, false},
                      Pairing{Body::Dynamic, Body::None, true, false}));

class Contacts : public testing::MotionTest {};

// Runs the same scene four times and ends the contact in a different way each time. The wall is
// never touched by the change, yet it has to hear the exit.
TEST_F(Contacts, ContactEndsWhenAColliderIsSwitchedOffDeactivatedOrDestroyed) {
    enum class End { DisableCollider, DeactivateObject, DestroyObject, DisableBody };
    for (End end : {End::DisableCollider, End::DeactivateObject, End::DestroyObject, End::DisableBody}) {
        GameObject* piece = MakeBox("Piece", {0, 0, 0}, Body::Kinematic, true);
        // Centres 0.5 apart, with boxes 1 wide, overlap from the first frame.
        GameObject* wall = MakeBox("Wall", {0.5f, 0, 0}, Body::None, true);
        auto* wallLog = wall->GetComponent<ContactLog>();
        Frames(1);
        ASSERT_EQ(wallLog->Kinds(), std::vector<std::string>{"TriggerEnter"});
        switch (end) {
            case End::DisableCollider: piece->GetComponent<BoxCollider2D>()->SetEnabled(false); break;
            case End::DeactivateObject: piece->SetActive(false); break;
            case End::DestroyObject: Destroy(piece); break;
            // The collider itself stays enabled here; switching off the body it belongs to must be
            // enough.
            case End::DisableBody: piece->GetComponent<Rigidbody2D>()->simulated = false; break;
        }
        Frames(2);
        EXPECT_EQ(wallLog->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"})) << static_cast<int>(end);
        // After the destroying round piece still holds the old address, so the rest of the round
        // goes through pieceLeft, which is null then.
        Ref<GameObject> pieceLeft = end == End::DestroyObject ? nullptr : piece;  // a destroyed piece is gone
        if (pieceLeft) {
            EXPECT_FALSE(Physics2D::IsTouching(wall->GetComponent<BoxCollider2D>(), pieceLeft->GetComponent<BoxCollider2D>()));
        }
        // Both boxes have to go before the next round, which puts new ones in the same places; a
        // leftover would add contacts to the new logs.
        Destroy(wall);
        if (pieceLeft) Destroy(pieceLeft.get());
        Frames(1);
    }
}

TEST_F(Contacts, FallingBodyHitsTheFloorAndLeavesIt) {
    GameObject* floor = MakeBox("Floor", {0, -1, 0}, Body::None, false, {10, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 2, 0});
    // Body type and gravity are left at their defaults, so the fall depends on a new body being
    // dynamic and having weight.
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* floorLog = floor->GetComponent<ContactLog>();
    Frames(20);  // 2 s: it has fallen onto the floor and rests there
    // A single enter: while the ball rests, the contact goes on as stays and does not begin again.
    EXPECT_EQ(ballLog->Kinds(), std::vector<std::string>{"CollisionEnter"});
    EXPECT_EQ(floorLog->Kinds(), std::vector<std::string>{"CollisionEnter"});
    EXPECT_NEAR(ball->transform()->position().y, 0.0f, 0.05f);  // resting on the floor's top at -0.5
    // Each side gets the normal seen from itself, so the two point in opposite ways.
    EXPECT_GT(ballLog->lastNormal.y, 0.9f);    // pushed up, away from the floor
    EXPECT_LT(floorLog->lastNormal.y, -0.9f);  // and the floor pushed down
    EXPECT_GT(ballLog->stays, 0);

    ball->transform()->SetPosition({0, 5, 0});  // picked up by the game
    // Moving the transform does not stand for a change of speed; the body is set to rest so that
    // the next frame starts without any.
    rb->SetVelocity({0, 0});
    Frames(1);
    EXPECT_EQ(ballLog->Kinds(), (std::vector<std::string>{"CollisionEnter", "CollisionExit"}));
    EXPECT_EQ(floorLog->entries.back().other, "Ball");
}

TEST_F(Contacts, DynamicBodyMovesItsTransformAndItsChildColliders) {
    GameObject* cart = GameObject::Create("Cart");
    auto* rb = cart->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0.0f;
    GameObject* wheel = GameObject::Create("Wheel", cart->transform());
    wheel->transform()->SetLocalPosition({1, 0, 0});
    // The wheel has no body of its own, so its collider belongs to the cart's.
    auto* wheelBox = wheel->AddComponent<BoxCollider2D>();
    cart->AddComponent<BoxCollider2D>();
    rb->SetVelocity({2, 0});
    Frames(5);  // 0.5 s
    // 2 units a second for 0.5 s moves the cart by 1; the wheel keeps its local offset of 1 and
    // ends at 2.
    EXPECT_NEAR(cart->transform()->position().x, 1.0f, 1e-3);
    EXPECT_NEAR(wheel->transform()->position().x, 2.0f, 1e-3);
    EXPECT_EQ(wheelBox->attachedRigidbody(), rb);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), wheelBox);
    // Two colliders of one body never touch each other.
    EXPECT_FALSE(Physics2D::IsTouching(wheelBox, cart->GetComponent<BoxCollider2D>()));
}

TEST_F(Contacts, IgnoredLayersDoNotTouch) {
    GameObject* a = MakeBox("A", {0, 0, 0}, Body::Kinematic, true);
    GameObject* b = MakeBox("B", {0.2f, 0, 0}, Body::None, false);
    // Set before the first frame, so that no contact can begin on the default layers.
    a->layer = 9;
    b->layer = 10;
    Physics2D::IgnoreLayerCollision(9, 10);
    Frames(2);
    EXPECT_TRUE(a->GetComponent<ContactLog>()->entries.empty());
    // The layers are named in the other order on purpose: the pair counts, not its order. Nothing
    // has moved, so lifting the rule alone must start the contact. It also clears a setting made
    // through a static call.
    Physics2D::IgnoreLayerCollision(10, 9, false);
    Frames(1);
    EXPECT_EQ(a->GetComponent<ContactLog>()->Kinds(), std::vector<std::string>{"TriggerEnter"});
}

TEST_F(Contacts, AHandlerThatDestroysTheOtherSideIsSafe) {
    class Eater : public Component, public ITriggerHandler2D {
    public:
        // The other object is destroyed inside the call itself, while the contact is still being
        // reported.
        void OnTriggerEnter2D(Collider2D* other) override { DestroyImmediate(other->gameObject()); }
    };
    GameObject* mouth = MakeBox("Mouth", {0, 0, 0}, Body::Kinematic, true);
    mouth->AddComponent<Eater>();
    MakeBox("Crumb", {0.1f, 0, 0}, Body::None, false);
    Debug::Capture cap;
    Frames(2);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
    EXPECT_EQ(GameObject::Find("Crumb"), nullptr);
    // The mouth still hears the exit, and its log reads the other object's name in that call, so
    // the collider passed in must still lead to its object then.
    EXPECT_EQ(mouth->GetComponent<ContactLog>()->Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
}

TEST_F(Contacts, ContactEndedByAHandlerStillReachesBothSidesInOrder) {
    // The slot switches the piece's collider off as soon as it is touched.
    class Closer : public Component, public ITriggerHandler2D {
    public:
        // The slot may be called before the piece has heard of the contact. The piece must get its
        // enter first and its exit after it even so.
        void OnTriggerEnter2D(Collider2D* other) override { other->SetEnabled(false); }
    };
    GameObject* slot = MakeBox("Slot", {0, 0, 0}, Body::None, true);
    slot->AddComponent<Closer>();
    GameObject* piece = MakeBox("Piece", {0.3f, 0, 0}, Body::Kinematic, true);
    Frames(2);
    const std::vector<std::string> both{"TriggerEnter", "TriggerExit"};
    EXPECT_EQ(slot->GetComponent<ContactLog>()->Kinds(), both);
    EXPECT_EQ(piece->GetComponent<ContactLog>()->Kinds(), both);
    // The contact ends in the step it began in, so no stay may come between the two calls.
    EXPECT_EQ(piece->GetComponent<ContactLog>()->stays, 0);
}

}  // namespace
}  // namespace engine
