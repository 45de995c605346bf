/*
 * Turns the pointer, mouse and key events of a frame into the state the game polls. Each event
 * goes first to the recorder and then to Apply, which changes the one shared InputState, or puts
 * the event off to the next frame when applying it now would hide a press or release. BeginFrame
 * clears the one-frame flags, replays what was put off and feeds the script steps that are due;
 * EndFrame builds the touch list from the contacts. Events belong between those two calls, since
 * BeginFrame wipes down and up flags set earlier.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

// Such pointers drive button 0 and mousePosition besides their contact, and they share the mouse's
// block, so their events stay in order with plain mouse events.
bool ActsAsMouse(PointerKey key) {
    return key.source == PointerSource::Mouse || (key.source == PointerSource::Script && key.id == 0);
}

// A pointer that is down or ended this frame; ended ones stay until the next BeginFrame so that
// EndFrame can still report them. `previous` is the position when the frame began, `start` where
// the press landed.
struct Contact {
    PointerKey key;
    int fingerId = 0;
    Vector2 position, previous, start;
    TouchPhase phase = TouchPhase::Began;
};

enum class EventKind { Down, Move, Up, Cancel, MouseButton, MouseMove, Key };

struct Event {
    EventKind kind;
    PointerKey pointer;
    Vector2 position;
    int button = 0;
    bool down = false;
    KeyCode key = KeyCode::None;
};

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

// The held flags last until a release. The down and up flags last one frame and are set only when
// the held flag really flips, so a repeated press or a stray release leaves no mark.
struct InputState {
    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    float deltaTime = 0.0f;

    Vector2 mousePosition;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    std::bitset<kKeys> keyHeld, keyDown, keyUp;

    // Events that had to wait for the next frame, and what they block: once
    // one event of a pointer or key waits, the later ones of it wait too.
    std::vector<Event> deferred;
    std::vector<PointerKey> blockedPointers;
    bool mouseBlocked = false;
    std::bitset<kKeys> blockedKeys;

    Gyroscope gyro;
    std::optional<std::vector<InputScript::Step>> script;
    size_t scriptNext = 0;
    int64_t scriptStart = 0;
    int64_t frame = 0;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
InputState& S() {
    static InputState s;
    return s;
}

Contact* FindContact(PointerKey key) {
    for (Contact& c : S().contacts)
        if (c.key == key) return &c;
    return nullptr;
}

// Ended contacts still count, so an id lifted this frame is not given out again until the next
// one. With ids 0 and 2 in use this returns 1.
int LowestFreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(S().contacts.begin(), S().contacts.end(),
                                [id](const Contact& c) { return c.fingerId == id; });
        if (!used) return id;
    }
}

bool PointerBlocked(PointerKey key) {
    auto& s = S();
    if (ActsAsMouse(key) && s.mouseBlocked) return true;
    return std::find(s.blockedPointers.begin(), s.blockedPointers.end(), key) != s.blockedPointers.end();
}

// Queues the event in arrival order and blocks its pointer, mouse or key for the rest of the
// frame. Without the block a later event could overtake the waiting one, such as a second press
// applied ahead of the first release.
void Defer(const Event& e) {
    auto& s = S();
    s.deferred.push_back(e);
    switch (e.kind) {
        case EventKind::Down:
        case EventKind::Move:
        case EventKind::Up:
        case EventKind::Cancel:
            s.blockedPointers.push_back(e.pointer);
            if (ActsAsMouse(e.pointer)) s.mouseBlocked = true;
            break;
        case EventKind::MouseButton:
        case EventKind::MouseMove: s.mouseBlocked = true; break;
        case EventKind::Key: s.blockedKeys.set(static_cast<size_t>(e.key)); break;
    }
}

// Press, release, press of one finger in frame 10: the first press applies, the release is
// deferred because the phase is still Began, and the second press is blocked behind it. Frame 11
// applies the release, then defers the press because the contact has Ended. Frame 12 drops the old
// contact and applies the press as a new one.
void Apply(const Event& e) {
    auto& s = S();
    switch (e.kind) {
        case EventKind::Down: {
            if (PointerBlocked(e.pointer)) return Defer(e);
            Contact* c = FindContact(e.pointer);
            bool mouse = ActsAsMouse(e.pointer);
            // A finger lifted this frame, or the mouse released this frame,
            // presses again only next frame so the release is seen.
            if ((c && (c->phase == TouchPhase::Ended || c->phase == TouchPhase::Canceled)) ||
                (mouse && s.mouseUp[0]))
                return Defer(e);
            // A second press of a pointer that is already down only moves it; phase, finger id and
            // start stay as they were.
            if (c) {
                c->position = e.position;
            } else {
                Contact fresh;
                fresh.key = e.pointer;
                fresh.fingerId = LowestFreeFingerId();
                fresh.position = fresh.previous = fresh.start = e.position;
                s.contacts.push_back(fresh);
            }
            if (mouse) {
                s.mousePosition = e.position;
                // Button 0 may already be held through a MouseButton event; then no second down is
                // reported.
                if (!s.mouseHeld[0]) s.mouseDown[0] = true;
                s.mouseHeld[0] = true;
            }
            return;
        }
        case EventKind::Move: {
            if (PointerBlocked(e.pointer)) return Defer(e);
            Contact* c = FindContact(e.pointer);
            // Without a live contact, as when the mouse hovers, only the mouse position below
            // changes.
            if (c && c->phase != TouchPhase::Ended && c->phase != TouchPhase::Canceled) c->position = e.position;
            if (ActsAsMouse(e.pointer)) s.mousePosition = e.position;
            return;
        }
        case EventKind::Up:
        case EventKind::Cancel: {
            if (PointerBlocked(e.pointer)) return Defer(e);
            Contact* c = FindContact(e.pointer);
            if (c && c->phase == TouchPhase::Began) return Defer(e);  // let the press be seen first
            bool mouse = ActsAsMouse(e.pointer);
            // Button 0 can have gone down this frame without a contact in Began, through
            // MouseButton, so its flag needs a test of its own.
            if (mouse && s.mouseDown[0]) return Defer(e);
            if (c && c->phase != TouchPhase::Ended && c->phase != TouchPhase::Canceled) {
                // A cancel leaves the contact and the mouse at their last known position.
                if (e.kind == EventKind::Up) c->position = e.position;
                c->phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            if (mouse) {
                if (e.kind == EventKind::Up) s.mousePosition = e.position;
                if (s.mouseHeld[0]) s.mouseUp[0] = true;
                s.mouseHeld[0] = false;
            }
            return;
        }
        case EventKind::MouseButton: {
            // Checked before any deferring, so a bad button is never queued and never indexes the
            // arrays.
            if (e.button < 0 || e.button > 2) return;
            // One block covers all three buttons and the motion: if a release of button 1 waits, a
            // later press of button 0 waits too.
            if (s.mouseBlocked) return Defer(e);
            auto b = static_cast<size_t>(e.button);
            if (e.down) {
                if (s.mouseUp[b]) return Defer(e);
                if (!s.mouseHeld[b]) s.mouseDown[b] = true;
                s.mouseHeld[b] = true;
            } else {
                if (s.mouseDown[b]) return Defer(e);
                if (s.mouseHeld[b]) s.mouseUp[b] = true;
                s.mouseHeld[b] = false;
            }
            s.mousePosition = e.position;
            return;
        }
        case EventKind::MouseMove:
            if (s.mouseBlocked) return Defer(e);
            s.mousePosition = e.position;
            return;
        case EventKind::Key: {
            auto k = static_cast<size_t>(e.key);
            // Index 0 and out-of-range codes are dropped here, so their bits are never touched.
            if (k == 0 || k >= kKeys) return;
            if (s.blockedKeys.test(k)) return Defer(e);
            if (e.down) {
                if (s.keyUp.test(k)) return Defer(e);
                // Key repeat arrives as further downs while the key is held; only the first one
                // sets keyDown.
                if (!s.keyHeld.test(k)) s.keyDown.set(k);
                s.keyHeld.set(k);
            } else {
                if (s.keyDown.test(k)) return Defer(e);
                if (s.keyHeld.test(k)) s.keyUp.set(k);
                s.keyHeld.reset(k);
            }
            return;
        }
    }
}

// Feeds the due steps through the public InputFeed calls, so that they are recorded and deferred
// just like device input.
void ApplyScriptSteps() {
    auto& s = S();
    if (!s.script) return;
    int64_t scriptFrame = s.frame - s.scriptStart;
    const auto& steps = *s.script;
    // Relies on the steps being sorted by frame. Using <= lets several steps share a frame and
    // lets overdue ones still play.
    while (s.scriptNext < steps.size() && steps[s.scriptNext].frame <= scriptFrame) {
        const InputScript::Step& step = steps[s.scriptNext++];
        PointerKey key{PointerSource::Script, step.finger};
        switch (step.action) {
            case InputScript::Action::Press: InputFeed::PointerDown(key, step.position); break;
            case InputScript::Action::Move: InputFeed::PointerMove(key, step.position); break;
            case InputScript::Action::Release: InputFeed::PointerUp(key, step.position); break;
            case InputScript::Action::Cancel: InputFeed::PointerCancel(key); break;
            case InputScript::Action::KeyDown: InputFeed::Key(step.key, true); break;
            case InputScript::Action::KeyUp: InputFeed::Key(step.key, false); break;
            case InputScript::Action::MouseDown: InputFeed::MouseButton(step.button, true, step.position); break;
            case InputScript::Action::MouseUp: InputFeed::MouseButton(step.button, false, step.position); break;
            case InputScript::Action::MouseMove: InputFeed::MouseMove(step.position); break;
        }
    }
    // The script ends once its last step is fed, even if that event was deferred. An empty script
    // ends in its first frame.
    if (s.scriptNext >= steps.size()) s.script.reset();
}

}  // namespace

// --- feeding ---

void InputFeed::BeginFrame(float deltaTime) {
    auto& s = S();
    ++s.frame;
    // Must come before the script steps, so that the recorder files them under this new frame.
    InputRecorder::Feed::FrameBegun();
    s.deltaTime = deltaTime;
    std::erase_if(s.contacts, [](const Contact& c) {
        return c.phase == TouchPhase::Ended || c.phase == TouchPhase::Canceled;
    });
    for (Contact& c : s.contacts) {
        c.previous = c.position;
        c.phase = TouchPhase::Stationary;
    }
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.keyDown.reset();
    s.keyUp.reset();
    // The blocks must go before the replay, or each waiting event would find itself blocked and be
    // deferred again.
    s.blockedPointers.clear();
    s.mouseBlocked = false;
    s.blockedKeys.reset();
    // Moved out first, because Apply may push onto s.deferred while this list is being walked.
    std::vector<Event> waiting = std::move(s.deferred);
    s.deferred.clear();
    // Calls Apply directly: these events were recorded when they first arrived and must not be
    // recorded twice.
    for (const Event& e : waiting) Apply(e);
    ApplyScriptSteps();
}

void InputFeed::EndFrame() {
    InputRecorder::Feed::FrameEnded();
    auto& s = S();
    s.touches.clear();
    for (Contact& c : s.contacts) {
        // Began, Ended and Canceled outrank movement, so only a stationary contact can become
        // Moved.
        if (c.phase == TouchPhase::Stationary && c.position != c.previous) c.phase = TouchPhase::Moved;
        Touch t;
        t.fingerId = c.fingerId;
        t.position = c.position;
        t.rawPosition = c.start;
        // A finger pressed at (10, 10) and moved to (14, 10) in the same frame reports position
        // (14, 10), rawPosition (10, 10) and a zero delta; the next frame measures from (14, 10).
        t.deltaPosition = c.phase == TouchPhase::Began ? Vector2{} : c.position - c.previous;
        t.deltaTime = s.deltaTime;
        t.phase = c.phase;
        s.touches.push_back(t);
    }
}

void InputFeed::PointerDown(PointerKey key, Vector2 position) {
    InputRecorder::Feed::Down(key, position);
    Apply({EventKind::Down, key, position});
}
void InputFeed::PointerMove(PointerKey key, Vector2 position) {
    InputRecorder::Feed::Move(key, position);
    Apply({EventKind::Move, key, position});
}
void InputFeed::PointerUp(PointerKey key, Vector2 position) {
    InputRecorder::Feed::Up(key, position);
    Apply({EventKind::Up, key, position});
}
void InputFeed::PointerCancel(PointerKey key) {
    InputRecorder::Feed::Cancel(key);
    Contact* c = FindContact(key);
    Apply({EventKind::Cancel, key, c ? c->position : Vector2{}});
}
void InputFeed::MouseButton(int button, bool down, Vector2 position) {
    InputRecorder::Feed::MouseButton(button, down, position);
    Event e{EventKind::MouseButton, {}, position};
    e.button = button;
    e.down = down;
    Apply(e);
}
void InputFeed::MouseMove(Vector2 position) {
    InputRecorder::Feed::MouseMove(position);
    Apply({EventKind::MouseMove, {}, position});
}
void InputFeed::Key(KeyCode key, bool down) {
    InputRecorder::Feed::Key(key, down);
    Event e{EventKind::Key, {}, {}};
    e.key = key;
    e.down = down;
    Apply(e);
}

// Also drops deferred events and a running script, and restarts the frame count at 0. The
// gyroscope is carried over, and references from Input::gyro() stay valid because the state is
// assigned in place.
void InputFeed::Reset() {
    Gyroscope gyro = S().gyro;
    S() = InputState{};
    S().gyro = gyro;
}

int64_t InputFeed::frame() { return S().frame; }

// --- reading ---

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input.GetTouch: no touch " + std::to_string(index) + " (there are " +
                        std::to_string(touches.size()) + ")");
        Touch none;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return touches[static_cast<size_t>(index)];
}

// The list is rebuilt by EndFrame, so references to its elements must not be kept across frames.
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[static_cast<size_t>(b)]; }
Vector3 Input::mousePosition() { return {S().mousePosition.x, S().mousePosition.y, 0.0f}; }

// The range test comes first because bitset::test throws on an index past the end.
bool Input::GetKey(KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < kKeys && S().keyHeld.test(k);
}
bool Input::GetKeyDown(KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < kKeys && S().keyDown.test(k);
}
bool Input::GetKeyUp(KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < kKeys && S().keyUp.test(k);
}
// Counts the three mouse buttons as keys.
bool Input::anyKey() {
    return S().keyHeld.any() || S().mouseHeld[0] || S().mouseHeld[1] || S().mouseHeld[2];
}
bool Input::anyKeyDown() {
    return S().keyDown.any() || S().mouseDown[0] || S().mouseDown[1] || S().mouseDown[2];
}

Gyroscope& Input::gyro() { return S().gyro; }

void Input::Play(InputScript script) {
    auto& s = S();
    s.script = script.SortedSteps();
    s.scriptNext = 0;
    // BeginFrame raises the count before it runs the script: played during frame 7, the script
    // starts at 8, and frame 8 gives script frame 0.
    s.scriptStart = s.frame + 1;
}

bool Input::scriptRunning() { return S().script.has_value(); }

}  // namespace engine
