#pragma once

#include <vector>

#include "engine/base/run_state.h"

namespace engine {

/// The enabled components of one kind, which drawing walks. Joining and leaving take constant time.
template <class T>
class LiveList {
public:
    /// A component's place in the list.
    class Entry {
    public:
        void Join(T& member) {
            index_ = list_->members_.size();
            list_->members_.push_back(&member);
            list_->entries_.push_back(this);
        }

        void Leave() {
            LiveList& list = *list_;
            if (index_ >= list.entries_.size() || list.entries_[index_] != this) return;
            list.members_[index_] = list.members_.back();
            list.entries_[index_] = list.entries_.back();
            list.entries_[index_]->index_ = index_;
            list.members_.pop_back();
            list.entries_.pop_back();
        }

    private:
        std::size_t index_ = 0;
    };

    static const std::vector<T*>& Members() { return list_->members_; }

private:
    static inline RunState<LiveList> list_;

    std::vector<T*> members_;
    std::vector<Entry*> entries_;
};

}  // namespace engine
