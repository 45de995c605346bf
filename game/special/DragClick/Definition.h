#pragma once
// The layers the mini-games' hit tests use, looked up by name once.
namespace salon {

class Definition {
public:
    static int defaultLayer();
    static int clickTriggerLayer();
    static int lineTriggerLayer();
    static int duobleTriggerLayer();
    // 1 shifted by the layer number (modulo 32); an unknown layer gives the
    // bit of layer 31 (its number -1 wraps), which no content object uses.
    static int defaultMask();
    static int clickTriggerMask();
    static int lineTriggerMask();
    static int duobleTriggerMask();

    static constexpr int StandardWidth = 1080;
    static constexpr int StandardHeigth = 1920;

    // Looks the names up again (after the layer table was reloaded).
    static void Reset();
};

}  // namespace salon
