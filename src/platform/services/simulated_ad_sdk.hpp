// SimulatedAdSdk: an ad-mediation SDK without a network: timed loads, seeded failures, a
// placeholder.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/random.hpp"
#include "platform/services/ad_sdk.hpp"

namespace hexisle {

struct SimulatedAdSettings {
    double initializeSeconds = 0.5;
    double loadSeconds = 1.0;
    float loadFailureRate = 0.f;     // 0..1, drawn per load
    float displayFailureRate = 0.f;  // 0..1, drawn per show of a ready ad
    double showSeconds = 5.0;        // the placeholder closes by itself after this
    // A rewarded ad closed earlier than this pays no reward; 0 pays on any close.
    double rewardAfterSeconds = 0.0;
    AdReward reward{"reward", 1};
    double revenuePerShow = 0.01;
    std::uint32_t seed = 1;  // same seed, same run of failures
};

// One ad per format and unit id: not loaded → loading → ready → showing → not loaded. Events of
// one show come in this order: displayed, revenue paid, (clicked), reward received (rewarded
// only), hidden. Only one ad shows at a time.
class SimulatedAdSdk final : public AdSdk {
  public:
    static constexpr const char* kNetworkName = "Simulated";

    // Throws std::invalid_argument on negative or non-finite times or rates outside 0..1.
    explicit SimulatedAdSdk(SimulatedAdSettings settings = {});

    void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void SetUserId(std::string userId) override { userId_ = std::move(userId); }
    // Logs an error and does nothing without an SDK key.
    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }

    void Load(AdFormat format, std::string_view adUnitId) override;
    [[nodiscard]] bool IsReady(AdFormat format, std::string_view adUnitId) const override;
    void Show(AdFormat format, std::string_view adUnitId, std::string_view placement = {},
              std::string_view customData = {}) override;

    void Update(double realSeconds) override;

    [[nodiscard]] std::optional<AdPlaceholder> placeholder() const override;
    void ClickPlaceholder() override;
    void ClosePlaceholder() override;

    // The next `count` loads fail whatever the failure rate: a retry schedule, step by step.
    void FailNextLoads(int count) noexcept { forcedFailures_ = count > 0 ? count : 0; }

    [[nodiscard]] const std::string& sdkKey() const noexcept { return sdkKey_; }
    [[nodiscard]] const std::string& userId() const noexcept { return userId_; }
    [[nodiscard]] const SimulatedAdSettings& settings() const noexcept { return settings_; }

  private:
    enum class UnitState { NotLoaded, Loading, Ready, Showing };
    using UnitKey = std::pair<AdFormat, std::string>;
    struct Showing {
        AdInfo info;
        double openedAt = 0.0;
    };
    struct Pending {
        double due;
        std::function<void()> raise;
    };

    [[nodiscard]] UnitState StateOf(AdFormat format, std::string_view adUnitId) const;
    [[nodiscard]] AdInfo InfoFor(AdFormat format, std::string_view adUnitId,
                                 std::string_view placement = {}) const;
    void Queue(double delaySeconds, std::function<void()> raise);
    void FailDisplay(AdFormat format, AdInfo info, AdErrorCode code, std::string message);
    void Close();

    SimulatedAdSettings settings_;
    Random random_;
    std::string sdkKey_;
    std::string userId_;
    bool initializing_ = false;
    bool initialized_ = false;
    double now_ = 0.0;
    int forcedFailures_ = 0;
    std::map<UnitKey, UnitState> units_;
    std::optional<Showing> showing_;
    std::deque<Pending> pending_;  // in due order; equal times keep the order asked
};

}  // namespace hexisle
