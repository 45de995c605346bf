#pragma once
// Sits on an animated child of a tool object and passes the animation's
// named events (an intro that has ended, a clamp that has closed, a dab that
// is done, a sound to play) to the tool it belongs to, found on the object
// itself or above it. The tool classes are looked up by name (a tool's
// ToolClassName, its registered type name) and called through their methods
// registered by name, so a tool answers an event by listing the method in
// its RegisterMethods.
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/tools/ToolManager.h"

namespace salon {

class UniversalScript : public engine::Component {
public:
    // Above 0: the object hides itself this many seconds after each activation.
    float time = 0.0f;
    // The tools found above this object, kept once found.
    engine::Ref<ToolManager> beParent;  // Beard
    engine::Ref<ToolManager> fmParent;  // FacialMask
    engine::Ref<ToolManager> flParent;  // FaceLift
    engine::Ref<ToolManager> twParent;  // tweezers
    FIELDS(time)

    void OnEnable() override;

    void BEEndStartAni();
    void FMEndStartAni();
    void FMShowEffect();
    void FLEndStartAni();
    void TWEndStartAni();
    void TWNailerClampAni();
    void TWNailerWorkEndAni();
    void TweezersAniEnd();
    void KnifeWorkAniEnd();
    void EndClickNeedle();
    void FaceLiftTighten();
    void SuccessTool();
    void ShowToolTran();
    void HideThisObj();
    void ShowEyelashSound();
    void ShowEyelashSound1();
    void HideObj() {}

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("BEEndStartAni", &UniversalScript::BEEndStartAni);
        t.Add("FMEndStartAni", &UniversalScript::FMEndStartAni);
        t.Add("FMShowEffect", &UniversalScript::FMShowEffect);
        t.Add("FLEndStartAni", &UniversalScript::FLEndStartAni);
        t.Add("TWEndStartAni", &UniversalScript::TWEndStartAni);
        t.Add("TWNailerClampAni", &UniversalScript::TWNailerClampAni);
        t.Add("TWNailerWorkEndAni", &UniversalScript::TWNailerWorkEndAni);
        t.Add("TweezersAniEnd", &UniversalScript::TweezersAniEnd);
        t.Add("KnifeWorkAniEnd", &UniversalScript::KnifeWorkAniEnd);
        t.Add("EndClickNeedle", &UniversalScript::EndClickNeedle);
        t.Add("FaceLiftTighten", &UniversalScript::FaceLiftTighten);
        t.Add("SuccessTool", &UniversalScript::SuccessTool);
        t.Add("ShowToolTran", &UniversalScript::ShowToolTran);
        t.Add("HideThisObj", &UniversalScript::HideThisObj);
        t.Add("ShowEyelashSound", &UniversalScript::ShowEyelashSound);
        t.Add("ShowEyelashSound1", &UniversalScript::ShowEyelashSound1);
        t.Add("HideObj", &UniversalScript::HideObj);
    }

private:
    engine::IEnumerator HideAfter(float seconds);
    // The first tool registered as `className` on this object or an ancestor.
    ToolManager* AmongParents(std::string_view className) const;
    // The tool registered as `className` on the direct parent only.
    ToolManager* OnParent(std::string_view className) const;
    ToolManager* Cached(engine::Ref<ToolManager>& cache, std::string_view className);
    // Calls the tool's method of that name; an event whose tool is missing,
    // or whose tool has no such method, is one log line per event.
    void Relay(ToolManager* tool, std::string_view className, std::string_view event, std::string_view method,
               const engine::MethodArg& arg = {});
    void Missing(std::string_view event, const std::string& what);

    std::set<std::string> warned_;
};

}  // namespace salon
