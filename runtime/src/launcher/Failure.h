#pragma once

#include "base/String.h"

namespace corvane::runtime {

// Why a launch step failed: the message to show, its %s argument, details.
struct Failure {
    int message = 0;
    WString argument;
    WString details;

    bool Set(int number, const WString& text, const WString& more = WString()) {
        message = number;
        argument = text;
        details = more;
        return false;
    }
};

}  // namespace corvane::runtime
