#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/pools/pool_manager.h"
#include "game/marks/screen/mark_lists.h"
#include "game/marks/search/search_processing.h"

namespace game {

struct ArrowContainer;
struct MarkContainer;

/// Orders components by their distance from the player, nearest first.
template <class T>
struct DistanceComparer {
    Vec3 playerPosition;

    int Compare(const T& a, const T& b) const {
        const float first = DistanceSquared(playerPosition, a.Host().Position());
        const float second = DistanceSquared(playerPosition, b.Host().Position());
        return (first > second) - (first < second);
    }
};

/// The part of a search that does not depend on what is sought: its HUD marks and arrows.
class MarkingSearch : public ISeachProcess {
public:
    int countMarks = 10;
    std::string markType = kKillMarkType;

    void Initialize() override;
    void Release() override;

protected:
    static Vec3 PlayerPosition();

    int MarkCount() const { return engine::Count(containersMarks); }
    /// Points one mark and its arrow at the target, or at nothing.
    void Point(int index, Ref<Object> target);

private:
    std::vector<std::shared_ptr<MarkContainer>> containersMarks;
    std::vector<std::shared_ptr<ArrowContainer>> arrowContainers;
};

/// Marks the nearest objects taken from the pools whose component T passes a test.
template <class T>
class SearchProcess : public MarkingSearch {
public:
    static constexpr int C_ARRAY_SIZE = 200;

    std::function<bool(T&)> Condition = DefaultCondition;

    SearchProcess() = default;
    explicit SearchProcess(std::function<bool(T&)> condition) : Condition(std::move(condition)) {}

    static bool DefaultCondition(T&) { return true; }

    void Processing() override {
        int used = 0;
        for (const Ref<T>& candidate : NearestFirst()) {
            if (used < MarkCount() && Condition(*candidate)) Point(used++, candidate->Host());
        }
        while (used < MarkCount()) Point(used++, nullptr);
    }

private:
    std::span<Ref<T>> NearestFirst() {
        const std::span<Ref<T>> found(m_Founded.data(), PoolManager::Instance()->GetItemInUse<T>(m_Founded));
        if (found.empty()) return found;
        const DistanceComparer<T> comparer{PlayerPosition()};
        std::stable_sort(found.begin(), found.end(), [&](Ref<T> a, Ref<T> b) { return comparer.Compare(*a, *b) < 0; });
        return found;
    }

    std::array<Ref<T>, C_ARRAY_SIZE> m_Founded;
};

/// Adds to `host` a search that keeps `marks` marks of the kind on the nearest T that pass the condition.
template <class T>
SearchProcessing& AddSearch(Object& host, std::function<bool(T&)> condition, int marks, std::string markType) {
    auto process = std::make_unique<SearchProcess<T>>(std::move(condition));
    process->countMarks = marks;
    process->markType = std::move(markType);
    SearchProcessing& processing = host.Add<SearchProcessing>();
    processing.process = std::move(process);
    processing.Init();
    return processing;
}

/// A new object of its own for the mark searches of a task of that kind, which the task destroys as it ends.
Object& MakeSearchObject(std::string_view kind);
void DestroySearch(Ref<Object>& search);

}  // namespace game
