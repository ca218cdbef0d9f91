/*
 * Hands out instances of prefabs and takes them back for reuse, with one pool for each prefab
 * name. An instance is either vacant, listed in its pool and parented to the pool's wrapper, or in
 * use, listed in itemsInUse and activeItems and counted in ItemsInUse; taking and returning change
 * these together. GetFromPool makes the pool if there is none, and a pool that runs empty is
 * queued for AutoFillSlowUpdate. ReturnToPool runs the clean-up events and DeInit before it
 * shelves the object.
 */
#include "game/core/pools/pool_manager.h"

#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"

namespace game {
namespace {

constexpr int kRefillCount = 3;

/// Keeps the local pose, so that the scale of a parent that an instance was given does not stick to it.
void Reparent(Object& object, Ref<Object> parent) {
    object.SetParent(parent, engine::Keep::LocalPose);
}

}  // namespace

ENGINE_TYPE(PoolManager);

void PoolManager::Describe(Description<PoolManager>& type) {
    type.Field("IsDebug", &PoolManager::IsDebug);
}

void PoolManager::InitPoolingPrefab(Item prefab, int initialCount) {
    const std::string& name = prefab->Name();
    if (poolConfigsByName.contains(name)) return;
    if (name.find("(Clone)") != name.npos) throw engine::Error("Prefab based objects are only allowed");

    PoolConfig& pool = poolConfigsByName[name];
    pool.Prefab = prefab;
    pool.InitialCount = initialCount;
    pool.Wrapper = Host().CreateChild(name + "_Pool");
    pool.Wrapper->SetPosition({});
    for (int made = 0; made < initialCount; ++made) AddInstance(pool);
}

Object& PoolManager::GetFromPool(Ref<Object> prefab, Vec3 position, Quat rotation) {
    InitPoolingPrefab(prefab, kDefaultInitialCount);
    return GetFromPoolNotInitable(prefab->Name(), position, rotation);
}

Object& PoolManager::GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation) {
    PoolConfig* pool = GetConfig(poolName);
    if (!pool) throw engine::Error("No such pool named {}", poolName);
    auto& vacant = pool->VacantObjects;
    // Vacant instances may have been destroyed meanwhile; dropping them makes sure that back() is
    // a live one.
    std::erase(vacant, nullptr);
    if (vacant.empty() && !FillStep(*pool)) throw engine::Error("The pool named {} is used up", poolName);

    Object& object = *vacant.back();
    vacant.pop_back();
    // Asked for as soon as the last vacant instance goes, to spare later takes the cost of
    // cloning.
    if (vacant.empty()) fillRequests.push_back({pool, kRefillCount});

    // The number tells one use of an instance from the next, for code that may find the object
    // returned and taken again.
    const int use = ++takes_;
    itemsInUse[object] = {pool, use, Time::SinceSceneLoad()};
    activeItems.emplace_back(object);
    ++pool->ItemsInUse;

    Reparent(object, {});
    object.SetPose(position, rotation);
    object.SetActive(true);
    for (const Ref<IInitable>& initable : object.FindAll<IInitable>()) {
        // An Init may destroy a later component or return the object; the rest must then not be
        // started.
        if (initable && IsInUse(object, use)) initable->Init();
    }
    return object;
}

bool PoolManager::ReturnToPool(Item item) {
    if (!item) return false;
    const auto taken = itemsInUse.find(item);
    // An object not in use but under this manager counts as returned already, so a repeated return
    // gives true and a foreign object false.
    if (taken == itemsInUse.end()) return item->IsUnder(Host());
    Use& use = taken->second;
    // Marked before the callbacks run, so one that returns the same object gets true here and does
    // not start the return again.
    if (std::exchange(use.IsEnding, true)) return true;

    Object& object = *item;
    try {
        eventProcessor.InvokeBeforeReturnToPoolEvents(object);
        object.SetActive(false);
        for (const Ref<IInitable>& initable : object.FindAll<IInitable>()) {
            if (initable) initable->DeInit();
        }
    } catch (...) {
        // The object is still in use after a failure, and with the mark left on, no later return
        // would get past the check above.
        use.IsEnding = false;
        throw;
    }

    PoolConfig& pool = *use.Pool;
    --pool.ItemsInUse;
    itemsInUse.erase(taken);
    std::erase(activeItems, item);
    Shelve(object, pool);
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(Item item, float seconds) {
    const auto taken = itemsInUse.find(item);
    if (taken == itemsInUse.end()) return false;
    CallAfter(seconds, [this, item, use = taken->second.Number] {
        // If use 7 is returned early and the object is taken again as use 8, the timer of use 7
        // finds another number and leaves it alone.
        if (IsInUse(item, use)) ReturnToPool(item);
    });
    return true;
}

bool PoolManager::AddBeforeReturnEvent(Item item, const PoolEvent& event) {
    if (!item || !itemsInUse.contains(item)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(*item, event);
    return true;
}

PoolManager::PoolConfig* PoolManager::GetConfig(const std::string& poolName) {
    const auto found = poolConfigsByName.find(poolName);
    return found == poolConfigsByName.end() ? nullptr : &found->second;
}

Ref<Object> PoolManager::PrefabOf(Item item) const {
    const auto taken = itemsInUse.find(item);
    return taken == itemsInUse.end() ? nullptr : taken->second.Pool->Prefab;
}

Ref<Object> PoolManager::InstanceHolding(Object& part) const {
    for (Ref<Object> object = part; object; object = object->Parent()) {
        if (itemsInUse.contains(object)) return object;
    }
    return nullptr;
}

bool PoolManager::IsInUse(Item item, int use) const {
    const auto taken = itemsInUse.find(item);
    return taken != itemsInUse.end() && taken->second.Number == use;
}

void PoolManager::OnStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::AddInstance(PoolConfig& pool) {
    Object& object = pool.Prefab->Clone(pool.Wrapper);
    object.SetActive(false);
    ++TotalItemsCount;
    Shelve(object, pool);
}

bool PoolManager::FillStep(PoolConfig& pool) {
    if (pool.ItemsInUse >= pool.MaximumCount) {
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", pool.Prefab->Name(),
                     pool.MaximumCount);
    }
    // Vacant instances count toward the maximum too: with a maximum of 10, 7 in use and 3 vacant,
    // nothing is added.
    if (pool.ItemsInUse + engine::Count(pool.VacantObjects) >= pool.MaximumCount) return false;
    AddInstance(pool);
    return true;
}

void PoolManager::Shelve(Object& object, PoolConfig& pool) {
    Reparent(object, pool.Wrapper);
    object.SetPosition({});
    pool.VacantObjects.emplace_back(object);
}

void PoolManager::AutoFillSlowUpdate() {
    ForgetDestroyedItems();
    if (fillRequests.empty()) return;
    // A pool at its maximum stays there, so its request is dropped.
    PoolFillRequest& request = fillRequests.front();
    // A pass clones one instance at most, so a request for 3 is spread over three passes.
    if (!FillStep(*request.Config) || --request.ToFillCount <= 0) fillRequests.pop_front();
}

void PoolManager::ForgetDestroyedItems() {
    // Items in use are listed in activeItems too, so when no null turns up there, the map needs no
    // scan.
    if (std::erase(activeItems, nullptr) == 0) return;
    std::erase_if(itemsInUse, [](const auto& taken) {
        if (!taken.first) --taken.second.Pool->ItemsInUse;
        return !taken.first;
    });
}

void PoolManager::DebugSlowUpdate() {
    if (!IsDebug) return;
    DebugArray = activeItems;
    if (!GameManager::ShowDebugs()) return;

    std::string report;
    for (const Ref<Object>& object : DebugArray) {
        // The lookup with at() relies on activeItems and itemsInUse holding the same objects.
        if (object) report += fmt::format("{} {}\n", itemsInUse.at(object).TakeTime, object->Name());
    }
    Log::Info("{}", report);
}

}  // namespace game
