/*
 * Reports names that content lacks and checks that repeats are dropped, with Count() giving the
 * number of distinct reports and Gaps() their wording.
 */
#include "engine/base/content_gap.h"

#include "tests/support/engine_test.h"

namespace test {
namespace {

using engine::ContentGap;
using testing::ElementsAre;
using testing::HasSubstr;

using ContentGapTest = EngineTest;

TEST_F(ContentGapTest, EachPlaceKindAndNameIsReportedOnceARun) {
    // The second pass repeats all four reports, so eight calls count as 4. The later three differ
    // from the first in one part each: name, place or kind.
    for (int time = 0; time < 2; ++time) {
        ContentGap::Report("City/Door", "child", "Leaf");
        ContentGap::Report("City/Door", "child", "Hinge");
        ContentGap::Report("City/Gate", "child", "Leaf");
        ContentGap::Report("City/Door", "widget", "Leaf");
    }
    EXPECT_EQ(ContentGap::Count(), 4);
    EXPECT_THAT(Gaps(), ElementsAre("City/Door: content lacks the child 'Leaf'", HasSubstr("'Hinge'"),
                                    HasSubstr("City/Gate"), HasSubstr("widget 'Leaf'")));

    Restart();
    ContentGap::Report("City/Door", "child", "Leaf");
    EXPECT_THAT(Gaps(), ElementsAre(HasSubstr("child 'Leaf'"))) << "a restarted app starts clean";
}

}  // namespace
}  // namespace test
