// The state document: read-only walks over the registry, regions and worker.
#include "app/game_state_json.hpp"

#include <array>
#include <string>
#include <string_view>

#include "app/control_offer_json.hpp"
#include "app/control_store_json.hpp"
#include "content/island_names.hpp"
#include "content/start_scene.hpp"
#include "interface/guide/first_minute_guide.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_screen_mapping.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/build_inventory.hpp"
#include "production/buy_build_ability.hpp"
#include "production/buy_upgrade_ability.hpp"
#include "production/resources_manager.hpp"
#include "worker/player_config.hpp"
#include "world/build.hpp"
#include "world/character.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"
#include "world/states.hpp"

namespace hexisle {
namespace {

// The step, and the hex and line the marker shows, null while it shows none.
Json GuideJson(World& world) {
    const FirstMinuteGuide* guide = world.FindObjectOfType<FirstMinuteGuide>();
    if (!guide)
        return nullptr;
    // Hex and line both hang on the target: without one both are null, while the step is still
    // told.
    const Hex* target = guide->target();
    return {{"step", NameOf(guide->step())},
            {"hex", target ? Json(target->hexId) : Json(nullptr)},
            {"line", target ? Json(std::string(guide->shownLine())) : Json(nullptr)}};
}

// Zero counts are left out, so counts of 0, 3, 0 give a single entry. No building, no inventory
// and an empty inventory all give the same empty object.
Json StockOf(Hex& hex) {
    Json stock = Json::object();
    Build* building = hex.build.get();
    const BuildInventory* inventory = building ? building->GetAbility<BuildInventory>() : nullptr;
    if (!inventory)
        return stock;
    const auto& counts = inventory->Count_Resources();
    // The type's number is also its index into the counts, so the enum has to run from 0 without
    // gaps up to kResourceTypeCount.
    for (int type = 0; type < kResourceTypeCount; ++type)
        if (counts[static_cast<std::size_t>(type)] != 0)
            stock[std::string(NameOf(static_cast<ResourceType>(type)))] =
                counts[static_cast<std::size_t>(type)];
    return stock;
}

// Scene paths of the building's purchase buttons, for "tap"; only those that exist.
Json ButtonsOf(Hex& hex) {
    Json buttons = Json::object();
    Build* building = hex.build.get();
    if (!building)
        return buttons;
    // The ability can be there while its button is unset, so both are checked; the key is then
    // left out rather than set to null.
    if (const BuyBuildAbility* site = building->GetAbility<BuyBuildAbility>();
        site && site->upButton)
        buttons["site"] = site->upButton->gameObject().ScenePath();
    if (const BuyUpgradeAbility* upgrade = building->GetAbility<BuyUpgradeAbility>();
        upgrade && upgrade->upButton)
        buttons["upgrade"] = upgrade->upButton->gameObject().ScenePath();
    return buttons;
}

// Enums go out by name, so a reader does not depend on their numbering. "stock" and "buttons" are
// objects even for a hex without a building, so they can be searched without a null check.
Json HexJson(Hex& hex) {
    const glm::vec3 at = hex.transform().position();
    return {{"id", hex.hexId},
            {"position", {at.x, at.y, at.z}},
            {"name", hex.gameObject().name()},
            {"state", NameOf(hex.hexState)},
            {"hexType", NameOf(hex.hexType)},
            {"buildType", NameOf(hex.buildType)},
            {"price", hex.costPurchase},
            {"buildPrice", hex.costBuildPurchase},
            {"upgradeLevel", hex.Level_upgrade()},
            {"stock", StockOf(hex)},
            {"buttons", ButtonsOf(hex)}};
}

// Where a shown object's rectangle has its centre, as fractions of the screen from its top left
// (so any window or page size can turn it into a point to touch); null when it shows none.
Json ScreenFractionOf(World& world, std::string_view path) {
    const GameObject* object = world.Find(path);
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
    if (!rect || !canvas)
        return nullptr;
    const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre even when the rectangle
    // is turned or scaled.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    // Only a canvas in camera mode hands over its camera; in the other modes the corners are
    // mapped with none.
    const Camera* camera = canvas->renderMode() == CanvasRenderMode::ScreenSpaceCamera
                               ? canvas->worldCamera().get()
                               : nullptr;
    const glm::vec2 point = WorldToScreenPoint(camera, centre);
    const glm::vec2 size = world.System<Screen>().size();
    // Screen points count y from the bottom and the answer counts from the top, hence the flip:
    // (480, 270) on a 1920 x 1080 screen gives 0.25 and 0.75. Nothing is clamped, so a rectangle
    // beyond the edge gives a value below 0 or above 1.
    return {point.x / size.x, 1.f - point.y / size.y};
}

}  // namespace

// Hexes, coins, regions and the worker's position come from the handles; the rest is looked up
// afresh at each call. An empty handle does not fail the call: without a resources manager the
// coins are 0, without a hex manager the list is empty.
Json GameStateJson(World& world, const GameHandles& handles) {
    Json state = {{"time", world.clock().time()},
                  {"timeScale", world.clock().timeScale()},
                  {"coins", handles.resources ? handles.resources->SoftResource() : 0}};
    Json hexes = Json::array();
    // Hexes whose reference is empty are skipped, so a place in this array need not equal the
    // hex's id; readers should go by "id".
    if (handles.hexManager)
        for (const Ref<Hex>& hex : handles.hexManager->hexes)
            if (Hex* tile = hex.get())
                hexes.push_back(HexJson(*tile));
    state["hexes"] = std::move(hexes);

    Json worker = Json::object();
    if (const Character* character = handles.worker.get()) {
        const glm::vec3 at = character->transform().position();
        worker["position"] = {at.x, at.y, at.z};
    }
    // The levels come from the config's own instance, not from the worker's handle, so either can
    // be present without the other and the object may hold only some of its keys.
    if (const PlayerConfig* config = PlayerConfig::Instance()) {
        worker["speedLevel"] = config->SpeedLevel();
        worker["capacityLevel"] = config->ResInventoryLevel();
    }
    state["worker"] = std::move(worker);

    Json regions = Json::array();
    Json open = Json::array();
    // An open region is told twice: with its flag in "regions" and by name in "openRegions", both
    // in the order of the handles.
    for (const Ref<States>& region : handles.regions) {
        if (!region)
            continue;
        regions.push_back({{"name", region->stateName}, {"open", region->opened}});
        if (region->opened)
            open.push_back(region->stateName);
    }
    state["regions"] = std::move(regions);
    state["openRegions"] = std::move(open);

    state["offer"] = OpenOfferJson();
    // `offer` refers into the document, so "at" lands in the answer itself. It repeats the names
    // under "buttons", each with its screen point: a button "close" gets at["close"] = [0.5, 0.9],
    // or null when its path is no string or its place cannot be found.
    if (Json& offer = state["offer"]; !offer.is_null()) {
        Json at = Json::object();
        for (const auto& [name, path] : offer["buttons"].items())
            at[name] =
                path.is_string() ? ScreenFractionOf(world, path.get<std::string>()) : Json(nullptr);
        offer["at"] = std::move(at);
    }
    state["bonuses"] = RunningBonusesJson();
    state["ad"] = ShowingAdJson(world);
    // The coins are read back from the document, so both parts tell the same amount; "coins" must
    // be set before this.
    state["store"] = StoreJson(world, state["coins"].get<int>());
    // The button's path is given whether or not the window is open, so "open" has to be read
    // first.
    state["consent"] = {{"open", world.Find(kPrivacyWindowPath) != nullptr},
                        {"button", kPrivacyAcceptButtonPath},
                        {"at", ScreenFractionOf(world, kPrivacyAcceptButtonPath)}};
    state["guide"] = GuideJson(world);
    return state;
}

}  // namespace hexisle
