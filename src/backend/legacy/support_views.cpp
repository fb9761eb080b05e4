#include "backend/legacy/support_views.h"

#include <map>

#include "backend/legacy/legacy_components.h"

namespace zidu::legacy {
namespace {

std::map<const Engine*, QPointer<LegacySupportService>>& Services() {
    static std::map<const Engine*, QPointer<LegacySupportService>> services;
    return services;
}

}  // namespace

LegacySupportService::~LegacySupportService() {
    for (auto it = Services().begin(); it != Services().end();) {
        it = it->second == this || it->second.isNull() ? Services().erase(it) : std::next(it);
    }
}

LegacySupportService* LegacySupportService::Instance(Engine& engine) {
    const auto found = Services().find(&engine);
    return found == Services().end() ? nullptr : found->second.data();
}

void LegacySupportService::OnCreate() { Services()[&engine()] = this; }

void SupportMessageView::Init(FoundationEntity entity) {
    entity_ = entity;
    entity.On<ClaimedSupportMessage>(
        *this, [this](FoundationEntity claimed) { OnClaimedSupportMessage(claimed); });
    if (entity.Has<ClaimedSupportMessage>()) {
        OnClaimedSupportMessage(entity);
    }
}

void SupportMessageView::Claim() {
    Guard([this] {
        if (entity_ && !entity_.Has<ClaimedSupportMessage>()) {
            entity_.Raise<RequestClaimSupportMessage>();
        }
    });
}

void SupportMessageView::OnClaimedSupportMessage(FoundationEntity) { set_claimable(false); }

void MailBoxView::OnCreate() {
    foundation().OnAny<LegacySupportMailBoxOn>(*this, [this](FoundationEntity) { set_lit(true); });
    foundation().OnAnyRemoved<LegacySupportMailBoxOn>(*this,
                                                      [this](FoundationEntity) { set_lit(false); });
}

}  // namespace zidu::legacy
