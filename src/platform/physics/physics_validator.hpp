// PhysicsValidator: walks the physics' bookkeeping and names the first invariant that fails.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace hexisle {

class PhysicsWorld;

// The proxies, their free, parked, moving and dirty lists, the pairs on both sides, the grid's
// cells and the carriers must tell one story; a step that leaves them disagreeing has a bug that
// shows up frames later as a lost or doubled report. Debug builds check every step: the lists
// and the proxies the step could have touched (and their partners) each time, everything in the
// first kFullEvery steps and every kFullEvery steps after, as a long run's whole walk each step
// would cost more than the game.
class PhysicsValidator {
  public:
    static constexpr std::uint32_t kFullEvery = 64;

    explicit PhysicsValidator(const PhysicsWorld& physics) noexcept : physics_(physics) {}

    // Every check below, over every proxy. Throws std::logic_error naming the invariant and the
    // proxy's collider (its scene path).
    void Validate() const;
    // Notes what the coming step may touch: the listed proxies and their partners.
    void NoteStepStart();
    // After the step: the noted proxies, those listed now and their partners, or everything.
    void ValidateStep();
    // The lists, and the proxies named with their partners.
    void ValidateProxies(std::span<const std::uint32_t> ids) const;

  private:
    void NoteListedAndPartners();
    void CheckProxy(std::uint32_t id) const;
    void CheckProxyState(std::uint32_t id) const;
    void CheckPairsOf(std::uint32_t id) const;
    // Returns the grid entries the proxy accounts for.
    std::size_t CheckCellsOf(std::uint32_t id) const;
    void CheckLists() const;
    void CheckFreeList() const;
    void CheckTotals(std::size_t gridEntries) const;
    void CheckCarriers() const;
    void CheckStepLeftovers() const;
    [[noreturn]] void Fail(std::string_view invariant, std::uint32_t proxy) const;
    [[noreturn]] void Fail(std::string_view invariant) const;

    const PhysicsWorld& physics_;
    std::vector<std::uint32_t> touched_;
};

}  // namespace hexisle
