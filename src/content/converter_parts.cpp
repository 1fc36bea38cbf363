// Converter and shop parts of a building template.
#include "content/converter_parts.hpp"

#include "platform/scene/game_object.hpp"
#include "production/convert_ability.hpp"
#include "production/transfer_resources.hpp"

namespace hexisle {

// Gives converter and shop templates a ConvertAbility, set up from the kit with the resource they
// accept, and a TransferResources. The early return leaves a template of another build type as it
// was.
void AddConverterParts(GameObject& root, const BuildingKit& kit) {
    const BuildType type = kit.data.buildType;
    if (type != BuildType::Converter && type != BuildType::Shop)
        return;
    auto& convert = root.AddComponent<ConvertAbility>();
    convert._resources = kit.resources;
    convert.resource_type = kit.data.accepts;
    convert.buildType = type;
    root.AddComponent<TransferResources>();
}

}  // namespace hexisle
