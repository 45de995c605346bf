/*
 * Resolves four layer names to numbers on first use and keeps them in one static table, which the
 * getters and masks share until Reset blanks it.
 */
#include "game/special/DragClick/Definition.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"

namespace salon {

namespace {

struct Layers {
    bool ready = false;
    int def = 0, click = 0, line = 0, duoble = 0;
};
Layers& Table() {
    static Layers t;
    return t;
}

int Lookup(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) engine::Debug::LogWarning(std::string("Definition: no layer named \"") + name + "\"");
    return layer;
}

const Layers& Ready() {
    Layers& t = Table();
    if (!t.ready) {
        // A name that is not found is stored as -1 and the table still counts as ready, so its
        // warning appears once per filling and not on each call.
        t.def = Lookup("Default");
        t.click = Lookup("ClickTrigger");
        t.line = Lookup("Line");
        t.duoble = Lookup("Double");
        t.ready = true;
    }
    return t;
}

// Shifting an unsigned 1 keeps layer 31 well defined; layer 8 gives 256.
int Bit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

}  // namespace

int Definition::defaultLayer() { return Ready().def; }
int Definition::clickTriggerLayer() { return Ready().click; }
int Definition::lineTriggerLayer() { return Ready().line; }
int Definition::duobleTriggerLayer() { return Ready().duoble; }
int Definition::defaultMask() { return Bit(Ready().def); }
int Definition::clickTriggerMask() { return Bit(Ready().click); }
int Definition::lineTriggerMask() { return Bit(Ready().line); }
int Definition::duobleTriggerMask() { return Bit(Ready().duoble); }
void Definition::Reset() { Table() = Layers{}; }

}  // namespace salon
