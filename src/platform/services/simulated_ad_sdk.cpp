// SimulatedAdSdk: the timeline of loads and shows and the events it raises on Update.
#include "platform/services/simulated_ad_sdk.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Plays the part of an ad network on a clock of its own, which only Update moves. Load and Show
// change a unit's state at once and queue closures for what follows; Update then runs the closures
// that are due, so listeners hear every event from inside Update. A queued initialization has to
// come due before Load or Show gets past its checks. Each unit's state and the single ad on show
// decide what a call may do, and closing that ad makes its unit loadable again.
bool ValidSeconds(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0;
}

bool ValidRate(float rate) {
    return std::isfinite(rate) && rate >= 0.f && rate <= 1.f;
}

}  // namespace

std::string_view ToString(AdFormat format) noexcept {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

SimulatedAdSdk::SimulatedAdSdk(SimulatedAdSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed) {
    if (!ValidSeconds(settings_.initializeSeconds) || !ValidSeconds(settings_.loadSeconds) ||
        !ValidSeconds(settings_.showSeconds) || !ValidSeconds(settings_.rewardAfterSeconds))
        throw std::invalid_argument("SimulatedAdSdk: times must be finite and >= 0");
    if (!ValidRate(settings_.loadFailureRate) || !ValidRate(settings_.displayFailureRate))
        throw std::invalid_argument("SimulatedAdSdk: failure rates must lie in 0..1");
}

void SimulatedAdSdk::Queue(double delaySeconds, std::function<void()> raise) {
    // The delay counts from the clock as Update last left it: with now_ at 2.0, a load of 1.0 s is
    // due at 3.0.
    const double due = now_ + delaySeconds;
    // Insert after every entry due at the same time or earlier, so ties keep their order.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                               [](double time, const Pending& entry) { return time < entry.due; });
    pending_.insert(at, Pending{due, std::move(raise)});
}

void SimulatedAdSdk::Initialize() {
    // A repeated call adds nothing, so the initialized event is queued once. A call refused for
    // want of a key leaves both flags unset and can be repeated after SetSdkKey.
    if (initializing_ || initialized_)
        return;
    if (sdkKey_.empty()) {
        Log::Error("Ad SDK cannot initialize without an SDK key");
        return;
    }
    initializing_ = true;
    Queue(settings_.initializeSeconds, [this] {
        initialized_ = true;
        RaiseInitialized();
    });
}

SimulatedAdSdk::UnitState SimulatedAdSdk::StateOf(AdFormat format,
                                                  std::string_view adUnitId) const {
    auto it = units_.find({format, std::string(adUnitId)});
    return it == units_.end() ? UnitState::NotLoaded : it->second;
}

AdInfo SimulatedAdSdk::InfoFor(AdFormat format, std::string_view adUnitId,
                               std::string_view placement) const {
    return {format, std::string(adUnitId), kNetworkName, std::string(placement),
            settings_.revenuePerShow};
}

void SimulatedAdSdk::Load(AdFormat format, std::string_view adUnitId) {
    // An owned copy, because the queued closures run in a later Update, when the caller's view may
    // no longer be valid.
    const std::string unit(adUnitId);
    auto fail = [this, format, unit](AdErrorCode code, const std::string& message) {
        // Even with no delay the failure waits for an Update, so a loadFailed handler that loads
        // again at once does not recurse.
        Queue(0.0, [this, format, unit, code, message] {
            events(format).loadFailed.Raise(unit, AdError{code, message});
        });
    };
    if (unit.empty()) {
        Log::Warning("Ad load without an ad unit id");
        fail(AdErrorCode::InvalidAdUnit, "No ad unit id");
        return;
    }
    if (!initialized_) {
        fail(AdErrorCode::NotInitialized, "The SDK is not initialized");
        return;
    }
    // A unit seen for the first time is inserted here as NotLoaded, the enum's zero value.
    UnitState& state = units_[{format, unit}];
    if (state != UnitState::NotLoaded)
        return;  // one ad per unit: loading, ready or showing already
    state = UnitState::Loading;
    // Drawn now, so a seed fixes the outcome of the n-th load whatever the timing.
    bool fails = random_.Value() < settings_.loadFailureRate;
    // The draw above is spent on a forced failure too, so forcing does not shift the random
    // sequence. Calls that returned earlier use up no forced failure: after FailNextLoads(2), the
    // third accepted load goes by the rate again.
    if (forcedFailures_ > 0) {
        --forcedFailures_;
        fails = true;
    }
    Queue(settings_.loadSeconds, [this, format, unit, fails] {
        UnitState& now = units_[{format, unit}];
        if (fails) {
            // The state changes before the event is raised, so a handler can call Load again
            // straight away and be accepted.
            now = UnitState::NotLoaded;
            events(format).loadFailed.Raise(unit, AdError{AdErrorCode::NoFill, "No fill"});
        } else {
            now = UnitState::Ready;
            events(format).loaded.Raise(InfoFor(format, unit));
        }
    });
}

bool SimulatedAdSdk::IsReady(AdFormat format, std::string_view adUnitId) const {
    return StateOf(format, adUnitId) == UnitState::Ready;
}

void SimulatedAdSdk::FailDisplay(AdFormat format, AdInfo info, AdErrorCode code,
                                 std::string message) {
    Queue(0.0, [this, format, info = std::move(info), code, message = std::move(message)] {
        events(format).displayFailed.Raise(AdError{code, message}, info);
    });
}

// The first check that fails picks the error code, and these three refusals leave the unit as it
// was: a ready ad refused because another one is showing stays ready for a later call.
void SimulatedAdSdk::Show(AdFormat format, std::string_view adUnitId, std::string_view placement,
                          std::string_view /*customData*/) {
    AdInfo info = InfoFor(format, adUnitId, placement);
    if (!initialized_) {
        FailDisplay(format, std::move(info), AdErrorCode::NotInitialized,
                    "The SDK is not initialized");
        return;
    }
    if (showing_) {
        FailDisplay(format, std::move(info), AdErrorCode::AlreadyShowing, "Another ad is showing");
        return;
    }
    if (!IsReady(format, adUnitId)) {
        FailDisplay(format, std::move(info), AdErrorCode::NotReady, "The ad is not ready");
        return;
    }
    UnitState& state = units_[{format, info.adUnitId}];
    // Only a show that passed the checks draws a number, from the same generator as the loads. A
    // failure here uses up the ad, so the unit must be loaded again.
    if (random_.Value() < settings_.displayFailureRate) {
        state = UnitState::NotLoaded;
        FailDisplay(format, std::move(info), AdErrorCode::DisplayFailed, "The ad failed to show");
        return;
    }
    state = UnitState::Showing;
    // Set at once rather than with the displayed event, so a second Show before the next Update is
    // already refused and the placeholder is there to draw.
    showing_ = Showing{info, now_};
    // Queued ahead of anything a click or close can add. Even an ad closed at the same clock time
    // therefore raises displayed and revenue before hidden.
    Queue(0.0, [this, info] {
        events(info.format).displayed.Raise(info);
        events(info.format).revenuePaid.Raise(info);
    });
}

std::optional<AdPlaceholder> SimulatedAdSdk::placeholder() const {
    if (!showing_)
        return std::nullopt;
    return AdPlaceholder{showing_->info.format, showing_->info.adUnitId, now_ - showing_->openedAt,
                         settings_.showSeconds};
}

void SimulatedAdSdk::ClickPlaceholder() {
    if (!showing_)
        return;
    // The info is copied into the closure, since the ad may be closed and showing_ emptied before
    // it runs.
    Queue(0.0, [this, info = showing_->info] { events(info.format).clicked.Raise(info); });
}

void SimulatedAdSdk::ClosePlaceholder() {
    if (showing_)
        Close();
}

// Needs showing_ to be set; both callers check it. The copy is taken first because the reset
// destroys the original.
void SimulatedAdSdk::Close() {
    const Showing shown = *showing_;
    showing_.reset();
    // The unit can be loaded again from here on, before the hidden event has been raised.
    units_[{shown.info.format, shown.info.adUnitId}] = UnitState::NotLoaded;
    // Measured on the simulated clock: with rewardAfterSeconds at 3, an ad opened at 10 and closed
    // at 12 pays nothing, while one closed at 13 pays.
    const bool rewarded = shown.info.format == AdFormat::Rewarded &&
                          now_ - shown.openedAt >= settings_.rewardAfterSeconds;
    Queue(0.0, [this, info = shown.info, rewarded] {
        if (rewarded)
            events(info.format).receivedReward.Raise(settings_.reward, info);
        events(info.format).hidden.Raise(info);
    });
}

void SimulatedAdSdk::Update(double realSeconds) {
    // A negative or non-finite step leaves the clock alone, but entries already due are still
    // raised below.
    if (ValidSeconds(realSeconds))
        now_ += realSeconds;
    // Done before the due entries are gathered, so an ad that times out raises hidden in this same
    // Update. Opened at 10 with 5 s to show, it closes on the first Update that brings the clock
    // to 15 or later.
    if (showing_ && now_ - showing_->openedAt >= settings_.showSeconds)
        Close();
    // What handlers ask for now is raised at the next Update at the earliest.
    std::vector<std::function<void()>> due;
    while (!pending_.empty() && pending_.front().due <= now_) {
        due.push_back(std::move(pending_.front().raise));
        pending_.pop_front();
    }
    // Run from a separate list because handlers may call Queue, which changes pending_; raising
    // inside the loop above could also go on forever with zero delays.
    for (const auto& raise : due)
        raise();
}

}  // namespace hexisle
