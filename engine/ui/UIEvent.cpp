/*
 * Runs one listener wired in data: it resolves the target, swaps it for the named component on the
 * same object if one is given, picks the argument and calls the method by name.
 */
#include "engine/ui/UIEvent.h"

namespace engine {

void PersistentCall::Invoke(const MethodArg& dynamic) const {
    Component* receiver = target.get();
    if (!receiver) {
        if (target.IsMissing()) Debug::LogWarning("Event: the object wired to call \"" + method + "\" is gone");
        return;
    }
    if (!component.empty()) {
        receiver = nullptr;
        for (const auto& c : target.get()->gameObject()->components())
            if (c->TypeName() == component) {
                receiver = c.get();
                break;
            }
        if (!receiver) {
            Debug::LogError("Event: no " + component + " on \"" + target.get()->gameObject()->name +
                            "\" to call \"" + method + "\"");
            return;
        }
    }
    // The event's own argument stays when argumentType is empty or matches none of these names. A
    // fixed bool travels as int 1 or 0, the same form UIEvent::ToArgOne gives.
    MethodArg arg = dynamic;
    if (argumentType == "int") arg = MethodArg(intArgument);
    else if (argumentType == "float") arg = MethodArg(floatArgument);
    else if (argumentType == "bool") arg = MethodArg(boolArgument ? 1 : 0);
    else if (argumentType == "string") arg = MethodArg(stringArgument);
    if (!receiver->CallMethod(method, arg))
        Debug::LogError("Event: " + receiver->TypeName() + " on \"" + receiver->gameObject()->name +
                        "\" has no method \"" + method + "\"");
}

}  // namespace engine
