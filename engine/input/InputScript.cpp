/*
 * Builds a list of input steps, each stamped with a frame, from chained calls or from JSON text.
 * The builder calls all append to the one vector steps_, and the compound ones (tap, drag, key
 * press) do so through the simple ones. Steps may therefore be added in whatever frame order suits
 * the caller, and SortedSteps orders them when they are read. LoadFile hands a file's text to
 * FromJson, which checks each object and then calls the same builders. Problems in the JSON travel
 * as exceptions inside FromJson and leave it as nullopt plus a message.
 */
#include "engine/input/InputScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// A drag takes a minute at most; longer would hold memory for nothing.
constexpr int kMaxDragFrames = 3600;
// About two days of frames at 60 per second.
constexpr int kMaxFrame = 10'000'000;
}  // namespace

// Appends without sorting or checking: the limits on frame and finger numbers are applied in
// FromJson, so code that calls the builders directly has to keep to them itself.
InputScript& InputScript::Press(int frame, Vector2 at, int finger) {
    steps_.push_back({frame, Action::Press, at, finger, KeyCode::None});
    return *this;
}

InputScript& InputScript::Move(int frame, Vector2 to, int finger) {
    steps_.push_back({frame, Action::Move, to, finger, KeyCode::None});
    return *this;
}

InputScript& InputScript::Release(int frame, Vector2 at, int finger) {
    steps_.push_back({frame, Action::Release, at, finger, KeyCode::None});
    return *this;
}

// A cancel has no place on the screen; its position is only a default value and carries no
// meaning.
InputScript& InputScript::Cancel(int frame, int finger) {
    steps_.push_back({frame, Action::Cancel, {}, finger, KeyCode::None});
    return *this;
}

InputScript& InputScript::Tap(int frame, Vector2 at, int finger) {
    Press(frame, at, finger);
    return Release(frame + 1, at, finger);
}

InputScript& InputScript::Drag(int frame, Vector2 from, Vector2 to, int moveFrames, int finger) {
    Press(frame, from, finger);
    // At least one move is needed: 0 would add no move at all, and -5 would put the release four
    // frames before the press. The upper limit keeps one drag to 3602 steps.
    moveFrames = std::clamp(moveFrames, 1, kMaxDragFrames);
    // Starts at 1 because the press already stands at `from`, and ends on a factor of exactly 1.
    // From x 0 to 100 at frame 10 with 5 moves gives x 20, 40, 60, 80, 100 on frames 11 to 15,
    // then the release on 16.
    for (int i = 1; i <= moveFrames; ++i)
        Move(frame + i, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)), finger);
    return Release(frame + moveFrames + 1, to, finger);
}

InputScript& InputScript::KeyDown(int frame, KeyCode key) {
    // Position and finger are fillers here, needed because the members are initialised in order
    // and the key comes fifth.
    steps_.push_back({frame, Action::KeyDown, {}, 0, key});
    return *this;
}

InputScript& InputScript::KeyUp(int frame, KeyCode key) {
    steps_.push_back({frame, Action::KeyUp, {}, 0, key});
    return *this;
}

InputScript& InputScript::KeyPress(int frame, KeyCode key) {
    KeyDown(frame, key);
    return KeyUp(frame + 1, key);
}

InputScript& InputScript::MouseButton(int frame, int button, bool down, Vector2 at) {
    Step step{frame, down ? Action::MouseDown : Action::MouseUp, at, 0, KeyCode::None};
    step.button = button;
    steps_.push_back(step);
    return *this;
}

InputScript& InputScript::MouseMove(int frame, Vector2 to) {
    steps_.push_back({frame, Action::MouseMove, to, 0, KeyCode::None});
    return *this;
}

std::vector<InputScript::Step> InputScript::SortedSteps() const {
    // Sorts a copy, so steps_ keeps the order of the calls. The sort has to be stable, or a press
    // and a release planned for the same frame could change places.
    std::vector<Step> sorted = steps_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return sorted;
}

int InputScript::lastFrame() const {
    // An empty script gives -1, which lies below the first valid frame, 0. Every step is looked at
    // because steps_ is not sorted.
    int last = -1;
    for (const Step& s : steps_) last = std::max(last, s.frame);
    return last;
}

namespace {

Vector2 Point(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::runtime_error("a point must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// A whole number from lo to hi, or a clear error naming `what`.
int Whole(const nlohmann::json& j, int lo, int hi, const char* what) {
    if (!j.is_number()) throw std::runtime_error(std::string(what) + " must be a number");
    // Compared as a double before any cast to int, so a number too large for an int is refused
    // rather than cut short. Both 3 and 3.0 pass, while 2.5 fails the floor test.
    const double v = j.get<double>();
    if (!(v >= lo && v <= hi) || std::floor(v) != v)
        throw std::runtime_error(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                                 std::to_string(hi));
    if (j.is_number_integer()) return static_cast<int>(j.get<int64_t>());
    return static_cast<int>(v);
}

}  // namespace

std::optional<InputScript> InputScript::FromJson(std::string_view text, std::string* error) {
    // Filled step by step, but local: when a later step is bad, the earlier ones are dropped with
    // it and the caller gets no half-read script.
    InputScript script;
    try {
        nlohmann::json root = nlohmann::json::parse(text);
        const nlohmann::json& steps = root.is_object() ? root.at("steps") : root;
        if (!steps.is_array()) throw std::runtime_error("the steps must be a list");
        for (const auto& s : steps) {
            if (!s.is_object()) throw std::runtime_error("a step must be an object");
            // Whole would refuse a negative frame too; testing it first only gives a plainer
            // message. The contains check matters, since [] on a const json must not be used with
            // a missing key, whereas at() throws.
            if (s.contains("frame") && s["frame"].is_number() && s["frame"].get<double>() < 0)
                throw std::runtime_error("frame numbers start at 0");
            const int frame = Whole(s.at("frame"), 0, kMaxFrame, "a step's frame");
            if (s.contains("finger") && s["finger"].is_number() && s["finger"].get<double>() < 0)
                throw std::runtime_error("finger numbers start at 0");
            const int finger = s.contains("finger") ? Whole(s["finger"], 0, 1'000'000'000, "a finger number") : 0;
            // One object gives one action, the first that matches in this chain: with both "press"
            // and "move" present, only the press is added.
            if (s.contains("press")) {
                script.Press(frame, Point(s["press"]), finger);
            } else if (s.contains("move")) {
                script.Move(frame, Point(s["move"]), finger);
            } else if (s.contains("release")) {
                script.Release(frame, Point(s["release"]), finger);
            } else if (s.contains("cancel")) {
                script.Cancel(frame, finger);
            } else if (s.contains("tap")) {
                script.Tap(frame, Point(s["tap"]), finger);
            } else if (s.contains("drag")) {
                const auto& d = s["drag"];
                // If the drag is not an object, contains answers false and at("from") below
                // throws, so it still ends as an error.
                const int frames = d.contains("frames") ? Whole(d["frames"], 1, kMaxDragFrames, "a drag's frames") : 10;
                script.Drag(frame, Point(d.at("from")), Point(d.at("to")), frames, finger);
            } else if (s.contains("key") || s.contains("keyDown") || s.contains("keyUp")) {
                const char* field = s.contains("key") ? "key" : (s.contains("keyDown") ? "keyDown" : "keyUp");
                std::string keyName = s[field].get<std::string>();
                KeyCode key = KeyCodeFromName(keyName);
                // The name "None" is refused here as well, because its lookup gives the same value
                // as an unknown name.
                if (key == KeyCode::None) throw std::runtime_error("unknown key \"" + keyName + "\"");
                if (std::string_view(field) == "key")
                    script.KeyPress(frame, key);
                else if (std::string_view(field) == "keyDown")
                    script.KeyDown(frame, key);
                else
                    script.KeyUp(frame, key);
            } else if (s.contains("mouseDown") || s.contains("mouseUp")) {
                const bool down = s.contains("mouseDown");
                // Stricter than Whole: the button must be written as an integer, so 1.0 is
                // refused.
                if (s.contains("button") && !(s["button"].is_number_integer() && s["button"].get<int64_t>() >= 0 &&
                                              s["button"].get<int64_t>() <= 2))
                    throw std::runtime_error("mouse buttons are 0, 1 and 2");
                int button = s.contains("button") ? static_cast<int>(s["button"].get<int64_t>()) : 0;
                script.MouseButton(frame, button, down, Point(s[down ? "mouseDown" : "mouseUp"]));
            } else if (s.contains("mouseMove")) {
                script.MouseMove(frame, Point(s["mouseMove"]));
            } else {
                throw std::runtime_error(
                    "a step needs one of press, move, release, cancel, tap, drag, key, keyDown, keyUp, mouseDown, "
                    "mouseUp, mouseMove");
            }
        }
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty file arrives as an empty string, which the parser rejects, so it ends as an error
    // and not as a script without steps.
    return FromJson(text.str(), error);
}

}  // namespace engine
