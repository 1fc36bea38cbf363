// HexRegistryValidator: checks the indexes that find hexes (registry, roster, collider marks,
// the save record's id index) against each other and names the first that disagrees.
#pragma once

#include <string_view>

namespace hexisle {

class Hex;
class HexColliderMarks;
class HexManager;
class HexRoster;
class Object;
class SaveHexes;

// A hex found under another id, or twice, or a mark naming a gone hex, sends a purchase, a save
// or a contact to the wrong tile long after the fault. Debug builds check everything at the end
// of the registry's start-up and one hex's entries after each of its state changes; the checks
// throw std::logic_error naming the invariant and the hex or collider (its scene path).
class HexRegistryValidator {
  public:
    explicit HexRegistryValidator(const HexManager& registry) noexcept : registry_(registry) {}

    void Validate() const;
    // After a state change of `hex`: its place in the registry and roster, its save entry.
    void ValidateHex(const Hex& hex) const;

  private:
    void CheckRegisteredHex(const Hex& hex) const;
    void CheckSavedState(const Hex& hex) const;
    void CheckRegistry() const;
    void CheckRoster(const HexRoster& roster) const;
    void CheckMarks(const HexColliderMarks& marks) const;
    void CheckSaveIndex(const SaveHexes& saves) const;
    [[nodiscard]] const SaveHexes* IndexedSaves() const noexcept;
    [[noreturn]] void Fail(std::string_view invariant, const Object* about) const;

    const HexManager& registry_;
};

}  // namespace hexisle
