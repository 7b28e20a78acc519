#pragma once

// Overloaded: one visitor built from several lambdas, for std::visit over a variant whose cases
// each take their own handler.

namespace korvane {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace korvane
