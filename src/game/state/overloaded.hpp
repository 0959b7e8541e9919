// Lambdas joined into one visitor for std::visit.
#pragma once

namespace game {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (Clang before 17).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace game
