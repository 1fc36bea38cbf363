// The registry's perceiver list and its dispatch, safe against changes made by perceivers.
#include "platform/lifetime/lifetime_registry.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

struct PerceiverRegistration::Entries {
    struct Entry {
        std::uint64_t id = 0;
        std::function<void(Object&, LifetimeMoment)> deliver;
        bool live = true;
    };
    std::vector<std::shared_ptr<Entry>> list;
    std::uint64_t nextId = 1;
};

PerceiverRegistration::PerceiverRegistration(PerceiverRegistration&& other) noexcept
    : entries_(std::move(other.entries_)), id_(std::exchange(other.id_, 0)) {}

PerceiverRegistration& PerceiverRegistration::operator=(PerceiverRegistration&& other) noexcept {
    if (this != &other) {
        Reset();
        entries_ = std::move(other.entries_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void PerceiverRegistration::Reset() noexcept {
    if (const auto entries = entries_.lock()) {
        auto& list = entries->list;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [this](const auto& entry) { return entry->id == id_; });
        if (it != list.end()) {
            // A dispatch in progress holds its own copy of the entry; the flag silences it.
            (*it)->live = false;
            list.erase(it);
        }
    }
    entries_.reset();
    id_ = 0;
}

bool PerceiverRegistration::IsActive() const noexcept {
    const auto entries = entries_.lock();
    return entries && std::any_of(entries->list.begin(), entries->list.end(),
                                  [this](const auto& entry) { return entry->id == id_; });
}

LifetimeRegistry::LifetimeRegistry(World& world)
    : WorldSystem(world), entries_(std::make_shared<PerceiverRegistration::Entries>()) {}

LifetimeRegistry::~LifetimeRegistry() = default;

PerceiverRegistration LifetimeRegistry::Add(Deliver deliver) {
    auto entry = std::make_shared<PerceiverRegistration::Entries::Entry>();
    entry->id = entries_->nextId++;
    entry->deliver = std::move(deliver);
    entries_->list.push_back(entry);
    return PerceiverRegistration(entries_, entry->id);
}

void LifetimeRegistry::Announce(Object& object, LifetimeMoment moment) {
    if (!isRunning() || entries_->list.empty())
        return;
    const auto snapshot = entries_->list;
    for (const auto& entry : snapshot) {
        if (!entry->live)
            continue;
        try {
            entry->deliver(object, moment);
        } catch (const std::exception& e) {
            Log::Error(std::string("Lifetime perceiver failed: ") + e.what(), &object);
        }
    }
}

void LifetimeRegistry::Announce(World& world, Object& object, LifetimeMoment moment) {
    if (LifetimeRegistry* registry = world.FindSystem<LifetimeRegistry>())
        registry->Announce(object, moment);
}

bool LifetimeRegistry::isRunning() const noexcept {
    return !world().hasQuit();
}

std::size_t LifetimeRegistry::perceiverCount() const noexcept {
    return entries_->list.size();
}

}  // namespace hexisle
