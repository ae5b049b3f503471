#include "common/records/SharedList.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using List = SharedList<int>;

TEST(SharedList, ANewListHoldsACountOfNoneAndEditingOneLeavesTheOthers)
{
    List a;
    List b;
    EXPECT_EQ(a, (std::vector<int>{0}));
    EXPECT_TRUE(a.sharesWith(b));
    a.push_back(7);
    a.edit()[0] = 1;
    EXPECT_EQ(a, (std::vector<int>{1, 7}));
    EXPECT_EQ(b, (std::vector<int>{0}));
    EXPECT_EQ(List(), (std::vector<int>{0})); // the common empty list is never changed
    EXPECT_FALSE(a.sharesWith(b));
}

// Every way a list is handed on keeps the values of every holder, whichever holder
// changes its own copy afterwards (and the last holder frees the values once: the
// sanitizer build checks that).
TEST(SharedList, CopiesShareUntilOneChanges)
{
    struct Case
    {
        const char* name;
        List (*handOn)(List&);
    };
    const Case cases[] = {
        {"copy", [](List& from) { return List(from); }},
        {"move", [](List& from) { return List(std::move(from)); }},
        {"copy assignment",
         [](List& from) {
             List to{5, 5};
             to = from;
             return to;
         }},
        {"move assignment",
         [](List& from) {
             List to{5, 5};
             to = std::move(from);
             return to;
         }},
    };
    for (const Case& c : cases) {
        List original{2, 10, 20};
        const List keeper = original;
        List handed = c.handOn(original);
        EXPECT_EQ(handed, (std::vector<int>{2, 10, 20})) << c.name;
        EXPECT_TRUE(handed.sharesWith(keeper)) << c.name;
        handed.edit()[1] = 11;
        handed.pop_back();
        EXPECT_EQ(handed, (std::vector<int>{2, 11})) << c.name;
        EXPECT_EQ(keeper, (std::vector<int>{2, 10, 20})) << c.name;
        // A list moved from is still a list that can be read, changed and dropped.
        original.push_back(1);
        EXPECT_FALSE(original.empty()) << c.name;
    }
}

TEST(SharedList, AssigningAListToItselfKeepsIt)
{
    List a{1, 4};
    const List& same = a;
    a = same;
    EXPECT_EQ(a, (std::vector<int>{1, 4}));
    List& alias = a;
    a = std::move(alias);
    EXPECT_EQ(a, (std::vector<int>{1, 4}));
}

TEST(SharedList, TheOnlyHolderChangesItsListInPlace)
{
    List a{1, 4};
    const int* before = a.values().data();
    a.edit()[1] = 5;
    EXPECT_EQ(a.values().data(), before);
    EXPECT_EQ(a, (std::vector<int>{1, 5}));
    const std::vector<int> more{6, 7};
    a.insert(a.begin() + 1, more.begin(), more.end());
    EXPECT_EQ(a, (std::vector<int>{1, 6, 7, 5}));
}

} // namespace
