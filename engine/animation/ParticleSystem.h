#pragma once
// Particles: small sprites (or soft dots without a sprite) emitted from a
// shape on the object, moving with their start speed and gravity, changing
// colour and size over their lifetime, drawn in emission order.
//
// Ranges (start lifetime, speed, size, rotation, spin) are [min, max]: each
// particle takes a random value between them. The system plays by itself
// each frame while playing (in game time, or real time with
// useUnscaledTime); Simulate moves it by hand and leaves it paused. The
// emission shape points along the object's local +y.
#include <memory>
#include <random>
#include <vector>

#include "engine/animation/FreshOnCopy.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Cone, Circle, Box, Point };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleBurst {
    float time = 0.0f;   // seconds into each pass of the system
    int count = 10;
    int cycles = 1;      // how often it repeats in a pass; 0 for every interval
    float interval = 0.01f;
    RECORD_FIELDS(time, count, cycles, interval)
};

struct ParticleColorKey {
    float time = 0.0f;  // 0..1 of a particle's lifetime
    Color color = Color::white();
    RECORD_FIELDS(time, color)
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // --- main ---
    float duration = 5.0f;
    bool looping = true;
    float startDelay = 0.0f;
    Vector2 startLifetime{5.0f, 5.0f};
    Vector2 startSpeed{5.0f, 5.0f};
    Vector2 startSize{1.0f, 1.0f};
    Vector2 startRotation{0.0f, 0.0f};        // degrees
    Vector2 rotationOverLifetime{0.0f, 0.0f}; // degrees per second
    Color startColor = Color::white();
    Color startColorMax = Color::white();     // with randomStartColor, between the two
    bool randomStartColor = false;
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // --- emission ---
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // --- shape ---
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;   // cone half-angle in degrees
    float radius = 1.0f;   // cone base and circle radius
    Vector2 boxSize{1.0f, 1.0f};
    // --- over lifetime ---
    std::vector<ParticleColorKey> colorOverLifetime;  // empty: the start colour throughout
    Vector2 sizeOverLifetime{1.0f, 1.0f};             // size factor at birth and at death
    // --- look ---
    std::shared_ptr<Sprite> sprite;
    // --- randomness ---
    bool useAutoRandomSeed = true;
    int randomSeed = 0;

    FIELDS_WITH_BASE(Renderer, duration, looping, startDelay, startLifetime, startSpeed, startSize, startRotation,
                     rotationOverLifetime, startColor, startColorMax, randomStartColor, gravityModifier,
                     simulationSpace, maxParticles, playOnAwake, useUnscaledTime, rateOverTime, bursts, shapeType,
                     angle, radius, boxSize, colorOverLifetime, sizeOverLifetime, sprite, useAutoRandomSeed,
                     randomSeed)

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Moves the system by `t` seconds (in physics-step slices with
    // fixedTimeStep), from its start when `restart`, then pauses it.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits `count` particles now.
    void Emit(int count);

    bool isPlaying() const;
    bool isEmitting() const;
    bool isPaused() const;
    bool isStopped() const;
    int particleCount() const;
    // Seconds into the current pass.
    float time() const;

    // One step of `dt` seconds for a playing system (the frame loop calls this).
    void Advance(float dt);

    Bounds bounds() const override;
    void Draw(const RenderView& view) override;

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<ParticleSystem*>& All();

    struct Particle {
        Vector3 position;  // local or world, by the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        Color color = Color::white();
    };
    const std::vector<Particle>& particles() const { return run_->particles; }

private:
    enum class State { Stopped, Playing, Paused };
    struct Runtime {
        State state = State::Stopped;
        double time = 0.0;  // since the system started, delay included
        double emitAccumulator = 0.0;
        bool emitting = false;
        std::vector<Particle> particles;
        std::mt19937 random;
        bool seeded = false;
    };
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Step(float dt, bool emit);
    // New particles, born `bornAgo` seconds before now (they have moved since).
    void Spawn(int count, double bornAgo = 0.0);
    void EnsureSeed();
    float Range(Vector2 r);
    Color ColorAt(const Particle& p) const;
    void Restart();

    FreshOnCopy<Runtime> run_;
};

}  // namespace engine

ENUM_NAMES(engine::ParticleSystemSimulationSpace, {engine::ParticleSystemSimulationSpace::Local, "Local"},
           {engine::ParticleSystemSimulationSpace::World, "World"})
ENUM_NAMES(engine::ParticleSystemShapeType, {engine::ParticleSystemShapeType::Cone, "Cone"},
           {engine::ParticleSystemShapeType::Circle, "Circle"}, {engine::ParticleSystemShapeType::Box, "Box"},
           {engine::ParticleSystemShapeType::Point, "Point"})
