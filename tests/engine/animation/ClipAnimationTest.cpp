// Clip animation (the face features the correction tool scrubs, the books'
// jump) and reading clips from their files.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MotionTestSupport.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Plays clips through the Animation component and checks the objects they move, then feeds JSON
// directly to the clip and controller readers. The playback tests write a clip file, load it
// through Resources and advance time in 0.1 s frames. The state looked up by clip name holds
// speed, wrap mode and normalised time, so a value written there takes effect at the next frame.
// The reader tests need no scene; they check parsed values, and capture the log to see that a bad
// part is reported and whether the rest stays usable.
class ClipAnimation : public testing::MotionTest {
protected:
    // A feature whose x runs 0 -> 4 over 2 s, played by an Animation.
    Animation* MakeFeature(const std::string& clipJson, GameObject** out = nullptr) {
        WriteText("Animation/Feature.anim", clipJson);
        GameObject* go = GameObject::Create("Feature");
        auto* a = go->AddComponent<Animation>();
        // Turned off so that each test decides when playback starts.
        a->playAutomatically = false;
        // The clip takes its name from the last part of its path, so tests look it up as
        // "Feature".
        a->clips.push_back(Resources::Load<AnimationClip>("Animation/Feature"));
        EXPECT_NE(a->clips.back(), nullptr);
        if (out) *out = go;
        return a;
    }
};

// Over 2 s, x is twice the time in seconds, or four times the normalised time. No wrap mode is
// given, so the clip plays once.
constexpr const char* kFeature = R"({"length": 2, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [2, 4]]}]})";

TEST_F(ClipAnimation, WrittenNormalisedTimeIsWhereTheClipStandsAlsoPastTheEnd) {
    GameObject* go = nullptr;
    Animation* a = MakeFeature(kFeature, &go);
    ASSERT_TRUE(a->Play("Feature"));
    AnimationState* s = (*a)["Feature"];
    ASSERT_NE(s, nullptr);
    s->speed = 0.0f;  // stands still; only the finger moves it
    Frames(2);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.0f);

    // A quarter of the 2 s clip is 0.5 s, where x is 1. With speed 0, the frame samples this time
    // without adding to it.
    s->normalizedTime += 0.25f;
    Frames(1);
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(s->normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);

    // The written value is kept, not clamped to 1, while the pose stops at the last key. At speed
    // 0, standing past the end does not end the clip.
    s->normalizedTime = 1.3f;
    Frames(1);
    EXPECT_NEAR(go->transform()->localPosition().x, 4.0f, 1e-5);  // the end pose
    EXPECT_FLOAT_EQ(s->normalizedTime, 1.3f);
    EXPECT_TRUE(a->IsPlaying("Feature"));

    // Normalised 0.5 is 1.0 s; one frame at speed 1 makes it 1.1 s, hence 0.55 and x = 2.2.
    // Playback goes on from the written time.
    s->normalizedTime = 0.5f;  // scrubbing back
    s->speed = 1.0f;
    Frames(1);
    EXPECT_NEAR(s->normalizedTime, 0.55f, 1e-5);
    EXPECT_NEAR(go->transform()->localPosition().x, 2.2f, 1e-4);
}

TEST_F(ClipAnimation, OnceClipStopsAtItsEndAndLoopingClipRunsOn) {
    GameObject* go = nullptr;
    Animation* a = MakeFeature(kFeature, &go);
    a->Play("Feature");
    // 2.5 s runs past the 2 s length, so a clip that plays once must have ended.
    Frames(25);
    EXPECT_FALSE(a->IsPlaying("Feature"));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_NEAR(go->transform()->localPosition().x, 4.0f, 1e-5);  // its last pose stays
    EXPECT_FLOAT_EQ((*a)["Feature"]->normalizedTime, 0.0f);       // and it is rewound

    (*a)["Feature"]->wrapMode = WrapMode::Loop;
    a->Play("Feature");
    // The same 2.5 s in a loop gives 2.5 / 2 = 1.25: one full pass plus 0.5 s, where x is 1. This
    // relies on the ended clip having been rewound to zero.
    Frames(25);
    EXPECT_TRUE(a->IsPlaying("Feature"));
    EXPECT_NEAR((*a)["Feature"]->normalizedTime, 1.25f, 1e-4);
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-4);
}

TEST_F(ClipAnimation, PlayStopsTheOthersAndUnknownNamesAreLogged) {
    WriteText("Animation/Other.anim", R"({"length": 1, "loop": true})");
    Animation* a = MakeFeature(kFeature);
    a->AddClip(Resources::Load<AnimationClip>("Animation/Other"), "Other");
    // Counts the clip put in the clips list as well as the one given to AddClip.
    EXPECT_EQ(a->GetClipCount(), 2);
    a->Play("Feature");
    Frames(3);
    a->Play("Other");
    EXPECT_FALSE(a->IsPlaying("Feature"));
    // Stopping a clip because another starts rewinds it too.
    EXPECT_FLOAT_EQ((*a)["Feature"]->normalizedTime, 0.0f);
    EXPECT_TRUE(a->IsPlaying("Other"));

    Debug::Capture cap;
    EXPECT_FALSE(a->Play("Missing"));
    EXPECT_EQ((*a)["Missing"], nullptr);
    EXPECT_TRUE(cap.Contains("no clip \"Missing\""));
    // Play and the lookup both miss, yet they leave a single line between them. The failed Play
    // must not disturb the clip already running.
    EXPECT_EQ(cap.lines().size(), 1u);
    EXPECT_TRUE(a->IsPlaying("Other"));

    a->Stop();
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(ClipAnimation, DefaultClipPlaysWhenTheObjectComesBack) {
    WriteText("Animation/Jump.anim", R"({"length": 0.5, "curves": [{"property": "localScale.y", "keys": [[0, 1], [0.5, 2]]}]})");
    GameObject* book = GameObject::Create("Book");
    auto* a = book->AddComponent<Animation>();
    a->clip = Resources::Load<AnimationClip>("Animation/Jump");
    // No Play call is needed, as playAutomatically keeps its default here. Two frames are 0.2 s of
    // 0.5 s, so the scale is 1 + 0.4 = 1.4.
    Frames(2);
    EXPECT_TRUE(a->IsPlaying("Jump"));
    EXPECT_NEAR(book->transform()->localScale().y, 1.4f, 1e-4);
    book->SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    // The state is read before another frame runs: reactivation itself must restart the clip, from
    // zero and not from where it stood.
    book->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("Jump"));
    EXPECT_FLOAT_EQ((*a)["Jump"]->normalizedTime, 0.0f);
}

TEST_F(ClipAnimation, DrivesComponentFieldsByTypeAndName) {
    // Covers the ways a curve finds its target: no path means the animated object, a path means a
    // child by name, and without a component the property belongs to the transform or the object
    // itself. The colour keys mix an array with a hex string, and both must give the same kind of
    // channels.
    WriteText("Animation/Fade.anim", R"({"length": 1, "curves": [
        {"component": "SpriteRenderer", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, "#FF000000"]]},
        {"component": "SpriteRenderer", "property": "enabled", "keys": [[0, 1], [0.5, 0]]},
        {"path": "Bar", "component": "Image", "property": "fillAmount", "keys": [[0, 0], [1, 1]]},
        {"path": "Bar", "component": "Image", "property": "color.g", "keys": [[0, 1], [1, 0]]},
        {"path": "Spark", "property": "active", "keys": [[0, 0], [0.3, 1]]},
        {"property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}]})");
    GameObject* go = GameObject::Create("Glow");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* bar = GameObject::Create("Bar", go->transform())->AddComponent<Image>();
    GameObject* spark = GameObject::Create("Spark", go->transform());
    auto* a = go->AddComponent<Animation>();
    a->clip = Resources::Load<AnimationClip>("Animation/Fade");
    // At 0.2 s the linear curves are a fifth of the way: white fading to transparent black gives
    // 0.8 per channel, and a 90 degree turn gives 18.
    Frames(2);
    EXPECT_NEAR(sr->color.g, 0.8f, 1e-4);
    EXPECT_NEAR(sr->color.a, 0.8f, 1e-4);
    EXPECT_TRUE(sr->enabled());
    EXPECT_NEAR(bar->fillAmount, 0.2f, 1e-4);
    EXPECT_NEAR(bar->color.g, 0.8f, 1e-4);
    // A linear curve would read about 0.67 here, so an on/off property has to hold its last key
    // until the next one is reached.
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 18.0f, 1e-3);
    // This brings the clip to 0.6 s, past the switch of enabled at 0.5 and of active at 0.3.
    Frames(4);
    EXPECT_FALSE(sr->enabled());
    EXPECT_TRUE(spark->activeSelf());
}

// --- reading clips ---

TEST(AnimationCurves, InterpolateAsTold) {
    struct Case {
        CurveInterpolation interp;
        float at, expected;
    };
    // The curve rises from 0 to 2 at time 1 and falls back to 0 at time 2. Times outside the keys
    // take the nearest end value, constant curves hold the left key until the next key's exact
    // time, and a smooth curve passes the halfway value at the middle of a segment.
    const Case cases[] = {
        {CurveInterpolation::Linear, -1.0f, 0.0f},  {CurveInterpolation::Linear, 0.5f, 1.0f},
        {CurveInterpolation::Linear, 1.5f, 1.0f},   {CurveInterpolation::Linear, 9.0f, 0.0f},
        {CurveInterpolation::Constant, 0.99f, 0.0f}, {CurveInterpolation::Constant, 1.0f, 2.0f},
        {CurveInterpolation::Smooth, 0.5f, 1.0f},   {CurveInterpolation::Smooth, 1.0f, 2.0f},
    };
    for (const auto& c : cases) {
        AnimationCurve curve({{0, 0}, {1, 2}, {2, 0}}, c.interp);
        EXPECT_NEAR(curve.Evaluate(c.at), c.expected, 1e-5) << static_cast<int>(c.interp) << " at " << c.at;
    }
    // Slopes given with the keys shape the way between them.
    AnimationCurve eased({{0, 0, 0, 0, true}, {1, 1, 0, 0, true}});
    // With both slopes zero the cubic is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625,
    // where a straight line would give 0.25.
    EXPECT_NEAR(eased.Evaluate(0.25f), 0.15625f, 1e-5);
}

TEST(AnimationClips, ReadVectorsColoursAssetsAndEvents) {
    // Length is left out so that it has to be worked out, and the sprite keys and events are
    // deliberately out of time order.
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
      "wrapMode": "PingPong",
      "curves": [
        {"path": "A", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [2, 3, 1]]]},
        {"component": "SpriteRenderer", "property": "color", "keys": [[0, "#FF8000FF"], [1, "#00000080"]]},
        {"component": "SpriteRenderer", "property": "sprite", "keys": [[0.2, "Texture/B"], [0, "Texture/A"], [0.7, null]]}],
      "events": [{"time": 0.9, "function": "Late", "float": 1.5}, {"time": 0.1, "function": "Early", "string": "go"}]
    })"), "Animation/Test");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Test");
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    EXPECT_TRUE(clip->isLooping());
    EXPECT_FLOAT_EQ(clip->length, 1.0f);  // up to the last key or event
    ASSERT_EQ(clip->curves.size(), 7u);   // three scale axes, four colour channels
    // Vector properties are split into one curve per component, in file order: indices 0 to 2 are
    // scale x, y, z and 3 to 6 are colour r, g, b, a.
    EXPECT_EQ(clip->curves[1].binding.property, "localScale.y");
    EXPECT_FLOAT_EQ(clip->curves[1].curve.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(clip->curves[3].binding.property, "color.r");
    // Index 4 is green, 0x80 in the first colour; index 6 below is alpha, 0x80 in the second.
    EXPECT_NEAR(clip->curves[4].curve.Evaluate(0.0f), 128.0f / 255.0f, 1e-5);
    EXPECT_NEAR(clip->curves[6].curve.Evaluate(1.0f), 128.0f / 255.0f, 1e-5);
    ASSERT_EQ(clip->objectCurves.size(), 1u);
    const ObjectCurve& sprites = clip->objectCurves[0];
    // KeyAt returns the last key at or before the time, which needs the keys sorted on reading. A
    // null asset becomes an empty path.
    EXPECT_EQ(sprites.keys[sprites.KeyAt(0.1f)].path, "Texture/A");
    EXPECT_EQ(sprites.keys[sprites.KeyAt(0.2f)].path, "Texture/B");
    EXPECT_EQ(sprites.keys[sprites.KeyAt(0.9f)].path, "");
    ASSERT_EQ(clip->events.size(), 2u);
    // Events are sorted by time, so "Early" comes first although written second. The argument is a
    // variant whose type follows the JSON field, and std::get throws if it holds another.
    EXPECT_EQ(clip->events[0].functionName, "Early");
    EXPECT_EQ(std::get<std::string>(clip->events[0].argument.value), "go");
    EXPECT_FLOAT_EQ(std::get<float>(clip->events[1].argument.value), 1.5f);
    // Default falls back on the clip's own PingPong mode: 1.25 is 0.25 past the 1 s end, counted
    // back to 0.75.
    EXPECT_DOUBLE_EQ(clip->WrapTime(1.25, WrapMode::Default), 0.75);  // on its way back
}

TEST(AnimationClips, BadPartsAreLoggedAndLeftOut) {
    struct Case {
        const char* json;
        const char* logged;
        bool usable;
    };
    // Usable is false in two cases: a document that is not an object, and a tangent of the wrong
    // type, which makes the whole clip malformed. In the others a clip still comes out despite the
    // logged part.
    const Case cases[] = {
        {R"([1, 2])", "is not a JSON object", false},
        {R"({"length": "long", "curves": [{"property": "active", "keys": [[0.5, 1]]}]})", "bad \"length\"", true},
        {R"({"curves": [{"keys": [[0, 1]]}]})", "without a \"property\"", true},
        {R"({"curves": [{"property": "localPosition.x", "keys": [[0, 1], 7]}]})", "a key must be", true},
        {R"({"curves": [{"property": "localScale", "keys": [[0, [1, 1]], [1, [1, 2, 3]]]}]})",
         "different numbers of values", true},
        {R"({"curves": [{"property": "localPosition.x", "interpolation": "cubic", "keys": [[0, 1]]}]})",
         "unknown interpolation", true},
        {R"({"wrapMode": "Bounce"})", "unknown wrapMode", true},
        {R"({"events": [{"time": "soon", "function": "Go"}]})", "needs \"time\" and \"function\"", true},
        {R"({"frameRate": 30, "curves": [{"property": "localPosition.x", "keys": [{"time": 0, "value": 1, "inTangent": "flat"}]}]})",
         "is malformed", false},
    };
    for (const auto& c : cases) {
        // A fresh capture per case keeps a message from an earlier case from satisfying this one.
        Debug::Capture cap;
        auto clip = AnimationClip::FromJson(nlohmann::json::parse(c.json), "Animation/Bad");
        EXPECT_EQ(clip != nullptr, c.usable) << c.json;
        EXPECT_TRUE(cap.Contains(c.logged)) << c.json;
    }
}

TEST(AnimatorControllers, BadPartsAreLoggedAndLeftOut) {
    // json, what is logged, whether a controller comes out
    const char* states = R"("states": [{"name": "A"}, {"name": "B"}])";
    const std::string params = R"("parameters": [{"name": "On", "type": "Bool"}, {"name": "N", "type": "Int"}])";
    // A transition or default state that cannot be resolved still leaves a controller. None comes
    // out when no usable layer remains, or when a value such as exitTime has the wrong type. A
    // transition with neither conditions nor an exit time is reported as one that could never be
    // taken.
    const std::string cases[][3] = {
        {"{" + std::string(states) + R"(, "transitions": [{"from": "A", "to": "C", "hasExitTime": true}]})",
         "no state \"C\"", "1"},
        {"{" + std::string(states) + R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "X"}]}]})",
         "no parameter \"X\"", "1"},
        {"{" + params + "," + states +
             R"(, "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "On", "mode": "Greater"}]}]})",
         "does not fit parameter \"On\"", "1"},
        {"{" + std::string(states) + R"(, "transitions": [{"from": "A", "to": "B"}]})", "could never be taken", "1"},
        {"{" + std::string(states) + R"(, "defaultState": "Z"})", "default state \"Z\" does not exist", "1"},
        {R"({"states": []})", "has no usable layer", "0"},
        {"{" + std::string(states) + R"(, "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": "end"}]})",
         "is malformed", "0"},
        {R"({"parameters": [{"name": "P", "type": "Vector"}], "states": [{"name": "A"}]})", "has no known type", "1"},
    };
    for (const auto& c : cases) {
        Debug::Capture cap;
        auto ctl = RuntimeAnimatorController::FromJson(nlohmann::json::parse(c[0]), "Animation/Bad");
        // The third column is text like the others, so "1" stands for a controller being returned.
        EXPECT_EQ(ctl != nullptr, c[2] == "1") << c[0];
        EXPECT_TRUE(cap.Contains(c[1])) << c[0];
    }
}

}  // namespace
}  // namespace engine
