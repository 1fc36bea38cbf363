// An ad SDK for tests: it records what the game asks of it, with the game time of each load, and
// reports only what the test raises through its events.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/services/ad_sdk.hpp"

namespace hexisle::ads_test {

class RecordingAdSdk final : public AdSdk {
  public:
    struct Call {
        AdFormat format;
        std::string adUnitId;
        double gameTime;
    };

    explicit RecordingAdSdk(const Clock& clock) : clock_(clock) {}

    void SetSdkKey(std::string key) override { sdkKey = std::move(key); }
    void SetUserId(std::string id) override { userId = std::move(id); }
    void Initialize() override { ++initializeCalls; }
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }

    void Load(AdFormat format, std::string_view adUnitId) override {
        loads.push_back({format, std::string(adUnitId), clock_.time()});
    }
    [[nodiscard]] bool IsReady(AdFormat format, std::string_view /*adUnitId*/) const override {
        return ready.contains(format);
    }
    void Show(AdFormat format, std::string_view adUnitId, std::string_view /*placement*/,
              std::string_view /*customData*/) override {
        shows.push_back({format, std::string(adUnitId), clock_.time()});
    }
    void Update(double /*realSeconds*/) override {}

    void ReportInitialized() {
        initialized_ = true;
        RaiseInitialized();
    }
    [[nodiscard]] std::vector<Call> LoadsOf(AdFormat format) const {
        std::vector<Call> found;
        for (const Call& call : loads)
            if (call.format == format)
                found.push_back(call);
        return found;
    }

    std::string sdkKey;
    std::string userId;
    int initializeCalls = 0;
    std::set<AdFormat> ready;
    std::vector<Call> loads;
    std::vector<Call> shows;

  private:
    const Clock& clock_;
    bool initialized_ = false;
};

}  // namespace hexisle::ads_test
