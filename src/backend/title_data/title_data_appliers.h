#pragma once

#include "backend/title_data/title_data_values.h"

namespace zidu {

// Each applies one key of the title data to the core world and the services; both backends call
// them. An absent or empty value is no setting; one that does not read is logged and changes
// nothing.
void UpdateRoomServerSetting(const TitleDataMap& values);
void UpdateDollarExchangeRate(const TitleDataMap& values);
void UpdateVerifyPurchaseWithServer(const TitleDataMap& values);
void CreateMarketPurchaseFee(const TitleDataMap& values);
void CreateBannerSetting(const TitleDataMap& values);
// Rows of an earlier arrival stay.
void CreatePrizeTable(const TitleDataMap& values);

}  // namespace zidu
