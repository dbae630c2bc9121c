#pragma once

#include <functional>
#include <type_traits>

#include "editor/controllers/PropertyController.h"

namespace sorvex {

// One value of the objects that have a certain aspect, as it is stored.
struct Field {
    bool (*isSupported)(Selection) = nullptr;
    std::function<Variant(const Aspect&)> get;
    std::function<void(Aspect&, const Variant&)> set;

    // Nothing if the objects disagree.
    Variant Merge(Selection objects) const { return Selected<Aspect>(objects).Merge(get); }
};

// `get` and `set` are accessors of A, or take an A. Leading arguments of both, such as an index, come last.
template <class A, class Get>
Field FieldOf(Get get, auto set, auto... arguments) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get, const A&, decltype(arguments)...>>;
    return {
        Selected<A>::Supports,
        [=](const Aspect& object) -> Variant { return std::invoke(get, dynamic_cast<const A&>(object), arguments...); },
        [=](Aspect& object, const Variant& value) {
            std::invoke(set, dynamic_cast<A&>(object), arguments..., value.As<T>());
        }};
}

// The field behind A::GetName and A::SetName. Naming it once keeps the two from being crossed.
#define FIELD(A, Name, ...) FieldOf<A>(&A::Get##Name, &A::Set##Name __VA_OPT__(, ) __VA_ARGS__)

// One flag of a set. Each object keeps its other flags.
template <class A>
Field FlagOf(auto get, auto set, auto flag) {
    return FieldOf<A>([=](const A& object) { return std::invoke(get, object).Has(flag); },
                      [=](A& object, bool present) {
                          auto flags = std::invoke(get, object);
                          flags.Set(flag, present);
                          std::invoke(set, object, flags);
                      });
}

// The width or the height of a size. Each object keeps its other side.
template <class A>
Field SideOf(auto get, auto set, int Size::*side) {
    return FieldOf<A>([=](const A& object) { return std::invoke(get, object).*side; },
                      [=](A& object, int length) {
                          Size size = std::invoke(get, object);
                          size.*side = length;
                          std::invoke(set, object, size);
                      });
}

// Whether a field holds one of the values. Where the objects disagree it reads as 0.
Gate Is(Field field, auto... values) {
    return [=](Selection objects) {
        const Variant merged = field.Merge(objects).AsFloat();
        return ((merged == values) || ...);
    };
}

Gate IsNot(Field field, auto value) {
    return std::not_fn(Is(std::move(field), value));
}

inline Gate IsAtLeast(Field field, int least) {
    return [=](Selection objects) { return field.Merge(objects).AsInteger() >= least; };
}

}  // namespace sorvex
