#pragma once
// One icon of a level's tool bar: how many tools of its kind are done out of
// how many, shown as "1/3" until all are done, then as a tick.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMode.h"

namespace salon {

class ToolImageScript : public engine::Component {
public:
    int Id = 0;                                // position of the icon in the bar
    engine::Ref<engine::GameObject> OKObj;     // the tick
    engine::Ref<engine::Text> txt_Schedule;    // the progress text
    ToolMode mode = ToolMode::FacialMask;
    engine::Ref<engine::GameObject> LeftLine;
    engine::Ref<engine::GameObject> RightLine;
    engine::Ref<engine::GameObject> Ground;    // background, scaled to mark the current tool
    engine::Ref<engine::Image> _image;         // the icon picture
    int _current = 0;                          // tools of this kind finished
    int _max = 0;                              // tools of this kind in the level
    FIELDS(Id, OKObj, txt_Schedule, mode, LeftLine, RightLine, Ground, _image, _current, _max)

    // Sets both counts (a tool of this kind becomes current).
    void AddSchedule(int current, int max);
    // One more done (a tool's end report).
    void AddSch(int add);

private:
    void ShowSchedule();
};

}  // namespace salon
