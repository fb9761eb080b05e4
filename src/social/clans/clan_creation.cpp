#include "social/clans/clan_creation.h"

#include <fmt/format.h>

#include "shell/components/clans.h"
#include "shell/dovrek_app.h"
#include "shell/services/gf_service.h"
#include "shell/services/tooltip_service.h"

namespace zidu {

IGFTransactionService::Exchanges CreateClanCosts() {
    auto& transactions = GFService::TransactionService();
    const auto* creation =
        transactions.GetTransaction<economy::VirtualTransaction>(kCreateClanTransaction);
    return creation != nullptr ? transactions.GetTransactionCosts(*creation)
                               : IGFTransactionService::Exchanges{};
}
namespace {

using namespace clan;

void Warn(const QString& text) {
    Service<IGFTooltipService>().ShowTextTooltip(text, GFTooltipType::TextWarningSimple);
}

}  // namespace

bool IsValidClanName(const QString& text) {
    return text.size() >= kClanNameMinLength && text.size() <= kClanNameMaxLength;
}

bool IsValidClanDescriptions(const QString& text) {
    return !text.trimmed().isEmpty() && text.size() <= kClanDescriptionMaxLength;
}

std::optional<QString> CheckClanForm(const ClanForm& form, const IDovrekBadWordManager& filter) {
    if (filter.IsBadWord(form.name)) {
        return QStringLiteral("Invalid Name");
    }
    if (!IsValidClanName(form.name)) {
        return QString::fromStdString(
            fmt::format("Please enter a name between {} and {} characters.", kClanNameMinLength,
                        kClanNameMaxLength));
    }
    if (!IsValidClanDescriptions(form.description)) {
        return QString::fromStdString(fmt::format(
            "Please enter a description of up to {} characters.", kClanDescriptionMaxLength));
    }
    if (filter.IsBadWord(form.description)) {
        return QStringLiteral("Invalid Descriptions");
    }
    return std::nullopt;
}

CreateClanTransactionScript::CreateClanTransactionScript() {
    virtualTransaction.transactionKey = std::string(kCreateClanTransaction);
    virtualTransaction.onPurchaseSuccess = [this](const economy::BaseTransaction&) {
        worlds_.core.Create<SuccessPayForCreateClan>()
            .Add<ClanName>(paid_.name.toStdString())
            .Add<ClanDescription>(paid_.description.toStdString())
            .SetFlag<OpenClan>(paid_.open)
            .Add<ClanRequiredLevel>(paid_.requiredLevel.toStdString())
            .Add<ClanBadge>(std::to_string(paid_.badge))
            .Add<Province>(paid_.province);
    };
    virtualTransaction.onPurchaseFailure = [this](const economy::BaseTransaction&,
                                                  const std::string&) {
        worlds_.core.Clear<ClanCreationUnderWay>();
    };
}

void CreateClanTransactionScript::CheckForBadWordsThenCreateClan(const ClanForm& form) {
    if (worlds_.core.Has<ClanCreationUnderWay>()) {
        return;
    }
    if (const auto refused = CheckClanForm(form, Service<IDovrekBadWordManager>())) {
        Warn(*refused);
        return;
    }
    worlds_.core.Raise<ClanCreationUnderWay>();
    paid_ = form;
    Service<IGFTransactionService>().PurchaseTransaction(virtualTransaction);
}

}  // namespace zidu
