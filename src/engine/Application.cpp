#include "engine/Application.h"

#include <malloc.h>

#include <ctime>

#include "engine/MainThread.h"
#include "engine/PerRun.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

Application* running = nullptr;

}  // namespace

Application& App() {
    if (!running) throw Error("the game is not running");
    return *running;
}

Application::Application(Host& host, Settings given) : host(host), settings(std::move(given)) {
    // Left to itself the allocator keeps freed pictures and tracks in its heap, which then grows from song to song.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // A software rasteriser takes and frees a few megabytes in each frame, which must not go back to the system each
    // time.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    ResetPerRunState();
    ClearMainThreadQueue();
    resources = Assets::OpenFolder(settings.resourcesFolder);
    store = std::make_unique<Store>(settings.dataFolder);
    mixer = std::make_unique<Mixer>(settings.useSoundDevice);
    running = this;
}

Application::~Application() {
    World::NotifyQuit();
    // What the quit notification wrote is kept; what tearing the world down would write is not.
    store->Commit();
    World::Shutdown();
    ResetPerRunState();
    ClearMainThreadQueue();
    resources.reset();
    mixer.reset();
    running = nullptr;
}

void Application::Launch() { World::LoadScene(0); }

void Application::Frame(double seconds) {
    if (covered) {
        Input::Dispatch();
        PumpWebRequests();
        host.Draw();
    } else {
        PlayFrame(seconds);
    }
    if (!overlay) return;
    // Between frames, so that the game has had all the time in which its sound played.
    Guarded([&] { overlay->Advance(seconds); });
    SetStill(paused, overlay->CoversGame());
}

void Application::PlayFrame(double seconds) {
    Time::BeginFrame(seconds);
    mixer->BeginFrame(seconds);
    Input::Dispatch();
    DrainMainThreadQueue();
    PumpWebRequests();
    Time::AfterInput();

    World::StepSceneLoad();
    World::RunFirstFrames();
    while (Time::TakePhysicsStep()) World::RunStep(Component::kPhysics);
    if (Time::Delta() > 0) BoxCollider::FindContacts();
    World::RunStep(Component::kUpdate);
    Scheduler::RunDue();
    AdvanceTweens();
    Animator::AdvanceAll();
    World::RunStep(Component::kLateUpdate);
    // Before drawing, which may wait for the display: sound begins as close as can be to the frame's own time.
    mixer->EndFrame();

    host.Draw();
    Scheduler::RunEndOfFrame();
    World::DestroyDoomed();
    store->Commit();
}

void Application::SetPaused(bool to) {
    if (paused == to) return;
    SetStill(to, covered);
    if (overlay) overlay->OnBackground(to);
}

void Application::SetStill(bool inBackground, bool underOverlay) {
    const bool wasStill = paused || covered, still = inBackground || underOverlay;
    paused = inBackground;
    covered = underOverlay;
    if (still == wasStill) return;
    // The game may pause its tracks on returning, and must do so before they sound again.
    if (still) mixer->SetSuspended(true);
    World::NotifyPause(still);
    if (!still) mixer->SetSuspended(false);
    store->Commit();
}

LocalTime ToLocal(UtcTime time) {
    const std::time_t stamp = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&stamp, &fields);
    return LocalTime(time.time_since_epoch() + std::chrono::seconds(fields.tm_gmtoff));
}

UtcTime ToUtc(LocalTime time) {
    // The offset depends on the instant sought, so the first guess is corrected twice.
    UtcTime guess(time.time_since_epoch());
    for (int pass = 0; pass < 2; ++pass) guess -= ToLocal(guess) - time;
    return guess;
}

}  // namespace engine
