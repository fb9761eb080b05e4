/*
 * Reads the card timings and offsets from the CardConfig asset; a missing key or a value that is
 * not a number throws out of the constructor.
 */
#include "table/cards/card_config_service.h"

#include "shell/config/package_config.h"

namespace zidu {

CardConfigService::CardConfigService() {
    const auto config = ConfigAssets::Load<nlohmann::json>("CardConfig");
    const auto number = [&](const char* name) { return config.at(name).get<double>(); };
    pickUpTime = Seconds(number("PickUpTime"));
    pickUpYOffset = number("PickUpYOffset");
    cardSelectedOffset = number("cardSelectedOffset");
    moveCardUnderSelectedCardTime = Seconds(number("MoveCardUnderSelectedCardTime"));
}

}  // namespace zidu
