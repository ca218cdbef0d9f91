#include "game/core/profile/profile_transaction.h"

#include "engine/base/run_state.h"

namespace game {
namespace {

engine::RunState<int> openTransactions;

}  // namespace

ProfileTransaction::ProfileTransaction() {
    ++*openTransactions;
}

ProfileTransaction::~ProfileTransaction() {
    // The batch, a member, commits after this, so that the count is right for whatever that commit runs.
    --*openTransactions;
}

bool ProfileTransaction::IsOpen() {
    return *openTransactions > 0;
}

}  // namespace game
