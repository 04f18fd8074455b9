/*
 * Tells the user about errors and other messages, first on a standard stream and then, if allowed,
 * in a window. Report goes to standard error and a dialog with a details box, Inform to standard
 * output and a plain message box. The stream is written before any dialog check, so the text goes
 * out there even when windows are suppressed. The user32 functions are looked up when a window is
 * about to be shown.
 */
#include "launcher/ErrorReporter.h"

#include <windows.h>

#include "base/Path.h"
#include "base/SystemLibrary.h"
#include "base/Text.h"
#include "contract/LauncherContract.h"
#include "launcher/OutputCapture.h"

namespace corvane::runtime {

namespace {

// The window functions the dialog needs, from user32 loaded on demand.
struct WindowFunctions {
    decltype(&DialogBoxParamW) dialogBoxParam;
    decltype(&EndDialog) endDialog;
    decltype(&SetDlgItemTextW) setDlgItemText;
    decltype(&SendDlgItemMessageW) sendDlgItemMessage;
    decltype(&LoadIconW) loadIcon;
    decltype(&MessageBeep) messageBeep;
    decltype(&MessageBoxW) messageBox;

    // The pointers have no values until this has run, and they may be used only if it returns
    // true: a single missing function makes it false.
    bool Load() {
        const wchar_t* dll = L"user32.dll";
        dialogBoxParam = SystemFunctionAs<decltype(dialogBoxParam)>(dll, "DialogBoxParamW");
        endDialog = SystemFunctionAs<decltype(endDialog)>(dll, "EndDialog");
        setDlgItemText = SystemFunctionAs<decltype(setDlgItemText)>(dll, "SetDlgItemTextW");
        sendDlgItemMessage = SystemFunctionAs<decltype(sendDlgItemMessage)>(dll, "SendDlgItemMessageW");
        loadIcon = SystemFunctionAs<decltype(loadIcon)>(dll, "LoadIconW");
        messageBeep = SystemFunctionAs<decltype(messageBeep)>(dll, "MessageBeep");
        messageBox = SystemFunctionAs<decltype(messageBox)>(dll, "MessageBoxW");
        return dialogBoxParam && endDialog && setDlgItemText && sendDlgItemMessage && loadIcon && messageBeep &&
               messageBox;
    }
};

// Borrowed pointers to ShowDialog's locals. That works because DialogBoxParamW returns only after
// the dialog has closed.
struct DialogTexts {
    const WString* text;
    const WString* details;
    const WindowFunctions* user;
};

INT_PTR CALLBACK ErrorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only WM_INITDIALOG brings the DialogTexts in lParam, so the functions are kept here for
    // later messages. It is null until then, hence the check under WM_COMMAND.
    static const WindowFunctions* user = nullptr;
    switch (message) {
    case WM_INITDIALOG: {
        const DialogTexts* texts = reinterpret_cast<const DialogTexts*>(lParam);
        user = texts->user;
        user->setDlgItemText(dialog, contract::ErrorDialogTextControl, texts->text->CStr());
        user->setDlgItemText(dialog, contract::ErrorDialogDetailsControl, texts->details->CStr());
        HICON icon = user->loadIcon(nullptr, reinterpret_cast<LPCWSTR>(IDI_ERROR));
        user->sendDlgItemMessage(dialog, contract::ErrorDialogIconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon),
                                 0);
        user->messageBeep(MB_ICONERROR);
        // TRUE leaves it to the system to set the first keyboard focus.
        return TRUE;
    }
    case WM_COMMAND:
        // IDCANCEL arrives for Esc and the close box, so these end the dialog like the button.
        if (user && (LOWORD(wParam) == contract::ErrorDialogOkButton || LOWORD(wParam) == IDCANCEL)) {
            user->endDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

void ShowDialog(const WString& text, const WString& details) {
    // The details box is a multi-line edit: it wants CR LF line breaks.
    WString editDetails;
    for (int i = 0; i < details.Length(); ++i) {
        // A lone line feed gains a carriage return, also at the very start, while an existing CR
        // LF pair stays as it is.
        if (details[i] == L'\n' && (i == 0 || details[i - 1] != L'\r')) editDetails += L'\r';
        editDetails += details[i];
    }
    WindowFunctions user;
    if (!user.Load()) return;
    DialogTexts texts{&text, &editDetails, &user};
    INT_PTR result = user.dialogBoxParam(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(contract::ErrorDialogId), nullptr,
                                         ErrorDialogProc, reinterpret_cast<LPARAM>(&texts));
    // The dialog normally returns the id of the button that ended it; -1 or 0 means it could not
    // be shown, and a message box takes its place.
    if (result == -1 || result == 0) {
        WString combined = text;
        if (!details.Empty()) combined += WString(L"\n\n") + details;
        user.messageBox(nullptr, combined.CStr(), L"Error", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
}

}  // namespace

// Any non-empty value counts, even "0".
bool DialogsSuppressed() { return !EnvironmentVariable(L"CORVANE_NO_DIALOGS").Empty(); }

void WriteToStream(DWORD stream, const WString& text) {
    HANDLE error = UncapturedStream(stream);
    // A process without a console may have no such stream; the text is then dropped silently.
    if (!error || error == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    DWORD written = 0;
    // Succeeds only for a console, which takes UTF-16 directly; a file or pipe gets UTF-8 bytes
    // instead.
    if (GetConsoleMode(error, &mode)) {
        WriteConsoleW(error, text.CStr(), static_cast<DWORD>(text.Length()), &written, nullptr);
        return;
    }
    AString bytes = ToUtf8(text);
    WriteFile(error, bytes.CStr(), static_cast<DWORD>(bytes.Length()), &written, nullptr);
}

void WriteToStandardError(const WString& text) { WriteToStream(STD_ERROR_HANDLE, text); }

void ErrorReporter::Inform(int messageNumber, const WString& argument, bool graphical) const {
    WString text = messages_.Format(messageNumber, argument);
    WriteToStream(STD_OUTPUT_HANDLE, text + L"\r\n");
    if (!graphical || !showDialogs_ || DialogsSuppressed()) return;
    auto messageBox = SystemFunctionAs<decltype(&MessageBoxW)>(L"user32.dll", "MessageBoxW");
    // Without the function the box is skipped; the text is already on the stream.
    if (messageBox) messageBox(nullptr, text.CStr(), L"Information", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

void ErrorReporter::Report(int messageNumber, const WString& argument, const WString& details) const {
    WString text = messages_.Format(messageNumber, argument);
    // The stream gets message and details as one text, while the dialog needs them apart for its
    // two controls.
    WString line = text;
    if (!details.Empty()) line += WString(L"\r\n") + details;
    WriteToStandardError(line + L"\r\n");
    if (showDialogs_ && !DialogsSuppressed()) ShowDialog(text, details);
}

}  // namespace corvane::runtime
