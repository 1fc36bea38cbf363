// PreviewWorld: the edited island built as the game builds it, in a world of its own on a store
// that starts empty each time, so the editor shows exactly what a new player would see.
#pragma once

#include <filesystem>
#include <memory>

#include "content/island_data.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Island: what a designer edits, without the game's screens, guide or input. Game: all of it,
// for a play-test.
enum class PreviewView { Island, Game };

class PreviewWorld {
  public:
    // The world's settings live in `storeFile`, emptied at every Show.
    explicit PreviewWorld(const std::filesystem::path& storeFile);

    // Builds the game scene of `island` in place of the one shown, and steps it through the
    // hex registry's start-up; then holds its clock, so nothing grows while the designer looks.
    void Show(std::shared_ptr<const IslandData> island, PreviewView view = PreviewView::Island);

    [[nodiscard]] World& world() noexcept { return *world_; }
    [[nodiscard]] const IslandData* island() const noexcept { return island_.get(); }

  private:
    std::unique_ptr<World> world_;
    std::shared_ptr<const IslandData> island_;
};

}  // namespace hexisle
