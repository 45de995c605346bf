#pragma once
// The dress-up after a face's last level: the face's ornaments in three
// stages (hair and headwear; face art and earrings; necklace, clothes and
// glasses), each worn or taken off with a tap on its button. Some are sold
// for coins, some unlocked by a rewarded video; a worn piece can be tinted
// with the colour swatches. The finish button judges the dress against the
// ambience and leads to the result screen.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEnums.h"
#include "game/core/LevelRecords.h"

namespace salon {

class DressUpUI;
class UIManager;

// One ornament button of the dress-up.
class Decoration : public engine::Component {
public:
    static constexpr const char* kVideoLabel = "奖励_装扮穿戴";

    DressUpInfo dressUpInfo;
    engine::Ref<engine::Image> decorationImage;
    engine::Ref<engine::GameObject> VideoImage;     // video badge
    engine::Ref<engine::GameObject> CoinImage;      // the price tag
    engine::Ref<engine::Text> CoinText;             // the price
    engine::Ref<engine::GameObject> UnclockGround;  // the locked background
    engine::Ref<engine::GameObject> ClickObj;       // worn mark
    // Set by the dress-up screen when it makes the button: the screen and
    // the ornament's place in its list.
    engine::Ref<DressUpUI> screen;
    int index = -1;
    FIELDS(dressUpInfo, decorationImage, VideoImage, CoinImage, CoinText, UnclockGround, ClickObj, index)

    // Shows the ornament: its picture, its price or video badge, the worn mark.
    void Init(const DressUpInfo& dress);
    // A tap: takes the ornament off, or wears it (buying it with coins or
    // watching a video first when it is locked).
    void Click();
    // Bought: worn, free from now on, unlocked in the ornament list.
    void BuyCallBack();
    // The video's answer: on success worn, free from now on, unlocked.
    void VideoCallBack(bool isSuccess);
    // The worn mark follows whether the ornament shows on the face.
    void ClearClick();

    // What a finger taps.
    engine::Button* button() const;
    bool IsWorn() const { return dressUpInfo.isDress; }

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("Click", &Decoration::Click);
        t.Add("BuyCallBack", &Decoration::BuyCallBack);
    }

    // Puts an ornament on the face (its pieces shown, what it replaces
    // hidden) or takes it off (its pieces and rivals hidden, the face's own
    // piece back).
    static void Wear(const DressUpInfo& dress);
    static void TakeOff(const DressUpInfo& dress);
    // Whether the ornament shows on the face: its first piece is active.
    static bool Shows(const DressUpInfo& dress);
    // Marks the ornament unlocked in the ornament list, for the kinds the
    // list holds.
    static void UnlockInList(const DressUpInfo& dress);

private:
    void Keep();
    // Wears it after a purchase or a video: free and unlocked from now on.
    void Unlocked();
};

class DressUpUI : public engine::Component {
public:
    // The stages run from 0 to kLastStage; a stage counter past kSkipLimit
    // ends the dress-up.
    static constexpr int kLastStage = 2;
    static constexpr int kSkipLimit = 6;
    // The dress-up's framing of the face: the level's first framing this
    // much wider, its centre lower by this share of that framing's size.
    static constexpr float kFrameZoom = 1.7f;
    static constexpr float kFrameDrop = 0.74f;

    engine::Ref<engine::GameObject> Prefab;      // template of one ornament button
    engine::Ref<engine::Transform> parent;       // where the buttons go
    std::vector<engine::Ref<Decoration>> decorations;
    int StageId = 0;
    std::vector<DressUpInfo> currentDressUp;
    engine::Ref<engine::GameObject> NextStateBtn;
    engine::Ref<engine::GameObject> NextBtn;     // finish
    engine::Ref<engine::GameObject> LastStateBtn;
    engine::Ref<engine::Text> StageText;         // the kinds of the stage, when the screen has a title
    FIELDS(Prefab, parent, StageId, currentDressUp, NextStateBtn, NextBtn, LastStateBtn, StageText)

    void OnDisable() override;

    void InitDressUp(const std::vector<DressUpInfo>& dressUpInfos);
    // Remakes the buttons of the stage; an empty stage is passed over.
    void UpdateDecoration();
    void ClickNextStage();
    void ClickLastStage();
    // Finish: judges the dress and goes on to the result.
    void ClickNext();
    void ClearDecoration();

    // Whether an ornament kind belongs to a stage.
    static bool InStage(DressUpType kind, int stage);
    bool StageHasOrnament(int stage) const;
    // A button changed its ornament: the list, and the level's, follow.
    void Keep(int index, const DressUpInfo& dress);
    // Whether the dress-up has been finished since it was opened.
    bool finished() const { return finished_; }

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("ClickNextStage", &DressUpUI::ClickNextStage);
        t.Add("ClickLastStage", &DressUpUI::ClickLastStage);
        t.Add("ClickNext", &DressUpUI::ClickNext);
    }

private:
    void DestroyButtons();
    // Brings the whole face into view for dressing.
    void FrameWholeFace();
    bool finished_ = false;
};

// The dress-up screen and the ornament collection with its start-screen
// button, the colour swatches over the dress-up, under `canvas`.
void BuildDressUpScreens(UIManager* ui, engine::Transform* canvas);

// The component types of the dress-up and the ornament collection.
void RegisterDressUpTypes();

}  // namespace salon
