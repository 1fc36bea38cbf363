// AbilityLookupCache: a unit's memory of lookups by class: what each class found, and which
// classes found nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/scene/object.hpp"

namespace hexisle {

// A unit has a handful of abilities, so flat lists beat hashing, and comparing type_info
// addresses first keeps a hit to a few loads; the by-name pass covers programs in which one
// class ends up with two type_info objects. The first classes live inside the unit, keys in
// one cache line and answers in the next, so a hit reads no memory of its own; the rest spill
// over into lists.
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
        for (std::size_t i = 0; i < inlineCount_; ++i)
            if (inlineTypes_[i] == &type)
                return {Outcome::Found, &inlineEntries_[i]};
        for (std::size_t i = 0; i < spilledTypes_.size(); ++i)
            if (spilledTypes_[i] == &type)
                return {Outcome::Found, &spilledEntries_[i]};
        for (const std::type_info* missing : missing_)
            if (missing == &type)
                return {Outcome::KnownMissing, nullptr};
        if (const Entry* known = FindByName(type))
            return {Outcome::Found, known};
        for (const std::type_info* missing : missing_)
            if (*missing == type)
                return {Outcome::KnownMissing, nullptr};
        return {};
    }

    // The first store of a class wins.
    void StoreIfAbsent(const std::type_info& type, ObjectId ability, void* target) {
        if (FindByName(type))
            return;
        if (inlineCount_ < kInline) {
            inlineTypes_[inlineCount_] = &type;
            inlineEntries_[inlineCount_] = {ability, target};
            ++inlineCount_;
            return;
        }
        spilledTypes_.push_back(&type);
        spilledEntries_.push_back({ability, target});
    }

    void RememberMissing(const std::type_info& type) {
        for (const std::type_info* missing : missing_)
            if (*missing == type)
                return;
        missing_.push_back(&type);
    }

    [[nodiscard]] std::size_t foundCount() const noexcept {
        return inlineCount_ + spilledTypes_.size();
    }
    [[nodiscard]] std::size_t missingCount() const noexcept { return missing_.size(); }

  private:
    static constexpr std::size_t kInline = 8;

    [[nodiscard]] const Entry* FindByName(const std::type_info& type) const noexcept {
        for (std::size_t i = 0; i < inlineCount_; ++i)
            if (*inlineTypes_[i] == type)
                return &inlineEntries_[i];
        for (std::size_t i = 0; i < spilledTypes_.size(); ++i)
            if (*spilledTypes_[i] == type)
                return &spilledEntries_[i];
        return nullptr;
    }

    std::array<const std::type_info*, kInline> inlineTypes_{};
    std::array<Entry, kInline> inlineEntries_{};
    std::uint8_t inlineCount_ = 0;
    std::vector<const std::type_info*> spilledTypes_;
    std::vector<Entry> spilledEntries_;
    std::vector<const std::type_info*> missing_;
};

}  // namespace hexisle
