// IRefundCheck: what the registry's start-up needs of the refund offer.
#pragma once

namespace hexisle {

// The offers' manager implements it, so the registry needs no knowledge of the interface.
class IRefundCheck {
  public:
    virtual ~IRefundCheck() = default;
    // Records the converters and shops already open; shows the offer for a new one only when
    // asked to and after a silent check has run.
    virtual void CheckShowRefund(bool showPopUp) = 0;
};

}  // namespace hexisle
