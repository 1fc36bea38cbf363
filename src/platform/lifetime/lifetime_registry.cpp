// The registry's perceiver list and its dispatch, safe against changes made by perceivers.
#include "platform/lifetime/lifetime_registry.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Keeps the perceiver list and walks it for each announcement. The registry owns the list through
// a shared pointer and registrations hold weak ones, so a handle can tell that the list is gone.
// Leaving marks an entry dead at once, but its removal waits until no announcement is running.
// This lets perceivers register, leave or announce again from inside a callback without moving the
// entries being walked.
struct PerceiverRegistration::Entries {
    struct Entry {
        std::uint64_t id = 0;
        std::function<void(Object&, LifetimeMoment)> deliver;
        bool live = true;
    };
    // Entries stay where they are while an announcement runs, since a perceiver may register or
    // leave from inside one; those that left are swept when the outermost announcement ends.
    std::vector<std::unique_ptr<Entry>> list;
    // Starts at 1 because 0 is the id of an empty or moved-from registration and must match no
    // entry.
    std::uint64_t nextId = 1;
    // Depth of nested announcements; a perceiver may cause another one, and sweeping waits for 0.
    int announcing = 0;
    bool hasLeft = false;

    [[nodiscard]] Entry* FindLive(std::uint64_t id) const noexcept {
        for (const auto& entry : list)
            if (entry->id == id && entry->live)
                return entry.get();
        return nullptr;
    }
    void SweepLeft() {
        std::erase_if(list, [](const auto& entry) { return !entry->live; });
        hasLeft = false;
    }
};

PerceiverRegistration::PerceiverRegistration(PerceiverRegistration&& other) noexcept
    : entries_(std::move(other.entries_)), id_(std::exchange(other.id_, 0)) {}

PerceiverRegistration& PerceiverRegistration::operator=(PerceiverRegistration&& other) noexcept {
    if (this != &other) {
        // Ends the registration held so far; otherwise its entry would stay live with no handle
        // left to remove it.
        Reset();
        entries_ = std::move(other.entries_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void PerceiverRegistration::Reset() noexcept {
    if (const auto entries = entries_.lock()) {
        if (Entries::Entry* entry = entries->FindLive(id_)) {
            // Takes effect immediately: a running announcement that has not reached this entry yet
            // will skip it.
            entry->live = false;
            entries->hasLeft = true;
            // During an announcement, erasing would shift the indexes being walked and could
            // destroy the very callback that is executing.
            if (entries->announcing == 0)
                entries->SweepLeft();
        }
    }
    entries_.reset();
    id_ = 0;
}

bool PerceiverRegistration::IsActive() const noexcept {
    const auto entries = entries_.lock();
    return entries && entries->FindLive(id_);
}

LifetimeRegistry::LifetimeRegistry(World& world)
    : WorldSystem(world), entries_(std::make_shared<PerceiverRegistration::Entries>()) {}

LifetimeRegistry::~LifetimeRegistry() = default;

PerceiverRegistration LifetimeRegistry::Add(Deliver deliver) {
    auto entry = std::make_unique<PerceiverRegistration::Entries::Entry>();
    entry->id = entries_->nextId++;
    entry->deliver = std::move(deliver);
    const std::uint64_t id = entry->id;
    entries_->list.push_back(std::move(entry));
    return PerceiverRegistration(entries_, id);
}

void LifetimeRegistry::Announce(Object& object, LifetimeMoment moment) {
    if (!isRunning() || entries_->list.empty())
        return;
    // Held, so a perceiver that tears the registry down does not pull the list from under us.
    const std::shared_ptr<PerceiverRegistration::Entries> entries = entries_;
    // A guard object, so the depth also drops when an exception leaves the loop. It is declared
    // after the held pointer and therefore destroyed before it, while the list still exists.
    struct Announcing {
        PerceiverRegistration::Entries& entries;
        explicit Announcing(PerceiverRegistration::Entries& e) : entries(e) {
            ++entries.announcing;
        }
        ~Announcing() {
            if (--entries.announcing == 0 && entries.hasLeft)
                entries.SweepLeft();
        }
    } announcing(*entries);
    // Perceivers registered from here on hear from the next announcement.
    const std::size_t count = entries->list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the heap entry, not to the vector's slot, so a registration that reallocates
        // the list leaves it valid.
        PerceiverRegistration::Entries::Entry& entry = *entries->list[i];
        if (!entry.live)
            continue;
        try {
            entry.deliver(object, moment);
        } catch (const std::exception& e) {
            Log::Error(std::string("Lifetime perceiver failed: ") + e.what(), &object);
        }
    }
}

void LifetimeRegistry::Announce(World& world, Object& object, LifetimeMoment moment) {
    // FindSystem is used so that announcing does not depend on a registry being there.
    if (LifetimeRegistry* registry = world.FindSystem<LifetimeRegistry>())
        registry->Announce(object, moment);
}

bool LifetimeRegistry::isRunning() const noexcept {
    return !world().hasQuit();
}

std::size_t LifetimeRegistry::perceiverCount() const noexcept {
    // The list's size would count too many during an announcement, when entries that left are
    // still in it.
    return static_cast<std::size_t>(std::count_if(entries_->list.begin(), entries_->list.end(),
                                                  [](const auto& entry) { return entry->live; }));
}

}  // namespace hexisle
