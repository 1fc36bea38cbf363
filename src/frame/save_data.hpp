// ISaveData: a save record of the save store, with its flag for changes not yet stored.
#pragma once

#include <concepts>
#include <string_view>

#include "frame/json_record.hpp"

namespace hexisle {

// A record is a plain value class: its public fields listed by JsonMembers(), a parameterless
// constructor, and its full name in the stored notation (enclosing classes joined with "+").
struct ISaveData {
    // Set by the owner after a change; the save store clears it when it writes the record.
    bool NeedSave = false;
};

template <class T>
concept SaveRecord =
    std::derived_from<T, ISaveData> && std::default_initializable<T> && JsonRecord<T> && requires {
    { T::kFullName } -> std::convertible_to<std::string_view>;
};

}  // namespace hexisle
