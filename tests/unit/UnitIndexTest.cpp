#include "units/UnitIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <random>

namespace {

Unit* fakeUnit(unsigned id)
{
    // Only compared, never followed.
    return reinterpret_cast<Unit*>(static_cast<std::uintptr_t>(id) * 16u);
}

// Units made in id order and removed at random, mostly recent ones, so that
// a few hundred live ids spread over many times the table's size and share
// entries: every lookup must still agree with an ordinary map.
TEST(UnitIndexTest, FindsExactlyTheLiveIdsThroughInsertsAndErases)
{
    UnitIndex index;
    std::map<unsigned, Unit*> live;
    std::mt19937 draw(7);
    unsigned nextId = 1;
    for (; nextId <= 20000; ++nextId) {
        index.insert(nextId, fakeUnit(nextId));
        live[nextId] = fakeUnit(nextId);
        if (live.size() < 300)
            continue;
        auto gone = live.lower_bound(nextId - draw() % 200);
        if (draw() % 50 == 0)
            gone = std::next(live.begin(), static_cast<long>(draw() % live.size()));
        index.erase(gone->first);
        live.erase(gone);
    }
    ASSERT_LT(live.begin()->first, 1000u) << "a few early units live on";
    EXPECT_EQ(index.size(), live.size());
    for (unsigned id = 0; id <= nextId; ++id) {
        const auto found = live.find(id);
        ASSERT_EQ(index.find(id), found == live.end() ? nullptr : found->second) << id;
    }
    index.erase(nextId + 5);
    EXPECT_EQ(index.size(), live.size()) << "erasing an absent id changes nothing";
}

} // namespace
