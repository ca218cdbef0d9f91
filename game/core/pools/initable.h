#pragma once

namespace game {

/// A pooled component that is told when its object is taken and returned, in place of being created and destroyed.
class IInitable {
public:
    virtual void Init() = 0;
    virtual void DeInit() = 0;

protected:
    ~IInitable() = default;
};

}  // namespace game
