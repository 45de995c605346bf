#pragma once
// Frame timing, as the game reads it. The frame loop writes these; game code
// may write `timeScale` (0 pauses game time; routines waiting in real time
// and unscaled animations go on).
namespace engine {

struct Time {
    inline static float deltaTime = 0.0f;           // scaled seconds of this frame
    inline static float unscaledDeltaTime = 0.0f;
    inline static float fixedDeltaTime = 0.02f;     // one physics step
    inline static float time = 0.0f;                // scaled seconds since start
    inline static float unscaledTime = 0.0f;
    // The same clocks in double precision; waits and delayed calls use these.
    inline static double timeAsDouble = 0.0;
    inline static double unscaledTimeAsDouble = 0.0;
    inline static float fixedTime = 0.0f;
    inline static float realtimeSinceStartup = 0.0f;
    inline static float timeScale = 1.0f;
    inline static int frameCount = 0;
    // Longest frame the game will simulate; a longer stall is clipped.
    inline static float maximumDeltaTime = 0.3333333f;
    // True while FixedUpdate runs (deltaTime then reads the fixed step).
    inline static bool inFixedTimeStep = false;
};

struct Application {
    // Frames per second the window back end aims at; -1 leaves it free.
    inline static int targetFrameRate = 60;
    inline static bool isPlaying = false;
    // Requests the frame loop to stop after this frame.
    static void Quit();
    static bool quitRequested();
    static const char* platform() { return "Desktop"; }
};

}  // namespace engine
