#pragma once
// Calls to static methods of named Android classes, and messages from the
// Android side to scene objects by name.
//
// On a phone the calls would cross into Java. On the desktop there is no
// Java: a class is served by a stand-in installed under its name (the
// desktop ad network installs the ad library's classes). A call to a class
// nobody serves, or to a method its stand-in does not know, raises
// AndroidJavaException, as the phone's bridge raises the Java error.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine::platform {

// The engine's player view of the current activity, as handed to libraries
// that draw over the game (a banner needs it).
struct PlayerView {
    bool operator==(const PlayerView&) const = default;
};

using JavaArg = std::variant<std::monostate, bool, int, float, std::string, PlayerView>;
using JavaArgs = std::vector<JavaArg>;

class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidBridge {
public:
    // Serves one method call of the class; false when the method is unknown.
    using ClassHandler = std::function<bool(const std::string& method, const JavaArgs& args)>;

    static void Install(const std::string& className, ClassHandler handler);
    static void Uninstall(const std::string& className);
    static void UninstallAll();
    static bool Installed(std::string_view className);

    static void CallStatic(const std::string& className, const std::string& method, const JavaArgs& args = {});

    static PlayerView CurrentPlayerView() { return {}; }

    // A message of the Android side: `method` of the components on the scene
    // object called `objectName`. False (and a log line) when there is no
    // such object.
    static bool SendMessageTo(const std::string& objectName, const std::string& method, const MethodArg& arg = {});
};

// A handle on one Android class, released when it goes out of scope.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}
    void CallStatic(const std::string& method, const JavaArgs& args = {}) const {
        AndroidBridge::CallStatic(className_, method, args);
    }
    const std::string& className() const { return className_; }

private:
    std::string className_;
};

}  // namespace engine::platform
