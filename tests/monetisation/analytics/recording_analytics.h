/*
 * Records custom analytics events as lines of text that a test can compare, and ignores all other
 * reports. Its Registered base is how the code under test comes to find it, as the tests do not
 * pass it on. A test reads sent afterwards, and may set throws to see how a caller copes with a
 * failing report.
 */
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/services/analytics_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// The events as the systems send them: "name" or "name key=value", a text value quoted.
struct RecordingAnalytics : Registered<IAnalyticService> {
    void SendAnalyticEvent(const std::string& eventName, const AnalyticsValues& values) override {
        std::string line = eventName;
        for (AnalyticsKeyValue* record : values) {
            std::visit(
                [&](const auto& value) {
                    using Value = std::decay_t<decltype(value)>;
                    // The quotes tell text from numbers: the text 12 gives Time="12", the number
                    // 12.75 gives Time=12.75. A record without a value adds nothing.
                    if constexpr (std::is_same_v<Value, std::string>) {
                        line += fmt::format(" {}=\"{}\"", record->key, value);
                    } else if constexpr (!std::is_same_v<Value, std::monostate>) {
                        line += fmt::format(" {}={}", record->key, value);
                    }
                },
                record->value);
            // The records passed in are given back to their pool here, once key and value have
            // been copied into the line; the caller must not use them afterwards.
            AnalyticsKeyValue::Release(record);
        }
        // Stored before the throw, so a failed report can still be checked.
        sent.push_back(line);
        if (throws) {
            throw std::runtime_error("the analytics are away");
        }
    }
    void SendLoginEvent(const std::string&) override {}
    void SendShareEvent(const std::string&) override {}
    void SendPurchaseEvent(const std::string&, const std::string&, std::int64_t, std::int64_t,
                           const std::string&, const std::string&) override {}
    void SendPurchaseEvent(std::int64_t, std::int64_t, const std::string&) override {}
    void LogScreenView(const std::string&, const std::string&) override {}
    void LogScreenView(const std::string&) override {}
    void LogButtonClickEvent(const std::string&) override {}
    void LogEvent(const std::string&) override {}
    void LogInstallSource() override {}
    void SetPrimaryUserProperty(const std::string&, const std::string&) override {}
    void TrackAdRevenue(double, const std::string&, const std::string&, const std::string&, AdType,
                        const std::string&, const std::string&) override {}
    void TrackPurchaseRevenue(const AnalyticsValues&) override {}

    std::vector<std::string> sent;
    // Each call to send an event throws, after it was recorded.
    bool throws = false;
};

}  // namespace zidu
