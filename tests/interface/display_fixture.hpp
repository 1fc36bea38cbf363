// A small display: a canvas with one tab per resource kind asked for (each with its sliding
// visual and count label), the coin label and the UIManager that lists them, stepped in frames
// of 1/16 s so slide and pulse times add up exactly.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "interface/tab_res.hpp"
#include "interface/ui_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "world/resource_type.hpp"

namespace hexisle::display_test {

// A sixteenth is a power of two and so exact in a float: 16 frames make exactly 1 s, where steps
// of 1/60 would gather rounding errors.
inline constexpr float kFrame = 1.f / 16.f;
// Not a number, so a test can tell a label still holding its initial text from one that shows a
// count.
inline constexpr std::string_view kDesignerCount = "designer";

class DisplayFixture {
  public:
    // The order of the kinds becomes the order of the manager's list. Name each kind once: a
    // repeated kind would add a second listed tab, but the accessors would reach only the later
    // one.
    explicit DisplayFixture(std::vector<ResourceType> kinds = {
                                ResourceType::Coin, ResourceType::Wheat, ResourceType::Fish}) {
        world.MakeCurrent();
        // The batch lasts until the constructor returns, so the tabs, labels and list are all
        // assigned before it closes. No frame has been stepped by then.
        World::CreationBatch batch(world);
        GameObject& canvas = world.CreateObject("Canvas");
        std::vector<Ref<TabRes>> listed;
        for (const ResourceType kind : kinds) {
            const std::string name = "Tab" + std::to_string(IndexOf(kind));
            GameObject& holder = world.CreateObject(name, &canvas.transform());
            TabRes& tab = holder.AddComponent<TabRes>();
            tab.Type = kind;
            GameObject& visual = world.CreateObject("Visual", &holder.transform());
            tab.VisTransform = visual.transform();
            // The label hangs under the visual, not the holder, so it slides and scales along with
            // it.
            tab.Text = world.CreateObject("Count", &visual.transform())
                           .AddComponent<Text>(std::string(kDesignerCount));
            tabs_[kind] = tab;
            listed.emplace_back(tab);
        }
        coinLabel = world.CreateObject("CoinLabel", &canvas.transform()).AddComponent<Text>();
        UIManager& manager = world.CreateObject("UIManager").AddComponent<UIManager>();
        manager.Tabs_Res = listed;
        manager.Text_SoftResource = coinLabel;
        ui = manager;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    // Rounds to the nearest whole frame: 0.3 s is 4.8 frames and steps 5, while 0.03 s is 0.48
    // frames and steps none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The other per-kind accessors go through here; a kind that was not passed to the constructor
    // throws std::out_of_range.
    [[nodiscard]] TabRes& tab(ResourceType kind) const { return *tabs_.at(kind); }
    // Local to the tab's holder, so this is the slide offset and not a place on the canvas.
    [[nodiscard]] float x(ResourceType kind) const {
        return tab(kind).VisTransform->localPosition().x;
    }
    [[nodiscard]] float scale(ResourceType kind) const {
        return tab(kind).VisTransform->localScale().x;
    }
    // Reads the holder's own active flag, whatever the state of the canvas above it.
    [[nodiscard]] bool shown(ResourceType kind) const {
        return tab(kind).gameObject().activeSelf();
    }
    [[nodiscard]] const std::string& count(ResourceType kind) const {
        return tab(kind).Text->text();
    }

    World world;
    Ref<UIManager> ui;
    Ref<Text> coinLabel;

  private:
    std::map<ResourceType, Ref<TabRes>> tabs_;
};

}  // namespace hexisle::display_test
