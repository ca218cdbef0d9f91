#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/run_state.h"

namespace engine {

/// The enabled components of one kind, in the order in which they joined. Joining and leaving take constant time:
/// leaving leaves a gap, which the next look at the members closes, or the leave that makes gaps the majority, so
/// that a list which nobody reads (drawing's, in a headless run) does not grow.
template <class T>
class LiveList {
public:
    /// A component's place in the list.
    class Entry {
    public:
        void Join(T& member) {
            LiveList& list = *list_;
            index_ = list.members_.size();
            list.members_.push_back(&member);
            list.entries_.push_back(this);
        }

        void Leave() {
            LiveList& list = *list_;
            if (index_ >= list.entries_.size() || list.entries_[index_] != this) return;
            list.members_[index_] = nullptr;
            list.entries_[index_] = nullptr;
            if (++list.gaps_ > list.entries_.size() / 2) list.CloseGaps();
        }

    private:
        friend LiveList;

        std::size_t index_ = 0;
    };

    /// Nothing may join or leave while these are walked; whoever walks past code that may, walks a copy of Refs.
    static const std::vector<T*>& Members() {
        LiveList& list = *list_;
        if (list.gaps_ > 0) list.CloseGaps();
        return list.members_;
    }

private:
    void CloseGaps() {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            if (!entries_[index]) continue;
            members_[kept] = members_[index];
            entries_[kept] = entries_[index];
            entries_[kept]->index_ = kept;
            ++kept;
        }
        members_.resize(kept);
        entries_.resize(kept);
        gaps_ = 0;
    }

    static inline RunState<LiveList> list_;

    std::vector<T*> members_;
    std::vector<Entry*> entries_;
    std::size_t gaps_ = 0;
};

}  // namespace engine
