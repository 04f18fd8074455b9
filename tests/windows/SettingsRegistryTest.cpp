/*
 * Checks SettingsStore against the real registry. The fixture points the store at a key with a
 * random name through the CORVANE_SETTINGS_KEY environment variable, so the user's own settings
 * stay out of reach. Most checks write through one store and read through another, which shows
 * that values outlive the object that wrote them. SetRaw goes round the store to plant values as
 * other programs would.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

// Each test works on a key of its own below HKEY_CURRENT_USER and removes it.
class RegistrySettingsTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so subkey is still valid here. The result is
    // ignored because a test may end without having created the key.
    ~RegistrySettingsTest() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, Wide(subkey).c_str()); }

    // Creates the key when it is absent. The size is in bytes, not characters, and data is stored
    // exactly as given, so a caller decides whether a closing zero is included.
    void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, Wide(subkey).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                    &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(::RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        ::RegCloseKey(key);
    }

    // Must stay declared before key, whose initializer reads it. The random number keeps parallel
    // runs off each other's values.
    std::string subkey = "Software\\Brenmoor\\CorvaneTest" + std::to_string(std::random_device{}());
    test::ScopedEnvironment key{"CORVANE_SETTINGS_KEY", subkey};
};

TEST(Win32SettingsLocation, IsTheKeyOfThePreferences) {
    // An empty optional takes the variable out of the environment, so the default key is reported.
    // Only the location is asked for; nothing is written there.
    test::ScopedEnvironment noOverride("CORVANE_SETTINGS_KEY", std::nullopt);
    EXPECT_EQ(SettingsStore::Location(), "HKEY_CURRENT_USER\\Software\\Brenmoor\\Corvane");
}

TEST_F(RegistrySettingsTest, WritesAreReadBackByANewStore) {
    EXPECT_EQ(SettingsStore::Location(), "HKEY_CURRENT_USER\\" + subkey);
    {
        SettingsStore store;
        EXPECT_EQ(store.Read("TraceFile", "none"), "none");
        ASSERT_TRUE(store.Write("TraceFile", "C:\\Ελληνικά 漢字 100%\\trace.log"));
        // Leading blanks, separators and line breaks must come back untouched, without trimming or
        // parsing.
        ASSERT_TRUE(store.Write("Options", " a=b ; c\r\nsecond line"));
        ASSERT_TRUE(store.Write("Empty", ""));
        EXPECT_EQ(store.Read("TraceFile"), "C:\\Ελληνικά 漢字 100%\\trace.log");
    }
    SettingsStore reread;
    EXPECT_EQ(reread.Read("TraceFile"), "C:\\Ελληνικά 漢字 100%\\trace.log");
    EXPECT_EQ(reread.Read("Options"), " a=b ; c\r\nsecond line");
    // A stored empty string is a value, so the fallback is not used; only a missing name gets it.
    EXPECT_EQ(reread.Read("Empty", "fallback"), "");
}

TEST_F(RegistrySettingsTest, RemoveDeletesTheValue) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Write("A", "1"));
        ASSERT_TRUE(store.Write("B", "2"));
        ASSERT_TRUE(store.Remove("A"));
        // Removing a name that was never written succeeds, since the wanted state already holds.
        EXPECT_TRUE(store.Remove("never-set"));
        EXPECT_EQ(store.Read("A", "gone"), "gone");
    }
    SettingsStore reread;
    EXPECT_EQ(reread.Read("A", "gone"), "gone");
    EXPECT_EQ(reread.Read("B"), "2");
}

// The registry finds names without letter case; so does the store.
TEST_F(RegistrySettingsTest, NamesAreFoundWithoutLetterCase) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Write("TraceFile", "first"));
        // Replaces the first value instead of adding a second one beside it.
        ASSERT_TRUE(store.Write("TRACEFILE", "second"));
        EXPECT_EQ(store.Read("tracefile"), "second");
    }
    SettingsStore reread;
    EXPECT_EQ(reread.Read("Tracefile"), "second");
    ASSERT_TRUE(reread.Remove("traceFILE"));
    // The fresh store is opened while reread still exists, so the removal must already be in the
    // registry and cannot wait for reread's destructor.
    EXPECT_EQ(SettingsStore().Read("TraceFile", "gone"), "gone");
}

// Values written by other programs: strings with or without their closing
// zero count, other types are not settings.
TEST_F(RegistrySettingsTest, ReadsStringValuesOthersWrote) {
    const wchar_t terminated[] = L"C:\\trace.log";
    // No closing zero here: sizeof gives exactly two characters, while the string literals around
    // it count their zero as well.
    const wchar_t unterminated[] = {L'a', L'b'};
    const wchar_t expandable[] = L"%TEMP%\\t.log";
    const DWORD number = 1;
    SetRaw(L"Terminated", REG_SZ, terminated, sizeof terminated);
    SetRaw(L"Unterminated", REG_SZ, unterminated, sizeof unterminated);
    SetRaw(L"Expandable", REG_EXPAND_SZ, expandable, sizeof expandable);
    SetRaw(L"Number", REG_DWORD, &number, sizeof number);
    SettingsStore store;
    EXPECT_EQ(store.Read("Terminated"), "C:\\trace.log");
    EXPECT_EQ(store.Read("Unterminated"), "ab");
    // The variable comes back as written; the store does not expand it.
    EXPECT_EQ(store.Read("Expandable"), "%TEMP%\\t.log");
    EXPECT_EQ(store.Read("Number", "none"), "none");
}

}  // namespace
}  // namespace corvane::platform
