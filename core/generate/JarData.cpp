/*
 * Packs the project's embedded JAR files into one binary data file that the launcher runtime can
 * read from front to back. The list of files is collected first, because their count leads the
 * data; then each file follows as a header and its content, streamed from disk. A failed step
 * throws and leaves the data file incomplete, so the data may be used only after a normal return
 * of true.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "contract/LauncherContract.h"
#include "core/generate/JarFolder.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "platform/File.h"
#include "platform/PathText.h"

namespace corvane {

namespace {

constexpr char Location[] = "Project::GenerateJars";
// Error locations of the packing steps, as users and support know them.
constexpr int OpenFailedLine = 581;
constexpr int SizeFailedLine = 595;
constexpr int ReadFailedLine = 604;

// The largest number the size field holds: with 4 bytes, (1 << 32) - 1 = 4294967295. The 64-bit
// one keeps the shift within its type.
constexpr std::uint64_t LargestPackableSize = (std::uint64_t{1} << (8 * contract::JarSizeSize)) - 1;

// Lowest byte first, whatever the host's byte order: 0x0102 in 4 bytes is 02 01 00 00. Bits above
// the given width are dropped, so the caller has to check the range.
void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The entry name the runtime extracts to: from the last separator on, written
// with a leading backslash.
std::string EntryName(const std::string& path) {
    // Both separators count on every host: "lib/app.jar" and "lib\app.jar" both give "\app.jar".
    const auto separator = path.find_last_of("/\\");
    return "\\" + (separator == std::string::npos ? path : path.substr(separator + 1));
}

// Writes the data in the order the reader needs: WriteCount once, then WriteEntry exactly that
// many times, then Finish. The class does not check this order itself.
class JarDataWriter {
public:
    explicit JarDataWriter(const std::string& path) : path_(path), file_(platform::File::CreateForWriting(path)) {
        if (!file_) throw FileWriteException(path_);
    }

    void WriteCount(std::size_t count) {
        std::string bytes;
        AppendLittleEndian(bytes, count, contract::JarCountSize);
        Write(bytes);
    }

    void WriteEntry(const std::string& sourcePath) {
        auto source = platform::File::OpenForReading(sourcePath);
        if (!source) throw Win32Exception(Location, OpenFailedLine);
        const auto attributes = source->Attributes();
        if (!attributes) throw Win32Exception(Location, SizeFailedLine);
        // Checked before the header is written, as a larger size would lose its upper bits in the
        // field.
        if (attributes->size > LargestPackableSize)
            throw RuntimeException("Unable to embed file: " + sourcePath +
                                   "\nFiles of 4 GiB or more cannot be embedded in a launcher.");
        // Name, zero byte, time and size without padding: "\app.jar" takes 8 + 1 + 8 + 4 = 21
        // bytes, and the content starts right after them.
        std::string header = EntryName(sourcePath);
        header += '\0';
        AppendLittleEndian(header, attributes->lastWriteTime, contract::JarTimeSize);
        AppendLittleEndian(header, attributes->size, contract::JarSizeSize);
        Write(header);
        CopyContent(*source, sourcePath, attributes->size);
    }

    // Closing can still report a failed write, so success is certain only after this call.
    void Finish() {
        if (!file_->Close()) throw FileWriteException(path_);
    }

private:
    void Write(std::string_view bytes) {
        if (!file_->Write(bytes)) throw FileWriteException(path_);
    }

    // Streamed, never held whole. Exactly the announced size goes in, so a
    // file that changes meanwhile cannot break the format.
    void CopyContent(platform::File& source, const std::string& sourcePath, std::uint64_t size) {
        const platform::File::CopyResult result = file_->CopyFrom(source, size);
        if (result.failure == platform::File::CopyFailure::Read) throw Win32Exception(Location, ReadFailedLine);
        if (result.failure == platform::File::CopyFailure::Write) throw FileWriteException(path_);
        // A source that ended early would leave fewer bytes than its header announces, and the
        // next entry would be read from the wrong place.
        if (result.copied < size) throw FileReadException(sourcePath);
    }

    std::string path_;
    // Empty only until the constructor's check; the other methods use it without testing.
    std::optional<platform::File> file_;
};

}  // namespace

bool Project::GenerateJars(const std::string& dataFile, ConsoleInterface* console) const {
    // An empty setting is an error, while a setting that leads to no files, such as a folder
    // without JARs, returns false.
    if (EmbeddedJars.empty()) throw FileReadException("Invalid CLASSPATH");
    const std::vector<std::string> files =
        CollectEmbeddedFiles(EmbeddedJars, std::string(platform::FolderPart(ProjectFile)));
    // Returns before the writer exists, so no data file is created in this case.
    if (files.empty()) return false;

    JarDataWriter writer(dataFile);
    writer.WriteCount(files.size());
    for (const std::string& file : files) {
        if (console != nullptr) console->Print("Attaching %s ...", file.c_str());
        writer.WriteEntry(file);
    }
    writer.Finish();
    return true;
}

}  // namespace corvane
