#include "launcher/ErrorReporter.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "runtime/common/LauncherContract.h"

namespace corvane::runtime {

namespace {

struct DialogTexts {
    const WString* text;
    const WString* details;
};

INT_PTR CALLBACK ErrorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const DialogTexts* texts = reinterpret_cast<const DialogTexts*>(lParam);
        SetDlgItemTextW(dialog, contract::ErrorDialogTextControl, texts->text->CStr());
        SetDlgItemTextW(dialog, contract::ErrorDialogDetailsControl, texts->details->CStr());
        SendDlgItemMessageW(dialog, contract::ErrorDialogIconControl, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_ERROR))), 0);
        MessageBeep(MB_ICONERROR);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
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
        if (details[i] == L'\n' && (i == 0 || details[i - 1] != L'\r')) editDetails += L'\r';
        editDetails += details[i];
    }
    DialogTexts texts{&text, &editDetails};
    INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(contract::ErrorDialogId), nullptr,
                                     ErrorDialogProc, reinterpret_cast<LPARAM>(&texts));
    if (result == -1 || result == 0) {
        WString combined = text;
        if (!details.Empty()) combined += WString(L"\n\n") + details;
        MessageBoxW(nullptr, combined.CStr(), L"Error", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
}

// Unattended runs (scripts, build machines, tests) can keep errors on the
// standard error stream only.
bool DialogsSuppressed() { return !EnvironmentVariable(L"CORVANE_NO_DIALOGS").Empty(); }

}  // namespace

void WriteToStandardError(const WString& text) {
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (!error || error == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(error, &mode)) {
        WriteConsoleW(error, text.CStr(), static_cast<DWORD>(text.Length()), &written, nullptr);
        return;
    }
    AString bytes = ToUtf8(text);
    WriteFile(error, bytes.CStr(), static_cast<DWORD>(bytes.Length()), &written, nullptr);
}

void ErrorReporter::Report(int messageNumber, const WString& argument, const WString& details) const {
    WString text = messages_.Format(messageNumber, argument);
    WString line = text;
    if (!details.Empty()) line += WString(L"\r\n") + details;
    WriteToStandardError(line + L"\r\n");
    if (showDialogs_ && !DialogsSuppressed()) ShowDialog(text, details);
}

}  // namespace corvane::runtime
