#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"

namespace BrevantTools {

/// The toolkit's root: it lives for the run, carries the managers, and releases them in reverse order at the end.
class SDKManager : public engine::Component {
public:
    static inline engine::PerRun<engine::Ref<SDKManager>> Instance;

    /// Does nothing if the root already carries that manager.
    template <class T>
    static void AddSingleton() {
        if (_rootObj->Get<T>()) return;
        T& manager = _rootObj->Add<T>();
        T::SetInstance(&manager);
        manager.Init();
        _singletonReleaseList->push_back([&manager] { manager.Release(); });
    }

    template <class T>
    static T& GetSingleton() {
        AddSingleton<T>();
        return _rootObj->Need<T>();
    }

    /// Destroys all that is on the object named "Canvas".
    static void ClearCanvas();

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    static void InitSingletons();

    static inline engine::PerRun<engine::Ref<engine::Object>> _rootObj;
    static inline engine::PerRun<std::vector<std::function<void()>>> _singletonReleaseList;
};

}  // namespace BrevantTools
