#pragma once

#include <windows.h>

#include "base/String.h"
#include "messages.h"  // event ids written by windmc from res/messages.mc

namespace corvane::runtime {

// Each event of the service message table passes its text through as
// insertion string %1.
enum class EventKind : DWORD {
    Information = SERVICE_MESSAGE_INFORMATION,
    Warning = SERVICE_MESSAGE_WARNING,
    Error = SERVICE_MESSAGE_ERROR
};

// Writes one entry to the Application event log under the service's name.
void WriteEvent(const WString& source, EventKind kind, const WString& text);

// Registers (or removes) the launcher as the message file of its event source.
bool RegisterEventMessageFile(const WString& source, const WString& messageFile);
void UnregisterEventMessageFile(const WString& source);

}  // namespace corvane::runtime
