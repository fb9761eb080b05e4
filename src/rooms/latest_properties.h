#pragma once

#include <string>
#include <vector>

#include "protocol/property_table.h"

namespace zidu {

// The room's table as it will stand once this client's own writes have come back. The room's own
// copy lags a round trip behind them, and a decision taken from it would be taken twice.
class LatestProperties {
public:
    const PropertyTable& table() const { return table_; }

    void Join(const PropertyTable& room);
    void Write(const std::string& key, const PropertyValue& value);
    // The writes so far have left as one message, in which each key stands once.
    void Flush();
    void Report(const PropertyTable& changes);

private:
    struct PendingWrite {
        std::string key;
        PropertyValue value;
        bool sent = false;
    };

    PropertyTable table_;
    std::vector<PendingWrite> pending_;
};

}  // namespace zidu
