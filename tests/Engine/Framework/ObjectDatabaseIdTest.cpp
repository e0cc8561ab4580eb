#include "FakeObjects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace FrameworkTest;

namespace
{
// What the listener saw: the ids in order, and whether the watched object was
// already deleted when its database's id arrived.
std::vector<std::uint64_t> s_destroyedIds;
Journal* s_journal = nullptr;
bool s_objectGoneFirst = false;

void RecordDestroyed(std::uint64_t id)
{
    s_destroyedIds.push_back(id);
    if (s_journal)
        s_objectGoneFirst = s_journal->Has("watched:deleted");
}

void AddListenerOnce()
{
    static const bool added = []
    {
        ObjectDatabase::AddDestroyListener(&RecordDestroyed);
        return true;
    }();
    (void)added;
}
} // namespace

TEST(ObjectDatabaseIdTest, IdsAreUniqueEvenWhenTheAddressIsReused)
{
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 3; ++i)
    {
        // Same size, freed before the next: the allocator tends to hand out the same address.
        auto database = std::make_unique<ObjectDatabase>();
        EXPECT_NE(database->GetId(), 0u);
        for (const std::uint64_t seen : ids)
            EXPECT_NE(database->GetId(), seen);
        ids.push_back(database->GetId());
    }
}

TEST(ObjectDatabaseIdTest, ListenersHearTheIdAfterTheObjectsAreDeleted)
{
    AddListenerOnce();
    Journal journal;
    s_journal = &journal;
    s_destroyedIds.clear();
    s_objectGoneFirst = false;

    std::uint64_t id = 0;
    {
        ObjectDatabase database;
        id = database.GetId();
        database.AddObject(new FakeObject(journal, "watched"));
    }
    s_journal = nullptr;

    ASSERT_EQ(s_destroyedIds.size(), 1u);
    EXPECT_EQ(s_destroyedIds[0], id);
    EXPECT_TRUE(s_objectGoneFirst);
}
