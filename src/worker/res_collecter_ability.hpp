// ResCollecterAbility: a marker the scene puts on the worker's collecting parts; it has no
// behaviour.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class ResCollecterAbility final : public Component {};

}  // namespace hexisle
