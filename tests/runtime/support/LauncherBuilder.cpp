/*
 * Builds small launchers for the runtime tests straight from a LauncherSetup. The constructor
 * fills in a complete set of settings and the built-in messages, and a test changes what it needs.
 * BuildLauncher writes these as a resource script, with embedded files packed into a data file
 * beside it, compiles the script and links the result with the runtime's objects and library. The
 * text helpers decide how each string is spelled in the script, and the encodings of class name
 * and archive data have to match what the launcher reads back.
 */
#include "tests/runtime/support/LauncherBuilder.h"

#include <cstdio>
#include <fstream>

#include "contract/LauncherContract.h"
#include "core/generate/ResourceScript.h"
#include "tests/runtime/support/Subprocess.h"
#include "tests/runtime/support/Toolchain.h"

namespace corvane::test {

namespace {

// Expects well-formed UTF-8; continuation bytes are not checked, only the end of the text is, so a
// sequence cut short does not read past it.
std::u16string Utf16(const std::string& utf8) {
    std::u16string result;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask leaves the payload bits of the lead byte: 0x1F for a two-byte sequence, 0x0F
        // for three bytes, 0x07 for four.
        if (extra) code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) code = code << 6 | (utf8[i + k] & 0x3F);
        i += 1 + extra;
        // Above the BMP the code is split into two halves of ten bits: 0x1F600 - 0x10000 = 0xF600
        // gives D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (code >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            result += static_cast<char16_t>(code);
        }
    }
    return result;
}

// Writes every unit as an escape of exactly four hex digits, so "é" becomes L"\x00e9" and the
// script itself stays pure ASCII. With withZero the string also carries its own terminating zero,
// which the message texts get and the settings do not.
std::string WideForm(const std::string& utf8, bool withZero) {
    std::string out = "L\"";
    char unit[8];
    for (char16_t c : Utf16(utf8)) {
        std::snprintf(unit, sizeof unit, "\\x%04x", static_cast<unsigned>(c));
        out += unit;
    }
    if (withZero) out += "\\x0000";
    return out + "\"";
}

// The generator's setting text: ASCII as a narrow string with doubled
// backslashes and quotes, anything else in the wide form.
std::string SettingText(const std::string& text) {
    if (text.empty()) return "\"" + std::string(contract::EmptySettingText) + "\"";
    // One byte outside ASCII switches the whole text to the wide form; the two forms are not mixed
    // within a string.
    for (unsigned char c : text)
        if (c >= 0x80) return WideForm(text, false);
    // The text a"b\c comes out as "a""b\\c".
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\"\"";
        else
            out += c;
    }
    return out + "\"";
}

// Only backslashes are doubled here, so the path must not contain a quote.
std::string QuotedPath(const std::string& path) {
    std::string out = "\"";
    for (char c : path) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out + "\"";
}

// Lowest byte first: 0x1234 in two bytes is 34 12. Bits beyond the given width are dropped, and
// the width can be at most the eight bytes of the value.
void WriteLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

LauncherSetup::LauncherSetup() {
    using namespace contract;
    const std::map<int, std::string> defaults = {
        {JvmMinVer, "1.2.0"},
        {JvmSearchOrder, "012345"},
        {DeleteJars, "0"},
        {ExtractJarsLocal, "2"},
        {InstallCmd, "-install"},
        {UninstallCmd, "-uninstall"},
        {ServiceModeSwitch, "-startlauncherinservicemode"},
        {AllPathsRelative, "0"},
        {StayInCurrentDir, "0"},
        {StopExit, "0"},
        {ServiceManual, "0"},
        {ServiceInteractWithDesktop, "0"},
        {RedirectStdOutType, "2"},
        {RedirectStdErrType, "2"},
        {RedirectStdOut, "stdout.log"},
        {RedirectStdErr, "stderr.log"},
        {StdOutAppend, "0"},
        {StdErrAppend, "0"},
        {AllowMultipleInstance, "0"},
        {SplashScreenTitle, "Loading application..."},
        {SplashScreenWatch, "1"},
        {SplashScreenTimeout, "5"},
        {ProcessPriority, "3"},
        {RunAsServiceOnly, "0"},
        {SvcAllowCustomize, "0"},
        {MultiInstanceInvoke, "0"},
        {JvmErrMsg, "1"},
    };
    // Every id of the contract's range gets an entry before the defaults overwrite some of them,
    // so BuildLauncher writes a line for each setting, also for those a test leaves alone.
    for (int id = FirstSettingId; id <= LastSettingId; ++id) settings[id] = "";
    for (const auto& [id, text] : defaults) settings[id] = text;
    SetMainClass("test.Main");
    messages.push_back({1033, EnglishMessages()});
}

// The class name is stored encoded, so tests have to set it here; a plain name put directly into
// the settings would go into the resources as it is.
void LauncherSetup::SetMainClass(const std::string& className) {
    settings[contract::AppClass] = EncodeClassName(className);
}

// Each byte is combined by XOR with the key, which starts again when it is used up, and written as
// two uppercase hex digits: the nine characters of "test.Main" give eighteen. The cast keeps bytes
// above 0x7F from being sign-extended, which would print more than two digits.
std::string EncodeClassName(const std::string& className) {
    std::string out;
    char pair[4];
    for (size_t i = 0; i < className.size(); ++i) {
        unsigned value =
            static_cast<unsigned char>(className[i]) ^ contract::ClassNameKey[i % contract::ClassNameKeyLength];
        std::snprintf(pair, sizeof pair, "%02X", value);
        out += pair;
    }
    return out;
}

// Narrows each UTF-16 unit to one char, which keeps ASCII intact only; WideForm later reads the
// texts as UTF-8. Their order matters, since the position of a text decides its id in the string
// table.
std::vector<std::string> EnglishMessages() {
    std::vector<std::string> texts;
    for (const char16_t* text : contract::BuiltInMessages)
        texts.emplace_back(text, text + std::char_traits<char16_t>::length(text));
    return texts;
}

// The layout is a count, then for each file its name with a closing zero, its time, its size and
// its bytes. There are no separators besides that zero, so a reader finds the next file only
// through the size, and a name cannot contain a zero itself.
std::string PackJarData(const std::vector<EmbeddedFile>& files) {
    std::string data;
    WriteLe(data, files.size(), contract::JarCountSize);
    for (const EmbeddedFile& file : files) {
        data += file.name;
        data += '\0';
        WriteLe(data, file.fileTime, contract::JarTimeSize);
        WriteLe(data, file.content.size(), contract::JarSizeSize);
        data += file.content;
    }
    return data;
}

// Returns an empty string on success, otherwise the failed tool's name and output. The script,
// object and data file have fixed names in workFolder, so builds running at the same time need
// separate folders. When both flags are set, arm64 wins over target64.
std::string BuildLauncher(const LauncherSetup& setup, const std::string& workFolder, const std::string& exePath) {
    const Toolchain& tools = setup.arm64 ? Toolchain::A64() : setup.target64 ? Toolchain::W64() : Toolchain::W32();
    std::string script = workFolder + "/launcher.rc";
    std::string object = workFolder + "/launcher.res.o";
    std::ofstream rc(script, std::ios::binary);
    // Applies to everything up to the next LANGUAGE line. The settings therefore have to be
    // written before the message tables, or they would fall under the language of a message.
    rc << "LANGUAGE 0,0\r\n";
    if (!setup.splashBitmap.empty())
        rc << contract::SplashBitmapId << " BITMAP DISCARDABLE " << QuotedPath(setup.splashBitmap) << "\r\n";
    if (!setup.embedded.empty()) {
        std::string jarData = workFolder + "/jardata";
        // The temporary stream closes at the end of this statement, so the data is complete on
        // disk before the resource compiler reads it.
        std::ofstream(jarData, std::ios::binary) << PackJarData(setup.embedded);
        rc << contract::JarDataId << " RCDATA " << QuotedPath(jarData) << "\r\n";
    }
    for (const std::string& line : ErrorDialogLines()) rc << line << "\r\n";
    rc << "STRINGTABLE DISCARDABLE\r\nBEGIN\r\n";
    for (const auto& [id, text] : setup.settings) rc << id << " " << SettingText(text) << "\r\n";
    rc << "END\r\n";
    for (const MessageLanguage& language : setup.messages) {
        int lang = language.lcid & 0xFFFF;
        // An id holds the primary language in its low ten bits and the sublanguage above them:
        // 1033 is 0x409, which gives "LANGUAGE 9,1".
        rc << "LANGUAGE " << (lang & 0x3FF) << "," << (lang >> 10) << "\r\nSTRINGTABLE DISCARDABLE\r\nBEGIN\r\n";
        for (size_t n = 0; n < language.texts.size(); ++n)
            rc << n + 1 << " " << WideForm(language.texts[n], true) << "\r\n";
        rc << "END\r\n";
    }
    // Flushes the script; the compiler below runs as a separate process and would otherwise see
    // only a part of it.
    rc.close();

    std::vector<std::string> compile = tools.resourceCompiler;
    compile.insert(compile.end(), {script, object});
    ProcessResult compiled = RunProgram(compile);
    if (compiled.exitCode != 0) return "windres: " + compiled.out + compiled.err;
    std::vector<std::string> link = {tools.linker};
    link.insert(link.end(), tools.linkerOptions.begin(), tools.linkerOptions.end());
    link.insert(link.end(), {"-Bstatic", "-s", "--gc-sections"});
    if (!setup.console) link.insert(link.end(), {"--subsystem", "windows"});
    // The two launcher kinds differ in their entry object as well as in the subsystem, so both
    // choices have to follow the same flag.
    link.insert(link.end(), {"-o", exePath, tools.runtimeDir + (setup.console ? "/c.o" : "/w.o"), object});
    link.insert(link.end(), tools.startupObjects.begin(), tools.startupObjects.end());
    link.push_back("-L" + tools.runtimeDir);
    for (const std::string& dir : tools.libraryDirs) link.push_back("-L" + dir);
    // The linker resolves libraries from left to right, so the runtime library comes after the
    // objects that use it and before the system libraries that it may need itself.
    link.push_back("-lruntime");
    link.insert(link.end(), tools.libraries.begin(), tools.libraries.end());
    ProcessResult linked = RunProgram(link);
    if (linked.exitCode != 0) return "ld: " + linked.out + linked.err;
    return {};
}

}  // namespace corvane::test
