/*
 * Reads JSON values that may be spelled in more than one way, such as a number held in a text.
 * Required builds on Optional, while FiniteNumber, Integer and Flag build on Number and so accept
 * the same spellings. The error for a value that does not fit quotes at most 60 characters of it.
 */
#include "core/JsonValues.h"

#include <cfloat>
#include <charconv>
#include <nlohmann/json.hpp>

namespace core::json {

using engine::Error;

const Json* Optional(const Json& object, const char* key) {
    if (!object.is_object()) throw Error("expected an object with \"{}\"", key);
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json& Required(const Json& object, const char* key) {
    if (const Json* value = Optional(object, key)) return *value;
    throw Error("\"{}\" is missing", key);
}

const Json& List(const Json& value, size_t least) {
    if (!value.is_array() || value.size() < least)
        throw Error("{:.60} is not a list of {} or more", value.dump(), least);
    return value;
}

double Number(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (const auto* text = value.get_ptr<const std::string*>()) {
        double number = 0;
        const char* end = text->data() + text->size();
        const auto [stop, failure] = std::from_chars(text->data(), end, number);
        // The whole text must be consumed: "12" passes, while "12px", "1 " and "" do not.
        if (stop == end && failure == std::errc()) return number;
        // A number too large for a double, such as "1e999", becomes infinity, which FiniteNumber
        // and Integer then refuse.
        if (stop == end && failure == std::errc::result_out_of_range) return HUGE_VAL;
    }
    throw Error("{:.60} is not a number", value.dump());
}

// NaN fails the comparison too, so it counts as not finite.
bool IsFinite(double number) { return std::abs(number) <= FLT_MAX; }

float FiniteNumber(const Json& value) {
    const double number = Number(value);
    if (!IsFinite(number)) throw Error("{:.60} is not finite", value.dump());
    return number;
}

int Integer(const Json& value) {
    const double number = Number(value);
    // 2.0 passes and 2.5 does not. The limit is the same on both sides, so INT_MIN itself is
    // refused.
    if (number != std::trunc(number) || std::abs(number) > INT_MAX)
        throw Error("{:.60} is not an integer", value.dump());
    return number;
}

bool Flag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // These two texts must be caught before Number, which would throw on them.
    if (value == "true" || value == "false") return value == "true";
    return Number(value) != 0;
}

std::string Text(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

}  // namespace core::json
