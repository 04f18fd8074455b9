#pragma once

#include "base/String.h"

namespace corvane::runtime {

// Reverses the generator's class-name encoding: hexadecimal byte pairs XORed
// with the shared key. Empty when the text is not such an encoding.
AString DecodeClassName(const WString& encoded);

// "com.example.Main" as JNI's FindClass wants it: "com/example/Main".
AString ToJniClassName(const AString& className);

}  // namespace corvane::runtime
