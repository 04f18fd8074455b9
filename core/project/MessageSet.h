#pragma once

#include <array>
#include <string>

#include "contract/LauncherContract.h"

namespace corvane {

// One language's texts that the launcher shows to its end users.
struct MessageSet {
    static constexpr int MessageCount = contract::MessageCount;

    int SetLang = 0;                                    // Windows locale identifier (LCID)
    std::array<std::u16string, MessageCount> Messages;  // message n is element n-1

    bool operator==(const MessageSet&) const = default;
};

// Built-in English text of message `number` (1..21).
const std::u16string& BuiltInMessage(int number);

}  // namespace corvane
