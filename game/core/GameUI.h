#pragma once
// The tool screen: the tool bar along the top, the previous- and next-tool
// buttons, and the place of the style list that some tools open.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace salon {

class GameUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> TattonColorList;  // the colour list of a style
    engine::Ref<engine::GameObject> TattonFaceList;   // the style list
    engine::Ref<engine::GameObject> TattonBtn;
    engine::Ref<engine::GameObject> LastBtn;          // the previous-tool button
    FIELDS(TattonColorList, TattonFaceList, TattonBtn, LastBtn)

    // Hides the style list (the next-tool button takes its place).
    void HideTattonList();
};

}  // namespace salon
