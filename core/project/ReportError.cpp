/*
 * Turns a caught CppException into readable text and delivers it to one of three places: the given
 * console, the installed message box, or stderr when neither exists. ReportError gets the full
 * text from ErrorText and shortens it only when there is no console. The message box function is
 * shared by the whole process and stays in force until it is replaced.
 */
#include "core/project/ReportError.h"

#include <cstdio>

#include "platform/System.h"

namespace corvane {
namespace {

constexpr std::size_t MessageBoxTextLimit = 1023;

// A static inside the function is built on first use, so a box can be installed even during the
// start-up of other static objects. Until then the function is empty, which ReportError tests for.
MessageBoxFunction& InstalledMessageBox() {
    static MessageBoxFunction show;
    return show;
}

constexpr char FileProblemHint[] = "\nPlease check that the path is correct, and the file is not locked or corrupted.";

// The first `limit` bytes of a UTF-8 text, not cutting a character in two.
std::string Shortened(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Since the text is longer than `limit`, `text[end]` exists. It is the first byte to be
    // dropped; while it is a continuation byte, the cut would split a character. With limit 4 and
    // "abcé" (five bytes, é being C3 A9), byte 4 is A9, so the end moves to 3 and "abc" remains.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string ErrorText(const CppException& error) {
    std::string text;
    if (error.location != nullptr && error.line > 0)
        text += "Error location: " + std::string(error.location) + " (" + std::to_string(error.line) + ")\n\n";

    // `kind` alone selects the cast, and static_cast does not verify it. An exception class must
    // therefore set the kind that matches its own type, and a new kind needs a case here to show
    // more than the default text.
    switch (error.kind) {
    case CppException::Win32:
        text += platform::SystemErrorText(static_cast<const Win32Exception&>(error).errorCode);
        break;
    case CppException::FileRead:
        text += "Unable to read from file: " + static_cast<const FileReadException&>(error).path + FileProblemHint;
        break;
    case CppException::FileWrite:
        text += "Unable to write to file: " + static_cast<const FileWriteException&>(error).path + FileProblemHint;
        break;
    case CppException::Runtime:
        text += static_cast<const RuntimeException&>(error).message;
        break;
    default:
        text += "Unknown error.";
        break;
    }
    return text;
}

void SetErrorMessageBox(MessageBoxFunction show) { InstalledMessageBox() = std::move(show); }

void ReportError(const CppException& error, ConsoleInterface* console) {
    const std::string text = ErrorText(error);
    if (console != nullptr) {
        // The text is passed as an argument, not as the format, so a percent sign in a path or
        // message is printed literally.
        console->Print("%s", text.c_str());
        return;
    }
    const std::string shown = Shortened(text, MessageBoxTextLimit);
    if (const auto& show = InstalledMessageBox())
        show(shown, "Error");
    else
        std::fprintf(stderr, "Error: %s\n", shown.c_str());
}

}  // namespace corvane
