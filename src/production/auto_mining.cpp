// AutoMining: the production routine and one tick of it.
#include "production/auto_mining.hpp"

#include <string>

#include "frame/pool_manager.hpp"
#include "frame/scene_service.hpp"
#include "platform/core/log.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "production/build_inventory.hpp"
#include "production/i_coin_texts.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "production/resources_container.hpp"
#include "production/resources_manager.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Counts a level's period down frame by frame in one endless routine and, when it runs out, puts a
// new pooled piece into the building's stock. Start sets the first period and, on an Open hex,
// launches the routine; elsewhere StartMiningResource has to be called. The routine and
// UpdateTimeAutoMining share _timer: one drains it, the other refills it. A tick refills the timer
// first and then makes the piece.
constexpr glm::quat kUnrotated(1.f, 0.f, 0.f, 0.f);

}  // namespace

void AutoMining::Initialize() {
    // A running routine has already shown the worker, so only an idle building hides it.
    if (GameObject* worker = _worker.get(); worker && !IsMining())
        worker->SetActive(false);
    timeDivider = 1.f;
    _poolManager = PoolManager::Instance();
}

void AutoMining::Start() {
    // _timer begins at 0, so without this the routine's first pass would make a piece at once.
    UpdateTimeAutoMining();
    const Build* build = unit();
    if (const Hex* hex = build ? build->hex.get() : nullptr; hex && hex->hexState == HexState::Open)
        StartMiningResource();
}

bool AutoMining::IsMining() const {
    return IsRoutineRunning(routine_mining);
}

void AutoMining::StartMiningResource() {
    // A second routine would drain the same _timer too and double the pace.
    if (!IsMining())
        routine_mining = StartRoutine(MiningResourcePerTime());
}

void AutoMining::UpdateTimeAutoMining() {
    const Build* build = unit();
    const Hex* hex = build ? build->hex.get() : nullptr;
    if (!hex || !hex->upgrades)
        return;
    // A level time of 6 with a divider of 2 gives 3 seconds; at() throws for a level outside the
    // table.
    _timer =
        hex->upgrades->upgrades.at(static_cast<std::size_t>(hex->currentLevel)).timeAutoMining /
        timeDivider;
}

Routine AutoMining::MiningResourcePerTime() {
    if (GameObject* worker = _worker.get())
        worker->SetActive(true);
    co_await Wait::Frame();
    while (true) {
        _timer -= world().clock().deltaTime();
        if (_timer <= 0.f) {
            UpdateTimeAutoMining();
            MiningResource();
        }
        co_await Wait::Frame();
    }
}

void AutoMining::MiningResource() {
    const Build* build = unit();
    const Hex* hex = build ? build->hex.get() : nullptr;
    if (!hex || hex->buildType != BuildType::Generator)
        return;
    BuildInventory* stock = _buildInventory.get();
    PoolManager* pool = _poolManager.get();
    if (!stock || !pool || !_resources)
        return;
    PoolableObject* made = pool->CreateObject(
        _resources->resources.at(static_cast<std::size_t>(IndexOf(_resourceType))),
        transform().position(), kUnrotated);
    Resource* piece = made ? made->GetComponent<Resource>() : nullptr;
    if (!piece)
        return;
    // Counted before the flight starts, so the unit is in the stock while its piece is still in
    // the air.
    stock->AddItem(*piece);
    if (auto* flight = piece->GetAbility<ResMoveToAbility>()) {
        Transform* point = stock->pointResTransform();
        flight->MoveTo({.position = point ? point->position() : stock->transform().position(),
                        .targetTransform = point,
                        .buildInventory = stock,
                        .isBuild = true});
    }
    if (ICoinTexts* texts = SceneService<ICoinTexts>::Find()) {
        // A holder at (4, 0, 6) puts the text at (4, 2, 4); without a parent the building's own
        // position is the base.
        const Transform* holder = transform().parent();
        const glm::vec3 base = holder ? holder->position() : transform().position();
        texts->ShowCoinText(base + kTextOffset, piece->ConvToCoins);
    }
}

}  // namespace hexisle
