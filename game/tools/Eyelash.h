#pragma once
// The eyelash tool puts lashes on one eye (instance 0 the right eye, 1 the
// left) with a row of sub-tools: a clip that sets the lash strip on the lash
// line and a brush for the soft fold under the eye. One sub-tool shows at a
// time; the finger brings it to the eye's lash line, where it snaps on and
// plays its work animation. The animation's events (relayed by
// UniversalScript) show the sub-tool's picture on the face ("ShowToolTran")
// and hand over to the next sub-tool ("SuccessTool"); after the last one the
// tool ends. A lash style picked in the style chooser renames the face's
// lash pictures and starts the row again.
//
// A sub-tool whose object is missing from the template, or whose picture is
// missing from the face, is passed over with a log line; the others still
// work, and a tool left with none ends when its step comes.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelRecords.h"
#include "game/tools/ToolManager.h"

namespace salon {

class Eyelash : public ToolManager {
public:
    // A sub-tool snaps onto the lash line from this near (world units).
    static constexpr float kSnapDistance = 0.35f;

    std::vector<salon::EyelashTool> Trans;  // the face's picture for each sub-tool, by type
    ObjectRef _tran;                 // the current sub-tool's picture, shown when it has worked
    ObjectRef TargetTranPos;         // where every sub-tool snaps: the lash line
    int Number = -1;                 // the current sub-tool
    std::vector<salon::EyelashTool> ToolObj;  // the sub-tools in their order, authored
    ObjectRef _toolObj;              // the current sub-tool's object
    std::string TattonId;            // "-<option>" of the chosen lash style, or empty
    FIELDS_WITH_BASE(ToolManager, Trans, _tran, TargetTranPos, Number, ToolObj, _toolObj, TattonId)

    void Init() override;
    void TattonInit(int id) override;
    void JudgResult() override;
    void OnEnable() override;
    void Update() override;

    // The next sub-tool takes over; after the last one the tool ends.
    void NextTool();
    // The face's picture for a sub-tool type (the first entry of Trans of
    // that type), or none.
    engine::GameObject* GetTran(EyelashToolType type) const;
    // Shows the current sub-tool's picture on the face.
    void ShowTran();
    // The current sub-tool's work animation has ended.
    void EyelashTool();

    // The tool has made its end report.
    bool finished() const override { return judged_; }
    // The sub-tool at work now (snapped on and playing its work animation).
    bool working() const { return working_; }

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("NextTool", &Eyelash::NextTool);
        t.Add("ShowTran", &Eyelash::ShowTran);
        t.Add("EyelashTool", &Eyelash::EyelashTool);
        t.Add("JudgResult", &Eyelash::JudgResult);
    }

private:
    // Why sub-tool `index` cannot work on this face ("" when it can).
    std::string MissingPart(size_t index) const;
    // The finger holds the sub-tool near enough: it snaps on and works.
    void Snap();
    std::string Describe() const;

    bool judged_ = false;       // the end report is made once
    bool endPending_ = false;   // the row ran out before the tool's turn: end when it shows
    bool working_ = false;      // the current sub-tool plays its work animation
};

// Registers the eyelash tool by name.
void RegisterEyelashTypes();

}  // namespace salon
