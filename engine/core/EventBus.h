// Typed broadcast of event records: listeners register per record type; a broadcast calls them
// synchronously in the order they were added (same iteration rule as Event).
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class EventBus : public Service {
public:
    template <class T>
    static void AddListener(Action<const T&> a) {
        Get().Channel<T>().AddListener(std::move(a));
    }
    template <class T>
    static void RemoveListener(const Action<const T&>& a) {
        Get().Channel<T>().RemoveListener(a);
    }
    template <class T>
    static void Broadcast(const T& record) {
        Get().Channel<T>().Invoke(record);
    }
    template <class T>
    static size_t ListenerCount() {
        return Get().Channel<T>().ListenerCount();
    }

private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <class T>
    struct TypedChannel : ChannelBase {
        Event<const T&> event;
    };
    static EventBus& Get() { return Engine::Get().GetService<EventBus>(); }
    template <class T>
    Event<const T&>& Channel() {
        auto& slot = channels_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<TypedChannel<T>>();
        return static_cast<TypedChannel<T>&>(*slot).event;
    }
    std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace engine
