#include <nlohmann/json.hpp>
#include <span>

#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// Makes each list and object once all its members are known. The library's own builder adds them one by one, and an
/// object that keeps its order copies all that it holds whenever it grows.
class Builder final : public Json::json_sax_t {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        keys.push_back(name);
        return true;
    }
    bool start_array(size_t) override { return Open(); }
    bool start_object(size_t) override { return Open(); }

    bool end_array() override {
        const auto members = Members();
        return Close(Json::array_t(std::move_iterator(members.begin()), std::move_iterator(members.end())));
    }

    bool end_object() override {
        const auto members = Members();
        const auto names = keys.end() - std::ssize(members);
        Json::object_t object;
        object.reserve(members.size());
        for (auto name = names; Json & member : members) object[*name++] = std::move(member);
        keys.erase(names, keys.end());
        return Close(std::move(object));
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        throw Error("{}", error.what());
    }

    Json Result() { return std::move(values.front()); }

private:
    template <class T>
    bool Add(T&& value) {
        values.emplace_back(std::forward<T>(value));
        return true;
    }

    bool Open() {
        constexpr size_t kDeepestNesting = 100;
        if (starts.size() == kDeepestNesting) throw Error("nested too deeply");
        starts.push_back(values.size());
        return true;
    }

    std::span<Json> Members() { return std::span(values).subspan(starts.back()); }

    bool Close(Json whole) {
        values.resize(starts.back());
        starts.pop_back();
        return Add(std::move(whole));
    }

    /// The members of the lists and objects that are still open, and where those of each begin.
    std::vector<Json> values;
    std::vector<size_t> starts;
    std::vector<std::string> keys;
};

}  // namespace

Json ParseJson(std::string_view file, std::string_view text) {
    try {
        Builder builder;
        Json::sax_parse(text, &builder);
        return builder.Result();
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }
}

}  // namespace engine
