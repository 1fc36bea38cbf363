// AbilityLookupCache: a unit's memory of lookups by class: what each class found, and which
// classes found nothing.
#pragma once

#include <typeinfo>
#include <vector>

#include "platform/scene/object.hpp"

namespace hexisle {

// A unit has a handful of abilities, so flat lists beat hashing, and comparing type_info
// addresses first keeps a hit to a few loads; the by-name pass covers programs in which one
// class ends up with two type_info objects.
class AbilityLookupCache {
  public:
    struct Entry {
        const std::type_info* type;
        ObjectId ability;
        void* target;  // the ability as the class looked up, type-erased
    };

    enum class Outcome { Unknown, Found, KnownMissing };
    struct Result {
        Outcome outcome = Outcome::Unknown;
        const Entry* entry = nullptr;
    };

    [[nodiscard]] Result Find(const std::type_info& type) const noexcept {
        for (const Entry& entry : entries_)
            if (entry.type == &type)
                return {Outcome::Found, &entry};
        for (const std::type_info* missing : missing_)
            if (missing == &type)
                return {Outcome::KnownMissing, nullptr};
        for (const Entry& entry : entries_)
            if (*entry.type == type)
                return {Outcome::Found, &entry};
        for (const std::type_info* missing : missing_)
            if (*missing == type)
                return {Outcome::KnownMissing, nullptr};
        return {};
    }

    // The first store of a class wins.
    void StoreIfAbsent(const std::type_info& type, ObjectId ability, void* target) {
        for (const Entry& entry : entries_)
            if (*entry.type == type)
                return;
        entries_.push_back({&type, ability, target});
    }

    void RememberMissing(const std::type_info& type) {
        for (const std::type_info* missing : missing_)
            if (*missing == type)
                return;
        missing_.push_back(&type);
    }

    [[nodiscard]] const std::vector<Entry>& entries() const noexcept { return entries_; }
    [[nodiscard]] const std::vector<const std::type_info*>& missing() const noexcept {
        return missing_;
    }

  private:
    std::vector<Entry> entries_;
    std::vector<const std::type_info*> missing_;
};

}  // namespace hexisle
