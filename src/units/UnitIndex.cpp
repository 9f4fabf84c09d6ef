#include "units/UnitIndex.h"

std::size_t UnitIndex::place(unsigned id) const
{
    std::size_t i = home(id);
    while (entries[i].id != 0 && entries[i].id != id)
        i = (i + 1) & (entries.size() - 1);
    return i;
}

Unit* UnitIndex::find(unsigned id) const
{
    if (id == 0 || entries.empty())
        return nullptr;
    return entries[place(id)].unit;
}

void UnitIndex::insert(unsigned id, Unit* unit)
{
    // At most half full, so probe runs stay short.
    if (2 * (count + 1) > entries.size())
        grow();
    Entry& entry = entries[place(id)];
    if (entry.id == 0)
        ++count;
    entry = {id, unit};
}

void UnitIndex::erase(unsigned id)
{
    if (id == 0 || entries.empty())
        return;
    const std::size_t mask = entries.size() - 1;
    std::size_t gap = place(id);
    if (entries[gap].id == 0)
        return;
    --count;
    // Later entries of the run move back into the gap when their home lies
    // at or before it, so that no lookup stops short at an empty entry.
    for (std::size_t next = (gap + 1) & mask; entries[next].id != 0; next = (next + 1) & mask) {
        const std::size_t distanceFromHome = (next - home(entries[next].id)) & mask;
        const std::size_t distanceToGap = (next - gap) & mask;
        if (distanceFromHome >= distanceToGap) {
            entries[gap] = entries[next];
            gap = next;
        }
    }
    entries[gap] = Entry();
}

void UnitIndex::grow()
{
    std::vector<Entry> old(entries.empty() ? 16 : 2 * entries.size());
    old.swap(entries);
    for (const Entry& entry : old)
        if (entry.id != 0)
            entries[place(entry.id)] = entry;
}
