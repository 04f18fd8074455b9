/*
 * Decides whether a packed JAR data file holds exactly the archives a project names. DataReader
 * decodes the file into entries, eating its view from the front, while Pieces and ArchiveWalk find
 * the expected files on disk. FindJarDataFault then compares both sides as sorted lists of
 * contents; nullopt means that they agree.
 */
#include "fuzz/support/JarDataCheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "contract/LauncherContract.h"
#include "platform/Files.h"

namespace corvane::fuzz {

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string content;
};

class DataReader {
public:
    explicit DataReader(std::string_view data) : data_(data) {}

    // The layout is a count, then for each entry a name closed by a zero byte, a time, a size and
    // that many bytes of content. Each read shortens data_, so the order of the reads is the
    // format. A count too large for the data ends at the first missing name.
    std::optional<std::vector<Entry>> Entries() {
        const auto count = Number(contract::JarCountSize);
        if (!count) return std::nullopt;
        std::vector<Entry> entries;
        for (std::uint64_t i = 0; i < *count; ++i) {
            const std::size_t end = data_.find('\0');
            if (end == std::string_view::npos) return std::nullopt;
            Entry entry{std::string(data_.substr(0, end)), {}};
            data_.remove_prefix(end + 1);
            const auto time = Number(contract::JarTimeSize);
            const auto size = Number(contract::JarSizeSize);
            // The size is tested before use: substr would silently shorten the content, and
            // remove_prefix past the end is undefined.
            if (!time || !size || *size > data_.size()) return std::nullopt;
            entry.content = std::string(data_.substr(0, *size));
            data_.remove_prefix(*size);
            entries.push_back(std::move(entry));
        }
        if (!data_.empty()) return std::nullopt;
        return entries;
    }

private:
    std::optional<std::uint64_t> Number(int bytes) {
        if (data_.size() < static_cast<std::size_t>(bytes)) return std::nullopt;
        std::uint64_t value = 0;
        // The lowest byte comes first: 02 01 gives 1, then 1 * 256 + 2 = 258.
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(data_[i]);
        data_.remove_prefix(static_cast<std::size_t>(bytes));
        return value;
    }

    std::string_view data_;
};

bool IsArchiveName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.ends_with(".jar") || name.ends_with(".zip");
}

// The real files an EmbeddedJars value reaches: folders below it through
// links too, each real folder and file once.
class ArchiveWalk {
public:
    // A file named outright counts whatever its extension; IsArchiveName filters only what a
    // folder holds.
    void Piece(const fs::path& piece) {
        std::error_code error;
        if (fs::is_directory(piece, error))
            Folder(piece);
        else
            files_.insert(fs::canonical(piece, error));
    }

    const std::set<fs::path>& Files() const { return files_; }

private:
    void Folder(const fs::path& folder) {
        std::error_code error;
        // Recording the real folder before descending ends link cycles. In the sandbox's lib, loop
        // and sub/back lead to folders already entered and alias.jar resolves to a.jar, so the
        // walk finds three files: a.jar, C.ZIP and sub/b.jar.
        if (!folders_.insert(fs::canonical(folder, error)).second) return;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_directory(error))
                Folder(entry.path());
            else if (IsArchiveName(entry.path().filename().string()))
                files_.insert(fs::canonical(entry.path(), error));
        }
    }

    std::set<fs::path> folders_;
    std::set<fs::path> files_;
};

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    // The added separator closes the last piece. The text lib;|top.jar gives lib and top.jar, as
    // the empty piece between them is skipped.
    for (char c : text + ';') {
        if (c != ';' && c != '|') {
            piece += c;
        } else if (!piece.empty()) {
            pieces.push_back(platform::NativePath(piece));
            piece.clear();
        }
    }
    return pieces;
}

}  // namespace

std::optional<std::string> FindJarDataFault(const std::string& dataPath, const std::string& embeddedJars,
                                            const std::string& projectFolder) {
    const std::optional<std::string> data = platform::ReadWholeFile(dataPath);
    if (!data) return "the JAR data file cannot be read";
    std::optional<std::vector<Entry>> entries = DataReader(*data).Entries();
    if (!entries) return "the JAR data does not follow its format";

    ArchiveWalk walk;
    // An absolute piece replaces projectFolder, as the path operator defines.
    for (const std::string& piece : Pieces(embeddedJars)) walk.Piece(fs::path(projectFolder) / piece);
    // Contents, not names: a file reached through a link is packed under the
    // link's name. The fixture's archives differ in content.
    std::vector<std::string> expected;
    for (const fs::path& file : walk.Files()) expected.push_back(platform::ReadWholeFile(file.string()).value_or(""));
    std::vector<std::string> packed;
    for (const Entry& entry : *entries) {
        // The name \a.jar passes; a.jar and \lib\a.jar do not.
        if (!entry.name.starts_with('\\') || entry.name.find_first_of("/\\", 1) != std::string::npos)
            return "an entry name that is not a bare file name: " + entry.name;
        packed.push_back(entry.content);
    }
    std::sort(packed.begin(), packed.end());
    std::sort(expected.begin(), expected.end());
    // Sorting makes the packing order irrelevant, while an archive packed twice still shows as one
    // entry too many. Equal numbers in the message mean that the contents differ.
    if (packed != expected)
        return "the JAR data holds " + std::to_string(packed.size()) + " entries, not the " +
               std::to_string(expected.size()) + " archives named, each once";
    return std::nullopt;
}

}  // namespace corvane::fuzz
