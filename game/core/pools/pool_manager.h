#pragma once

#include <concepts>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/core/pools/initable.h"
#include "game/core/pools/pool_event_processor.h"
#include "game/core/ticking/slow_update_proc.h"

namespace game {

/// Keeps inactive instances of templates, so that what comes and goes often is not made anew each time.
class PoolManager : public Component, public SceneInstance<PoolManager> {
public:
    using PoolEvent = PoolEventProcessor::PoolEvent;
    static constexpr int kDefaultInitialCount = 2;

    /// One pool. It goes by its template's name.
    struct PoolConfig {
        Ref<Object> Prefab;
        int InitialCount = kDefaultInitialCount;
        int MaximumCount = 100;
        int ItemsInUse = 0;
        Ref<Object> Wrapper;  ///< the parent of the vacant instances
        std::vector<Ref<Object>> VacantObjects;
    };

    /// An object, given as itself or as one of its components. It may be empty.
    class Item : public Ref<Object> {
    public:
        template <class T>
        Item(const Ref<T>& target) : Item(target.Get()) {}
        Item(const Component* component) : Ref(component ? &component->Host() : nullptr) {}
        Item(const Component& component) : Ref(component.Host()) {}
        Item(Object* object) : Ref(object) {}
        Item(Object& object) : Ref(object) {}
    };

    bool IsDebug = false;
    std::vector<Ref<Object>> DebugArray;  ///< what was in use at the last debug report
    int TotalItemsCount = 0;

    /// Makes the template's pool unless it has one.
    void InitPoolingPrefab(Item prefab, int initialCount);

    /// Activates an instance at that place and calls its `Init`s. Throws when the pool is at its maximum.
    Object& GetFromPool(Ref<Object> prefab, Vec3 position = {}, Quat rotation = {});
    Object& GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation);

    /// These give the instance's first component of type T.
    template <std::derived_from<Component> T>
    Ref<T> GetFromPool(const Ref<T>& prefab, Vec3 position = {}, Quat rotation = {}) {
        return GetFromPool(prefab->Host(), position, rotation).template Find<T>();
    }
    template <class T>
    Ref<T> GetFromPool(Ref<Object> prefab, Vec3 position = {}, Quat rotation = {}) {
        return GetFromPool(prefab, position, rotation).Find<T>();
    }
    template <class T>
    Ref<T> GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation) {
        return GetFromPoolNotInitable(poolName, position, rotation).Find<T>();
    }

    /// True too for an instance that is already back; false for an object that no pool made.
    bool ReturnToPool(Item item);
    /// Does nothing if the instance's present use ends sooner.
    bool ReturnToPoolWithDelay(Item item, float seconds);
    /// The callback holds for the present use. False when the object is not taken.
    bool AddBeforeReturnEvent(Item item, const PoolEvent& event);

    /// Fills `items` with the T of each taken instance that has one, in take order, and returns how many it wrote.
    template <class T>
    int GetItemInUse(std::span<Ref<T>> items) const {
        size_t count = 0;
        for (const Ref<Object>& object : activeItems) {
            if (count == items.size()) break;
            if (const Ref<T> match = object ? object->Find<T>() : nullptr) items[count++] = match;
        }
        return static_cast<int>(count);
    }
    int ItemInUseCount() const { return engine::Count(activeItems); }
    /// Every taken instance, in take order; one destroyed meanwhile is empty until the next step.
    std::span<const Ref<Object>> ItemsInUse() const { return activeItems; }

    /// Null when there is no such pool.
    PoolConfig* GetConfig(const std::string& poolName);
    PoolConfig* GetConfig(const Object& prefab) { return GetConfig(prefab.Name()); }
    /// The template of a taken instance.
    Ref<Object> PrefabOf(Item item) const;
    /// The taken instance that the object is, or is a part of; null when it is in no such instance.
    Ref<Object> InstanceHolding(Object& part) const;

    static void Describe(Description<PoolManager>& type);

private:
    struct Use {
        PoolConfig* Pool;
        int Number;      ///< tells this use of the instance from later ones
        float TakeTime;  ///< seconds since the scene was loaded
        bool IsEnding = false;
    };

    struct PoolFillRequest {
        PoolConfig* Config;
        int ToFillCount;
    };

    void OnCreate() override { RegisterIfFirst(); }
    void OnStep() override;

    bool IsInUse(Item item, int use) const;
    void AddInstance(PoolConfig& pool);
    bool FillStep(PoolConfig& pool);
    void Shelve(Object& object, PoolConfig& pool);
    void AutoFillSlowUpdate();
    /// A taken instance can be destroyed along with a parent that it was given.
    void ForgetDestroyedItems();
    void DebugSlowUpdate();

    std::map<std::string, PoolConfig> poolConfigsByName;
    std::map<Ref<Object>, Use> itemsInUse;
    std::vector<Ref<Object>> activeItems;  ///< in take order
    std::deque<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc{[this] { DebugSlowUpdate(); }, 10};
    SlowUpdateProc autoFillUpdateProc{[this] { AutoFillSlowUpdate(); }, 0.6f};
    int takes_ = 0;
};

}  // namespace game
