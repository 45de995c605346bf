#pragma once
// The tool screen: the tool bar along the top, the previous- and next-tool
// buttons, and the style chooser that a tool with style options opens when
// it starts. The chooser is a drawer at the bottom of the screen: its head
// shows the icon and name of the tool, its row one button per option. A pick
// reaches every tool of that kind in the level (the tool reloads its picture
// for the option and goes on), the drawer slides down to its handle, and the
// handle brings it up again for another pick. The level judges the choice
// when the step ends.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelRecords.h"
#include "game/core/TattonFaceItem.h"
#include "game/core/ToolMode.h"

namespace salon {

class LevelItem;

// The icon and name shown at the head of a tool's style list.
struct TattonMode {
    ToolMode toolMode = ToolMode::FacialMask;
    std::string name;  // localization key of the tool's name
    SpritePtr sprite;
    RECORD_FIELDS(toolMode, name, sprite)
};

class GameUI : public engine::Component {
public:
    // Seconds after a pick during which further picks are ignored.
    static constexpr float kCoolingTime = 2.0f;
    // The style list's animator triggers.
    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kHideTrigger = "Hide";

    engine::Ref<engine::GameObject> TattonColorList;  // the colours of a colouring option
    engine::Ref<engine::GameObject> TattonFaceList;   // the style list
    engine::Ref<engine::Animator> tattonFaceAni;      // slides the list: triggers "Show", "Hide"
    engine::Ref<engine::GameObject> TattonBtn;        // the handle that shows or hides the list
    engine::Ref<engine::Transform> tattonColorParent;
    engine::Ref<engine::GameObject> tattonColorPrefab;
    engine::Ref<engine::Transform> tattonFaceParent;
    engine::Ref<engine::GameObject> tattonFacePrefab;  // one option button, kept hidden
    std::vector<TattonMode> tattonModes;
    engine::Ref<engine::Image> ModeImage;
    engine::Ref<engine::Text> ModeText;
    std::vector<Tattoos> _tattoos;  // the options shown
    DressUp _dressUp;               // their list, as it was opened
    Tattoos tattoos;                // the option whose colours are shown
    float CoolingTime = 0.0f;
    bool isCanColor = false;
    ToolMode toolMode = ToolMode::FacialMask;
    // The part of the list that slides (the panel and its handle); without
    // an animator it is put in place directly.
    engine::Ref<engine::GameObject> TattonFaceChild;
    std::vector<engine::Ref<TattonFaceItem>> tattonFaceItems;
    engine::Ref<engine::GameObject> LastBtn;  // the previous-tool button
    // The scene's tool screen, once it has woken.
    static inline engine::Ref<GameUI> instance;

    // How far the sliding part drops to leave only its handle on screen.
    float hiddenDrop = 244.0f;
    // The handle's part (handle and colours) and how far it drops.
    engine::Ref<engine::GameObject> TattonPull;
    float handleDrop = 124.0f;

    FIELDS(TattonColorList, TattonFaceList, tattonFaceAni, TattonBtn, tattonColorParent, tattonColorPrefab,
           tattonFaceParent, tattonFacePrefab, tattonModes, ModeImage, ModeText, _tattoos, _dressUp, tattoos,
           CoolingTime, isCanColor, toolMode, TattonFaceChild, tattonFaceItems, LastBtn, hiddenDrop, TattonPull, handleDrop)

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // --- the style chooser ---
    // Opens the list of `dressUp` for the tool kind `tool`, one button per option.
    void InitTattonFace(const DressUp& dressUp, bool isColor, ToolMode tool);
    // The player picked option `Id` of the open list. A video-locked option
    // asks for a rewarded video first and is put on when it rewards.
    void ClickTattonFace(int Id);
    // "Dress" + tool + Id + "isVideoUnlock": 1 once a video unlocked the option.
    static std::string VideoUnlockKey(ToolMode tool, int Id);
    // Shows the colours of a colouring option.
    void InitTattonColor(const Tattoos& option);
    // Clears every option's selection mark.
    void ClearTattonItemClick();
    // Slides the list up / down to its handle.
    void ClickShowTattonList();
    void ClickHideTattonList();
    // The handle: shows the list when it is down, puts it down when it is up.
    void ClickTattonBtn();
    // The head of the list for a tool kind: its own entry, else the first.
    TattonMode GetMode(ToolMode mode) const;

    // Hides the style list (the next-tool button takes its place).
    void HideTattonList();

private:
    // Asks for the video of a locked option; false when the option is free to pick.
    bool AskVideoFor(int Id);

public:

    // The list is open and up (not slid down to its handle).
    bool IsTattonListShown() const;
    // The list is up, still, and takes a tap now: not cooling down, the
    // camera not gliding.
    bool IsTattonListReady() const;
    // Whether picks are ignored now (cooling down or the camera gliding).
    bool IgnoresPicks() const;

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("ClickShowTattonList", &GameUI::ClickShowTattonList);
        t.Add("ClickHideTattonList", &GameUI::ClickHideTattonList);
        t.Add("ClickTattonBtn", &GameUI::ClickTattonBtn);
        t.Add("ClearTattonItemClick", &GameUI::ClearTattonItemClick);
        t.Add("ClickTattonFace", &GameUI::ClickTattonFace);
    }

private:
    LevelItem* Level() const;
    // Slides the list up or down (or puts it there without an animator).
    void SlideList(bool show);
    // The level's own list for the open tool kind, where choices are kept.
    DressUp* LevelList(LevelItem* level) const;
    // Reaches every tool of the open kind with the pick of `option`.
    void ApplyToTools(LevelItem* level, const Tattoos& option);

    bool listShown_ = false;
    int openStep_ = -1;  // the level step the list was opened for
    engine::Ref<LevelItem> openLevel_;
};

}  // namespace salon
