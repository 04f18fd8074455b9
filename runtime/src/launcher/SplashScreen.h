#pragma once

#include <windows.h>

#include "base/Handles.h"
#include "base/String.h"

namespace corvane::runtime {

// The splash screen: BITMAP 1 in a borderless window centred on the screen,
// shown on a thread of its own until the timeout passes, the application
// shows a window of its own (when watched), or Close is called.
class SplashScreen {
public:
    SplashScreen() = default;
    SplashScreen(const SplashScreen&) = delete;
    SplashScreen& operator=(const SplashScreen&) = delete;
    ~SplashScreen() { Close(); }

    // Does nothing without BITMAP 1. Returns once the window is on screen
    // (or could not be made). `timeoutSeconds` 0 means no time limit.
    void Show(const WString& title, bool watchForWindows, int timeoutSeconds);
    void Close();

private:
    static DWORD WINAPI Run(void* self);

    WString title_;
    bool watch_ = false;
    int timeoutSeconds_ = 0;
    HWND window_ = nullptr;
    KernelHandle shown_;
    KernelHandle thread_;
};

}  // namespace corvane::runtime
