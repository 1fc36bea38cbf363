// IslandProblems: the refusals of island checks that do not rely on each other, each kept.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "content/island_file_error.hpp"

namespace hexisle {

class IslandProblems {
  public:
    // Runs `check`, keeping its refusal (the first it meets) if it makes one.
    template <class Check>
    void Collect(Check&& check) {
        try {
            std::forward<Check>(check)();
        } catch (const IslandFileError& error) {
            found_.push_back(error);
        }
    }
    void Add(std::vector<IslandFileError> more) {
        found_.insert(found_.end(), std::make_move_iterator(more.begin()),
                      std::make_move_iterator(more.end()));
    }
    [[nodiscard]] bool empty() const noexcept { return found_.empty(); }
    [[nodiscard]] std::vector<IslandFileError> Take() { return std::move(found_); }

  private:
    std::vector<IslandFileError> found_;
};

}  // namespace hexisle
