/*
 * Plays named clips on a game object, with one state per clip name. Play only enables a state;
 * Advance moves the enabled ones on, firing the events of the step, sampling each clip into a
 * shared pose and applying that pose to the transform at the end. EnsureStates builds the states
 * from the clip fields on demand, so the lookups run it first. Event receivers may change or
 * destroy the component in the middle of Advance, which therefore checks again after firing.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/ClipEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Holds plain pointers that the constructors add and the destructor removes. Being a local static,
// the list exists before the first constructor uses it, whatever the order of static
// initialisation.
std::vector<Animation*>& Registry() {
    static std::vector<Animation*> all;
    return all;
}

}  // namespace

Animation::Animation() { Registry().push_back(this); }
// Copies the settings but not the playback data in run_, so a copy does not take over playing
// states. It has to register itself, since the default constructor does not run for a copy.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      clips(other.clips),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode) {
    Registry().push_back(this);
}
Animation::~Animation() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Animation*>& Animation::All() { return Registry(); }

// The key decides what counts as a repeat, not the text. Clip names get the prefix "s:", which
// keeps them apart from the fixed keys starting with "#".
void Animation::WarnOnce(const std::string& key, const std::string& text) {
    if (!run_->warned.insert(key).second) return;
    std::string who = gameObject() ? gameObject()->name : std::string("?");
    Debug::LogWarning("Animation on '" + who + "': " + text);
}

void Animation::EnsureStates() {
    // Clips assigned to the fields after the component woke up join too.
    Runtime& r = *run_;
    if (r.built && r.seenClip == clip.get() && r.seenClipCount == clips.size()) return;
    r.built = true;
    r.seenClip = clip.get();
    r.seenClipCount = clips.size();
    // The first clip with a given name wins, so a default clip that is also in the list gets a
    // single state. Existing states are left alone, and a rebuild does not disturb one that is
    // playing.
    auto add = [&](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        for (const auto& s : r.states)
            if (s->name == c->name) return;
        auto st = std::make_unique<AnimationState>();
        st->name = c->name;
        st->clip = c;
        // States are held by pointer, so an AnimationState handed out earlier stays valid when the
        // vector grows.
        r.states.push_back(std::move(st));
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

AnimationState* Animation::Find(std::string_view name) {
    EnsureStates();
    for (const auto& s : run_->states)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    AnimationState* s = Find(name);
    if (!s) WarnOnce("s:" + std::string(name), "no clip \"" + std::string(name) + "\"");
    return s;
}

// Also rewinds and marks the state fresh, so the next Play begins at the start and Advance passes
// that on to the event code.
void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.normalizedTime = 0.0f;
    s.fresh_ = true;
}

bool Animation::Play() {
    if (!clip) {
        WarnOnce("#noclip", "Play without a default clip does nothing");
        return false;
    }
    return Play(clip->name);
}

// Stops and rewinds the other states, but leaves the target's time alone: calling Play again on a
// running clip does not restart it. An unknown name returns false before anything is stopped.
bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    for (const auto& s : run_->states)
        if (s.get() != target && s->enabled) StopState(*s);
    if (!target->enabled) {
        target->enabled = true;
        target->fresh_ = true;
    }
    return true;
}

void Animation::Stop() {
    EnsureStates();
    for (const auto& s : run_->states) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) StopState(*s);
}

void Animation::Rewind() {
    EnsureStates();
    for (const auto& s : run_->states) s->normalizedTime = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->normalizedTime = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) {
    AnimationState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() {
    EnsureStates();
    for (const auto& s : run_->states)
        if (s->enabled) return true;
    return false;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
    if (!newClip) {
        WarnOnce("#addnull", "AddClip without a clip does nothing");
        return;
    }
    EnsureStates();
    // A known name keeps its state and swaps only the clip, so its time, speed and enabled flag
    // carry over.
    if (AnimationState* s = Find(name)) {
        s->clip = std::move(newClip);
        return;
    }
    auto st = std::make_unique<AnimationState>();
    st->name = std::move(name);
    st->clip = std::move(newClip);
    run_->states.push_back(std::move(st));
}

void Animation::RemoveClip(std::string_view name) {
    // The build has to come before the erase; a first build afterwards would bring back a name
    // still present in the clip fields. Erasing destroys the state, so pointers to it become
    // invalid.
    EnsureStates();
    auto& st = run_->states;
    st.erase(std::remove_if(st.begin(), st.end(), [&](const auto& s) { return s->name == name; }), st.end());
}

int Animation::GetClipCount() {
    EnsureStates();
    return static_cast<int>(run_->states.size());
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play(clip->name);
}

// The isPlaying check keeps this from replacing a clip that is already running, such as one
// started by OnEnable.
void Animation::Start() {
    // A default clip set right after the component was added plays too.
    if (playAutomatically && clip && !isPlaying()) Play(clip->name);
}

void Animation::OnDisable() { Stop(); }

void Animation::Advance(float seconds) {
    EnsureStates();
    // Turns false if an event receiver destroys the component; from then on neither members nor r
    // may be touched.
    Ref<Animation> self(this);
    Runtime& r = *run_;
    // By index and through the state itself: event receivers may play, stop or add clips.
    for (size_t i = 0; i < r.states.size(); ++i) {
        AnimationState* s = r.states[i].get();
        if (!s->enabled || !s->clip) continue;
        const AnimationClip& c = *s->clip;
        // The state's own mode comes first, then the component's, then the clip's.
        WrapMode mode = s->wrapMode != WrapMode::Default ? s->wrapMode
                        : wrapMode != WrapMode::Default   ? wrapMode
                                                          : c.wrapMode;
        const double len = c.length;
        const double from = static_cast<double>(s->normalizedTime) * len;  // a written time counts from here
        // For a 2 s clip at normalizedTime 0.25, from is 0.5 s; a step of 0.1 s at speed 2 gives
        // 0.7 s.
        const double to = from + static_cast<double>(seconds) * s->speed;
        const bool fresh = s->fresh_;
        s->fresh_ = false;
        FireClipEvents(gameObject(), c, mode, from, to, fresh, r.eventWarned);
        if (!self) return;
        // A receiver may have removed or stopped this state. The pointer is compared before s is
        // read, because a removed state is already destroyed.
        if (i >= r.states.size() || r.states[i].get() != s || !s->enabled) continue;
        const bool once = mode == WrapMode::Once || mode == WrapMode::Default;
        bool ended = false;
        if (len > 0.0) {
            // Stored unwrapped: a looping 2 s clip at 2.5 s holds 1.25, and WrapTime maps the time
            // back when sampling.
            s->normalizedTime = static_cast<float>(to / len);
            // Backward play ends at the start of the clip, and a speed of zero does not end it.
            // The small margin absorbs rounding from the float time.
            ended = once && ((s->speed > 0.0f && to >= len - 1e-6) || (s->speed < 0.0f && to <= 1e-6));
        } else {
            ended = once;  // a clip without length has only its first pose
        }
        // Samples at to rather than at the stored time, so a clip that ends in this step still
        // adds its pose before StopState rewinds it.
        r.bindings.Sample(s->clip, c.WrapTime(to, mode), s->weight, r.pose);
        if (ended) StopState(*s);
    }
    r.bindings.Apply(transform(), r.pose);
}

}  // namespace engine
