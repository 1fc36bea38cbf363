// IRatingPrompt: what the region after which the game asks for a rating needs of the prompt.
#pragma once

namespace hexisle {

// The interface's rating prompt implements it, so a region needs no knowledge of the interface.
class IRatingPrompt {
  public:
    virtual ~IRatingPrompt() = default;
    virtual void Show() = 0;
};

}  // namespace hexisle
