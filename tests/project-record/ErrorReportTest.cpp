/*
 * Follows an error from the exception object to the user: first the text built for its kind, then
 * the place where that text is shown. ReportError prefers the console it is given, then the
 * installed message box, then standard error. Two recorders take the place of console and message
 * box and keep what they receive. The installed message box outlives a single call, so tests that
 * need one, or need none, set that up first.
 */
#include "core/project/ReportError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/System.h"

namespace corvane {
namespace {

// Formats like the real consoles do and keeps every call.
class RecordingConsole : public ConsoleInterface {
public:
    // Formatting for real is the point: a message passed as the format string would have its
    // percent signs interpreted here, and the recorded text would show it.
    void Print(const char* format, ...) override {
        std::va_list arguments;
        va_start(arguments, format);
        // Sized by the interface's own limit. Longer output is cut by vsnprintf, which still ends
        // it with a zero, so the copy below stops inside the buffer.
        std::vector<char> buffer(ConsoleBufferSize);
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
        printed.emplace_back(buffer.data());
    }
    std::vector<std::string> printed;
};

// An error whose kind no front end knows.
class UnknownKindError : public CppException {
public:
    UnknownKindError() : CppException(7, "Somewhere", 12) {}
};

// Installs a message box that records what it is asked to show.
class MessageBoxRecorder {
public:
    // The callback holds a pointer to this object, so the recorder must stay in place while it is
    // installed.
    MessageBoxRecorder() {
        SetErrorMessageBox([this](const std::string& text, const std::string& caption) {
            shown.push_back({text, caption});
        });
    }
    // Uninstalls the callback before the object is gone; a later report would otherwise write
    // through a dangling pointer.
    ~MessageBoxRecorder() { SetErrorMessageBox(nullptr); }
    std::vector<std::pair<std::string, std::string>> shown;
};

constexpr char Hint[] = "Please check that the path is correct, and the file is not locked or corrupted.";

// File errors carry their path and the hint, even when the path is empty. A runtime message is
// taken literally, with "%s" left alone, and a null message gives an empty text. A kind without a
// text of its own falls back to the location and "Unknown error."
TEST(ErrorText, ByKind) {
    EXPECT_EQ(ErrorText(FileReadException("/work/app.cvp")),
              std::string("Unable to read from file: /work/app.cvp\n") + Hint);
    EXPECT_EQ(ErrorText(FileWriteException("/out/app.exe")),
              std::string("Unable to write to file: /out/app.exe\n") + Hint);
    EXPECT_EQ(ErrorText(FileReadException("")), std::string("Unable to read from file: \n") + Hint);
    EXPECT_EQ(ErrorText(RuntimeException("Tool digest mismatch: 100% %s %d")), "Tool digest mismatch: 100% %s %d");
    EXPECT_EQ(ErrorText(RuntimeException(static_cast<const char*>(nullptr))), "");
    EXPECT_EQ(ErrorText(UnknownKindError()), "Error location: Somewhere (12)\n\nUnknown error.");
}

// The location heading needs both a name and a line other than 0. With either one missing, the
// system's text stands alone.
TEST(ErrorText, Win32ErrorsCarryTheirLocationAndSystemText) {
    EXPECT_EQ(ErrorText(Win32Exception("Project::GenerateJars", 581, ENOENT)),
              "Error location: Project::GenerateJars (581)\n\n" + platform::SystemErrorText(ENOENT));
    EXPECT_EQ(ErrorText(Win32Exception("Project::GenerateJars", 0, ENOENT)), platform::SystemErrorText(ENOENT));
    EXPECT_EQ(ErrorText(Win32Exception(nullptr, 581, ENOENT)), platform::SystemErrorText(ENOENT));
    EXPECT_EQ(ErrorText(Win32Exception("Project::GenerateJars", 581, 99999)).rfind("Error location:", 0), 0u);
}

TEST(Win32Exception, CapturesTheLastErrorCode) {
    // Set directly before the construction, because the constructor without a code argument takes
    // whatever the last error is at that moment.
    errno = EACCES;
    const Win32Exception error("Project::GenerateJars", 10);
    EXPECT_EQ(error.errorCode, static_cast<std::uint32_t>(EACCES));
    EXPECT_EQ(error.kind, CppException::Win32);
}

TEST(Exceptions, CopiesShareTheLocationAndCopyTheText) {
    static const char location[] = "Project::Generate";
    const Win32Exception original(location, 5, 2);
    const Win32Exception copy = original;
    // Compares the two pointers, not the characters. The exception keeps the address it was given,
    // so a location must outlive all copies, as a string literal or this static array does.
    EXPECT_EQ(copy.location, location);
    EXPECT_EQ(copy.line, 5);
    EXPECT_EQ(copy.errorCode, 2u);
    try {
        throw FileReadException("/x.cvp");
    } catch (const CppException& caught) {
        EXPECT_EQ(caught.kind, CppException::FileRead);
        EXPECT_EQ(caught.location, nullptr);
        EXPECT_EQ(caught.line, 0);
    }
}

TEST(ReportError, PrintsOnceToTheConsoleWithPercentSignsIntact) {
    RecordingConsole console;
    MessageBoxRecorder boxes;
    // As a format string this text would make "%s" fetch an argument that does not exist. It has
    // to arrive as data.
    ReportError(RuntimeException("Cannot open C:\\100%\\%s.jar"), &console);
    ASSERT_EQ(console.printed.size(), 1u);
    EXPECT_EQ(console.printed[0], "Cannot open C:\\100%\\%s.jar");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(ReportError, WithoutAConsoleUsesTheInstalledMessageBox) {
    MessageBoxRecorder boxes;
    ReportError(FileReadException("/p/Shop.cvp"), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].first, ErrorText(FileReadException("/p/Shop.cvp")));
    EXPECT_EQ(boxes.shown[0].second, "Error");
}

TEST(ReportError, MessageBoxShowsAtMost1023BytesOfWholeCharacters) {
    MessageBoxRecorder boxes;
    ReportError(RuntimeException(std::string(2000, 'a')), nullptr);
    // The two bytes of the character are numbers 1023 and 1024 of the text. Cutting at 1023 would
    // leave half of it, so the whole character is dropped and 1022 bytes remain.
    ReportError(RuntimeException(std::string(1022, 'a') + "\xC3\xA4" + "tail"), nullptr);  // "ä" across the limit
    // Exactly at the limit nothing is cut.
    ReportError(RuntimeException(std::string(1023, 'a')), nullptr);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].first, std::string(1023, 'a'));
    EXPECT_EQ(boxes.shown[1].first, std::string(1022, 'a'));
    EXPECT_EQ(boxes.shown[2].first, std::string(1023, 'a'));
}

TEST(ReportError, WithoutAnyMessageBoxWritesToStandardError) {
    // Makes sure no message box is installed, so that the report takes the last way out.
    SetErrorMessageBox(nullptr);
    testing::internal::CaptureStderr();
    ReportError(RuntimeException("Something failed."), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Something failed.\n");
}

}  // namespace
}  // namespace corvane
