#pragma once

#include <utility>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/error.h"

namespace game {

/// A priority queue of the route search: an array-backed binary heap whose root is its smallest item by `<`.
template <class T>
class BinaryMinHeap {
public:
    static constexpr int kInitialCapacity = 15;

    BinaryMinHeap() { items.reserve(kInitialCapacity); }

    int Count() const { return engine::Count(items); }
    bool IsEmpty() const { return items.empty(); }
    void Clear() { items.clear(); }

    void AddItem(T item) {
        if (items.size() == items.capacity()) items.reserve(2 * items.capacity() + 1);
        items.push_back(std::move(item));
        BubbleUp(items.size() - 1);
    }

    /// Throws on an empty heap.
    const T& GetRootItem() const {
        ThrowIfEmpty();
        return items.front();
    }

    /// Throws on an empty heap.
    T ExtractRootItem() {
        ThrowIfEmpty();
        T root = std::move(items.front());
        items.front() = std::move(items.back());
        items.pop_back();
        if (!items.empty()) TrickleDown(0);
        return root;
    }

    /// Takes these items in place of the heap's, and orders them.
    void BuildHeap(std::vector<T> data) {
        items = std::move(data);
        for (size_t i = items.size() / 2; i-- > 0;) TrickleDown(i);
    }

private:
    static size_t Parent(size_t i) { return (i - 1) / 2; }

    void ThrowIfEmpty() const {
        if (items.empty()) throw engine::Error("The heap is empty");
    }

    void BubbleUp(size_t i) {
        while (i > 0 && items[i] < items[Parent(i)]) {
            std::swap(items[i], items[Parent(i)]);
            i = Parent(i);
        }
    }

    void TrickleDown(size_t i) {
        for (;;) {
            const size_t left = 2 * i + 1;
            const size_t right = left + 1;
            if (left >= items.size()) return;
            const size_t smaller = right < items.size() && items[right] < items[left] ? right : left;
            if (!(items[smaller] < items[i])) return;
            std::swap(items[i], items[smaller]);
            i = smaller;
        }
    }

    std::vector<T> items;
};

}  // namespace game
