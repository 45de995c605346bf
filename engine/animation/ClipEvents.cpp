/*
 * Works out which events a stretch of playback passed and calls them on the receiver's components.
 * FireClipEvents gathers the due events with their unwrapped times, sorts them in playing
 * direction, and only then lets Deliver call the methods. The gathered entries point into the
 * clip's event list, so that list must stay unchanged until the last call returns.
 */
#include "engine/animation/ClipEvents.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr double kEps = 1e-6;
// A frame never covers more playback cycles than this (a tiny looping clip
// under a long stall would otherwise fire without end).
constexpr long kMaxCyclesPerCall = 64;

struct Due {
    double at;
    const AnimationEvent* event;
};

// The start is left out and the end counts, so a caller that passes the last `to` as the next
// `from` does not repeat an event on the border. From 0.5 to 1.0, an event at 1.0 fires and one at
// 0.5 waits for includeFrom.
bool Passed(double at, double from, double to, bool includeFrom) {
    if (to >= from) return (at > from + kEps || (includeFrom && at >= from - kEps)) && at <= to + kEps;
    return (at < from - kEps || (includeFrom && at <= from + kEps)) && at >= to - kEps;
}

void Deliver(GameObject* receiver, const AnimationEvent& e, const AnimationClip& clip, std::set<std::string>& warned) {
    bool received = false;
    // By index: a receiver may add components.
    for (size_t i = 0; i < receiver->components().size(); ++i) {
        Component* c = receiver->components()[i].get();
        if (!TypeRegistry::FindMethod(*c, e.functionName)) continue;
        if (c->internal().destroyQueued) continue;
        received = true;
        Engine::Guard(e.functionName.c_str(), c, [&] { c->CallMethod(e.functionName, e.argument); });
    }
    // insert reports true only for a name not yet in the set, which keeps a looping clip from
    // logging on each pass.
    if (!received && warned.insert(e.functionName).second)
        Debug::LogWarning("Animation event \"" + e.functionName + "\" of clip \"" + clip.name + "\" has no receiver on '" +
                          receiver->name + "'");
}

}  // namespace

void FireClipEvents(GameObject* receiver, const AnimationClip& clip, WrapMode mode, double from, double to,
                    bool includeFrom, std::set<std::string>& warned) {
    if (!receiver || clip.events.empty() || receiver->destroyPending()) return;
    if (mode == WrapMode::Default) mode = clip.wrapMode;
    const double len = clip.length;
    std::vector<Due> due;
    const bool cyclic = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0.0;
    if (!cyclic) {
        for (const auto& e : clip.events) {
            // An event set beyond the end is pulled back to it: 1.2 in a clip of 1 second fires at
            // 1.0.
            double at = std::min<double>(e.time, std::max(len, 0.0));
            if (Passed(at, from, to, includeFrom)) due.push_back({at, &e});
        }
    } else {
        const double period = mode == WrapMode::PingPong ? 2.0 * len : len;
        double lo = std::min(from, to), hi = std::max(from, to);
        // floor, not a plain cast, so times below zero land in the right cycle: -0.2 in a 1 second
        // loop is cycle -1.
        long first = static_cast<long>(std::floor(lo / period));
        long last = static_cast<long>(std::floor(hi / period));
        if (last - first > kMaxCyclesPerCall) {
            // The cycles nearest to `to` are kept and the oldest are dropped.
            if (to >= from)
                first = last - kMaxCyclesPerCall;
            else
                last = first + kMaxCyclesPerCall;
        }
        for (long k = first; k <= last; ++k) {
            for (const auto& e : clip.events) {
                double t = std::min<double>(e.time, len);
                double at = k * period + t;
                if (Passed(at, from, to, includeFrom)) due.push_back({at, &e});
                // In a 1 second clip an event at 0.25 is met at 0.25 and again at 1.75 of the 2
                // second period. At the turning point both times would be the same, so it is added
                // once.
                if (mode == WrapMode::PingPong && t < len) {
                    double back = k * period + 2.0 * len - t;  // the way back of the same cycle
                    if (Passed(back, from, to, includeFrom)) due.push_back({back, &e});
                }
            }
        }
    }
    if (due.empty()) return;
    const bool forward = to >= from;
    // Stable, so events at the same time keep the order in which they were gathered.
    std::stable_sort(due.begin(), due.end(),
                     [forward](const Due& a, const Due& b) { return forward ? a.at < b.at : a.at > b.at; });
    Ref<GameObject> alive(receiver);
    for (const Due& d : due) {
        if (!alive || alive->destroyPending()) return;  // a receiver destroyed the object
        Deliver(alive.get(), *d.event, clip, warned);
    }
}

}  // namespace engine
