/*
 * Checks a list that objects join and leave through an entry of their own. Members must come out
 * in order of joining, also after many departures that nobody read in between, and each run must
 * begin with an empty list.
 */
#include "engine/scene/live_list.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Member {
    // Sits inside the member and is joined with that same member, whose address the list then
    // gives out.
    LiveList<Member>::Entry Entry;
};

using LiveListTest = test::EngineTest;

TEST_F(LiveListTest, KeepsTheOrderOfJoiningAsMembersLeaveAndComeBack) {
    Member a, b, c, d;
    for (Member* member : {&a, &b, &c}) member->Entry.Join(*member);
    b.Entry.Leave();
    d.Entry.Join(d);
    a.Entry.Leave();
    // Coming back puts a member at the end instead of in its old place, so a now follows d.
    a.Entry.Join(a);
    EXPECT_THAT(LiveList<Member>::Members(), ElementsAre(&c, &d, &a));

    // Leaving twice, or without having joined, changes nothing.
    c.Entry.Leave();
    c.Entry.Leave();
    b.Entry.Leave();
    EXPECT_THAT(LiveList<Member>::Members(), ElementsAre(&d, &a));
    d.Entry.Leave();
    EXPECT_THAT(LiveList<Member>::Members(), ElementsAre(&a));
    a.Entry.Leave();
    EXPECT_THAT(LiveList<Member>::Members(), IsEmpty());
}

TEST_F(LiveListTest, ClosesItsGapsUnreadAndStillFindsEveryMember) {
    // Nobody reads drawing's lists in a headless run, so leaving alone must keep the list small and right.
    Member a, b, c, d;
    for (Member* member : {&a, &b, &c, &d}) member->Entry.Join(*member);
    // Each round opens three gaps, 300 in all, while d stays where it is. Entries must still find
    // their own place once gaps have been closed.
    for (int time = 0; time < 100; ++time) {
        a.Entry.Leave();
        b.Entry.Leave();
        c.Entry.Leave();
        a.Entry.Join(a);
        b.Entry.Join(b);
        c.Entry.Join(c);
    }
    d.Entry.Leave();
    b.Entry.Leave();
    EXPECT_THAT(LiveList<Member>::Members(), ElementsAre(&a, &c));
    a.Entry.Leave();
    c.Entry.Leave();
    EXPECT_THAT(LiveList<Member>::Members(), IsEmpty());
}

TEST_F(LiveListTest, StartsEmptyInEachRun) {
    Member a;
    a.Entry.Join(a);
    Restart();
    EXPECT_THAT(LiveList<Member>::Members(), IsEmpty());
    // The entry joined in the run before, so its place no longer exists. Leaving must do nothing,
    // and joining must work as if for the first time.
    a.Entry.Leave();
    a.Entry.Join(a);
    EXPECT_THAT(LiveList<Member>::Members(), ElementsAre(&a));
    a.Entry.Leave();
}

}  // namespace
}  // namespace engine
