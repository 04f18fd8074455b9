/*
 * Shows the launcher's bitmap in a borderless window while the Java application starts. Show
 * starts a thread that creates the window, because a window's messages go to the thread that made
 * it, and waits briefly until it is up. Run then pumps messages until the window is gone: a timer
 * has ShouldClose look for the deadline or another visible window of this process, and Close posts
 * a close request from outside. They share the one global splash, whose function table must be
 * loaded before a window can exist.
 */
#include "launcher/SplashScreen.h"

#include "base/SystemLibrary.h"
#include "contract/LauncherContract.h"

namespace corvane::runtime {

namespace {

constexpr UINT_PTR CheckTimer = 1;
constexpr UINT CheckMilliseconds = 200;
// Limits both waits on the splash thread, in Show and in Close, so a stuck window holds up the
// caller for 2 seconds at most each time.
constexpr DWORD ShowWaitMilliseconds = 2000;
const wchar_t splashClass[] = L"CorvaneSplashScreen";

// The window and drawing functions, from user32 and gdi32 loaded on demand.
struct WindowApi {
    decltype(&LoadBitmapW) loadBitmap;
    decltype(&RegisterClassExW) registerClass;
    decltype(&CreateWindowExW) createWindow;
    decltype(&DestroyWindow) destroyWindow;
    decltype(&ShowWindow) showWindow;
    decltype(&UpdateWindow) updateWindow;
    decltype(&DefWindowProcW) defWindowProc;
    decltype(&GetMessageW) getMessage;
    decltype(&DispatchMessageW) dispatchMessage;
    decltype(&PostMessageW) postMessage;
    decltype(&PostQuitMessage) postQuitMessage;
    decltype(&SetTimer) setTimer;
    decltype(&BeginPaint) beginPaint;
    decltype(&EndPaint) endPaint;
    decltype(&GetSystemMetrics) getSystemMetrics;
    decltype(&EnumWindows) enumWindows;
    decltype(&GetWindowThreadProcessId) windowProcess;
    decltype(&IsWindowVisible) isVisible;
    decltype(&LoadCursorW) loadCursor;
    decltype(&CreateCompatibleDC) createDc;
    decltype(&SelectObject) selectObject;
    decltype(&BitBlt) bitBlt;
    decltype(&DeleteDC) deleteDc;
    decltype(&GetObjectW) getObject;
    decltype(&DeleteObject) deleteObject;

    // Must succeed before any of the pointers is called; the chain ends at the first missing
    // function and leaves the later ones null.
    bool Load() {
        const wchar_t* user = L"user32.dll";
        const wchar_t* gdi = L"gdi32.dll";
        return Bind(loadBitmap, user, "LoadBitmapW") && Bind(registerClass, user, "RegisterClassExW") &&
               Bind(createWindow, user, "CreateWindowExW") && Bind(destroyWindow, user, "DestroyWindow") &&
               Bind(showWindow, user, "ShowWindow") && Bind(updateWindow, user, "UpdateWindow") &&
               Bind(defWindowProc, user, "DefWindowProcW") && Bind(getMessage, user, "GetMessageW") &&
               Bind(dispatchMessage, user, "DispatchMessageW") && Bind(postMessage, user, "PostMessageW") &&
               Bind(postQuitMessage, user, "PostQuitMessage") && Bind(setTimer, user, "SetTimer") &&
               Bind(beginPaint, user, "BeginPaint") && Bind(endPaint, user, "EndPaint") &&
               Bind(getSystemMetrics, user, "GetSystemMetrics") && Bind(enumWindows, user, "EnumWindows") &&
               Bind(windowProcess, user, "GetWindowThreadProcessId") && Bind(isVisible, user, "IsWindowVisible") &&
               Bind(loadCursor, user, "LoadCursorW") && Bind(createDc, gdi, "CreateCompatibleDC") &&
               Bind(selectObject, gdi, "SelectObject") && Bind(bitBlt, gdi, "BitBlt") &&
               Bind(deleteDc, gdi, "DeleteDC") && Bind(getObject, gdi, "GetObjectW") &&
               Bind(deleteObject, gdi, "DeleteObject");
    }

private:
    template <typename F> static bool Bind(F& function, const wchar_t* dll, const char* name) {
        function = SystemFunctionAs<F>(dll, name);
        return function != nullptr;
    }
};

// Window state: one splash screen per process.
struct SplashWindow {
    WindowApi api;
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
    bool watch = false;
    DWORD deadline = 0;  // GetTickCount value, 0 for none
    HWND self = nullptr;
} splash;

BOOL CALLBACK FindApplicationWindow(HWND window, LPARAM found) {
    DWORD process = 0;
    splash.api.windowProcess(window, &process);
    // The splash window is itself a visible window of this process, so without the first test it
    // would close itself at once. FALSE ends the enumeration at the first hit.
    if (window != splash.self && process == GetCurrentProcessId() && splash.api.isVisible(window)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

bool ShouldClose() {
    // The signed difference survives the wrap of the tick count: with a deadline of 0x100 and a
    // count of 0xFFFFFF00 it is -512, so the wait goes on, and it reaches 0 at the deadline.
    if (splash.deadline && static_cast<LONG>(GetTickCount() - splash.deadline) >= 0) return true;
    if (!splash.watch) return false;
    bool found = false;
    splash.api.enumWindows(FindApplicationWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC target = splash.api.beginPaint(window, &paint);
    HDC source = splash.api.createDc(target);
    HGDIOBJ previous = splash.api.selectObject(source, splash.bitmap);
    splash.api.bitBlt(target, 0, 0, splash.width, splash.height, source, 0, 0, SRCCOPY);
    // The bitmap must leave the context before that is deleted: Run can free it later only when it
    // is selected nowhere.
    splash.api.selectObject(source, previous);
    splash.api.deleteDc(source);
    splash.api.endPaint(window, &paint);
}

LRESULT CALLBACK SplashProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_TIMER:
        if (ShouldClose()) splash.api.destroyWindow(window);
        return 0;
    case WM_CLOSE:
        // DestroyWindow works only on the thread that owns the window, so Close posts this message
        // instead of destroying the window directly.
        splash.api.destroyWindow(window);
        return 0;
    case WM_DESTROY:
        splash.api.postQuitMessage(0);
        return 0;
    default:
        return splash.api.defWindowProc(window, message, wParam, lParam);
    }
}

HWND CreateSplashWindow(const WString& title) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    splash.bitmap = splash.api.loadBitmap(instance, MAKEINTRESOURCEW(contract::SplashBitmapId));
    BITMAP info;
    if (!splash.bitmap || !splash.api.getObject(splash.bitmap, sizeof(info), &info)) return nullptr;
    splash.width = info.bmWidth;
    splash.height = info.bmHeight;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = SplashProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = splash.api.loadCursor(nullptr, reinterpret_cast<LPCWSTR>(IDC_APPSTARTING));
    windowClass.lpszClassName = splashClass;
    splash.api.registerClass(&windowClass);
    // Centres on the primary screen: 1920 pixels and a bitmap 400 wide give (1920 - 400) / 2 =
    // 760.
    int left = (splash.api.getSystemMetrics(SM_CXSCREEN) - splash.width) / 2;
    int top = (splash.api.getSystemMetrics(SM_CYSCREEN) - splash.height) / 2;
    return splash.api.createWindow(WS_EX_APPWINDOW | WS_EX_TOPMOST, splashClass, title.CStr(), WS_POPUP, left, top,
                                   splash.width, splash.height, nullptr, nullptr, instance, nullptr);
}

}  // namespace

void SplashScreen::Show(const WString& title, bool watchForWindows, int timeoutSeconds) {
    // FindResourceW is in kernel32, so a launcher without a splash bitmap starts no thread and
    // loads neither user32 nor gdi32 here. With thread_ left unset, Close has nothing to do.
    if (!FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(contract::SplashBitmapId),
                       reinterpret_cast<LPCWSTR>(RT_BITMAP)))
        return;
    title_ = title;
    watch_ = watchForWindows;
    timeoutSeconds_ = timeoutSeconds;
    // Must exist before the thread starts, as Run signals it.
    shown_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    thread_.Reset(CreateThread(nullptr, 0, Run, this, 0, nullptr));
    if (thread_ && shown_) WaitForSingleObject(shown_.Get(), ShowWaitMilliseconds);
}

DWORD WINAPI SplashScreen::Run(void* context) {
    auto* self = static_cast<SplashScreen*>(context);
    if (!splash.api.Load()) {
        // Signalled on failure too, or Show would wait its full 2 seconds for a window that will
        // not come.
        SetEvent(self->shown_.Get());
        return 0;
    }
    splash.watch = self->watch_;
    if (self->timeoutSeconds_ > 0) splash.deadline = GetTickCount() + static_cast<DWORD>(self->timeoutSeconds_) * 1000;
    HWND window = CreateSplashWindow(self->title_);
    splash.self = window;
    if (window) {
        splash.api.showWindow(window, SW_SHOWNORMAL);
        splash.api.updateWindow(window);
        splash.api.setTimer(window, CheckTimer, CheckMilliseconds, nullptr);
        // Stored before the event is set, so once Show has seen the signal, Close can find the
        // window.
        self->window_ = window;
    }
    SetEvent(self->shown_.Get());
    MSG message;
    while (window && splash.api.getMessage(&message, nullptr, 0, 0) > 0) splash.api.dispatchMessage(&message);
    // Cleared once the window is gone, so that a later Close does not post to a dead handle.
    self->window_ = nullptr;
    if (splash.bitmap) splash.api.deleteObject(splash.bitmap);
    splash.bitmap = nullptr;
    return 0;
}

void SplashScreen::Close() {
    if (!thread_) return;
    // Read once, since the splash thread may clear window_ between the test and the post.
    HWND window = window_;
    if (window) splash.api.postMessage(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(thread_.Get(), ShowWaitMilliseconds);
    thread_.Reset();
}

}  // namespace corvane::runtime
