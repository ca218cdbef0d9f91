#pragma once

#include <string>

#include "engine/base/ref.h"

namespace engine {

/// What only a windowing system can do for Device. A headless run has none.
class Desktop : public Tracked {
public:
    static inline Ref<Desktop> current;

    /// Two letters, or "" when the system does not say.
    virtual std::string Language() const = 0;
    virtual void Minimise() = 0;
    virtual bool OpenInBrowser(const std::string& address) = 0;
};

}  // namespace engine
