/*
 * Simulates and draws particles born from a steady rate and from bursts. Play, Stop and Pause only
 * change the state in run_; Advance hands the frame's time to Step, which ages the living
 * particles, works out the births that fall into that time and has Spawn create them. Draw and
 * bounds read the resulting list. The random generator must be seeded before Spawn uses it, which
 * Restart, Emit and Simulate take care of through EnsureSeed.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawQuad.h"
#include "engine/render/RenderView.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kDotSegments = 12;

// Built on first use, so a system constructed during static start-up finds the list ready. It
// holds bare pointers: each constructor adds its object and the destructor takes it out.
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}

// Unsigned arithmetic wraps, so overflow is well defined here. The start value is fixed, so the
// same order of calls gives the same seeds in each run of the program.
unsigned NextAutoSeed() {
    static unsigned next = 0x5a17u;
    next = next * 1664525u + 1013904223u;
    return next;
}

}  // namespace

ParticleSystem::ParticleSystem() { Registry().push_back(this); }

// Written by hand because the copy must register itself as well. run_ is not in the list, so the
// copy begins with its own default-made run-time state. A setting added to the class has to be
// added here too, or copies silently fall back to its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      duration(other.duration), looping(other.looping), startDelay(other.startDelay),
      startLifetime(other.startLifetime), startSpeed(other.startSpeed), startSize(other.startSize),
      startRotation(other.startRotation), rotationOverLifetime(other.rotationOverLifetime),
      startColor(other.startColor), startColorMax(other.startColorMax), randomStartColor(other.randomStartColor),
      gravityModifier(other.gravityModifier), simulationSpace(other.simulationSpace),
      maxParticles(other.maxParticles), playOnAwake(other.playOnAwake), useUnscaledTime(other.useUnscaledTime),
      rateOverTime(other.rateOverTime), bursts(other.bursts), shapeType(other.shapeType), angle(other.angle),
      radius(other.radius), boxSize(other.boxSize), colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime), sprite(other.sprite), useAutoRandomSeed(other.useAutoRandomSeed),
      randomSeed(other.randomSeed) {
    Registry().push_back(this);
}

ParticleSystem::~ParticleSystem() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }

// The systems a call applies to. This one is put in front if the search did not return it, and
// without a game object it stands alone.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    std::vector<ParticleSystem*> all = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

// Seeds once and then lets the sequence run on; only Restart with a fixed seed clears the flag.
void ParticleSystem::EnsureSeed() {
    Runtime& r = *run_;
    if (r.seeded) return;
    r.seeded = true;
    r.random.seed(useAutoRandomSeed ? NextAutoSeed() : static_cast<unsigned>(randomSeed));
}

// {2, 5} with a draw of 0.5 gives 3.5. Equal ends give a constant but still use up a draw, so the
// number of draws does not depend on the values.
float ParticleSystem::Range(Vector2 range) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    return range.x + (range.y - range.x) * u(run_->random);
}

// Puts the clock and the emission back to the start but leaves living particles alone; callers
// that want none clear them first.
void ParticleSystem::Restart() {
    Runtime& r = *run_;
    r.time = 0.0;
    r.emitAccumulator = 0.0;
    r.emitting = true;
    if (!useAutoRandomSeed) r.seeded = false;  // a fixed seed repeats the same show
    EnsureSeed();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        Runtime& r = *ps->run_;
        if (r.state == State::Playing) continue;
        // A paused system that was still emitting goes on from where it was. One that was stopped,
        // or had finished emitting, starts over.
        if (r.state == State::Stopped || !r.emitting) ps->Restart();
        r.state = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        Runtime& r = *ps->run_;
        // Unless cleared, the living particles stay, and Advance keeps moving them until they die.
        r.state = State::Stopped;
        r.emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) r.particles.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->run_->state == State::Playing) ps->run_->state = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->run_->particles.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    for (ParticleSystem* ps : Family(withChildren)) {
        Runtime& r = *ps->run_;
        if (restart) {
            r.particles.clear();
            ps->Restart();
        } else if (r.state == State::Stopped && !r.emitting && r.time == 0.0) {
            ps->Restart();  // never played: it starts from the beginning
        }
        ps->EnsureSeed();
        double remaining = std::max(0.0f, t);
        // With a fixed step of 0.02, a t of 0.05 runs as 0.02, 0.02 and 0.01. Otherwise the whole
        // time is one step.
        const double slice = fixedTimeStep && Time::fixedDeltaTime > 0.0f ? Time::fixedDeltaTime : remaining;
        // The small threshold keeps a rounding remainder from causing one more, almost empty step.
        while (remaining > 1e-9) {
            double step = std::min(remaining, slice > 0.0 ? slice : remaining);
            ps->Step(static_cast<float>(step), r.emitting);
            remaining -= step;
        }
        // Left paused, so Advance does not move the result until Play is called.
        r.state = State::Paused;
    }
}

// Works without Play: Advance also moves a stopped system as long as it has particles.
void ParticleSystem::Emit(int count) {
    EnsureSeed();
    Spawn(count);
}

bool ParticleSystem::isPlaying() const { return run_->state == State::Playing; }
// Turns false when a system that does not loop reaches its duration, while isPlaying stays true
// until the last particle is gone.
bool ParticleSystem::isEmitting() const { return run_->state == State::Playing && run_->emitting; }
bool ParticleSystem::isPaused() const { return run_->state == State::Paused; }
bool ParticleSystem::isStopped() const { return run_->state == State::Stopped; }
int ParticleSystem::particleCount() const { return static_cast<int>(run_->particles.size()); }
float ParticleSystem::time() const {
    // The delay does not count. With a delay of 1 and a looping duration of 5, a clock of 7 reads
    // 1; without looping it reads 5.
    double t = std::max(0.0, run_->time - startDelay);
    if (duration > 0.0f && looping) t = std::fmod(t, static_cast<double>(duration));
    return static_cast<float>(std::min(t, static_cast<double>(std::max(duration, 0.0f))));
}

// bornAgo is the time between the birth and the end of the current step. The particle is moved on
// by that much, so births within one long step are spread out instead of starting in one clump.
void ParticleSystem::Spawn(int count, double bornAgo) {
    Runtime& r = *run_;
    const Transform* t = transform();
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // A full system drops the rest of the request; nothing is saved for later.
        if (static_cast<int>(r.particles.size()) >= std::max(0, maxParticles)) return;
        Particle p;
        Vector3 pos, dir{0, 1, 0};
        switch (shapeType) {
            case ParticleSystemShapeType::Cone: {
                // One draw sets both the place and the tilt, so particles fan outwards. With
                // radius 2 and angle 30, across = 0.5 starts at x = 1 and leans 15 degrees to the
                // right.
                float across = u(r.random) * 2.0f - 1.0f;
                float a = across * angle * Mathf::Deg2Rad;
                pos = {across * radius, 0, 0};
                dir = {std::sin(a), std::cos(a), 0};
                break;
            }
            case ParticleSystemShapeType::Circle: {
                float a = u(r.random) * 2.0f * Mathf::PI;
                dir = {std::cos(a), std::sin(a), 0};
                // The square root spreads the points evenly over the disc. A draw of 0.25 gives
                // half the radius, and the inner half holds a quarter of the area.
                pos = dir * (radius * std::sqrt(u(r.random)));
                break;
            }
            case ParticleSystemShapeType::Box:
                pos = {(u(r.random) - 0.5f) * boxSize.x, (u(r.random) - 0.5f) * boxSize.y, 0};
                break;
            case ParticleSystemShapeType::Point: {
                float a = u(r.random) * 2.0f * Mathf::PI;
                dir = {std::cos(a), std::sin(a), 0};
                break;
            }
        }
        p.velocity = dir * Range(startSpeed);
        p.position = pos;
        // Converted once at birth, so later moves of the object do not drag the particle along. In
        // local space the values stay as they are and are converted when drawn.
        if (simulationSpace == ParticleSystemSimulationSpace::World && t) {
            p.position = t->TransformPoint(pos);
            p.velocity = t->TransformDirection(p.velocity);
        }
        // Never zero, because ages are divided by it later.
        p.lifetime = std::max(1e-3f, Range(startLifetime));
        p.size = std::max(0.0f, Range(startSize));
        p.rotation = Range(startRotation);
        p.spin = Range(rotationOverLifetime);
        p.color = randomStartColor ? Color::Lerp(startColor, startColorMax, u(r.random)) : startColor;
        if (bornAgo > 0.0) {
            const float age = static_cast<float>(bornAgo);
            // Its whole life fell inside this step, so it is not added.
            if (age >= p.lifetime) continue;
            p.age = age;
            // Velocity first, then position with the new velocity, just as Step does it.
            p.velocity.y += kGravity * gravityModifier * age;
            p.position += p.velocity * age;
            p.rotation += p.spin * age;
        }
        r.particles.push_back(p);
    }
}

void ParticleSystem::Step(float dt, bool emit) {
    Runtime& r = *run_;
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(dt > 0.0f)) return;
    // Living particles first; the newly born start at age 0.
    const float fall = kGravity * gravityModifier * dt;
    for (auto& p : r.particles) {
        p.age += dt;
        // In local space this y is the object's own axis, so the fall turns with the object.
        p.velocity.y += fall;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    r.particles.erase(std::remove_if(r.particles.begin(), r.particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      r.particles.end());
    // The clock runs on without emission, so time() still moves while the last particles fade.
    if (!emit || !r.emitting) {
        r.time += dt;
        return;
    }
    const double prev = r.time;
    r.time += dt;
    if (r.time < startDelay) return;
    const double len = std::max(duration, 1e-3f);
    double a = std::max(0.0, prev - startDelay), b = r.time - startDelay;
    // The final stretch is cut at the duration, and emission ends with this step. The births
    // inside the stretch are still made below.
    if (!looping && b >= len) {
        b = len;
        r.emitting = false;
    }
    // The stretch [a, b) may run over the end of a pass when looping.
    while (a < b) {
        // Splits the stretch at the ends of passes, as burst times count from the start of a pass.
        // With a length of 2, 1.9 to 2.3 becomes 1.9 to 2.0 and then 0 to 0.3 of the next pass;
        // toStepEnd is 0.3 for the first part and 0 for the second.
        const double passStart = std::floor(a / len) * len;
        const double segEnd = std::min(b, passStart + len);
        const double la = a - passStart, lb = segEnd - passStart;
        const double toStepEnd = r.time - startDelay - segEnd;  // later segments of this step
        // Each particle is born when the running count passes a whole number.
        const double before = r.emitAccumulator;
        // At rate 10 with 0.3 carried over, 0.25 seconds give 2.8: two births, and 0.8 is kept.
        // They fall 0.07 and 0.17 seconds into the stretch, so at its end they are 0.18 and 0.08
        // old. The carried part stays below 1, so n is above zero only with a positive rate and
        // the division below is sound.
        r.emitAccumulator += std::max(0.0f, rateOverTime) * (lb - la);
        const int n = static_cast<int>(std::floor(r.emitAccumulator));
        r.emitAccumulator -= n;
        for (int j = 1; j <= n; ++j) {
            const double born = la + (j - before) / rateOverTime;
            Spawn(1, std::max(0.0, lb - born) + toStepEnd);
        }
        for (const auto& burst : bursts) {
            // Zero or fewer cycles means repeating until the pass ends, where the break below
            // leaves the loop. The smallest interval makes sure `at` gets there.
            const int cycles = burst.cycles > 0 ? burst.cycles : std::numeric_limits<int>::max();
            const double step = std::max(burst.interval, 1e-3f);
            for (int k = 0; k < cycles; ++k) {
                const double at = burst.time + k * step;
                if (at >= lb || at >= len) break;
                // The start counts and the end does not, so a burst on the border of two stretches
                // fires in the later one only. Time 0.5, interval 0.2 and 3 cycles give 0.5, 0.7
                // and 0.9; a stretch from 0.6 to 0.8 fires just the second.
                if (at >= la) Spawn(burst.count, lb - at + toStepEnd);
            }
        }
        a = segEnd;
        if (segEnd >= b) break;
    }
    if (!r.emitting && r.particles.empty() && r.state == State::Playing) r.state = State::Stopped;
}

void ParticleSystem::Advance(float dt) {
    Runtime& r = *run_;
    if (r.state == State::Paused) return;
    if (r.state == State::Stopped && r.particles.empty()) return;
    Step(dt, r.state == State::Playing);
    // Tested here as well because Step returns early once emission has ended, before its own test.
    if (r.state == State::Playing && !r.emitting && r.particles.empty()) r.state = State::Stopped;
}

// Keys must be in order of time. Before the first key its colour holds, after the last key that
// one's, and two keys at the same time make a hard change. The result multiplies the birth colour:
// from alpha 1 to 0 over the whole life, an age of 1 out of 4 leaves 0.75 of the particle's own
// alpha.
Color ParticleSystem::ColorAt(const Particle& p) const {
    if (colorOverLifetime.empty()) return p.color;
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    const auto& keys = colorOverLifetime;
    Color over = keys.front().color;
    if (t >= keys.back().time) {
        over = keys.back().color;
    } else {
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t > keys[i].time) continue;
            const auto& k0 = keys[i - 1];
            const auto& k1 = keys[i];
            float span = k1.time - k0.time;
            over = t <= k0.time ? k0.color : Color::Lerp(k0.color, k1.color, span > 0 ? (t - k0.time) / span : 1.0f);
            break;
        }
    }
    return p.color * over;
}

Bounds ParticleSystem::bounds() const {
    const Transform* t = transform();
    const auto& ps = run_->particles;
    if (ps.empty() || !t) return Bounds(t ? t->position() : Vector3{}, Vector3{});
    const bool local = simulationSpace == ParticleSystemSimulationSpace::Local;
    const float scale = std::fabs(t->lossyScale().x);
    Bounds b(local ? t->TransformPoint(ps.front().position) : ps.front().position, Vector3{});
    float biggest = 0.0f;
    for (const auto& p : ps) {
        b.Encapsulate(local ? t->TransformPoint(p.position) : p.position);
        // Takes the larger end of the size curve, whatever the particle's age, so the box may be
        // roomier than what is drawn.
        biggest = std::max(biggest, p.size * std::max(sizeOverLifetime.x, sizeOverLifetime.y));
    }
    float pad = biggest * scale * 0.75f;  // a rotated square reaches out to half its diagonal
    b.extents = b.extents + Vector3(pad, pad, 0.0f);
    return b;
}

void ParticleSystem::Draw(const RenderView& view) {
    const Transform* t = transform();
    const auto& ps = run_->particles;
    if (ps.empty() || !t) return;
    SDL_Texture* texture = nullptr;
    Rect uv(0, 0, 1, 1);
    float aspect = 1.0f;
    if (sprite && sprite->texture()) {
        texture = sprite->texture()->GetNativeTexture();
        Rect r = sprite->textureRect();
        const float tw = static_cast<float>(sprite->texture()->width());
        const float th = static_cast<float>(sprite->texture()->height());
        uv = Rect(r.x / tw, r.y / th, r.width / tw, r.height / th);
        // The particle's size is the height of the picture; the width follows from the sprite's
        // shape.
        aspect = r.height > 0 ? r.width / r.height : 1.0f;
    }
    const bool local = simulationSpace == ParticleSystemSimulationSpace::Local;
    const float scale = std::fabs(t->lossyScale().x);
    // Local particles turn with the object, while those in world space keep their own angle.
    const float baseTurn = local ? t->rotation().eulerAngles().z : 0.0f;
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    v.reserve(ps.size() * (texture ? 4 : 1 + 2 * kDotSegments));
    for (const auto& p : ps) {
        const Vector3 c = local ? t->TransformPoint(p.position) : p.position;
        const float life = Mathf::Clamp01(p.age / p.lifetime);
        const float half = 0.5f * p.size * scale * Mathf::LerpUnclamped(sizeOverLifetime.x, sizeOverLifetime.y, life);
        if (half <= 0.0f) continue;
        const Color32 col = ColorAt(p);
        const float turn = (p.rotation + baseTurn) * Mathf::Deg2Rad;
        const float cs = std::cos(turn), sn = std::sin(turn);
        // Turns a corner's offset around the particle's centre before mapping it to the target.
        auto at = [&](float x, float y) {
            return view.ToTarget(Vector3(c.x + x * cs - y * sn, c.y + x * sn + y * cs, c.z));
        };
        const int base = static_cast<int>(v.size());
        if (texture) {
            const float hx = half * aspect;
            // Bottom-left, top-left, top-right, bottom-right; uv top-left based.
            v.push_back({at(-hx, -half), col, {uv.x, 1.0f - uv.y}});
            v.push_back({at(-hx, half), col, {uv.x, 1.0f - uv.yMax()}});
            v.push_back({at(hx, half), col, {uv.xMax(), 1.0f - uv.yMax()}});
            v.push_back({at(hx, -half), col, {uv.xMax(), 1.0f - uv.y}});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            // A soft dot: solid inside, fading to clear at the rim.
            Color32 rim = col;
            rim.a = 0;
            v.push_back({at(0, 0), col, {0.5f, 0.5f}});
            for (int k = 0; k < kDotSegments; ++k) {
                float a = 2.0f * Mathf::PI * static_cast<float>(k) / kDotSegments;
                v.push_back({at(std::cos(a) * half * 0.55f, std::sin(a) * half * 0.55f), col, {0.5f, 0.5f}});
                v.push_back({at(std::cos(a) * half, std::sin(a) * half), rim, {0.5f, 0.5f}});
            }
            for (int k = 0; k < kDotSegments; ++k) {
                // Inner and outer points alternate after the centre, so pair k starts at base + 1
                // + 2k. The remainder joins the last pair back to the first. Each slice is one
                // solid triangle in the middle and two fading ones at the rim.
                int in0 = base + 1 + 2 * k, out0 = in0 + 1;
                int in1 = base + 1 + 2 * ((k + 1) % kDotSegments), out1 = in1 + 1;
                idx.insert(idx.end(), {base, in0, in1, in0, out0, out1, in0, out1, in1});
            }
        }
    }
    DrawTriangles(texture, v, idx);
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; a child system goes by its own playOnAwake.
    if (playOnAwake) Play(false);
}

// Clearing and stopping together mean that a later Play starts from time zero with no old
// particles.
void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

}  // namespace engine
