// Prefab: a template that builds an object tree; copies are made with World::Instantiate.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hexisle {

class GameObject;

// Cheap to copy: copies share one definition, and the world keeps one inactive sample of it.
class Prefab {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build)
        : definition_(
              std::make_shared<const Definition>(Definition{std::move(name), std::move(build)})) {}

    [[nodiscard]] bool IsEmpty() const noexcept { return !definition_; }
    [[nodiscard]] const std::string& name() const { return definition_->name; }
    void Build(GameObject& root) const {
        if (definition_->build)
            definition_->build(root);
    }
    [[nodiscard]] const void* key() const noexcept { return definition_.get(); }
    friend bool operator==(const Prefab& a, const Prefab& b) noexcept { return a.key() == b.key(); }

  private:
    struct Definition {
        std::string name;
        Builder build;
    };
    std::shared_ptr<const Definition> definition_;
};

}  // namespace hexisle
