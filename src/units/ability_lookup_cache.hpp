// AbilityLookupCache: a unit's memory of lookups by class: what each class found, and which
// classes found nothing.
#pragma once

#include <cstddef>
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
        ObjectId ability;
        void* target;  // the ability as the class looked up, type-erased
    };

    enum class Outcome { Unknown, Found, KnownMissing };
    struct Result {
        Outcome outcome = Outcome::Unknown;
        const Entry* entry = nullptr;
    };

    [[nodiscard]] Result Find(const std::type_info& type) const noexcept {
        // The keys sit apart from the entries so that the common scan touches one array.
        for (std::size_t i = 0; i < types_.size(); ++i)
            if (types_[i] == &type)
                return {Outcome::Found, &entries_[i]};
        for (const std::type_info* missing : missing_)
            if (missing == &type)
                return {Outcome::KnownMissing, nullptr};
        for (std::size_t i = 0; i < types_.size(); ++i)
            if (*types_[i] == type)
                return {Outcome::Found, &entries_[i]};
        for (const std::type_info* missing : missing_)
            if (*missing == type)
                return {Outcome::KnownMissing, nullptr};
        return {};
    }

    // The first store of a class wins.
    void StoreIfAbsent(const std::type_info& type, ObjectId ability, void* target) {
        for (const std::type_info* known : types_)
            if (*known == type)
                return;
        types_.push_back(&type);
        entries_.push_back({ability, target});
    }

    void RememberMissing(const std::type_info& type) {
        for (const std::type_info* missing : missing_)
            if (*missing == type)
                return;
        missing_.push_back(&type);
    }

    [[nodiscard]] std::size_t foundCount() const noexcept { return types_.size(); }
    [[nodiscard]] std::size_t missingCount() const noexcept { return missing_.size(); }

  private:
    std::vector<const std::type_info*> types_;
    std::vector<Entry> entries_;
    std::vector<const std::type_info*> missing_;
};

}  // namespace hexisle
