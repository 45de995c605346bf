/*
 * Runs the style chooser, a strip of option buttons opened for one tool step, with a row of
 * colours for some lists. InitTattonFace copies the options and builds the buttons; a pick reaches
 * ClickTattonFace, which may first ask for a video, then notes the choice in the level and hands
 * the style to the tools in play. toolMode, _dressUp and _tattoos describe the open list and are
 * shared by these steps, so a list must be opened before a pick has a meaning. Update closes the
 * list when the level leaves its step.
 */
#include "game/core/GameUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenParts.h"
#include "game/core/LevelItem.h"
#include "game/core/TattonFaceItem.h"
#include "game/meta/XLocalization.h"
#include "game/special/CameraControl.h"
#include "game/tools/Eyelash.h"
#include "game/tools/FaceLift.h"
#include "game/tools/FacialMask.h"
#include "game/tools/LiquidFoundation.h"

namespace salon {

using engine::Debug;
using screens::Show;

namespace {

// Empties a button row but spares `keep`, the template that lives in the row and is copied for the
// new buttons.
void DestroyChildren(engine::Transform* parent, const engine::GameObject* keep) {
    if (!parent) return;
    // Goes from the last child to the first, so a child that leaves the row does not shift the
    // ones still to be visited.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child == keep) continue;
        // Out of the row at once, so the new buttons are laid out alone.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

}  // namespace

// Null both without a GameManager and between levels, so callers check the result before they use
// it.
LevelItem* GameUI::Level() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->currentLevel.get() : nullptr;
}

void GameUI::Awake() { instance = this; }

void GameUI::OnDestroy() {
    // Lets go of the shared pointer only if it is still this object; a newer chooser that has
    // already taken over in Awake stays registered.
    if (instance.get() == this) instance.reset();
}

void GameUI::Update() {
    // Stops at exactly 0: with 0.01 left and a frame of 0.016 the result is 0, not -0.006.
    if (CoolingTime > 0.0f) CoolingTime = std::max(0.0f, CoolingTime - engine::Time::deltaTime);
    // The list belongs to the step it was opened for: once the level has
    // moved on (or its level is gone), it goes.
    if (TattonFaceList && TattonFaceList->activeSelf() && openStep_ >= 0) {
        LevelItem* level = openLevel_.get();
        // A list opened at step 3 goes as soon as _ToolNum reads anything but 3, a step back
        // included. A list opened with no level has openStep_ at -1 and is not checked here.
        if (!level || level->_ToolNum != openStep_ || level->LevelEnded()) HideTattonList();
    }
}

// --- opening ---

TattonMode GameUI::GetMode(ToolMode mode) const {
    for (const TattonMode& m : tattonModes)
        if (m.toolMode == mode) return m;
    // A tool without an entry of its own borrows the first entry's heading. With no entries at all
    // the heading is the tool's enum name, without a picture.
    if (!tattonModes.empty()) return tattonModes.front();
    return TattonMode{mode, engine::EnumName(mode), nullptr};
}

// Opens the chooser for `tool`. The order matters: the list is copied and the step noted first,
// then the panel is shown, and last the old buttons are replaced by one for each option. If the
// button template or its row is missing, the panel stays open with its heading and an error is
// logged.
void GameUI::InitTattonFace(const DressUp& dressUp, bool isColor, ToolMode tool) {
    toolMode = tool;
    const TattonMode head = GetMode(tool);
    if (ModeImage) {
        ModeImage->sprite = head.sprite;
        ModeImage->gameObject()->SetActive(head.sprite != nullptr);
    }
    if (ModeText) ModeText->text = XLocalization::Get(head.name);
    isCanColor = isColor;
    // Copied first: the list given may live in the level that a pick rebuilds.
    const DressUp list = dressUp;
    _dressUp = list;
    _tattoos = list.tattoos;
    LevelItem* level = Level();
    openLevel_ = level;
    // The step number is what Update compares with later; -1 means there is no step to follow.
    openStep_ = level ? level->_ToolNum : -1;

    // Colours belong to a picked option, so those of the list before are hidden until a new pick.
    Show(TattonColorList, false);
    Show(TattonFaceList, true);
    if (TattonFaceList && !TattonFaceList->activeInHierarchy())
        Debug::LogWarning("The style list of the " + std::string(engine::EnumName(tool)) +
                          " is opened while the tool screen is hidden");
    SlideList(true);

    // The buttons of the list before go; one per option, in order.
    tattonFaceItems.clear();
    DestroyChildren(tattonFaceParent.get(), tattonFacePrefab.get());
    if (!tattonFacePrefab || !tattonFaceParent) {
        Debug::LogError("The style chooser has no option button to copy; the " + std::string(engine::EnumName(tool)) +
                        " options cannot be shown");
        return;
    }
    engine::Ref<GameUI> self(this);
    for (const Tattoos& option : _tattoos) {
        engine::GameObject* go = engine::Instantiate(tattonFacePrefab.get(), tattonFaceParent.get());
        if (!go) continue;
        go->name = "Option" + std::to_string(option.Id);
        // The template may be inactive, and a copy takes over that state.
        go->SetActive(true);
        auto* item = go->GetComponent<TattonFaceItem>();
        if (!item) {
            Debug::LogError("The style chooser's option button has no TattonFaceItem");
            engine::Destroy(go);
            continue;
        }
        item->_gameUI = self;
        item->TattonId = option.Id;
        item->ClearClick();
        // The video mark shows on an option that needs a video and has no stored unlock; once the
        // stored value is 1 the mark stays off.
        Show(item->VideoImage,
                 option.isVideo && engine::PlayerPrefs::GetInt(VideoUnlockKey(tool, option.Id), 0) != 1);
        // A list of backgrounds puts the picture in the button's background part and hides the
        // normal image; other lists do the reverse. Both branches set both parts, so the result
        // does not depend on how the template was left.
        if (list.isBack) {
            if (item->image) item->image->gameObject()->SetActive(false);
            Show(item->_BKGround, true);
            if (item->_BKImage) item->_BKImage->sprite = option.sprite;
        } else {
            Show(item->_BKGround, false);
            if (item->image) {
                item->image->gameObject()->SetActive(true);
                item->image->sprite = option.sprite;
            }
        }
        if (engine::Button* b = item->button()) {
            // A copy comes with the template's listeners; each button answers for itself.
            b->onClick.RemoveAllListeners();
            // The listener holds a reference it can test, not a bare pointer, so a click that
            // arrives after the button is destroyed does nothing.
            engine::Ref<TattonFaceItem> me(item);
            b->onClick.AddListener([me] {
                if (TattonFaceItem* it = me.get()) it->ClickItem();
            });
        }
        tattonFaceItems.push_back(item);
    }
}

// Builds the colour row for a picked option in the same way as the option strip: the old copies
// go, the template stays, and each new copy is tinted with its colour and starts unmarked.
void GameUI::InitTattonColor(const Tattoos& option) {
    tattoos = option;
    Show(TattonColorList, true);
    if (!tattonColorParent || !tattonColorPrefab) return;
    DestroyChildren(tattonColorParent.get(), tattonColorPrefab.get());
    for (const TattooColor& c : option.colors) {
        engine::GameObject* go = engine::Instantiate(tattonColorPrefab.get(), tattonColorParent.get());
        if (!go) continue;
        go->name = "Colour" + std::to_string(c.colorId);
        go->SetActive(true);
        if (auto* item = go->GetComponent<TattonColorItem>()) {
            if (item->colorImage) item->colorImage->color = c.color;
            if (item->Click) item->Click->SetActive(false);
        }
    }
}

// --- picking ---

bool GameUI::IgnoresPicks() const {
    // Picks are ignored during the cooling time and while the camera glides. Without a
    // CameraControl the camera counts as still.
    if (CoolingTime > 0.0f) return true;
    CameraControl* glide = CameraControl::instance.get();
    return glide && glide->CameraIsMove;
}

void GameUI::ClearTattonItemClick() {
    for (const engine::Ref<TattonFaceItem>& item : tattonFaceItems)
        if (TattonFaceItem* it = item.get()) it->ClearClick();
}

// Returns a pointer into the level's own lists, so marks set through it stay with the level. It
// must be fetched again after anything that may rebuild dressUps. Null without a level or without
// a list for the open tool.
DressUp* GameUI::LevelList(LevelItem* level) const {
    if (!level) return nullptr;
    for (DressUp& d : level->dressUps)
        if (d._tool == toolMode) return &d;
    return nullptr;
}

// A tool named Brush and option 3 give "DressBrush3isVideoUnlock". Unlocks are stored under this
// text, so changing its form or renaming a tool mode loses the ones players already have.
std::string GameUI::VideoUnlockKey(ToolMode tool, int Id) {
    return "Dress" + std::string(engine::EnumName(tool)) + std::to_string(Id) + "isVideoUnlock";
}

// True means the pick has been dealt with here and must stop: a video is on its way or none could
// be shown. False means the option is free or already unlocked and can be put on now.
bool GameUI::AskVideoFor(int Id) {
    const auto option = std::find_if(_tattoos.begin(), _tattoos.end(), [Id](const Tattoos& t) { return t.Id == Id; });
    if (option == _tattoos.end() || !option->isVideo) return false;
    // Kept by value for the callback, since another tool's list may be open by the time the video
    // ends.
    const ToolMode tool = toolMode;
    if (engine::PlayerPrefs::GetInt(VideoUnlockKey(tool, Id), 0) == 1) return false;
    // A video-locked option is put on once a rewarded video has unlocked it;
    // it stays unlocked, whatever the video reports later.
    engine::Ref<GameUI> self(this);
    SDKBinding* sdk = SDKBinding::Get();
    const bool asked = sdk && sdk->PlayVideo(
                                  [self, tool, Id](bool ok) {
                                      GameUI* ui = self.get();
                                      const std::string key = VideoUnlockKey(tool, Id);
                                      // A failed video just clears the click marks. If the unlock
                                      // is already stored, a repeated report ends here, so the
                                      // steps below are done once.
                                      if (!ok || engine::PlayerPrefs::GetInt(key, 0) == 1) {
                                          if (!ok && ui) ui->ClearTattonItemClick();
                                          return;
                                      }
                                      // Stored before the option is put on: ClickTattonFace calls
                                      // AskVideoFor again, which now reads 1 and lets the pick
                                      // through instead of asking for another video.
                                      engine::PlayerPrefs::SetInt(key, 1);
                                      // Either a flag is set for the level, or the last-ad time is
                                      // moved ahead by AdsTime: with 30 seconds at 12:00:00 the
                                      // stored time is 12:00:30.
                                      if (GameData::AdsModeIsNew)
                                          engine::PlayerPrefs::SetInt(PrefKeys::ThisLevelJumpAds, 1);
                                      else
                                          GameData::SetLastDateTime(engine::DateTime::Now().AddSeconds(GameData::AdsTime));
                                      // Put on at once if its list is still the one open.
                                      if (ui && ui->toolMode == tool && ui->TattonFaceList &&
                                          ui->TattonFaceList->activeInHierarchy())
                                          ui->ClickTattonFace(Id);
                                  },
                                  "奖励_妆容选项");
    if (!asked) {
        Debug::Log("Style option " + std::to_string(Id) + " needs a video and none can be shown");
        ClearTattonItemClick();
    }
    return true;
}

// Puts an option on in a fixed order: video check, old marks cleared, choice judged against the
// level's ambience, choice recorded, new marks set, tools told. The tools come last because they
// may step the level back and reopen this list.
void GameUI::ClickTattonFace(int Id) {
    if (AskVideoFor(Id)) return;
    SlideList(false);
    LevelItem* level = Level();
    // The options as opened: a pick that steps the level back reopens (and
    // rebuilds) the list while this one runs.
    const std::vector<Tattoos> options = _tattoos;
    const ToolMode tool = toolMode;
    const ScoreBlock block = _dressUp.scoreBlock;
    const bool colouring = isCanColor;
    // Marks are kept twice, in the chooser's copy and in the level's own list, and both are
    // cleared so that one option at most is marked afterwards.
    for (Tattoos& t : _tattoos) t.isSelect = false;
    if (DressUp* kept = LevelList(level))
        for (Tattoos& t : kept->tattoos) t.isSelect = false;
    if (!level) {
        Debug::LogWarning("Style option " + std::to_string(Id) + " was picked with no level in play");
        return;
    }
    level->blockB = block;
    level->isSelectTrue = true;

    const Tattoos* picked = nullptr;
    // The pick starts as right and turns wrong when a different option has the level's ambience.
    // With option 1 matching and option 2 not, picking 1 stays right and picking 2 is wrong; if no
    // option matches, any pick counts as right.
    for (const Tattoos& t : options) {
        if (t.Id == Id)
            picked = &t;
        else if (t.ambience == level->ambience)
            level->isSelectTrue = false;  // another option suits the ambience better
    }
    if (!picked) {
        Debug::LogWarning("Style option " + std::to_string(Id) + " is not in the " +
                          std::string(engine::EnumName(tool)) + " list");
        return;
    }
    // The choice waits for the end of the step to be judged; a new choice on
    // the same list takes the place of the one before.
    auto choice = std::find_if(level->styleChoices.begin(), level->styleChoices.end(),
                               [tool](const LevelItem::StyleChoice& c) { return c.tool == tool; });
    if (choice == level->styleChoices.end()) {
        level->styleChoices.push_back(LevelItem::StyleChoice{});
        // push_back may move the vector's storage, which makes the old iterator useless, so it is
        // taken again from the end.
        choice = level->styleChoices.end() - 1;
        choice->tool = tool;
    }
    choice->block = block;
    choice->right = level->isSelectTrue;
    // Reset even when an earlier choice is replaced, so the new one is judged as well.
    choice->judged = false;

    if (colouring) InitTattonColor(*picked);
    for (Tattoos& t : _tattoos) t.isSelect = t.Id == Id;
    if (DressUp* kept = LevelList(level))
        for (Tattoos& t : kept->tattoos) t.isSelect = t.Id == Id;
    // A colouring option is put on as it is too, so its tool does not wait
    // for a colour that changes nothing.
    ApplyToTools(level, *picked);
}

// Hands the style to the tools of the open kind in the current level. Each kind takes it through
// its own calls: a mask gets number and sprites together, foundation and face lift in two calls,
// and eyelashes the number alone.
void GameUI::ApplyToTools(LevelItem* level, const Tattoos& option) {
    // Gathered first: a second instance of the kind steps the level back,
    // which makes the level's tools afresh.
    std::vector<engine::Ref<ToolManager>> tools;
    for (ToolInfo* info : level->_toolInfo.GetInfoSS(toolMode)) {
        engine::GameObject* go = info ? info->Prefabs.get() : nullptr;
        if (!go) continue;
        // Inactive children are searched too, so a tool that is waiting hidden also gets the
        // style.
        if (ToolManager* tool = go->GetComponentInChildren<ToolManager>(true)) tools.push_back(tool);
    }
    const int id = option.Id;
    const std::vector<SpritePtr> sprites = option.sprites;
    for (const engine::Ref<ToolManager>& ref : tools) {
        ToolManager* tool = ref.get();
        // A tool destroyed because an earlier one stepped the level back reads as null here and is
        // skipped.
        if (!tool) continue;
        if (auto* mask = dynamic_cast<FacialMask*>(tool)) {
            mask->PickStyle(id, sprites);
        } else if (auto* foundation = dynamic_cast<LiquidFoundation*>(tool)) {
            foundation->TattonInit(id);
            foundation->SetSmudgeSprite(sprites);
        } else if (auto* lash = dynamic_cast<Eyelash*>(tool)) {
            lash->TattonInit(id);
        } else if (auto* lift = dynamic_cast<FaceLift*>(tool)) {
            lift->TattonInit(id);
            lift->SetSmudgeSprite(sprites);
        } else {
            // A kind that takes no style of its own goes on as it is.
            tool->ShowDressUpUI = false;
        }
    }
}

// --- showing and hiding ---

void GameUI::SlideList(bool show) {
    // Noted before either way of moving, so the toggle button agrees with the animator and with
    // the direct placement alike.
    listShown_ = show;
    if (engine::Animator* ani = tattonFaceAni.get(); ani && ani->runtimeAnimatorController) {
        // A trigger left over from before would turn the list straight back.
        ani->ResetTrigger(show ? kHideTrigger : kShowTrigger);
        ani->SetTrigger(show ? kShowTrigger : kHideTrigger);
        return;
    }
    // Used when there is no animator to do the slide: the part jumps to y = 0 when shown and to
    // -by when hidden, so a drop of 300 puts it at -300. x and z are kept.
    const auto drop = [show](engine::GameObject* part, float by) {
        if (!part) return;
        engine::Transform* t = part->transform();
        const engine::Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x, show ? 0.0f : -by, p.z});
    };
    drop(TattonFaceChild.get(), hiddenDrop);
    drop(TattonPull.get(), handleDrop);
}

void GameUI::ClickShowTattonList() { SlideList(true); }

void GameUI::ClickHideTattonList() { SlideList(false); }

void GameUI::ClickTattonBtn() {
    if (listShown_)
        ClickHideTattonList();
    else
        ClickShowTattonList();
}

// Closes the list for good, where SlideList(false) merely lowers it and leaves it ready to be
// pulled up again. Forgetting the step and level also ends the check in Update.
void GameUI::HideTattonList() {
    Show(TattonFaceList, false);
    Show(TattonColorList, false);
    listShown_ = false;
    openStep_ = -1;
    openLevel_.reset();
}

// A list that is up but sits under a hidden screen does not count as shown.
bool GameUI::IsTattonListShown() const {
    return listShown_ && TattonFaceList && TattonFaceList->activeInHierarchy();
}

// Stricter than being shown: picks must be accepted and the strip must be at rest, within 0.5 of y
// = 0. At -12 it is still moving, at -0.3 it is ready.
bool GameUI::IsTattonListReady() const {
    if (!IsTattonListShown() || IgnoresPicks()) return false;
    // Still sliding up.
    if (engine::GameObject* part = TattonFaceChild.get())
        if (std::fabs(part->transform()->localPosition().y) > 0.5f) return false;
    return true;
}

}  // namespace salon
