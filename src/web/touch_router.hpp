// TouchRouter: which fingers reach the game, so a second finger cannot snatch the stick.
#pragma once

#include <functional>
#include <map>
#include <optional>

namespace hexisle {

// The first finger down steers: it reaches the game wherever it lands. While it is held, a
// further finger reaches the game only when it lands on a button (it presses it and lets go);
// elsewhere it is ignored to its end. Each finger that reaches the game gets a pointer id of
// its own, kFirstPointer and up, reused once it has ended.
class TouchRouter {
  public:
    static constexpr int kFirstPointer = 1;

    // Whether a press at the finger's point would land on a button.
    using ButtonTest = std::function<bool()>;

    // The pointer id for a finger that went down, or none when it is ignored.
    [[nodiscard]] std::optional<int> Down(long finger, const ButtonTest& onButton);
    // The pointer id of a finger that moved, if it reaches the game.
    [[nodiscard]] std::optional<int> Move(long finger) const;
    // The pointer id of a finger that ended (lifted or cancelled), if it reached the game.
    [[nodiscard]] std::optional<int> Up(long finger);

    [[nodiscard]] bool steering() const noexcept { return steering_.has_value(); }

  private:
    [[nodiscard]] int FreePointer() const;

    std::optional<long> steering_;
    std::map<long, int> pointers_;  // fingers that reach the game
};

}  // namespace hexisle
