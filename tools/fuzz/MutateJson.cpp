/*
 * Makes a changed copy of a JSON text for the fuzzer, as JSON again. The text is parsed into a
 * tree, one value of the tree is changed at a time, and after each change a coin toss decides
 * whether another follows. One random generator drives the picks, so the same text, words and seed
 * give the same result.
 */
#include <nlohmann/json.hpp>
#include <random>

#include "engine/scene/Binder.h"
#include "fuzz/Target.h"

namespace fuzz {

using engine::Json;

namespace {

constexpr double kNumbers[] = {0,    1,     -1,   2,   3,    4,     7,          8,    0.5,   64,    1000, -1000,
                               1e-3, 1e-38, 1e-9, 1e9, -1e9, 99999, 2147483647, 3e38, -3e38, 1e-45, 1e300};

void Gather(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (value.is_structured())
        for (Json& inner : value) Gather(inner, all);
}

class Mutator {
public:
    Mutator(const Texts& words, unsigned seed) : words(words), random(seed) {}

    void Change(Json& root) {
        // Gathered anew for each change, since adding to or erasing from an array or object can
        // move or free the values pointed to.
        std::vector<Json*> all;
        Gather(root, all);
        Json& value = *Pick(all);
        // A copy, because the pick may be the value itself or one inside it, which changing the
        // value would disturb.
        const Json other = OneIn(2) ? *Pick(all) : Scalar();
        // Mostly within the value's own type, since any other is refused at once.
        if (OneIn(10))
            value = other;
        else if (value.is_structured() && !value.empty() && OneIn(4))
            value.erase(std::next(value.begin(), random() % value.size()));
        else if (value.is_array())
            value.push_back(value.empty() || OneIn(4) ? other : Json(Pick(value)));
        else if (value.is_object())
            value[Pick(words)] = other;
        else if (value.is_boolean())
            value = value != true;
        else if (value.is_number())
            value = OneIn(2) ? Pick(kNumbers) : value.get<double>() + int(random() % 200) - 100;
        else
            value = OneIn(3)                        ? Json(fmt::format("{}", Pick(kNumbers)))
                    : OneIn(2) && other.is_string() ? other
                                                    : Json(Pick(words));
    }

    bool OneIn(unsigned count) { return random() % count == 0; }

private:
    // The list must not be empty, as its size is the divisor. The mutator in main.cpp calls
    // MutateJson only when it has words.
    template <class List>
    auto Pick(const List& list) -> decltype(list[0]) {
        return list[random() % std::size(list)];
    }
    Json Scalar() { return OneIn(2) ? Json(Pick(kNumbers)) : OneIn(2) ? Json(Pick(words)) : Pick(kOthers); }

    static inline const Json kOthers = Json::parse(R"([null, true, false, "", [], {}, [0, 0], "nan", "#FF000080"])");
    const Texts& words;
    std::minstd_rand random;
};

}  // namespace

std::string MutateJson(std::string_view text, const Texts& words, unsigned seed) try {
    Json root = engine::ParseJson("", text);
    Mutator mutator(words, seed);
    do mutator.Change(root);
    while (!mutator.OneIn(2));
    // Bytes that are not UTF-8 are replaced here, where the default handler would throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
} catch (const engine::Error&) {
    return {};
}

}  // namespace fuzz
