// BuildManager: the building template for a hex, by building type and hex type.
#include "world/build_manager.hpp"

#include <vector>

#include "platform/scene/world.hpp"
#include "world/build.hpp"
#include "world/hex.hpp"

namespace hexisle {

Prefab BuildManager::GetBuildTemplate(const Hex& hex) {
    if (!container)
        return {};
    const std::vector<Prefab>* list = nullptr;
    switch (hex.buildType) {
        case BuildType::Generator:
            list = &container->generatorsTemplates;
            break;
        case BuildType::Converter:
            list = &container->converterTemplates;
            break;
        case BuildType::Shop:
            list = &container->shopTemplates;
            break;
        case BuildType::none:
            return {};
    }
    // Still null when buildType holds a number outside the named cases, which the switch lets fall
    // through.
    if (!list)
        return {};
    for (const Prefab& candidate : *list) {
        // Empty slots in the designer's list are skipped before a sample is asked for.
        if (candidate.IsEmpty())
            continue;
        // The hex type is read from the template's own Build, so a template without that component
        // can't match, and nothing is placed in the scene to find out.
        const Build* sample = world().PrefabSample(candidate).GetComponent<Build>();
        if (sample && sample->hexType == hex.hexType)
            return candidate;
    }
    return {};
}

}  // namespace hexisle
