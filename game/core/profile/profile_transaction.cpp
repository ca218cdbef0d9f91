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
    // The batch, a member, ends after this and commits what the transaction stored.
    --*openTransactions;
}

bool ProfileTransaction::IsOpen() {
    return *openTransactions > 0;
}

}  // namespace game
