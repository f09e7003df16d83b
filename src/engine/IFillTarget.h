#pragma once

namespace engine {

// Anything a fill motion can drive: a component with a fill amount in [0, 1] (the interface
// image, progress bars). The fill motion starts from GetFill() when it begins.
class IFillTarget {
public:
    virtual float GetFill() const = 0;
    virtual void SetFill(float amount) = 0;

protected:
    ~IFillTarget() = default;
};

}  // namespace engine
