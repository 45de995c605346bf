/*
 * Routes static Java-style calls to handlers held in one table keyed by class name, and passes
 * messages back to scene objects found by name. A handler that returns false, like a class absent
 * from the table, ends in AndroidJavaException.
 */
#include "engine/platform/AndroidBridge.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine::platform {

namespace {

std::map<std::string, AndroidBridge::ClassHandler, std::less<>>& Classes() {
    // Built on first use, so installing from another file's static initialiser does not depend on
    // initialisation order.
    static std::map<std::string, AndroidBridge::ClassHandler, std::less<>> classes;
    return classes;
}

}  // namespace

void AndroidBridge::Install(const std::string& className, ClassHandler handler) {
    // A second install under the same name replaces the first handler.
    Classes()[className] = std::move(handler);
}

void AndroidBridge::Uninstall(const std::string& className) { Classes().erase(className); }

void AndroidBridge::UninstallAll() { Classes().clear(); }

bool AndroidBridge::Installed(std::string_view className) { return Classes().find(className) != Classes().end(); }

void AndroidBridge::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
    auto it = Classes().find(className);
    if (it == Classes().end()) throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
    // A copy: the handler may install or remove classes while it runs.
    ClassHandler handler = it->second;
    if (!handler(method, args))
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + className + "." + method);
}

bool AndroidBridge::SendMessageTo(const std::string& objectName, const std::string& method, const MethodArg& arg) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Debug::LogWarning("Android message " + method + " for \"" + objectName + "\": no such object");
        return false;
    }
    // An empty argument selects the overload without one, so methods that take no parameter can be
    // reached.
    if (arg.empty())
        target->SendMessage(method);
    else
        target->SendMessage(method, arg);
    return true;
}

}  // namespace engine::platform
