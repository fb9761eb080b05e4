#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "protocol/backend/clans.h"
#include "shell/catalog_keys.h"
#include "shell/contexts.h"
#include "shell/services/bad_word_manager.h"
#include "shell/services/transaction_service.h"

namespace zidu {

// What the creation form holds when its buy button is pressed.
struct ClanForm {
    QString name;
    QString description;
    bool open = true;
    QString requiredLevel;
    int badge = 0;
    std::string province;  // "" when none was chosen
};

// UTF-16 units, both ends allowed; the server refuses no shorter name.
inline constexpr int kClanNameMinLength = 3;
inline constexpr int kClanNameMaxLength = api::kMaxClanNameUnits;
inline constexpr int kClanDescriptionMaxLength = api::kMaxClanDescriptionUnits;
inline constexpr std::string_view kCreateClanTransaction = "clan_CreateClan";

// What founding a clan costs, as the catalog's "clan_CreateClan" says; nothing without that entry.
ITransactionService::Exchanges CreateClanCosts();

bool IsValidClanName(const QString& text);
bool IsValidClanDescriptions(const QString& text);
// The first check that fails, as the text to show; none when the form may be bought.
std::optional<QString> CheckClanForm(const ClanForm& form, const IZiduBadWordManager& filter);

// The creation form's behaviour: checks the texts, buys the creation once, and hands the paid
// values to the clan systems.
class CreateClanTransactionScript {
public:
    CreateClanTransactionScript();

    // The buy button. Shows why when a check fails, and does nothing while a creation is under
    // way; the values pressed with are the ones paid for.
    void CheckForBadWordsThenCreateClan(const ClanForm& form);

    EconomyVirtualTransaction virtualTransaction;

private:
    WorldAccess worlds_;
    // Shared with the purchase's outcome, which may come after the form that pressed is gone.
    std::shared_ptr<ClanForm> paid_ = std::make_shared<ClanForm>();
};

}  // namespace zidu
