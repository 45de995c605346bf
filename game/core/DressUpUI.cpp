#include "game/core/DressUpUI.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/core/OrnamentsList.h"
#include "game/core/OrnamentsUI.h"
#include "game/core/ScreenParts.h"
#include "game/meta/TipsUI.h"
#include "game/meta/XLocalization.h"
#include "game/special/CameraControl.h"
#include "game/special/Swatches/ModifyColor.h"

namespace salon {

using engine::Debug;
using engine::GameObject;
using screens::Show;

namespace {

LevelItem* Level() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->currentLevel.get() : nullptr;
}

OrnamentsList* List() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->levelManager && gm->levelManager->OList) return gm->levelManager->OList.get();
    return OrnamentsList::Kept().get();
}

void DressUpEvent(const char* buttonname, const char* buttonid) {
    if (SDKBinding* sdk = SDKBinding::Get())
        sdk->Analystic_EventCount("mirabo_game_buttonclick", AnalyticsValues{{"buttontype", std::string("装扮页btn")},
                                                                             {"buttonname", std::string(buttonname)},
                                                                             {"buttonid", std::string(buttonid)}});
}

void CloseSwatches() {
    if (ModifyColor::OnCloseSwatches) ModifyColor::OnCloseSwatches();
}

// The kinds of a stage, for its title.
std::string StageTitle(int stage) {
    std::string title;
    for (int k = 0; k <= static_cast<int>(DressUpType::Glasses); ++k) {
        const auto kind = static_cast<DressUpType>(k);
        if (!DressUpUI::InStage(kind, stage)) continue;
        if (!title.empty()) title += " · ";
        title += XLocalization::Get(engine::EnumName(kind));
    }
    return title;
}

}  // namespace

// --- one ornament button ---

engine::Button* Decoration::button() const { return GetComponent<engine::Button>(); }

void Decoration::Wear(const DressUpInfo& dress) {
    for (const ObjectRef& o : dress.ShowSprite)
        if (o) o->SetActive(true);
    for (const ObjectRef& o : dress.HideSprite)
        if (o) o->SetActive(false);
}

void Decoration::TakeOff(const DressUpInfo& dress) {
    for (const ObjectRef& o : dress.ShowSprite)
        if (o) o->SetActive(false);
    for (const ObjectRef& o : dress.HideSprite)
        if (o) o->SetActive(false);
    for (const ObjectRef& o : dress.EndShowSprite)
        if (o) o->SetActive(true);
}

bool Decoration::Shows(const DressUpInfo& dress) {
    return !dress.ShowSprite.empty() && dress.ShowSprite.front() && dress.ShowSprite.front()->activeSelf();
}

void Decoration::UnlockInList(const DressUpInfo& dress) {
    OrnamentsType type;
    if (dress.OrnamentsId <= 0 || !OrnamentTypeOf(dress.dressUpType, &type)) return;
    if (OrnamentsList* list = List())
        list->SetItemUnclock(dress.OrnamentsId, type);
    else
        Debug::LogWarning("No ornament list to unlock ornament " + std::to_string(dress.OrnamentsId) + " in");
}

void Decoration::Init(const DressUpInfo& dress) {
    dressUpInfo = dress;
    if (decorationImage) {
        decorationImage->sprite = dress.decorationUI;
        if (!dress.decorationUI)
            Debug::LogWarning(std::string("A ") + engine::EnumName(dress.dressUpType) + " ornament has no picture");
    }
    const bool priced = dress.UnclockCoin > 0;
    Show(CoinImage, priced);
    Show(VideoImage, !priced && dress.isVideo);
    if (priced && CoinText) CoinText->text = std::to_string(dress.UnclockCoin);
    Show(UnclockGround, priced || dress.isVideo);
    Show(ClickObj, dress.isDress);
    Keep();
    if (DressUpUI* s = screen.get()) s->ClearDecoration();
}

void Decoration::ClearClick() {
    dressUpInfo.isDress = Shows(dressUpInfo);
    Show(ClickObj, dressUpInfo.isDress);
    Keep();
}

void Decoration::Keep() {
    if (DressUpUI* s = screen.get()) s->Keep(index, dressUpInfo);
}

void Decoration::Click() {
    if (dressUpInfo.isDress) {
        TakeOff(dressUpInfo);
        dressUpInfo.isDress = false;
        Keep();
    } else if (dressUpInfo.UnclockCoin > 0) {
        const int price = dressUpInfo.UnclockCoin;
        if (GameData::CoinFloat >= static_cast<float>(price)) {
            GameData::UpdateCoin(-static_cast<float>(price));
            BuyCallBack();
        } else if (TipsUI::OnShowTips.HasListeners()) {
            TipsUI::OnShowTips.Invoke(TipsType::PurchaseFailed);
        }
    } else if (dressUpInfo.isVideo) {
        DressUpEvent("奖励装扮按钮", "ClickDressUpVideoBtn");
        SDKBinding* sdk = SDKBinding::Get();
        engine::Ref<Decoration> self(this);
        engine::Ref<DressUpUI> owner = screen;
        const DressUpInfo asked = dressUpInfo;
        const int at = index;
        const bool playing = sdk && sdk->PlayVideo(
                                        [self, owner, asked, at](bool ok) {
                                            if (Decoration* d = self.get()) {
                                                d->VideoCallBack(ok);
                                            } else if (ok) {
                                                // The button went while the video played (the stage
                                                // changed): the reward still reaches the face.
                                                UnlockInList(asked);
                                                if (DressUpUI* s = owner.get(); s && !s->finished()) {
                                                    Wear(asked);
                                                    DressUpInfo worn = asked;
                                                    worn.isDress = true;
                                                    worn.isVideo = false;
                                                    s->Keep(at, worn);
                                                }
                                            }
                                        },
                                        kVideoLabel);
        if (!playing) Debug::Log("No rewarded video to play; the ornament stays locked");
    } else {
        DressUpEvent("装扮按钮", "ClickDressUpBtn");
        VideoCallBack(true);
    }

    Show(ClickObj, dressUpInfo.isDress);
    if (DressUpUI* s = screen.get()) s->ClearDecoration();
    // A worn piece may be tinted: the swatches open for its sprites.
    ModifyColor::ObjectList pieces;
    for (const ObjectRef& o : dressUpInfo.ShowSprite)
        if (o)
            for (engine::SpriteRenderer* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true))
                pieces.push_back(r->gameObject());
    if (dressUpInfo.isDress) {
        if (ModifyColor::OnOpenSwatches) ModifyColor::OnOpenSwatches(Tinting::Sprite, pieces);
    } else {
        CloseSwatches();
    }
}

void Decoration::Unlocked() {
    Wear(dressUpInfo);
    dressUpInfo.isDress = true;
    Init(dressUpInfo);
    UnlockInList(dressUpInfo);
    if (DressUpUI* s = screen.get()) s->ClearDecoration();
}

void Decoration::BuyCallBack() {
    dressUpInfo.UnclockCoin = 0;
    Unlocked();
}

void Decoration::VideoCallBack(bool isSuccess) {
    if (!isSuccess) return;
    if (DressUpUI* s = screen.get(); s && s->finished()) {
        // The dress was judged while the video played: the ornament is
        // unlocked for the next dress-up but not put on the photographed face.
        UnlockInList(dressUpInfo);
        return;
    }
    GameData::PushBackInterstitial();
    dressUpInfo.isVideo = false;
    Unlocked();
}

// --- the dress-up screen ---

bool DressUpUI::InStage(DressUpType kind, int stage) {
    switch (stage) {
        case 0: return kind == DressUpType::Hair || kind == DressUpType::Headwear;
        case 1: return kind == DressUpType::Face || kind == DressUpType::Earring;
        case 2: return kind == DressUpType::Necklace || kind == DressUpType::Clothes || kind == DressUpType::Glasses;
        default: return false;
    }
}

bool DressUpUI::StageHasOrnament(int stage) const {
    for (const DressUpInfo& d : currentDressUp)
        if (InStage(d.dressUpType, stage)) return true;
    return false;
}

void DressUpUI::OnDisable() { CloseSwatches(); }

void DressUpUI::InitDressUp(const std::vector<DressUpInfo>& dressUpInfos) {
    currentDressUp = dressUpInfos;
    StageId = 0;
    finished_ = false;
    FrameWholeFace();
    UpdateDecoration();
}

void DressUpUI::FrameWholeFace() {
    GameManager* gm = GameManager::instance.get();
    CameraControl* glide = CameraControl::instance.get();
    if (!gm || !gm->_camera || !glide || !gameObject()->activeInHierarchy()) return;
    // Wider than the framing the level started with and a little lower, so
    // the head, the neck and the shoulders show above the ornament panel.
    const ScreenFit fit = GameManager::FitFor(engine::Screen::width(), engine::Screen::height());
    engine::Vector3 at = gm->_camera->transform()->localPosition();
    if (gm->TakeAPictureCamera) {
        const engine::Vector3 photo = gm->TakeAPictureCamera->transform()->localPosition();
        at = {photo.x, photo.y, at.z};
    }
    at.y -= kFrameDrop * fit.toolCameraSize;
    StartCoroutine(glide->MoveCamera(gm->_camera, kFrameZoom * fit.toolCameraSize, at));
}

void DressUpUI::DestroyButtons() {
    for (const engine::Ref<Decoration>& d : decorations)
        if (Decoration* button = d.get()) {
            // Out of the layout at once; gone at the end of the frame.
            button->gameObject()->SetActive(false);
            engine::Destroy(button->gameObject());
        }
    decorations.clear();
}

void DressUpUI::UpdateDecoration() {
    DestroyButtons();
    int made = 0;
    if (!Prefab || !parent) Debug::LogError("The dress-up screen has no ornament button template or row");
    for (size_t i = 0; i < currentDressUp.size() && Prefab && parent; ++i) {
        if (!InStage(currentDressUp[i].dressUpType, StageId)) continue;
        GameObject* made_object = engine::Instantiate(Prefab.get(), parent.get());
        if (!made_object) continue;
        made_object->name = std::string("Decoration_") + engine::EnumName(currentDressUp[i].dressUpType) + "_" +
                            std::to_string(i);
        made_object->SetActive(true);
        auto* button = made_object->GetComponent<Decoration>();
        if (!button) {
            Debug::LogError("The ornament button template has no Decoration");
            engine::Destroy(made_object);
            break;
        }
        button->screen = this;
        button->index = static_cast<int>(i);
        if (engine::Button* b = button->button()) {
            engine::Ref<Decoration> ref(button);
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([ref] {
                if (Decoration* d = ref.get()) d->Click();
            });
        }
        decorations.emplace_back(button);
        button->Init(currentDressUp[i]);
        ++made;
    }
    if (made == 0) {
        ClickNextStage();
        return;
    }
    Show(LastStateBtn, StageId > 0);
    Show(NextStateBtn, StageId < kLastStage);
    Show(NextBtn, StageId > 1);
    if (StageText) StageText->text = StageTitle(StageId);
}

void DressUpUI::ClickNextStage() {
    if (finished_) return;
    const int before = StageId;
    StageId += 1;
    if (before >= kSkipLimit) {
        ClickNext();
        return;
    }
    UpdateDecoration();
    CloseSwatches();
}

void DressUpUI::ClickLastStage() {
    if (finished_) return;
    StageId -= 1;
    if (StageId < 0) {
        StageId = 0;
        UpdateDecoration();
    } else if (StageHasOrnament(StageId)) {
        UpdateDecoration();
    } else {
        ClickLastStage();
    }
    CloseSwatches();
}

void DressUpUI::ClickNext() {
    // One judging per dress-up, however the finish is reached.
    if (finished_) return;
    finished_ = true;
    // The face shows what is worn, on every stage.
    for (size_t i = 0; i < currentDressUp.size(); ++i) {
        DressUpInfo worn = currentDressUp[i];
        worn.isDress = Decoration::Shows(worn);
        Keep(static_cast<int>(i), worn);
    }
    if (LevelItem* level = Level())
        level->NextFaceClick();
    else
        Debug::LogError("The dress-up was finished with no level in play");
    gameObject()->SetActive(false);
    DressUpEvent("下一个", "ClickDressUpNextBtn");
    CloseSwatches();
}

void DressUpUI::ClearDecoration() {
    // By index: a button's ClearClick writes back into the list, not into this one.
    for (size_t i = 0; i < decorations.size(); ++i)
        if (Decoration* d = decorations[i].get()) d->ClearClick();
}

void DressUpUI::Keep(int index, const DressUpInfo& dress) {
    if (index < 0 || index >= static_cast<int>(currentDressUp.size())) return;
    DressUpInfo& kept = currentDressUp[static_cast<size_t>(index)];
    kept.isDress = dress.isDress;
    kept.isVideo = dress.isVideo;
    kept.UnclockCoin = dress.UnclockCoin;
    // The level judges its own list: it follows when it is the one shown.
    LevelItem* level = Level();
    if (level && level->dressUpInfos.size() == currentDressUp.size()) {
        DressUpInfo& theirs = level->dressUpInfos[static_cast<size_t>(index)];
        theirs.isDress = dress.isDress;
        theirs.isVideo = dress.isVideo;
        theirs.UnclockCoin = dress.UnclockCoin;
    }
}

void RegisterDressUpTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<DressUpUI>("DressUpUI");
    TypeRegistry::Register<Decoration>("Decoration");
    TypeRegistry::Register<OrnamentsUI>("OrnamentsUI");
    TypeRegistry::Register<OrnamentItem>("OrnamentItem");
}

}  // namespace salon
