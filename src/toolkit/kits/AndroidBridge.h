#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/PerRun.h"

namespace BrevantTools {

/// An Android object, or a class with its static members. Whatever goes wrong on the other side is thrown.
class AndroidObject {
public:
    using Handle = std::shared_ptr<AndroidObject>;
    using Value = std::variant<std::monostate, bool, int, std::string, std::vector<int>, Handle, std::vector<Handle>>;
    using Arguments = std::vector<Value>;

    virtual ~AndroidObject() = default;

    template <class Result = std::monostate>
    Result Call(std::string_view method, const Arguments& arguments = {}) {
        return std::get<Result>(Invoke(method, arguments));
    }
    template <class Result = Handle>
    Result Get(std::string_view field) {
        return std::get<Result>(Field(field));
    }

protected:
    virtual Value Invoke(std::string_view method, const Arguments& arguments) = 0;
    virtual Value Field(std::string_view name) = 0;
};

/// The way to the phone's own classes, the app's plug-ins and the analytics library. Main thread only.
class AndroidBridge {
public:
    /// The host's class that holds "currentActivity", and the app's own vibration plug-in.
    static constexpr std::string_view kPlayerClass = "com.brevvant.game.Player";
    static constexpr std::string_view kVibrationClass = "com.brevvant.game.Vibration";

    /// Installed by the host; null where there is none.
    static inline engine::PerRun<AndroidBridge*> current;

    virtual ~AndroidBridge() = default;

    virtual AndroidObject::Handle Class(std::string_view name) = 0;
    virtual AndroidObject::Handle New(std::string_view className, const AndroidObject::Arguments& arguments = {}) = 0;

    AndroidObject::Handle CurrentActivity() { return Class(kPlayerClass)->Get("currentActivity"); }
};

}  // namespace BrevantTools
