/*
 * Checks a clan creation form and buys the creation with a catalog transaction. A press that
 * passes the checks raises ClanCreationUnderWay and stores the form, and the purchase's success
 * handler then puts the stored values into the core world for the clan systems. The flag blocks
 * further presses until the purchase fails or the server has answered.
 */
#include "social/clans/clan_creation.h"

#include "platform/ui/localization.h"
#include "shell/components/clans.h"
#include "shell/services/economy_services.h"
#include "shell/services/tooltip_service.h"
#include "shell/zidu_app.h"

namespace zidu {

ITransactionService::Exchanges CreateClanCosts() {
    auto& transactions = EconomyServices::TransactionService();
    const auto* creation =
        transactions.GetTransaction<economy::VirtualTransaction>(kCreateClanTransaction);
    // A catalog without the entry gives an empty list, so a refund based on it returns nothing.
    return creation != nullptr ? transactions.GetTransactionCosts(*creation)
                               : ITransactionService::Exchanges{};
}
namespace {

using namespace clan;

// The refusals are shown in the player's language.
QString FormText(const std::string& id) { return Localization::instance().Text(id); }

void Warn(const QString& text) {
    Service<ITooltipService>().ShowTextTooltip(text, TooltipType::TextWarningSimple);
}

}  // namespace

bool IsValidClanName(const QString& text) {
    return text.size() >= kClanNameMinLength && text.size() <= kClanNameMaxLength;
}

bool IsValidClanDescriptions(const QString& text) {
    // Spaces alone do not count as a description, but the length is that of the untrimmed text, so
    // spaces at the ends use up the limit.
    return !text.trimmed().isEmpty() && text.size() <= kClanDescriptionMaxLength;
}

std::optional<QString> CheckClanForm(const ClanForm& form, const IZiduBadWordManager& filter) {
    // The order decides which message the player sees: a name that is both offensive and too long
    // is refused as offensive, and the description is looked at only once the name has passed.
    if (filter.IsBadWord(form.name)) {
        return FormText("clan.form.badName");
    }
    if (!IsValidClanName(form.name)) {
        return FormText("clan.form.nameLength").arg(kClanNameMinLength).arg(kClanNameMaxLength);
    }
    if (!IsValidClanDescriptions(form.description)) {
        return FormText("clan.form.descriptionLength").arg(kClanDescriptionMaxLength);
    }
    if (filter.IsBadWord(form.description)) {
        return FormText("clan.form.badDescription");
    }
    return std::nullopt;
}

CreateClanTransactionScript::CreateClanTransactionScript() {
    virtualTransaction.transactionKey = std::string(kCreateClanTransaction);
    // The handler holds its own copy of the pointer, not of the form. Each press must therefore
    // write into the same ClanForm, as the buy method does; pointing paid_ at a new one would
    // leave the handler with the old values.
    virtualTransaction.onPurchaseSuccess = [&core = worlds_.core,
                                            paid = paid_](const economy::BaseTransaction&) {
        core.Create<SuccessPayForCreateClan>()
            .Add<ClanName>(paid->name.toStdString())
            .Add<ClanDescription>(paid->description.toStdString())
            .SetFlag<OpenClan>(paid->open)
            .Add<ClanRequiredLevel>(paid->requiredLevel.toStdString())
            .Add<ClanBadge>(std::to_string(paid->badge))
            .Add<Province>(paid->province);
    };
    // Failure ends the attempt here, so the player can press again. Success keeps the flag raised,
    // because the server still has to make the clan; Create clears it after the answer.
    virtualTransaction.onPurchaseFailure = [&core = worlds_.core](const economy::BaseTransaction&,
                                                                  const std::string&) {
        core.Clear<ClanCreationUnderWay>();
    };
}

void CreateClanTransactionScript::CheckForBadWordsThenCreateClan(const ClanForm& form) {
    if (worlds_.core.Has<ClanCreationUnderWay>()) {
        return;
    }
    if (const auto refused = CheckClanForm(form, Service<IZiduBadWordManager>())) {
        Warn(*refused);
        return;
    }
    // The flag and the form are set before the purchase starts, so its handlers find both however
    // soon they run.
    worlds_.core.Raise<ClanCreationUnderWay>();
    *paid_ = form;
    Service<ITransactionService>().PurchaseTransaction(virtualTransaction);
}

}  // namespace zidu
