#pragma once

#include "base/String.h"
#include "launcher/Messages.h"

namespace corvane::runtime {

// Shows a failure to the end user: the message in the contract's error
// dialog (its text and details controls), and on the standard error stream when there is one
// (always the case for console launchers started from a console).
class ErrorReporter {
public:
    // `showDialogs` false (service mode) leaves only the standard error stream.
    ErrorReporter(const MessageTable& messages, bool showDialogs) : messages_(messages), showDialogs_(showDialogs) {}

    void Report(int messageNumber, const WString& argument, const WString& details = WString()) const;
    // A notice (not an error): on standard output, and in a message box for
    // a graphical launcher.
    void Inform(int messageNumber, const WString& argument, bool graphical) const;
    const MessageTable& Messages() const { return messages_; }

private:
    const MessageTable& messages_;
    bool showDialogs_;
};

// True when the environment asks for no dialogs (CORVANE_NO_DIALOGS set):
// unattended runs such as scripts, build machines and tests.
bool DialogsSuppressed();

// Writes text to the standard error stream: as UTF-16 to a console, as UTF-8
// to a file or pipe. Does nothing without a standard error handle.
void WriteToStandardError(const WString& text);
// The same for any standard stream (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE).
void WriteToStream(DWORD stream, const WString& text);

}  // namespace corvane::runtime
