// OfferButtonListener: the one click listener an offer keeps on a button; each opening replaces
// it and leaves the listeners others put there (an advertisement tied by the scene) alone.
#pragma once

#include <functional>

#include "platform/scene/ref.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {

class OfferButtonListener {
  public:
    OfferButtonListener() = default;
    OfferButtonListener(const OfferButtonListener&) = delete;
    OfferButtonListener& operator=(const OfferButtonListener&) = delete;
    ~OfferButtonListener() { Release(); }

    // A missing button only drops the earlier listener.
    void Listen(Button* button, std::function<void()> onClick) {
        Release();
        if (!button)
            return;
        button_ = button;
        id_ = button->AddListener(std::move(onClick));
    }

    void Release() noexcept {
        if (Button* button = button_.get())
            button->RemoveListener(id_);
        button_ = nullptr;
        id_ = {};
    }

  private:
    Ref<Button> button_;
    ListenerId id_;
};

}  // namespace hexisle
