// The offer length tables read from the island's "offers" section.
#pragma once

#include "content/island_data.hpp"
#include "interface/offers/offer_time_tables.hpp"

namespace hexisle {

// {"boost": [{"hexesOpen": 0, "time": 60}, ...], "increase": [...]}; a table left out keeps the
// default. Throws IslandFileError for a table that is empty, not rising in hexesOpen, or has a
// length of 0 or less.
[[nodiscard]] OfferTimeTables ReadOfferSection(const IslandData& island);

}  // namespace hexisle
