#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes. By default it is also the working folder for
// the life of the object, and the previous working folder comes back after.
class ScratchFolder {
public:
    enum Entry { enter, stayOutside };

    explicit ScratchFolder(const std::string& prefix = "pellamore-test", Entry entry = enter);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return root; }
    // Paths are relative to the folder; missing folders are made.
    std::string full(const std::string& relativePath) const { return root + "/" + relativePath; }
    void write(const std::string& relativePath, const std::string& content) const;
    // Copies a file of the source tree (relative to the repository root) to
    // the same relative place in the scratch folder.
    void copyFromSource(const std::string& relativePath) const;
    void makeFolder(const std::string& relativePath) const;

private:
    std::string root;
    std::string previous; // empty when the folder was not entered
};
