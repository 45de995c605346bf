#pragma once
// Delivering a clip's events: every event whose time the playback passed is
// called, in order, on each component of the animated object that registered
// a method of the event's name (see TypeRegistry), with the event's argument.
#include <memory>
#include <set>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

// Playback ran from `from` to `to` seconds (unwrapped: a looping clip keeps
// counting past its length; `to` < `from` when playing backwards). With
// `includeFrom` an event exactly at `from` fires too (the first frame of a
// playback). Events without a receiver are logged once per name in `warned`.
void FireClipEvents(GameObject* receiver, const AnimationClip& clip, WrapMode mode, double from, double to,
                    bool includeFrom, std::set<std::string>& warned);

}  // namespace engine
