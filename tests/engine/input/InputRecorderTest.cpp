// Recording input and playing the recording back: the same presses, moves,
// releases and keys reach the input state on the same frames, at exactly the
// same positions, whoever fed them (the devices, a script, a bot).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// What the game can read in one frame.
struct Seen {
    std::vector<Touch> touches;
    // Indexed by mouse button, 0 to 2. `down` and `up` mark the frame of the change, `held` the
    // state in between.
    bool held[3], down[3], up[3];
    Vector3 mouse;
    std::vector<int> keys;  // held, down, up of the keys used here
};

// Collects all differences in `why` and takes an empty text as "equal", so the verdict and the
// failure message cannot disagree. `why` must not be null; it is overwritten on each call.
bool Same(const Seen& a, const Seen& b, std::string* why) {
    std::ostringstream out;
    if (a.touches.size() != b.touches.size()) out << "touch count " << a.touches.size() << " vs " << b.touches.size();
    // Bounded by both sizes, so when the counts differ the touches both frames have are still
    // compared and reported.
    for (size_t i = 0; i < a.touches.size() && i < b.touches.size(); ++i) {
        const Touch &x = a.touches[i], &y = b.touches[i];
        // Exactly the same floats, not nearly.
        if (x.fingerId != y.fingerId || x.phase != y.phase || x.position.x != y.position.x ||
            x.position.y != y.position.y || x.deltaPosition.x != y.deltaPosition.x ||
            x.deltaPosition.y != y.deltaPosition.y || x.rawPosition.x != y.rawPosition.x)
            out << "touch " << i << " differs (finger " << x.fingerId << "/" << y.fingerId << ", phase "
                << static_cast<int>(x.phase) << "/" << static_cast<int>(y.phase) << ", x " << x.position.x << "/"
                << y.position.x << ") ";
    }
    for (int k = 0; k < 3; ++k)
        if (a.held[k] != b.held[k] || a.down[k] != b.down[k] || a.up[k] != b.up[k]) out << "mouse button " << k << " ";
    if (a.mouse.x != b.mouse.x || a.mouse.y != b.mouse.y) out << "mouse position ";
    if (a.keys != b.keys) out << "keys ";
    *why = out.str();
    return why->empty();
}

// Meant to be called after EndFrame, when the frame's events are in the input state. Each call
// adds the keys in the same order, three flags for each of three keys, so two frames compare entry
// by entry.
Seen Look() {
    Seen s;
    s.touches = Input::touches();
    for (int k = 0; k < 3; ++k) {
        s.held[k] = Input::GetMouseButton(k);
        s.down[k] = Input::GetMouseButtonDown(k);
        s.up[k] = Input::GetMouseButtonUp(k);
    }
    s.mouse = Input::mousePosition();
    for (KeyCode key : {KeyCode::Escape, KeyCode::A, KeyCode::Space})
        s.keys.insert(s.keys.end(), {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)});
    return s;
}

// A file that cannot be opened gives an empty text and no error, so the comparison in the caller
// is what fails.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class InputRecording : public ::testing::Test {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override {
        // A failed ASSERT leaves a test early, perhaps in the middle of a recording. Stopping here
        // keeps the recorder from running on into the next test.
        InputRecorder::Stop();
        InputFeed::Reset();
    }
    // Runs frames, feeding `feed(frame)` between the frame's start and end,
    // and keeps what each frame shows.
    std::vector<Seen> Run(int frames, const std::function<void(int)>& feed) {
        // `feed` gets numbers that start at 0 on each call, while the recorder goes on counting
        // from its Start: after Run(2), the first frame of the next Run is frame 2 in the file. A
        // null `feed` leaves the frame to a playing script, or to no input.
        std::vector<Seen> seen;
        for (int f = 0; f < frames; ++f) {
            InputFeed::BeginFrame(1.0f / 60.0f);
            if (feed) feed(f);
            InputFeed::EndFrame();
            seen.push_back(Look());
        }
        return seen;
    }
    void ExpectSameFrames(const std::vector<Seen>& live, const std::vector<Seen>& replay) {
        // The loop below indexes both lists by the same number, so unequal lengths must end the
        // helper first. This ASSERT leaves only the helper; the calling test goes on.
        ASSERT_EQ(live.size(), replay.size());
        for (size_t f = 0; f < live.size(); ++f) {
            std::string why;
            EXPECT_TRUE(Same(live[f], replay[f], &why)) << "frame " << f << ": " << why;
        }
    }
    TempDir dir{"salon-input-recording"};
};

const PointerKey kMouse{PointerSource::Mouse, 0};
// This id does not fit in 32 bits, so it shows that device fingers with large ids work. Such ids
// are not written to the file: a recording gives this finger the number 100.
const PointerKey kTouchA{PointerSource::Finger, 81234567890LL};
const PointerKey kTouchB{PointerSource::Finger, 7};
// A script pointer keeps its id in the file: it is written as finger 3.
const PointerKey kBot{PointerSource::Script, 3};

TEST_F(InputRecording, APlayedBackRecordingGivesTheSameFramesAsTheSession) {
    // A script running while recording: its steps are recorded as they happen.
    InputScript planned;
    // The tap presses on frame 1 and releases on frame 2; the key goes down on frame 4 and up on
    // frame 5. All four steps fall among the events fed below and have to be recorded along with
    // them.
    planned.Tap(1, {10.5f, 20.25f}).KeyPress(4, KeyCode::Space);
    Input::Play(planned);
    const std::string file = (dir.path() / "session.json").string();
    ASSERT_TRUE(InputRecorder::Start(file));

    auto live = Run(40, [](int f) {
        switch (f) {
            // The positions are mostly values that a float cannot hold exactly or that have many
            // digits, so a recording that rounded them would fail the exact comparison in Same.
            case 3: InputFeed::PointerDown(kMouse, {123.456f, 640.1f}); break;
            case 5: InputFeed::PointerMove(kMouse, {130.0001f, 600.7f}); break;
            case 6:
                InputFeed::PointerMove(kMouse, {0.1f, 1e-3f});
                InputFeed::PointerDown(kTouchA, {719.99994f, 1279.5f});  // a second finger
                break;
            case 8:
                InputFeed::PointerUp(kMouse, {0.1f, 1e-3f});
                InputFeed::PointerMove(kTouchA, {700.25f, 1000.125f});
                break;
            case 10:  // pressed and let go within one frame: spread over two
                InputFeed::PointerDown(kBot, {1.0f / 3.0f, 2.0f / 3.0f});
                InputFeed::PointerUp(kBot, {1.0f / 3.0f, 2.0f / 3.0f});
                InputFeed::PointerCancel(kTouchA);
                break;
            case 12:
                // Down and up arrive in the same frame, so the replay depends on the file keeping
                // the order of steps within a frame.
                InputFeed::Key(KeyCode::Escape, true);
                InputFeed::Key(KeyCode::Escape, false);
                InputFeed::Key(KeyCode::A, true);
                break;
            case 14:
                InputFeed::PointerDown(kTouchB, {50, 60});  // a touch screen's finger and its mouse echo
                InputFeed::MouseButton(0, true, {50, 60});
                InputFeed::MouseButton(1, true, {51, 61});
                break;
            case 16:
                InputFeed::PointerMove(kTouchB, {55.5f, 66.5f});
                InputFeed::MouseMove({55.5f, 66.5f});
                InputFeed::Key(KeyCode::A, false);
                break;
            case 18:
                InputFeed::PointerUp(kTouchB, {55.5f, 66.5f});
                InputFeed::MouseButton(0, false, {55.5f, 66.5f});
                InputFeed::MouseButton(1, false, {55.5f, 66.5f});
                InputFeed::PointerDown(kTouchA, {5, 5});  // the same device finger again
                break;
            case 19: InputFeed::PointerUp(kTouchA, {6, 6}); break;
            case 22: InputFeed::PointerMove(kMouse, {300.3f, 400.4f}); break;  // hovering
            default: break;
        }
    });
    ASSERT_TRUE(InputRecorder::Stop());
    const std::string recorded = ReadText(file);
    // The float is written as the short decimal 123.456, not with the digits of its exact binary
    // value, and still has to read back as the same float.
    EXPECT_NE(recorded.find("[123.456, 640.1]"), std::string::npos) << recorded;

    std::string why;
    auto script = InputScript::LoadFile(file, &why);
    ASSERT_TRUE(script) << why;
    // The replay must start from the state the session started from: no pointers down, no keys
    // held. The planned script is not played again, because its steps are already in the file.
    InputFeed::Reset();
    Input::Play(*script);
    const std::string again = (dir.path() / "again.json").string();
    ASSERT_TRUE(InputRecorder::Start(again));
    // No feed here: all input comes from the loaded script. Recording goes on at the same time
    // into a second file, so the two texts can be compared.
    auto replay = Run(40, nullptr);
    ASSERT_TRUE(InputRecorder::Stop());

    ExpectSameFrames(live, replay);
    // Played back, the recording records itself.
    EXPECT_EQ(ReadText(again), recorded);
}

TEST_F(InputRecording, EveryKindOfStepIsWrittenInTheScriptForm) {
    const std::string file = (dir.path() / "forms.json").string();
    ASSERT_TRUE(InputRecorder::Start(file));
    // Mouse presses are written without a finger. The first device finger becomes finger 100, and
    // its cancel carries the same number so that playback can match the two.
    Run(3, [](int f) {
        if (f == 0) {
            InputFeed::PointerDown(kMouse, {1, 2});
            InputFeed::PointerDown(kTouchA, {3, 4});
        }
        if (f == 1) {
            InputFeed::PointerMove(kMouse, {1.5f, 2});
            InputFeed::PointerCancel(kTouchA);
            InputFeed::MouseMove({9, 9});
            InputFeed::MouseButton(2, true, {9, 9});
            InputFeed::MouseButton(7, true, {9, 9});  // no such button: not recorded
            InputFeed::Key(KeyCode::Escape, true);
        }
        if (f == 2) {
            InputFeed::PointerUp(kMouse, {1.5f, 2});
            InputFeed::Key(KeyCode::Escape, false);
        }
    });
    // Two steps on frame 0, five on frame 1 and two on frame 2. Button 7 would have made ten.
    EXPECT_EQ(InputRecorder::stepCount(), 9);
    ASSERT_TRUE(InputRecorder::Stop());
    EXPECT_EQ(ReadText(file),
              "[\n"
              "{\"frame\": 0, \"press\": [1, 2]},\n"
              "{\"frame\": 0, \"press\": [3, 4], \"finger\": 100},\n"
              "{\"frame\": 1, \"move\": [1.5, 2]},\n"
              "{\"frame\": 1, \"cancel\": true, \"finger\": 100},\n"
              "{\"frame\": 1, \"mouseMove\": [9, 9]},\n"
              "{\"frame\": 1, \"mouseDown\": [9, 9], \"button\": 2},\n"
              "{\"frame\": 1, \"keyDown\": \"Escape\"},\n"
              "{\"frame\": 2, \"release\": [1.5, 2]},\n"
              "{\"frame\": 2, \"keyUp\": \"Escape\"}\n"
              "]\n");
}

TEST_F(InputRecording, InputFedOutsideAFramesInputIsWrittenOnTheNextFrame) {
    const std::string file = (dir.path() / "outside.json").string();
    ASSERT_TRUE(InputRecorder::Start(file));
    // No frame has begun yet, so the press is booked on frame 0. Run(2) then uses up frames 0 and
    // 1, which puts the release on frame 2, ahead of the key fed inside that frame.
    InputFeed::PointerDown(kBot, {1, 1});  // before the first frame
    Run(2, nullptr);
    InputFeed::PointerUp(kBot, {2, 2});  // between frames 1 and 2
    Run(1, [](int) { InputFeed::Key(KeyCode::A, true); });
    ASSERT_TRUE(InputRecorder::Stop());
    EXPECT_EQ(ReadText(file),
              "[\n"
              "{\"frame\": 0, \"press\": [1, 1], \"finger\": 3},\n"
              "{\"frame\": 2, \"release\": [2, 2], \"finger\": 3},\n"
              "{\"frame\": 2, \"keyDown\": \"A\"}\n"
              "]\n");
}

TEST_F(InputRecording, TheFileOnDiskKeepsUpWhileRecording) {
    const std::string file = (dir.path() / "running.json").string();
    // The second argument sets how many frames pass between writes. After three frames the press
    // of frame 1 is still only in memory; within the eight frames run in all, a write has come
    // due.
    ASSERT_TRUE(InputRecorder::Start(file, 5));
    EXPECT_EQ(ReadText(file), "[\n]\n");  // a valid, empty script from the start
    Run(3, [](int f) {
        if (f == 1) InputFeed::PointerDown(kMouse, {10, 10});
    });
    EXPECT_EQ(ReadText(file), "[\n]\n");  // not yet due
    Run(5, nullptr);
    // Read without calling Stop first, so the file has to be a complete script, closing bracket
    // included, after each write. TearDown ends the recording.
    auto sofar = InputScript::LoadFile(file);  // as a crash would leave it
    ASSERT_TRUE(sofar);
    ASSERT_EQ(sofar->SortedSteps().size(), 1u);
    EXPECT_EQ(sofar->SortedSteps()[0].frame, 1);
}

TEST_F(InputRecording, AFileThatCannotBeWrittenIsRefusedAtTheStart) {
    Debug::Capture cap;
    EXPECT_FALSE(InputRecorder::Start((dir.path() / "no" / "such" / "folder" / "x.json").string()));
    EXPECT_FALSE(InputRecorder::recording());
    EXPECT_TRUE(cap.Contains("cannot write"));
    // An empty path is refused as well. After either refusal the recorder is not running, so input
    // can still be fed and no steps pile up.
    EXPECT_FALSE(InputRecorder::Start(""));
    InputFeed::PointerDown(kMouse, {1, 1});  // nothing is kept, nothing breaks
    EXPECT_EQ(InputRecorder::stepCount(), 0);
}

TEST(InputScriptMouseSteps, TheMouseAloneMovesWithoutATouch) {
    std::string why;
    auto script = InputScript::FromJson(
        R"([{"frame": 0, "mouseDown": [5, 6], "button": 1}, {"frame": 1, "mouseMove": [7, 8]},
            {"frame": 2, "mouseUp": [7, 8], "button": 1}])",
        &why);
    ASSERT_TRUE(script) << why;
    // This test does not use the fixture, so it resets the shared feed itself, before playing and
    // again at the end.
    InputFeed::Reset();
    Input::Play(*script);
    std::vector<std::array<bool, 3>> buttonOne;
    for (int f = 0; f < 3; ++f) {
        InputFeed::BeginFrame(1.0f / 60.0f);
        InputFeed::EndFrame();
        // This is what sets the mouse steps apart from "press": button and position change, but no
        // touch appears.
        EXPECT_EQ(Input::touchCount(), 0);
        buttonOne.push_back({Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)});
    }
    EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
    // Each entry is held, down, up. Frame 0 is the press, frame 1 only holds while the mouse
    // moves, frame 2 is the release, where `held` is already false.
    EXPECT_EQ(buttonOne, (std::vector<std::array<bool, 3>>{{true, true, false}, {true, false, false}, {false, false, true}}));
    // Buttons run from 0 to 2, so 3 is the first value to be refused. The whole script is turned
    // down, with the reason in `why`.
    EXPECT_FALSE(InputScript::FromJson(R"([{"frame": 0, "mouseDown": [1, 1], "button": 3}])", &why));
    EXPECT_NE(why.find("mouse buttons"), std::string::npos);
    InputFeed::Reset();
}

}  // namespace
}  // namespace engine
