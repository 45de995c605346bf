#pragma once
// Animation: plays clips by name on its object, without a state machine.
// Each clip has an AnimationState whose `speed` and `normalizedTime` the
// game may read and write at any time (a written time is where the clip
// stands from the next frame on, also past 1 and also at speed 0).
//
// A clip played once stops when it runs off its end (its last pose stays, its
// time goes back to 0); looping clips count normalizedTime on past 1. Play
// stops the other clips; a clip that is already playing goes on. With
// `playAutomatically` the default `clip` starts when the component starts
// and whenever it is enabled again; disabling stops every clip.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/FreshOnCopy.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    float normalizedTime = 0.0f;  // passes of the clip; the game may write it
    float weight = 1.0f;
    WrapMode wrapMode = WrapMode::Default;  // Default: the component's, else the clip's
    bool enabled = false;                   // playing

    float length() const { return clip ? clip->length : 0.0f; }
    float time() const { return normalizedTime * length(); }
    void SetTime(float seconds) { normalizedTime = length() > 0.0f ? seconds / length() : 0.0f; }

private:
    friend class Animation;
    bool fresh_ = true;
};

class Animation : public Component {
public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    std::shared_ptr<AnimationClip> clip;  // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;
    FIELDS(clip, clips, playAutomatically, wrapMode)

    // False (and a log line) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name);
    bool isPlaying();
    // The state of a clip; none (and a log line) for an unknown name.
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    AnimationState* GetState(std::string_view name);
    void AddClip(std::shared_ptr<AnimationClip> newClip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount();

    // One step of `seconds` of game time (the frame loop calls this).
    void Advance(float seconds);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static const std::vector<Animation*>& All();

private:
    struct Runtime {
        bool built = false;
        const AnimationClip* seenClip = nullptr;
        size_t seenClipCount = 0;
        std::vector<std::unique_ptr<AnimationState>> states;
        AnimationBindings bindings;
        AnimationPose pose;
        std::set<std::string> warned;
        std::set<std::string> eventWarned;
    };
    void EnsureStates();
    AnimationState* Find(std::string_view name);
    void WarnOnce(const std::string& key, const std::string& text);
    static void StopState(AnimationState& s);

    FreshOnCopy<Runtime> run_;
};

}  // namespace engine
