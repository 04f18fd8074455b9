#pragma once

#include <windows.h>

#include "base/String.h"

namespace corvane::runtime {

// Event ids of the service message table (res/messages.mc): each passes
// its text through as insertion string %1.
enum class EventKind : DWORD { Information = 0x40000001, Warning = 0x80000002, Error = 0xC0000003 };

// Writes one entry to the Application event log under the service's name.
void WriteEvent(const WString& source, EventKind kind, const WString& text);

// Registers (or removes) the launcher as the message file of its event source.
bool RegisterEventMessageFile(const WString& source, const WString& messageFile);
void UnregisterEventMessageFile(const WString& source);

}  // namespace corvane::runtime
