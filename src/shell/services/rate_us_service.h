#pragma once

namespace zidu {

class IZiduRateUs {
public:
    virtual ~IZiduRateUs() = default;

    // Does nothing once the player has gone to the store to rate.
    virtual void ShowRateForm() = 0;
};

}  // namespace zidu
