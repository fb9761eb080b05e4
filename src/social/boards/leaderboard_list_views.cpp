/*
 * Fills and clears the rows of one board's list, and tells when the player's own row has scrolled
 * out of view. Rows arrive by two paths, the InstantiateLeaderboardEntries signal and, at start,
 * the listing a board already holds; both end in one fill method. A DeleteLeaderboardEntries
 * signal on the board's entity destroys the rows and blanks the fixed views. The scroll controller
 * shares no state with the container: it compares scene rectangles.
 */
#include "social/boards/leaderboard_list_views.h"

#include "economy/catalog/catalog_items.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/leaderboards.h"
#include "shell/format/number_formatter.h"
#include "shell/navigation_signals.h"
#include "shell/nickname.h"
#include "shell/profile_data.h"
#include "shell/services/accounts.h"
#include "shell/services/economy_services.h"
#include "shell/services/reward_view.h"
#include "shell/services/tooltip_service.h"
#include "social/boards/leaderboard_listing.h"
#include "social/boards/leaderboard_service.h"

namespace zidu {

// The container.

void LeaderboardContainerView::OnCreate() {
    // The subscription is not bound to a board, so the handler compares names itself and ignores
    // rows meant for other lists.
    core().OnAny<InstantiateLeaderboardEntries>(
        *this, [this](const InstantiateLeaderboardEntries& rest) {
            OnAnyInstantiateLeaderboardEntries(rest.leaderboardEntries, rest.leaderboardEnumValue);
        });
    LeaderboardService& service = LeaderboardService::instance();
    if (timerView()) {
        // Kept apart from the property, so that the destructor removes the very pointer pushed
        // here even if timerView has changed since.
        registeredTimer_ = timerView();
        service.leaderboardTimerViews.push_back(timerView());
    }
    service.leaderboardContainers.push_back(this);
    registered_ = true;
}

void LeaderboardContainerView::OnStart() {
    const std::string name = SelectedLeaderboardText();
    const CoreEntity board = core().EntityWith<&Leaderboard::value>(name);
    if (!board) {
        return;
    }
    InitListener(board);
    // Null until the owners' profiles are read; the rows then have to come by the signal.
    if (const auto* records = ShownRecords(board)) {
        if (const auto rows = RowsBelowPodium(*records); !rows.empty()) {
            OnAnyInstantiateLeaderboardEntries(rows, name);
        }
    }
}

LeaderboardContainerView::~LeaderboardContainerView() {
    // The service holds the views by plain pointers, which must not outlive them.
    if (!registered_) {
        return;
    }
    if (auto* service = LeaderboardService::TryInstance(engine())) {
        std::erase(service->leaderboardContainers, this);
        std::erase(service->leaderboardTimerViews, registeredTimer_);
    }
}

void LeaderboardContainerView::AddStaticEntryView(LeaderboardEntryView* view) {
    staticEntryViews_.emplace_back(view);
}

void LeaderboardContainerView::InitListener(CoreEntity leaderboardEntity) {
    leaderboardEntity_ = leaderboardEntity;
    leaderboardEntity.On<DeleteLeaderboardEntries>(*this, [this] { OnDeleteLeaderboardEntries(); });
    // Comes after the delete listener is attached, so that a delete sent in answer to this entity
    // is already heard.
    core().Create<LeaderboardOnInstantiated>(SelectedLeaderboardText());
}

void LeaderboardContainerView::OnAnyInstantiateLeaderboardEntries(
    const std::vector<BoardRecordRef>& records, const std::string& boardName) {
    if (boardName != SelectedLeaderboardText() || !entryTemplate() ||
        !leaderboardEntryInstantiationTarget()) {
        return;
    }
    // Forgets the tooltips without destroying the rows. OnDeleteLeaderboardEntries needs these
    // pointers to find the rows, so it has to run before a second fill.
    leaderboardEntries_.clear();
    const std::string userId = Service<IAccounts>().PlayerId();
    try {
        for (const BoardRecordRef& record : records) {
            const bool own = record->ownerId == userId;
            QQmlComponent* itemTemplate =
                own && selfEntryTemplate() ? selfEntryTemplate() : entryTemplate();
            auto& row = Instantiate<LeaderboardEntryView>(*itemTemplate,
                                                          *leaderboardEntryInstantiationTarget());
            // ApplyListing makes one entity for each listed record, and the record itself is the
            // key to find it.
            const CoreEntity entity = core().EntityWith<&LeaderboardRecord::value>(record);
            row.SetValues(record, boardName);
            // A row is tracked through its tooltip: the row count and the later removal both go by
            // this list, so a template needs a tooltip for its rows to take part.
            if (row.tooltip()) {
                row.tooltip()->InitListener(entity);
                leaderboardEntries_.emplace_back(row.tooltip());
            }
            if (own) {
                set_ownRow(&row);
                // A destroyed row must not stay behind in ownRow. The comparison keeps a newer own
                // row in place when an older one goes late; `gone` is compared and not
                // dereferenced.
                connect(&row, &QObject::destroyed, this, [this, gone = &row] {
                    if (ownRow() == gone) {
                        set_ownRow(nullptr);
                    }
                });
            }
            if (own && staticSelfEntryView()) {
                staticSelfEntryView()->SetValues(record, boardName);
                staticSelfEntryView()->set_hasRecord(true);
                // The same record entity as the row's; whichever binding came first stays.
                if (auto* ownTip = staticSelfEntryView()->tooltip()) {
                    ownTip->InitListener(entity);
                }
            }
        }
    } catch (const std::exception& error) {
        Log::Error("The rows of board {} stopped: {}", boardName, error.what());
    }
    // Also reached after a failure: if the fourth record throws, the three rows made before it
    // stay, and with their tooltips tracked the count is 3.
    set_rows(static_cast<int>(leaderboardEntries_.size()));
}

void LeaderboardContainerView::OnDeleteLeaderboardEntries() {
    for (const auto& row : leaderboardEntries_) {
        // The row's object is the tooltip's parent.
        if (row) {
            // `row` is the tooltip here, and its parent is read right after, so this call must
            // leave the tooltip object itself alive.
            row->DestroyEntryAndEntity();
            if (auto* entry = qobject_cast<View*>(row->parentItem())) {
                entry->Destroy();
            }
        }
    }
    leaderboardEntries_.clear();
    set_rows(0);
    set_ownRow(nullptr);
    // Fixed views keep nothing of the period that was shown.
    for (const auto& view : staticEntryViews_) {
        if (view) {
            if (view->tooltip()) {
                // A fixed view outlives the refresh, so its tooltip is cleared for the next
                // binding, where a list row's is destroyed.
                view->tooltip()->ClearEntryAndEntity();
            }
            view->Blank();
            if (auto* self = qobject_cast<SelfLeaderboardEntryView*>(view.data())) {
                self->set_hasRecord(false);
            }
        }
    }
}

// The own row's visibility.

bool IsFullyOutsideViewport(const QRectF& viewport, const QRectF& object, double margin) {
    // Screen y grows downwards: "above" is a smaller y.
    return object.bottom() < viewport.top() - margin || object.top() > viewport.bottom() + margin ||
           object.right() < viewport.left() - margin || object.left() > viewport.right() + margin;
}

bool ScrollVisibilityController::IsFullyOutsideViewport(const QQuickItem* object) const {
    if (scrollRect() == nullptr || object == nullptr) {
        return true;
    }
    // Row and viewport have different parents and the list's content moves, so their own
    // coordinates cannot be compared until both are mapped to the scene.
    const auto inScene = [](const QQuickItem& item) {
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    };
    // The qualifier is needed because the member of the same name hides the free function. With a
    // viewport from y 0 to 500 and an offset of 20, a row whose top is at 520 still counts as
    // inside, and one at 521 is outside.
    return zidu::IsFullyOutsideViewport(inScene(*scrollRect()), inScene(*object),
                                        visibilityOffset());
}

void ScrollVisibilityController::OnCreate() {
    if (scrollRect() == nullptr) {
        Log::Error("ScrollRect is not assigned!");
        return;
    }
    // The property's type is QQuickItem, which does not declare these signals, so they are
    // connected by name and found on the Flickable at run time.
    for (const char* moved : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged())}) {
        connect(scrollRect(), moved, this, SLOT(OnScrolled()));
    }
}

void ScrollVisibilityController::OnScrolled() {
    Guard([this] { set_alpha(IsFullyOutsideViewport(objRect()) ? 1.0 : 0.0); });
}

}  // namespace zidu
