#pragma once

namespace engine {

/// Joins lambdas into one visitor of a variant.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace engine
