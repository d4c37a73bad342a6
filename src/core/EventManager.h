#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>

#include "core/GameEvents.h"
#include "engine/PerRun.h"
#include "engine/scene/World.h"

// clang-format off
namespace engine { class VideoClip; }
namespace play { class NoteObj; class NoteObj2D; }
namespace hud { struct SongResult; }
// clang-format on

namespace core {

struct SongData;

/// A synchronous bus for one pair of an event enumeration and, optionally, an argument type. Main thread only.
///
///     SceneBus::AddListener(GameSceneEvent::Revive, this, &BlackMask::OnRevive);
///     SceneFloatBus::AddListener(GameSceneEvent::HudFade, this, [this](float alpha) { ... });
///     SceneFloatBus::PostNotification(GameSceneEvent::HudFade, this, 0.5f);
template <class Etype, class... Param>
class EventManager {
public:
    struct ListenerInfo {
        /// Empty once the owner is destroyed or the entry removed.
        engine::Ref<engine::Component> owner;
        std::function<void(engine::Component* sender, Param...)> action;
    };
    using ListenerMap = std::map<Etype, std::list<ListenerInfo>>;

    static ListenerMap& Listeners() { return Instance().listeners; }

    /// The callback is a method of the owner or a function. It takes the sender and the argument, only the argument,
    /// or nothing. It is called, also while the owner is inactive, until the owner is destroyed.
    template <class Owner, class Callback>
    static void AddListener(Etype eventName, Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            AddListener(eventName, owner, std::bind_front(callback, owner));
        } else {
            Bus& bus = Instance();
            if (!std::exchange(bus.prunesItself, true)) engine::World::OnSceneUnloaded(RemoveRedundancies);
            bus.listeners[eventName].push_back({owner, WithAllArguments(std::move(callback))});
        }
    }

    /// Calls, in order, those who were listening when the post began and still are. Allocates nothing.
    static void PostNotification(Etype eventName, engine::Component* sender, Param... param) {
        Bus& bus = Instance();
        const auto found = bus.listeners.find(eventName);
        if (found == bus.listeners.end()) return;
        const Posting posting(bus);
        auto entry = found->second.begin();
        for (size_t left = found->second.size(); left > 0; --left, ++entry)
            if (entry->owner) entry->action(sender, param...);
    }

    static void RemoveListener(const engine::Component* owner) {
        for (const auto& [eventName, entries] : Listeners()) RemoveCallback(eventName, owner);
    }

    static void RemoveCallback(Etype eventName, const engine::Component* owner) {
        const auto found = Listeners().find(eventName);
        if (found == Listeners().end()) return;
        for (ListenerInfo& entry : found->second)
            if (entry.owner.Get() == owner) entry.owner = nullptr;
        if (Instance().postsUnderWay == 0) found->second.remove_if(IsGone);
    }

    /// Drops the entries whose owner is gone, and the events left without any. Runs at every scene unload.
    static void RemoveRedundancies() {
        if (Instance().postsUnderWay > 0) return;
        for (auto& [eventName, entries] : Listeners()) entries.remove_if(IsGone);
        std::erase_if(Listeners(), [](const auto& event) { return event.second.empty(); });
    }

private:
    struct Bus {
        ListenerMap listeners;
        /// While a post walks a list, entries are only emptied, never erased.
        int postsUnderWay = 0;
        bool prunesItself = false;
    };
    struct Posting {
        explicit Posting(Bus& bus) : bus(bus) { ++bus.postsUnderWay; }
        ~Posting() { --bus.postsUnderWay; }
        Bus& bus;
    };

    static Bus& Instance() { return m_instance; }
    static bool IsGone(const ListenerInfo& entry) { return !entry.owner; }

    template <class Callback>
    static auto WithAllArguments(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] engine::Component* sender,
                                                [[maybe_unused]] Param... param) mutable {
            if constexpr (std::is_invocable_v<Callback&, Param...>)
                callback(param...);
            else if constexpr (std::is_invocable_v<Callback&>)
                callback();
            else
                callback(sender, param...);
        };
    }

    static inline engine::PerRun<Bus> m_instance;
};

// The pairs in use. A notice reaches only the listeners of its own pair.
using DataBus = EventManager<DataEvent>;
using MenuBus = EventManager<GameEvent>;
using MenuBoolBus = EventManager<GameEvent, bool>;
using MenuFloatBus = EventManager<GameEvent, float>;
using MenuIntBus = EventManager<GameEvent, int>;
using SceneBus = EventManager<GameSceneEvent>;
using SceneFloatBus = EventManager<GameSceneEvent, float>;
using SceneIntBus = EventManager<GameSceneEvent, int>;
using ResultBus = EventManager<GameSceneEvent, const hud::SongResult&>;
using NoteBus = EventManager<GameSceneEvent, play::NoteObj&>;
using Note2DBus = EventManager<GameSceneEvent, play::NoteObj2D&>;
using VideoBus = EventManager<GameSceneEvent, const std::shared_ptr<engine::VideoClip>&>;
using SongBus = EventManager<MainSceneEvent, const SongData&>;

}  // namespace core
