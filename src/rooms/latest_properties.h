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
    void Report(const PropertyTable& changes);

private:
    PropertyTable table_;
    std::vector<PropertyTable::Entry> pending_;  // oldest first
};

}  // namespace zidu
