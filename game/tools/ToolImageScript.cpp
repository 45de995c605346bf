/*
 * Keeps one icon's progress count and redraws it after each change, swapping the count text and
 * background for the tick once the count reaches the maximum.
 */
#include "game/tools/ToolImageScript.h"

#include <string>

namespace salon {

void ToolImageScript::AddSchedule(int current, int max) {
    _current = current;
    _max = max;
    ShowSchedule();
}

void ToolImageScript::AddSch(int add) {
    _current += add;
    ShowSchedule();
}

void ToolImageScript::ShowSchedule() {
    // A maximum of 0 counts as done, so 0 of 0 shows the tick.
    const bool done = _current >= _max;
    if (engine::Text* text = txt_Schedule.get()) {
        text->gameObject()->SetActive(!done);
        if (!done) text->text = std::to_string(_current) + "/" + std::to_string(_max);
    }
    if (engine::GameObject* tick = OKObj.get()) tick->SetActive(done);
    if (engine::GameObject* ground = Ground.get()) ground->SetActive(!done);
}

}  // namespace salon
