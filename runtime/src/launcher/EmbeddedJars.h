#pragma once

#include "base/String.h"
#include "base/Vector.h"
#include "launcher/Failure.h"

namespace corvane::runtime {

// One file of the launcher's JAR data (RCDATA 1).
struct JarEntry {
    WString name;  // as packed, without its leading separator
    unsigned long long fileTime;
    const unsigned char* content;
    unsigned long size;
};

// Parses JAR data; false when it is cut short or malformed.
bool ParseJarData(const unsigned char* data, unsigned long size, Vector<JarEntry>& entries);

// True when the name is a plain file name: no folder part, no drive, no
// "." or "..", no characters Windows forbids, no device name.
bool IsSafeEntryName(const WString& name);

// The embedded JAR files of the running launcher, extracted to a folder.
class EmbeddedJars {
public:
    // The launcher's JAR data; an absent resource gives no files.
    bool Extract(const WString& folder, Failure& failure);
    bool Extract(const unsigned char* data, unsigned long size, const WString& folder, Failure& failure);
    // The files an earlier extraction to `folder` wrote, without writing.
    void Locate(const WString& folder);
    const Vector<WString>& Files() const { return files_; }
    // Deletes the extracted files, then the folder if it is empty, and
    // forgets them. False when a file is still there (open elsewhere).
    bool Delete();

private:
    WString folder_;
    Vector<WString> files_;
};

// Where embedded JARs go for an ExtractJarsLocal value (contract::JarExtraction),
// a subfolder being named `subfolder`; values outside the list take the
// temporary folder.
WString ExtractionFolder(int place, const WString& exeFolder, const WString& subfolder);

}  // namespace corvane::runtime
