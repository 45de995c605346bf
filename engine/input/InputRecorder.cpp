/*
 * Writes the events InputFeed reports as a text list of script steps, each with its frame number
 * and, for pointers, a finger number. The steps gather in one string inside the current Recording,
 * and Write puts out the whole file each time: at the start, at intervals, on Flush and on Stop.
 * Events are noted as they arrive, before the input state defers any, so playback goes through the
 * same deferring again. With no recording running, the Feed calls do nothing.
 */
#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Numbers below this belong to the mouse and to script fingers; numbers made up here start at it.
constexpr int kFirstTouchFinger = 100;

// Everything about one recording; it exists only while recording, so a new one starts with fresh
// counters and finger numbers.
struct Recording {
    std::string path;
    int flushEvery = 300;
    std::string body;         // the steps, one a line, comma-separated
    int64_t steps = 0;
    int64_t frame = -1;       // -1 until the first frame begins
    bool open = false;        // between the frame's input start and end
    int64_t writtenFrame = 0; // frame of the last write
    // Steps were added that the file does not hold yet; stays set after a failed write.
    bool dirty = false;
    bool warnedNonFinite = false;
    // Pointers down now and their finger numbers.
    std::vector<std::pair<PointerKey, int>> held;
    std::set<int> handedOut;  // numbers given to touch-screen fingers
    int nextTouchFinger = kFirstTouchFinger;
};

// A null pointer means that nothing is being recorded.
std::unique_ptr<Recording>& R() {
    static std::unique_ptr<Recording> r;
    return r;
}

// The shortest text that reads back as the same float; the exact double
// when the shortest one would round differently through a double.
std::string Number(float v, Recording& rec) {
    if (!std::isfinite(v)) {
        if (!rec.warnedNonFinite)
            Debug::LogWarning("Input recording: a position that is not a number was written as 0");
        rec.warnedNonFinite = true;
        v = 0.0f;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // Reads the text back as a double and narrows it. For 0.1f the text "0.1" comes back equal and
    // is kept. The buffer has room to spare, as the shortest form of a double takes at most 24
    // characters.
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    if (static_cast<float>(back) != v) res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    return std::string(buf, res.ptr);
}

std::string Point(Vector2 p, Recording& rec) { return "[" + Number(p.x, rec) + ", " + Number(p.y, rec) + "]"; }

void Add(Recording& rec, const std::string& fields) {
    // Fed outside a frame's input (before the first frame, from Update,
    // between frames): the touches show it from the next frame on, where a
    // script plays it.
    const int64_t frame = rec.open ? rec.frame : rec.frame + 1;
    // The separator goes before each step but the first, so the body never ends in a comma.
    if (rec.steps > 0) rec.body += ",\n";
    rec.body += "{\"frame\": " + std::to_string(frame) + ", " + fields + "}";
    ++rec.steps;
    rec.dirty = true;
}

// `except` lets a pointer keep a number that it holds itself.
bool IsHeldNumber(const Recording& rec, int number, PointerKey except) {
    return std::any_of(rec.held.begin(), rec.held.end(),
                       [&](const auto& h) { return h.second == number && !(h.first == except); });
}

int FreshTouchFinger(Recording& rec) {
    // The empty key excepts the mouse, but its number is either 0 or already in handedOut, so no
    // clash is missed. The held test is for script fingers that brought a number of 100 or more
    // with them.
    while (rec.handedOut.count(rec.nextTouchFinger) || IsHeldNumber(rec, rec.nextTouchFinger, {}))
        ++rec.nextTouchFinger;
    rec.handedOut.insert(rec.nextTouchFinger);
    return rec.nextTouchFinger++;
}

// The script finger a pointer is written as; a press keeps it until the release.
int FingerOf(Recording& rec, PointerKey key, bool pressing) {
    // A pointer that is down keeps its number, whatever the rules below would now choose.
    for (const auto& h : rec.held)
        if (h.first == key) return h.second;
    int number = -1;
    if (key.source == PointerSource::Mouse) number = 0;
    if (key.source == PointerSource::Script && key.id >= 0 && key.id < kFirstTouchFinger) number = static_cast<int>(key.id);
    // A script finger of 100 or more keeps its number unless a made-up finger has had it. The
    // INT_MAX test comes before the cast, which could otherwise change the value.
    if (key.source == PointerSource::Script && key.id >= kFirstTouchFinger && key.id <= INT_MAX &&
        !rec.handedOut.count(static_cast<int>(key.id)))
        number = static_cast<int>(key.id);
    // Two pointers down at once must not share a finger.
    if (number < 0 || IsHeldNumber(rec, number, key)) number = FreshTouchFinger(rec);
    if (pressing) rec.held.emplace_back(key, number);
    return number;
}

// Called after the release or cancel is written, since that step still needs the held number.
void Let(Recording& rec, PointerKey key) {
    std::erase_if(rec.held, [&](const auto& h) { return h.first == key; });
}

// Finger 0 is expressed by leaving the field out.
std::string FingerField(int finger) { return finger == 0 ? std::string() : ", \"finger\": " + std::to_string(finger); }

bool Write(Recording& rec) {
    std::string text = rec.steps == 0 ? std::string("[\n]\n") : "[\n" + rec.body + "\n]\n";
    bool ok = File::WriteAllText(rec.path, text);
    if (!ok) Debug::LogError("Input recording: cannot write " + rec.path);
    rec.dirty = !ok;
    // Set after a failure too, so the next periodic try waits the full interval instead of running
    // every frame.
    rec.writtenFrame = rec.frame;
    return ok;
}

}  // namespace

bool InputRecorder::Start(const std::string& path, int flushEveryFrames) {
    // The running recording ends first, even if the new one then fails to start.
    if (R()) Stop();
    auto rec = std::make_unique<Recording>();
    rec->path = path;
    rec->flushEvery = std::max(flushEveryFrames, 1);
    if (path.empty()) {
        Debug::LogError("Input recording: no file named");
        return false;
    }
    // Writing the empty script tests the path before the recording is installed; on failure
    // nothing is left running.
    if (!Write(*rec)) return false;
    Debug::Log("Recording input to " + path);
    R() = std::move(rec);
    return true;
}

bool InputRecorder::Stop() {
    auto& r = R();
    if (!r) return true;
    bool ok = Write(*r);
    if (ok) Debug::Log("Input recording written to " + r->path + " (" + std::to_string(r->steps) + " steps)");
    // The recording ends even when the write failed, and its steps go with it.
    r.reset();
    return ok;
}

// With nothing to write this counts as success.
bool InputRecorder::Flush() { return R() ? Write(*R()) : true; }
bool InputRecorder::recording() { return R() != nullptr; }

// The reference points into the recording while one runs, so it must not be kept past Stop.
// Otherwise it is a static empty string.
const std::string& InputRecorder::path() {
    static const std::string none;
    return R() ? R()->path : none;
}

int64_t InputRecorder::stepCount() { return R() ? R()->steps : 0; }

// --- what InputFeed reports ---

void InputRecorder::Feed::FrameBegun() {
    Recording* rec = R().get();
    if (!rec) return;
    ++rec->frame;
    rec->open = true;
    // Start leaves writtenFrame at -1, so with an interval of 300 the first periodic write can
    // come at frame 299. Frames without new steps cause no write.
    if (rec->dirty && rec->frame - rec->writtenFrame >= rec->flushEvery) Write(*rec);
}

void InputRecorder::Feed::FrameEnded() {
    if (Recording* rec = R().get()) rec->open = false;
}

void InputRecorder::Feed::Down(PointerKey key, Vector2 position) {
    Recording* rec = R().get();
    if (!rec) return;
    // Only a press reserves the number; the later moves and the release find it in `held`.
    int finger = FingerOf(*rec, key, true);
    Add(*rec, "\"press\": " + Point(position, *rec) + FingerField(finger));
}

void InputRecorder::Feed::Move(PointerKey key, Vector2 position) {
    Recording* rec = R().get();
    if (!rec) return;
    int finger = FingerOf(*rec, key, false);
    Add(*rec, "\"move\": " + Point(position, *rec) + FingerField(finger));
}

void InputRecorder::Feed::Up(PointerKey key, Vector2 position) {
    Recording* rec = R().get();
    if (!rec) return;
    // Looked up before Let, so the release carries the same finger as its press.
    int finger = FingerOf(*rec, key, false);
    Add(*rec, "\"release\": " + Point(position, *rec) + FingerField(finger));
    Let(*rec, key);
}

void InputRecorder::Feed::Cancel(PointerKey key) {
    Recording* rec = R().get();
    if (!rec) return;
    int finger = FingerOf(*rec, key, false);
    Add(*rec, "\"cancel\": true" + FingerField(finger));
    Let(*rec, key);
}

void InputRecorder::Feed::MouseButton(int button, bool down, Vector2 position) {
    Recording* rec = R().get();
    if (!rec || button < 0 || button > 2) return;  // the input state ignores other buttons
    Add(*rec, std::string(down ? "\"mouseDown\": " : "\"mouseUp\": ") + Point(position, *rec) +
                  ", \"button\": " + std::to_string(button));
}

void InputRecorder::Feed::MouseMove(Vector2 position) {
    Recording* rec = R().get();
    if (!rec) return;
    Add(*rec, "\"mouseMove\": " + Point(position, *rec));
}

void InputRecorder::Feed::Key(KeyCode key, bool down) {
    Recording* rec = R().get();
    if (!rec || key == KeyCode::None || key >= KeyCode::Count) return;  // ignored by the input state
    Add(*rec, std::string(down ? "\"keyDown\": \"" : "\"keyUp\": \"") + KeyCodeName(key) + "\"");
}

}  // namespace engine
