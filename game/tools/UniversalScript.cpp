/*
 * Receives animation events as plain member calls and passes them on to a tool located by class
 * name in the object hierarchy. Events that end an intro call EndStartAni directly on the base
 * type, while tool-specific ones go through Relay, which calls a method by its registered name.
 * Handlers with a parent Ref keep the tool they found; the others search again on each event, on
 * the direct parent alone or up the whole chain. A delivery that fails in Relay ends in Missing,
 * which logs it.
 */
#include "game/tools/UniversalScript.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/meta/SourceBase.h"

namespace salon {

namespace {

// Compared exactly with ToolClassName(), so spelling and case count: "tweezers" is lower case,
// unlike the others.
constexpr std::string_view kBeard = "Beard";
constexpr std::string_view kFacialMask = "FacialMask";
constexpr std::string_view kFaceLift = "FaceLift";
constexpr std::string_view kTweezers = "tweezers";
constexpr std::string_view kSqueezeNeedle = "SqueezeNeedle";
constexpr std::string_view kEyelash = "Eyelash";
constexpr std::string_view kLiquidFoundation = "LiquidFoundation";

ToolManager* ToolOfClass(const engine::GameObject* go, std::string_view className) {
    for (const auto& c : go->components())
        if (auto* tool = dynamic_cast<ToolManager*>(c.get()); tool && tool->ToolClassName() == className) return tool;
    return nullptr;
}

// Takes a pointer to member, so the clip is read only once a SourceBase is known to exist; without
// one the sound is skipped.
void PlayOnce(SourceBase::Clip SourceBase::*clip) {
    if (SourceBase* s = SourceBase::instance.get()) s->PlaySound(s->*clip);
}

}  // namespace

// --- finding the tool ---

ToolManager* UniversalScript::AmongParents(std::string_view className) const {
    // The walk starts at this object itself, so the nearest match wins. Active state is not looked
    // at.
    for (const engine::GameObject* go = gameObject(); go; go = go->parentObject())
        if (ToolManager* tool = ToolOfClass(go, className)) return tool;
    return nullptr;
}

ToolManager* UniversalScript::OnParent(std::string_view className) const {
    const engine::GameObject* parent = gameObject()->parentObject();
    return parent ? ToolOfClass(parent, className) : nullptr;
}

ToolManager* UniversalScript::Cached(engine::Ref<ToolManager>& cache, std::string_view className) {
    // A failed search leaves the cache empty, so the next event searches again. A hit is kept
    // without checking that the tool is still an ancestor.
    if (!cache) cache = AmongParents(className);
    return cache.get();
}

void UniversalScript::Missing(std::string_view event, const std::string& what) {
    // The key is the event name alone: once "TWNailerClampAni" has logged a missing tool, a
    // missing method for the same event stays silent on this component.
    if (!warned_.insert(std::string(event)).second) return;
    engine::Debug::LogWarning("UniversalScript on '" + gameObject()->name + "': the event \"" + std::string(event) +
                              "\" has " + what);
}

void UniversalScript::Relay(ToolManager* tool, std::string_view className, std::string_view event,
                            std::string_view method, const engine::MethodArg& arg) {
    if (!tool) {
        Missing(event, "no " + std::string(className) + " to go to");
        return;
    }
    if (!tool->CallMethod(method, arg))
        Missing(event, "no receiver: " + std::string(className) + " has no method \"" + std::string(method) + "\"");
}

// --- hiding after a while ---

void UniversalScript::OnEnable() {
    if (time > 0.0f) StartCoroutine(HideAfter(time));
}

// Runs as a coroutine, so OnEnable returns at once and the object stays active during the wait.
// The default time of 0 never starts it.
engine::IEnumerator UniversalScript::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject()->SetActive(false);
}

// --- the events ---

void UniversalScript::BEEndStartAni() {
    if (ToolManager* tool = Cached(beParent, kBeard))
        tool->EndStartAni();
    else
        Missing("BEEndStartAni", "no Beard to go to");
}

void UniversalScript::FMEndStartAni() {
    if (ToolManager* tool = Cached(fmParent, kFacialMask))
        tool->EndStartAni();
    else
        Missing("FMEndStartAni", "no FacialMask to go to");
}

void UniversalScript::FMShowEffect() {
    // A finished brush still puffs while it is moved about, but silently.
    ToolManager* mask = Cached(fmParent, kFacialMask);
    // Only a mask that was found and reports finished() mutes the puff. With no mask the sound
    // still plays, and Relay then logs the missing tool.
    if (!mask || !mask->finished()) PlayOnce(&SourceBase::talcumPowder);
    Relay(mask, kFacialMask, "FMShowEffect", "ShowShootEffect");
}

void UniversalScript::FLEndStartAni() {
    if (ToolManager* tool = Cached(flParent, kFaceLift))
        tool->EndStartAni();
    else
        Missing("FLEndStartAni", "no FaceLift to go to");
}

void UniversalScript::TWEndStartAni() {
    if (ToolManager* tool = Cached(twParent, kTweezers))
        tool->EndStartAni();
    else
        Missing("TWEndStartAni", "no tweezers to go to");
}

void UniversalScript::TWNailerClampAni() {
    Relay(Cached(twParent, kTweezers), kTweezers, "TWNailerClampAni", "NailerEndClamp");
}

void UniversalScript::TWNailerWorkEndAni() {
    ToolManager* tool = Cached(twParent, kTweezers);
    // The 0 is NextTarget's _isOnable argument, which marks the new target at once. The step comes
    // first so that the icons are refreshed from the progress after it.
    Relay(tool, kTweezers, "TWNailerWorkEndAni", "NextTarget", engine::MethodArg(0));
    // The first call may have ended the tool's object; look again.
    Relay(Cached(twParent, kTweezers), kTweezers, "TWNailerWorkEndAni", "UpdateToolImageScript");
}

void UniversalScript::TweezersAniEnd() {
    // Only the direct parent is searched, so this object must sit immediately below the tool; one
    // level deeper, the event is logged as missing.
    Relay(OnParent(kTweezers), kTweezers, "TweezersAniEnd", "EndFolderAni");
}

void UniversalScript::KnifeWorkAniEnd() {
    Relay(OnParent(kTweezers), kTweezers, "KnifeWorkAniEnd", "KnifeEndWork");
}

void UniversalScript::EndClickNeedle() {
    Relay(OnParent(kSqueezeNeedle), kSqueezeNeedle, "EndClickNeedle", "EndClickNeedle");
}

void UniversalScript::FaceLiftTighten() {
    Relay(OnParent(kFaceLift), kFaceLift, "FaceLiftTighten", "FaceLiftTighten");
}

// The class order decides, not the distance: an Eyelash far up the chain wins over a
// LiquidFoundation on the direct parent. With none of the three, nothing is called or logged.
void UniversalScript::SuccessTool() {
    if (ToolManager* eyelash = AmongParents(kEyelash))
        Relay(eyelash, kEyelash, "SuccessTool", "EyelashTool");
    else if (ToolManager* foundation = AmongParents(kLiquidFoundation))
        Relay(foundation, kLiquidFoundation, "SuccessTool", "LiquidSmudge");
    else if (ToolManager* faceLift = AmongParents(kFaceLift))
        Relay(faceLift, kFaceLift, "SuccessTool", "LensesTighten");
}

void UniversalScript::ShowToolTran() {
    if (ToolManager* eyelash = AmongParents(kEyelash)) Relay(eyelash, kEyelash, "ShowToolTran", "ShowTran");
}

void UniversalScript::HideThisObj() {
    gameObject()->SetActive(false);
    // The search still works after the object is hidden, since it only follows parent links.
    if (ToolManager* faceLift = AmongParents(kFaceLift)) {
        faceLift->JudgResult();
        return;
    }
    // Outside a face lift the main screens show the next-tool button.
    if (ToolScreens* screens = ToolManager::Screens())
        screens->ShowNextBtn();
    else
        Missing("HideThisObj", "no main screens to show the next-tool button");
}

// The sound events need no tool, so they bypass Relay and its logging.
void UniversalScript::ShowEyelashSound() { PlayOnce(&SourceBase::Eyelash); }

void UniversalScript::ShowEyelashSound1() { PlayOnce(&SourceBase::Lipstick); }

}  // namespace salon
