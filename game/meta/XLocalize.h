#pragma once
// Puts the text (or picture) for its key onto its own interface element, and
// again whenever the language changes.
#include <string>

#include "engine/core/Component.h"

namespace salon {

class XLocalize : public engine::Component {
public:
    std::string Key;
    std::string filePath;  // the picture folder it used last
    FIELDS(Key, filePath)

    void Awake() override { LoadKey(); }
    void LoadKey();

    static void RegisterMethods(engine::MethodTable& t) { t.Add("LoadKey", &XLocalize::LoadKey); }
};

}  // namespace salon
