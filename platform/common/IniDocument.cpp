/*
 * Keeps INI text as an ordered list of sections, each with an ordered list of entries, beside
 * indexes that map a name to a position in those lists. SetText cuts text into lines for
 * ParseLine, which fills the lists through AppendSection and Append; reads and writes by name go
 * through the indexes, and AppendText turns the lists back into text. Positions stay right while
 * the lists only grow, so code that removes entries must rebuild the index. Blank lines and
 * comment lines are not stored and so do not come back in the output.
 */
#include "platform/IniDocument.h"

#include "platform/IniInteger.h"

namespace corvane::platform {

namespace {

// White space and control characters: every byte up to and including the space.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Narrows the view without copying, so the result points into the caller's text; text made up of
// blanks alone comes back empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The length check lets ParseLine subtract 2 for the brackets; "[]" passes and gives a section
// with an empty name.
bool IsSectionHeader(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

}  // namespace

// Lines without "=" are not in the index, so they are never found here. The pointer leads into
// entries and must not be kept across a change to them.
const IniDocument::Entry* IniDocument::Section::Find(std::string_view entryName) const {
    auto found = entryIndex.find(entryName);
    return found == entryIndex.end() ? nullptr : &entries[found->second];
}

void IniDocument::Section::Append(Entry entry) {
    // The size before push_back is the position the entry is about to take, and the name must be
    // read before the entry is moved. For a repeated name emplace keeps the older position, so the
    // first entry wins lookups.
    if (entry.hasValue) entryIndex.emplace(entry.name, entries.size());
    entries.push_back(std::move(entry));
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    auto found = sectionIndex_.find(name);
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

// The index copies the name before it is moved into the section, and a repeated header leaves the
// index on the first section of that name. Use the returned reference before sections_ changes
// again.
IniDocument::Section& IniDocument::AppendSection(std::string name) {
    sectionIndex_.emplace(name, sections_.size());
    sections_.push_back(Section{std::move(name), {}, {}});
    return sections_.back();
}

// The fallback covers a missing section or entry; an entry that is there with an empty value gives
// the empty value.
std::string IniDocument::ReadString(std::string_view section, std::string_view name, std::string_view fallback) const {
    const Section* found = FindSection(section);
    const Entry* entry = found ? found->Find(name) : nullptr;
    return std::string(entry ? std::string_view(entry->value) : fallback);
}

void IniDocument::WriteString(std::string_view section, std::string_view name, std::string_view value) {
    auto found = sectionIndex_.find(section);
    Section& target = found == sectionIndex_.end() ? AppendSection(std::string(section)) : sections_[found->second];
    auto entry = target.entryIndex.find(name);
    if (entry == target.entryIndex.end()) {
        target.Append(Entry{std::string(name), std::string(value), true});
        return;
    }
    // The line is replaced in place and takes the name as now written.
    Entry& existing = target.entries[entry->second];
    existing.name = name;
    existing.value = value;
}

// Removes each entry of that name, since a leftover duplicate would take over once the first was
// gone. Lines without "=" stay.
void IniDocument::RemoveEntry(std::string_view section, std::string_view name) {
    auto found = sectionIndex_.find(section);
    if (found == sectionIndex_.end()) return;
    Section& target = sections_[found->second];
    std::vector<Entry> kept;
    kept.reserve(target.entries.size());
    for (Entry& entry : target.entries)
        if (!entry.hasValue || !EqualIgnoringAsciiCase(entry.name, name)) kept.push_back(std::move(entry));
    // Positions have shifted, so both containers start empty and Append builds the index anew from
    // what was kept.
    target.entries.clear();
    target.entryIndex.clear();
    for (Entry& entry : kept) target.Append(std::move(entry));
}

int IniDocument::ReadInteger(std::string_view section, std::string_view name, int fallback) const {
    // A missing entry, an empty value and text that is no whole integer all end in the fallback:
    // "$10" gives 16, "12x" the fallback.
    return ParseIniInteger(ReadString(section, name, {})).value_or(fallback);
}

void IniDocument::WriteInteger(std::string_view section, std::string_view name, int value) {
    WriteString(section, name, FormatIniInteger(value));
}

std::vector<std::string> IniDocument::ReadSection(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* found = FindSection(section)) {
        names.reserve(found->entries.size());
        // A line without "=" gives an empty string, so positions in the result match those in the
        // section.
        for (const Entry& entry : found->entries) names.push_back(entry.hasValue ? entry.name : std::string());
    }
    return names;
}

std::vector<std::string> IniDocument::ReadSections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

void IniDocument::Clear() {
    sections_.clear();
    sectionIndex_.clear();
}

void IniDocument::SetText(std::string_view text) {
    Clear();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        ParseLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

void IniDocument::SetFileText(std::string_view bytes) {
    // Left in place, the mark would survive trimming and keep a header on the first line from
    // starting with "[".
    if (bytes.starts_with(Utf8ByteOrderMark)) bytes.remove_prefix(Utf8ByteOrderMark.size());
    SetText(bytes);
}

// Entries go to the last section appended, the one whose header came last.
void IniDocument::ParseLine(std::string_view rawLine) {
    // Trimming also drops the CR of a CR LF line end.
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == ';') return;
    if (IsSectionHeader(line)) {
        AppendSection(std::string(Trim(line.substr(1, line.size() - 2))));
        return;
    }
    // Entries ahead of the first header belong to no section and are dropped.
    if (sections_.empty()) return;
    Section& current = sections_.back();
    // Only the first "=" divides the line: "a=b=c" is the name "a" with the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        current.Append(Entry{std::string(line), {}, false});
        return;
    }
    current.Append(Entry{std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))), true});
}

std::string IniDocument::Text(std::string_view lineEnd) const {
    std::string text;
    AppendText(text, lineEnd);
    return text;
}

// Must count just what AppendText writes: 2 for the brackets, 1 for "=". Section A with x=1 and a
// one-byte line end takes 4 + 4 = 8 bytes.
std::size_t IniDocument::TextSize(std::size_t lineEndSize) const {
    std::size_t size = 0;
    for (const Section& section : sections_) {
        size += section.name.size() + 2 + lineEndSize;
        for (const Entry& entry : section.entries)
            size += entry.name.size() + (entry.hasValue ? 1 + entry.value.size() : 0) + lineEndSize;
    }
    return size;
}

// Adds to what out already holds, after one reservation for the whole text. An entry without a
// value is written without "=", so "x" and "x=" stay distinct when read again.
void IniDocument::AppendText(std::string& out, std::string_view lineEnd) const {
    out.reserve(out.size() + TextSize(lineEnd.size()));
    for (const Section& section : sections_) {
        out.append("[").append(section.name).append("]").append(lineEnd);
        for (const Entry& entry : section.entries) {
            out.append(entry.name);
            if (entry.hasValue) out.append("=").append(entry.value);
            out.append(lineEnd);
        }
    }
}

}  // namespace corvane::platform
