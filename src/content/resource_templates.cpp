// Resource templates: pieces with their trigger, hop and pool parts, grouped as the data says.
#include "content/resource_templates.hpp"

#include <algorithm>
#include <string>

#include "content/content_layers.hpp"
#include "content/piece_models.hpp"
#include "content/scene_effects.hpp"
#include "content/scene_palette.hpp"
#include "content/spin.hpp"
#include "frame/poolable_object.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "world/resource_icon.hpp"

namespace hexisle {
namespace {

// Builds one prefab per resource entry, sorts the prefabs into pool groups and fills a table that
// leads from a resource type to its group and prefab. The order matters: all pieces and the byType
// slots must exist before the groups, because groups find their members by name in the pieces and
// the table is filled by comparing members with byType. Pieces that no group claimed are gathered
// into one last group.
constexpr std::string_view kUngroupedPoolName = "Resources";
constexpr std::int32_t kUngroupedInitialCount = 0;
constexpr std::string_view kLookName = "Look";
// A little larger than the collider, so pieces read as goods and not as dots.
constexpr float kPieceDiameter = 2.2f * kPieceRadius;

// The builder function captures copies of the data and the sound, since it runs when a piece is
// made and the arguments may be gone by then. The model is made once, here, and shared by the
// template's instances.
Prefab PieceTemplate(const ResourceTemplateData& data, const SceneSounds& sounds) {
    return Prefab(data.name, [data, put = sounds.piecePut,
                              model = PieceModel(data.type, ScenePalette::PieceColor(data.type))](
                                 GameObject& root) {
        root.SetLayer(ContentLayers::kPiece);
        auto& piece = root.AddComponent<Resource>();
        piece.resourceType = data.type;
        piece.ConvToCoins = data.coins;
        piece.Icon = IconOf(data.type);
        auto& collider = root.AddComponent<SphereCollider>();
        collider.SetTrigger(true);
        collider.SetRadius(kPieceRadius);
        auto& hop = root.AddComponent<ResMoveToAbility>();
        // The hop needs the collider, so the collider is added first.
        hop._collider = collider;
        hop._audio_put = put;
        root.AddComponent<PoolableObject>();
        // Scale and spin go on this child, leaving the root's transform, where the collider sits,
        // unscaled and unturned. The look is 0.44 across against the collider's 0.4.
        GameObject& look = root.world().CreateObject(std::string(kLookName), &root.transform());
        look.transform().SetLocalScale(glm::vec3(kPieceDiameter));
        look.AddComponent<MeshRenderer>(Mesh::FromModel(model));
        // A coin turns as it flies, showing its face and then its rim.
        if (data.type == ResourceType::Coin)
            look.AddComponent<Spin>();
    });
}

// Relies on pieces[i] being made from island.resources[i]. If a name occurs twice the first one is
// found, and an unknown name gives null. The pointer leads into templates.pieces, so that vector
// must not grow while it is in use.
const Prefab* FindPiece(const ResourceTemplates& templates, const IslandData& island,
                        const std::string& name) {
    for (std::size_t i = 0; i < island.resources.size(); ++i)
        if (island.resources[i].name == name)
            return &templates.pieces[i];
    return nullptr;
}

}  // namespace

ResourceTemplates MakeResourceTemplates(const IslandData& island, const SceneSounds& sounds) {
    ResourceTemplates templates;
    templates.pieces.reserve(island.resources.size());
    for (const ResourceTemplateData& data : island.resources) {
        templates.pieces.push_back(PieceTemplate(data, sounds));
        Prefab& slot = templates.byType[static_cast<std::size_t>(IndexOf(data.type))];
        if (slot.IsEmpty())  // the first template of a type wins, as in the coin table
            slot = templates.pieces.back();
    }

    auto container = std::make_shared<ResourcesContainer>();
    // One entry per type, in type order; a type without any template keeps an entry without a
    // group.
    container->resources.resize(kResourceTypeCount);
    std::vector<bool> grouped(island.resources.size(), false);
    // Enters a group in the type table and then in the pool list. The group has to have its
    // members by now, as they are what is matched against the types.
    auto place = [&](const std::shared_ptr<const PoolGroup>& group) {
        for (const Prefab& member : group->objects)
            for (int type = 0; type < kResourceTypeCount; ++type) {
                PoolReference& entry = container->resources[static_cast<std::size_t>(type)];
                // Only the prefab in byType can claim its type, and the first group holding it
                // keeps the entry. If templates A and B are both Wheat, in that order, a group
                // with B alone leaves the Wheat entry open for the group with A.
                if (!entry.poolGroup && templates.byType[static_cast<std::size_t>(type)] == member)
                    entry = PoolReference{group, member};
            }
        templates.poolGroups.push_back(group);
    };
    for (const PoolGroupData& data : island.poolGroups) {
        auto group = std::make_shared<PoolGroup>();
        group->name = data.name;
        group->initialCount = data.initialCount;
        group->isLimited = data.isLimited;
        for (const std::string& member : data.members) {
            // Floating texts are pooled by the template instance pool that TextFx uses.
            if (member == kFloatingTextName)
                continue;
            if (const Prefab* piece = FindPiece(templates, island, member)) {
                group->objects.push_back(*piece);
                // The piece's distance from the start of the vector is its index, the same one
                // that grouped uses.
                grouped[static_cast<std::size_t>(piece - templates.pieces.data())] = true;
            }
        }
        place(group);
    }
    // Skipped when every piece has a group, so no empty group is added.
    if (std::ranges::find(grouped, false) != grouped.end()) {
        auto rest = std::make_shared<PoolGroup>();
        rest->name = std::string(kUngroupedPoolName);
        rest->initialCount = kUngroupedInitialCount;
        rest->isLimited = false;
        for (std::size_t i = 0; i < grouped.size(); ++i)
            if (!grouped[i])
                rest->objects.push_back(templates.pieces[i]);
        place(rest);
    }
    // The move empties the local pointer that place refers to, so place must not be called after
    // this line.
    templates.container = std::move(container);
    return templates;
}

}  // namespace hexisle
