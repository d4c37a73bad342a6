#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/PerRun.h"

namespace core {

/// For a pooled object that wants to know when it is made, taken and put back.
class IStackObjectInterface {
public:
    virtual ~IStackObjectInterface() = default;
    virtual void OnInit() = 0;
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

/// A stack of spare plain objects for each type.
template <class T = void>
class StackObjectPool {
public:
    static std::unique_ptr<T> GetObject() {
        if (stack->empty()) Tell(*stack->emplace_back(std::make_unique<T>()), &IStackObjectInterface::OnInit);
        std::unique_ptr<T> object = std::move(stack->back());
        stack->pop_back();
        Tell(*object, &IStackObjectInterface::OnPop);
        return object;
    }
    static void PutObject(std::unique_ptr<T> object) {
        Tell(*object, &IStackObjectInterface::OnPush);
        stack->push_back(std::move(object));
    }
    static size_t GetCount() { return stack->size(); }

private:
    static void Tell([[maybe_unused]] T& object, [[maybe_unused]] void (IStackObjectInterface::*hook)()) {
        if constexpr (std::is_base_of_v<IStackObjectInterface, T>) (object.*hook)();
    }

    static inline engine::PerRun<std::vector<std::unique_ptr<T>>> stack;
};

/// Spare maps from text to anything.
template <>
class StackObjectPool<void> {
public:
    using Dict = std::map<std::string, std::any>;

    static std::unique_ptr<Dict> GetSODict() { return StackObjectPool<Dict>::GetObject(); }
    static void PutSODict(std::unique_ptr<Dict> dict) {
        dict->clear();
        StackObjectPool<Dict>::PutObject(std::move(dict));
    }
};

}  // namespace core
