/*
 * Folds the path, bytes and length of the files in three data folders into one 64-bit hash. The
 * hash depends on the order of its input, so the fixed folder order and the sorted listing are
 * what make equal data give equal results.
 */
#include "engine/DataChecksum.h"

#include "core/DirectoryListing.h"
#include "core/RegularFile.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64.
class Fnv1a {
public:
    void add(const void* bytes, std::size_t size)
    {
        const auto* byte = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ byte[i]) * 0x100000001b3ull;
    }
    // The terminating NUL is hashed as well, so "ab" then "c" differs from "a" then "bc".
    void add(const std::string& text) { add(text.c_str(), text.size() + 1); }
    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325ull;
};

bool endsWith(const std::string& text, const std::string& end)
{
    // The sizes are compared first, since the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Adds one regular file: its path, its size and its bytes. Anything else in
// the folder is passed over.
void addFile(const std::string& path, Fnv1a* hash)
{
    std::size_t size = 0;
    const char* reason = nullptr;
    const int file = openRegularFile(path.c_str(), &size, &reason);
    if (file < 0)
        return;
    hash->add(path);
    std::vector<char> buffer(64 * 1024);
    // Counts the bytes that were hashed, which can differ from size if the file changes after it
    // is opened.
    std::uint64_t total = 0;
    std::size_t got = 0;
    while (readFully(file, buffer.data(), buffer.size(), &got) == 0 && got > 0) {
        hash->add(buffer.data(), got);
        total += got;
    }
    close(file);
    hash->add(std::to_string(total));
}

void addFolder(const std::string& folder, const std::string& ending, Fnv1a* hash)
{
    DirectoryListing listing;
    if (!listing.open(folder))
        return;
    std::string name;
    // The listing also holds ".", ".." and subfolders; those that match the ending are dropped by
    // addFile, as they are not regular files.
    while (listing.next(&name))
        if (endsWith(name, ending))
            addFile(folder + name, hash);
}

} // namespace

std::uint64_t dataChecksum()
{
    Fnv1a hash;
    addFolder("data/scripts/", ".lua", &hash);
    addFolder("data/defs/", "", &hash);
    addFolder("data/images/", "", &hash);
    return hash.value();
}
