/*
 * Trims analytics_events in rounds of a read-only probe and then a bounded delete, until a probe
 * finds nothing old or a delete comes up short.
 */
#include "server/backend/analytics/analytics.h"

namespace zidu::server {
namespace {

constexpr std::int64_t kDeletedATransaction = 10'000;

}  // namespace

void DeleteOldAnalytics(Store& store, std::int64_t beforeMs) {
    for (;;) {
        bool any = false;
        store.Read([&](Transaction& transaction) {
            any = transaction
                      .QueryOne("SELECT 1 FROM analytics_events WHERE receive_ms < ? LIMIT 1",
                                {beforeMs})
                      .has_value();
        });
        if (!any) {
            return;
        }
        std::int64_t deleted = 0;
        store.Transact([&](Transaction& transaction) {
            // The subquery carries the limit because PostgreSQL's DELETE has no LIMIT clause of
            // its own.
            deleted = transaction.Execute(
                "DELETE FROM analytics_events WHERE seq IN (SELECT seq FROM analytics_events "
                "WHERE receive_ms < ? LIMIT ?)",
                {beforeMs, kDeletedATransaction});
        });
        // With 25'000 old rows the deletes take 10'000, 10'000 and 5'000, and the third ends the
        // loop without another probe; with exactly 20'000, the third probe ends it.
        if (deleted < kDeletedATransaction) {
            return;
        }
    }
}

}  // namespace zidu::server
