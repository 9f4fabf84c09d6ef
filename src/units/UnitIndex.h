#pragma once

#include <cstddef>
#include <vector>

class Unit;

// The live units by id, for lookups every step. Ids are made one after
// another and neighbours in creation order are looked up together, so the
// id itself places an entry: consecutive ids sit in consecutive entries of
// one flat array (open addressing, linear probing), and a lookup usually
// reads one entry rather than a bucket and a node elsewhere on the heap.
class UnitIndex {
public:
    void insert(unsigned id, Unit* unit);
    void erase(unsigned id);
    Unit* find(unsigned id) const;
    std::size_t size() const { return count; }

private:
    struct Entry {
        unsigned id = 0; // no unit has id 0: it marks an empty entry
        Unit* unit = nullptr;
    };

    std::size_t home(unsigned id) const { return id & (entries.size() - 1); }
    // The entry holding id, or the empty one where it would go.
    std::size_t place(unsigned id) const;
    // Doubles the entries (a power of two) and places every unit again.
    void grow();

    std::vector<Entry> entries;
    std::size_t count = 0;
};
