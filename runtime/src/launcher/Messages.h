#pragma once

#include <windows.h>

#include "base/String.h"
#include "contract/LauncherContract.h"

namespace corvane::runtime {

// Numbers of the end-user messages (string ids 1-21 of each language).
enum MessageNumber {
    MsgAlreadyRunning = 1,
    MsgFileAccess = 2,
    MsgFileWrite = 3,
    MsgNoJava = 4,
    MsgLoadJvm = 5,
    MsgNoJniInterface = 6,
    MsgCreateJvm = 7,
    MsgAttachThread = 8,
    MsgClassNotFound = 9,
    MsgMethodNotFound = 10,
    MsgInstantiate = 11,
    MsgStringArgument = 12,
    MsgInvokeMethod = 13,
    MsgServiceInstalled = 14,
    MsgServiceUninstalled = 15,
    MsgServiceAlreadyInstalled = 16,
    MsgServiceStarted = 17,
    MsgServiceStopped = 18,
    MsgServiceFailed = 19,
    MsgServiceStopTimeout = 20,
    MsgServiceOnly = 21,
};

// The message string table in the language that best fits the user:
// the user interface language, else one of the same primary language, else
// US English, else any English, else the first table. Built-in English texts stand in for missing strings.
class MessageTable {
public:
    // In the language ChooseMessageLanguage picks for the user's.
    static MessageTable Load();

    LANGID Language() const { return language_; }
    WString Text(int number) const;
    // The text with every "%s" replaced by `argument`.
    WString Format(int number, const WString& argument) const;

private:
    WString texts_[contract::MessageCount];
    LANGID language_ = 0;
};

}  // namespace corvane::runtime
