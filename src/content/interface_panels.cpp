// The panels wired to the scene's worker, canvas, coin tab and pop-up manager.
#include "content/interface_panels.hpp"

#include <stdexcept>
#include <string>

#include "content/ads_content.hpp"
#include "content/content_options.hpp"
#include "content/interface_prefab.hpp"
#include "content/offer_section.hpp"
#include "content/offers_content.hpp"
#include "content/store_content.hpp"
#include "content/tools_content.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/tab_res.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

// Turns a missing scene object into a std::logic_error that names it, so the code after each call
// can use the reference without another null check.
template <class T>
T& Required(T* found, std::string_view what) {
    if (!found)
        throw std::logic_error("Interface panels need " + std::string(what));
    return *found;
}

}  // namespace

// Both sections of the island file are read before the first panel is created, so a mistake in
// either one throws while the canvas is still untouched. The store section goes back to the caller
// because AddStoreHex needs it later.
InterfacePanels AddInterfacePanels(World& world, const IslandData& island,
                                   const ManagedParts& parts) {
    InterfacePanels panels;
    panels.store = ReadStoreSection(island);
    const OfferTimeTables lengths = ReadOfferSection(island);

    Character& worker = Required(parts.worker.get(), "the worker");
    panels.storePanel = AddStorePanel(world, panels.store, worker);

    GameObject& canvas = Required(world.Find(kCanvasName), kCanvasName);
    // The coin tab is the front of the list. An empty list has no front, so it is turned into null
    // here and reported like the other missing parts.
    TabRes& coinTab = Required(
        parts.interface.tabs.empty() ? nullptr : parts.interface.tabs.front().get(), kCoinTabName);
    // The coins land on the coin icon; the tab's own pivot is its outer corner.
    Transform& coinTarget = Required(coinTab.image_icon.get(), "the coin tab's icon").transform();
    PopUpManager& manager = Required(world.FindObjectOfType<PopUpManager>(true), "PopUpManager");
    // The offers come before the advertisement, which is wired to the reward buttons they return.
    const std::vector<Ref<Button>> rewards =
        AddOffers(OfferKit{canvas, manager, coinTarget, lengths});
    AddVideoAd(world, island, rewards);

    // Without a ContentOptions system in the world the cheats stay off.
    const ContentOptions* options = world.FindSystem<ContentOptions>();
    AddTools(canvas, options && options->cheatsEnabled);
    return panels;
}

// A reference without a panel adds no trigger, and the store hex is then left as an ordinary one.
void AddStoreHex(World& world, const IslandData& island, const InterfacePanels& panels) {
    if (GameObject* panel = panels.storePanel.get())
        AddStoreTrigger(world, island, panels.store, *panel);
}

}  // namespace hexisle
