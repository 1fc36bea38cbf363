// Per-object material values laid over a shared material, so objects can share it and still differ.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/color.hpp"

namespace hexisle {

// Keeps named colour and float overrides in two separate maps, so one name can hold a colour and a
// float at once. Setting a name again replaces its value, and reading a name that was not set
// gives nullopt, which lets a caller tell an absent value from a zero one.
class MaterialPropertyBlock {
  public:
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    [[nodiscard]] std::optional<Color> GetColor(const std::string& name) const {
        auto it = colors_.find(name);
        return it == colors_.end() ? std::nullopt : std::optional<Color>(it->second);
    }
    [[nodiscard]] std::optional<float> GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
    }
    [[nodiscard]] bool empty() const noexcept { return colors_.empty() && floats_.empty(); }
    void Clear() noexcept {
        colors_.clear();
        floats_.clear();
    }

  private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace hexisle
