// Declutter over a coarse grid of the placed rectangles, so a crowded frame stays cheap.
#include "draw/interface/label_declutter.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace hexisle {
namespace {

// Gives each label the first free spot among a few above and below its own, or drops it. Declutter
// puts the obstacles in a PlacedGrid first, then takes the labels by importance and adds each one
// it places, so later labels must avoid earlier ones.
constexpr float kCellPoints = 64.f;
constexpr int kMoveSteps = 3;
constexpr float kMoveGap = 2.f;

class PlacedGrid {
  public:
    // Boxes that overlap share a cell, so looking in this box's own cells finds them all. One met
    // in several cells is merely tested again.
    [[nodiscard]] bool IsFree(const LabelBox& box) const {
        bool free = true;
        Visit(box, [&](long long key) {
            const auto found = cells_.find(key);
            if (found == cells_.end())
                return;
            for (const std::size_t index : found->second)
                if (boxes_[index].Overlaps(box))
                    free = false;
        });
        return free;
    }
    // Files the box under each cell it touches: x from 50 to 130 covers columns 0 to 2.
    void Add(const LabelBox& box) {
        const std::size_t index = boxes_.size();
        boxes_.push_back(box);
        Visit(box, [&](long long key) { cells_[key].push_back(index); });
    }

  private:
    template <class Each>
    static void Visit(const LabelBox& box, Each each) {
        // Floor, not truncation, so -10 falls in cell -1; labels moved up can leave the window.
        const auto x0 = static_cast<long long>(std::floor(box.lo.x / kCellPoints));
        const auto x1 = static_cast<long long>(std::floor(box.hi.x / kCellPoints));
        const auto y0 = static_cast<long long>(std::floor(box.lo.y / kCellPoints));
        const auto y1 = static_cast<long long>(std::floor(box.hi.y / kCellPoints));
        for (long long y = y0; y <= y1; ++y)
            for (long long x = x0; x <= x1; ++x)
                each(y * 1'000'003LL + x);
    }

    std::vector<LabelBox> boxes_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

}  // namespace

std::vector<PlacedLabel> Declutter(std::span<const LabelCandidate> candidates,
                                   std::span<const LabelBox> obstacles) {
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Higher priority first, then nearer; equal ones keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (candidates[a].priority != candidates[b].priority)
            return candidates[a].priority > candidates[b].priority;
        return candidates[a].depth < candidates[b].depth;
    });
    PlacedGrid grid;
    for (const LabelBox& obstacle : obstacles)
        grid.Add(obstacle);
    std::vector<PlacedLabel> placed;
    for (const std::size_t index : order) {
        const LabelCandidate& label = candidates[index];
        // A label 20 high moves in steps of 22, so attempt 4 lies 22 points below its own place.
        const float step = label.box.hi.y - label.box.lo.y + kMoveGap;
        const int tries = label.movable ? 2 * kMoveSteps + 1 : 1;
        for (int attempt = 0; attempt < tries; ++attempt) {
            // 0, then up 1..n, then down 1..n.
            const int up = attempt <= kMoveSteps ? attempt : kMoveSteps - attempt;
            const glm::vec2 shift{0.f, -step * static_cast<float>(up)};
            const LabelBox box{label.box.lo + shift, label.box.hi + shift};
            if (grid.IsFree(box)) {
                grid.Add(box);
                placed.push_back({index, box});
                break;
            }
        }
    }
    // In order of placing, not of input; each entry carries its candidate's index.
    return placed;
}

}  // namespace hexisle
