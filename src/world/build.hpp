// Build: a building, the unit raised on a hex by its state machine; its abilities sell it,
// upgrade it, stock and produce.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/transform.hpp"
#include "units/unit.hpp"
#include "world/hex_types.hpp"

namespace hexisle {

class AudioSource;
class Hex;

class Build : public Unit<Build> {
  public:
    static constexpr std::string_view kDefaultName = "NameBuild";

    Ref<Hex> hex;  // the hex it stands on, set when it is raised
    // Designer-set on each template.
    HexType hexType = HexType::none;
    BuildType buildType = BuildType::none;
    Ref<Transform> visual;      // the finished building
    Ref<Transform> visualSite;  // the site, hidden once the hex is bought
    Ref<AudioSource> sound_open;
    std::string Name{kDefaultName};
    Sprite Icon;

    // Called when its hex enters Construct: a generator starts producing.
    void PlayBuild();
};

}  // namespace hexisle
