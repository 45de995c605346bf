/*
 * Builds a controller from JSON and resolves every name to an index, so playback works without
 * lookups by name. FromJson reads the parameters first and then each layer, because states and
 * transitions refer to parameters. Within a layer, ControllerReader reads all states before the
 * transitions that link them. Entries that do not fit are logged and skipped, while a value of the
 * wrong JSON kind can throw and reject the whole controller. The stored indices stay valid because
 * the lists are only appended to.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace engine {

using nlohmann::json;

// The first match wins and -1 means none. The reader uses the same lookup to refuse duplicate
// names.
int AnimatorControllerLayer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

int RuntimeAnimatorController::FindParameter(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

// Gives one entry per state with a motion, so a clip shared by two states appears twice.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& l : layers)
        for (const auto& s : l.states)
            if (s.motion) out.push_back(s.motion);
    return out;
}

namespace {

using PType = AnimatorControllerParameterType;
using CMode = AnimatorConditionMode;

// An unknown name returns false and leaves `out` as it was, so callers must check the result.
bool ParseType(const std::string& s, PType& out) {
    if (s == "Float") out = PType::Float;
    else if (s == "Int") out = PType::Int;
    else if (s == "Bool") out = PType::Bool;
    else if (s == "Trigger") out = PType::Trigger;
    else return false;
    return true;
}

bool ParseMode(const std::string& s, CMode& out) {
    if (s == "If") out = CMode::If;
    else if (s == "IfNot") out = CMode::IfNot;
    else if (s == "Greater") out = CMode::Greater;
    else if (s == "Less") out = CMode::Less;
    else if (s == "Equals") out = CMode::Equals;
    else if (s == "NotEqual") out = CMode::NotEqual;
    else return false;
    return true;
}

// Keeps conditions to the value list that matches their type: the Animator tests If and IfNot on
// its bools and Equals and NotEqual on its ints. A Float can therefore only be compared with
// Greater or Less.
bool ModeFits(CMode m, PType t) {
    switch (m) {
        case CMode::If:
        case CMode::IfNot:
            return t == PType::Bool || t == PType::Trigger;
        case CMode::Greater:
        case CMode::Less:
            return t == PType::Float || t == PType::Int;
        case CMode::Equals:
        case CMode::NotEqual:
            return t == PType::Int;
    }
    return false;
}

// Fills one controller, held by reference, so it must not outlive it. Call Parameters before
// Layer: a parameter that is not yet known makes a condition drop its transition.
class ControllerReader {
public:
    ControllerReader(RuntimeAnimatorController& c, std::string context) : c_(c), ctx_(std::move(context)) {}

    void Parameters(const json& list) {
        if (!list.is_array()) {
            Warn("\"parameters\" must be a list");
            return;
        }
        for (const auto& p : list) {
            AnimatorControllerParameter param;
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                Warn("a parameter without a name is skipped");
                continue;
            }
            param.name = p["name"].get<std::string>();
            // A "type" that is not a string throws here and ends the whole load, unlike an unknown
            // type name, which skips just this parameter.
            if (!ParseType(p.value("type", std::string()), param.type)) {
                Warn("parameter \"" + param.name + "\" has no known type (Float, Int, Bool, Trigger); skipped");
                continue;
            }
            if (c_.FindParameter(param.name) >= 0) {
                Warn("parameter \"" + param.name + "\" is declared twice; the first is kept");
                continue;
            }
            // A number fills all three defaults: 0.5 gives float 0.5, int 0 (cut off, not rounded)
            // and bool true. A boolean sets only the bool, and a value of another kind is ignored.
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) param.defaultBool = d->get<bool>();
                if (d->is_number()) {
                    param.defaultFloat = d->get<float>();
                    param.defaultInt = d->get<int>();
                    param.defaultBool = d->get<float>() != 0.0f;
                }
            }
            c_.parameters.push_back(std::move(param));
        }
    }

    // Reads one layer into a local and adds it to the controller only at the end, so a layer
    // without usable states leaves nothing behind.
    void Layer(const json& lj) {
        AnimatorControllerLayer layer;
        // The number counts the layers kept so far: after one kept layer, an unnamed one becomes
        // "Layer 1".
        layer.name = lj.value("name", c_.layers.empty() ? std::string("Base Layer") : "Layer " + std::to_string(c_.layers.size()));
        const std::string where = "layer \"" + layer.name + "\"";
        if (auto s = lj.find("states"); s != lj.end() && s->is_array()) {
            // All states come before any transition, so a transition may point to a state written
            // later in the list.
            for (const auto& sj : *s) State(layer, sj, where);
        }
        if (layer.states.empty()) {
            Warn(where + " has no states; skipped");
            return;
        }
        if (auto d = lj.find("defaultState"); d != lj.end() && d->is_string()) {
            int i = layer.FindState(d->get<std::string>());
            if (i < 0)
                Warn(where + ": default state \"" + d->get<std::string>() + "\" does not exist; using \"" +
                     layer.states[0].name + "\"");
            // A failed lookup gives -1, which max turns into 0, the first state. That state exists
            // because empty layers have already returned.
            layer.defaultState = std::max(i, 0);
        }
        if (auto t = lj.find("transitions"); t != lj.end()) {
            if (t->is_array())
                for (const auto& tj : *t) Transition(layer, tj, where);
            else
                Warn(where + ": \"transitions\" must be a list");
        }
        c_.layers.push_back(std::move(layer));
    }

private:
    void Warn(const std::string& what) { Debug::LogWarning("Animator controller " + ctx_ + ": " + what); }

    void State(AnimatorControllerLayer& layer, const json& sj, const std::string& where) {
        if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) {
            Warn(where + ": a state without a name is skipped");
            return;
        }
        AnimatorState st;
        st.name = sj["name"].get<std::string>();
        // Transitions use these two words as markers for "from" and "to", so a state with such a
        // name could not be addressed.
        if (st.name == "AnyState" || st.name == "Exit") {
            Warn(where + ": \"" + st.name + "\" is reserved for transitions; state skipped");
            return;
        }
        // Tested before the clip is read, so a duplicate does not load anything.
        if (layer.FindState(st.name) >= 0) {
            Warn(where + ": state \"" + st.name + "\" is declared twice; the first is kept");
            return;
        }
        // A string is a resource path and an object is a clip written in place, named after the
        // controller and the state. A missing or null clip leaves the state without motion and
        // without a warning.
        if (auto c = sj.find("clip"); c != sj.end()) {
            if (c->is_string())
                st.motion = Resources::Load<AnimationClip>(c->get<std::string>());
            else if (c->is_object())
                st.motion = AnimationClip::FromJson(*c, ctx_ + "/" + st.name);
            else if (!c->is_null())
                Warn(where + ": state \"" + st.name + "\" has a bad \"clip\"; it plays nothing");
        }
        if (auto s = sj.find("speed"); s != sj.end() && s->is_number()) st.speed = s->get<float>();
        if (auto sp = sj.find("speedParameter"); sp != sj.end() && sp->is_string()) {
            int p = c_.FindParameter(sp->get<std::string>());
            // The Animator multiplies by the entry in its list of floats, so a parameter of
            // another type is turned down here.
            if (p < 0 || c_.parameters[static_cast<size_t>(p)].type != PType::Float)
                Warn(where + ": state \"" + st.name + "\": speed parameter \"" + sp->get<std::string>() +
                     "\" is not a float parameter; ignored");
            else
                st.speedParameter = p;
        }
        layer.states.push_back(std::move(st));
    }

    // Turns a named link into indices and files it under its source. A problem with either end or
    // with a condition drops the transition and keeps the rest of the layer.
    void Transition(AnimatorControllerLayer& layer, const json& tj, const std::string& where) {
        if (!tj.is_object()) {
            Warn(where + ": a transition must be an object");
            return;
        }
        std::string from = tj.value("from", std::string()), to = tj.value("to", std::string());
        const std::string here = where + ": transition " + from + " -> " + to;
        AnimatorStateTransition t;
        if (to == "Exit") {
            // Kept as a marker; the Animator turns it into the layer's default state when the
            // transition is taken.
            t.destination = AnimatorStateTransition::kExitState;
        } else {
            t.destination = layer.FindState(to);
            if (t.destination < 0) {
                Warn(here + ": no state \"" + to + "\"; skipped");
                return;
            }
        }
        // -1 stands for any state from here on. An unknown source name returns early, so the two
        // cases cannot be confused.
        int source = -1;
        if (from != "AnyState") {
            source = layer.FindState(from);
            if (source < 0) {
                Warn(here + ": no state \"" + from + "\"; skipped");
                return;
            }
        }
        // With everything left out, the transition ignores exit time, switches at once and starts
        // its destination at the beginning. An exit time of 1 means one full pass, and a negative
        // duration counts as 0.
        t.hasExitTime = tj.value("hasExitTime", false);
        t.exitTime = tj.value("exitTime", 1.0f);
        t.duration = std::max(0.0f, tj.value("duration", 0.0f));
        t.hasFixedDuration = tj.value("hasFixedDuration", true);
        t.offset = tj.value("offset", 0.0f);
        t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
        if (auto cs = tj.find("conditions"); cs != tj.end() && cs->is_array()) {
            for (const auto& cj : *cs) {
                AnimatorCondition c;
                std::string pname = cj.is_object() ? cj.value("parameter", std::string()) : std::string();
                c.parameter = c_.FindParameter(pname);
                if (c.parameter < 0) {
                    Warn(here + ": no parameter \"" + pname + "\"; transition skipped");
                    // The whole transition goes, not just the condition: with one condition fewer
                    // it would fire when it should not.
                    return;
                }
                const auto type = c_.parameters[static_cast<size_t>(c.parameter)].type;
                // Bool and Trigger conditions may leave out the mode and then mean "is set".
                // Numbers have no default, so the empty text fails to parse and the transition is
                // skipped.
                std::string mode = cj.value("mode", std::string(type == PType::Bool || type == PType::Trigger ? "If" : ""));
                if (!ParseMode(mode, c.mode) || !ModeFits(c.mode, type)) {
                    Warn(here + ": condition mode \"" + mode + "\" does not fit parameter \"" + pname +
                         "\"; transition skipped");
                    return;
                }
                c.threshold = cj.value("threshold", 0.0f);
                t.conditions.push_back(c);
            }
        }
        if (t.conditions.empty() && !t.hasExitTime) {
            Warn(here + " has neither conditions nor an exit time and could never be taken; skipped");
            return;
        }
        // States are addressed by index and not by pointer, since the vector may have moved them
        // while it grew.
        if (source < 0)
            layer.anyStateTransitions.push_back(std::move(t));
        else
            layer.states[static_cast<size_t>(source)].transitions.push_back(std::move(t));
    }

    RuntimeAnimatorController& c_;
    std::string ctx_;
};

}  // namespace

// Returns null, after logging an error, when the JSON is not an object, holds a value of the wrong
// kind or yields no usable layer. A controller that is returned has at least one layer, each with
// at least one state.
std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(const json& j,
                                                                               const std::string& context) {
    if (!j.is_object()) {
        Debug::LogError("Animator controller " + context + " is not a JSON object");
        return nullptr;
    }
    auto c = std::make_shared<RuntimeAnimatorController>();
    // Takes the part after the last slash: "UI/Door" becomes "Door". Without a slash, npos + 1
    // wraps to 0 and the whole text is used.
    c->name = context.substr(context.find_last_of('/') + 1);
    try {
        ControllerReader r(*c, context);
        if (auto p = j.find("parameters"); p != j.end()) r.Parameters(*p);
        if (auto ls = j.find("layers"); ls != j.end()) {
            if (ls->is_array())
                for (const auto& lj : *ls)
                    if (lj.is_object()) r.Layer(lj);
        } else {
            r.Layer(j);  // one layer written at the top level
        }
    } catch (const std::exception& e) {
        // A value of the wrong kind (a string where a number belongs).
        Debug::LogError("Animator controller " + context + " is malformed: " + e.what());
        return nullptr;
    }
    // Also reached when "layers" is present but is not a list, since nothing has been read then.
    if (c->layers.empty()) {
        Debug::LogError("Animator controller " + context + " has no usable layer");
        return nullptr;
    }
    return c;
}

// Ties the ".controller" extension to FromJson, with the resource path as the context for log
// lines. A file that yields no JSON gives a null controller.
void RuntimeAnimatorController::RegisterLoader() {
    Resources::RegisterLoader<RuntimeAnimatorController>(
        {".controller"}, [](const std::string& path, const std::filesystem::path& file) {
            auto j = ReadJsonFile(file);
            if (!j) return std::shared_ptr<RuntimeAnimatorController>();
            return FromJson(*j, path);
        });
}

}  // namespace engine
