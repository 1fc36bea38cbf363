// BuildManager: gives the state machine the building template for a hex.
#pragma once

#include <memory>
#include <string_view>

#include "frame/singleton.hpp"
#include "platform/scene/prefab.hpp"
#include "world/builds_container.hpp"

namespace hexisle {

class Hex;

class BuildManager : public Singleton<BuildManager> {
  public:
    static constexpr std::string_view kClassName = "BuildManager";

    std::shared_ptr<const BuildsContainer> container;  // designer-set

    // From the list of the hex's building type, the first template whose Build serves the hex's
    // type; none (empty) for building type none or no match.
    [[nodiscard]] Prefab GetBuildTemplate(const Hex& hex);
};

}  // namespace hexisle
