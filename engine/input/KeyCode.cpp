/*
 * Converts between key codes and their names through one table indexed by the enum's value, so a
 * code is looked up directly and a name by a case-sensitive search.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// Must keep the enum's order. A surplus name does not compile, but a forgotten one shifts its
// successors and leaves a null pointer at the end.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames{
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Mouse0", "Mouse1", "Mouse2",
};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

const char* KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace engine
