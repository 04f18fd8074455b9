// Random texts in every text setting, version value and message, generated
// into a real launcher: each decodes back from the launcher's resources to
// exactly the text meant, or generation refuses it with the length error.
// CORVANE_PROPERTY_SEED and CORVANE_PROPERTY_CASES override the fixed seed and
// the number of cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "core/generate/ClassName.h"
#include "core/generate/JvmOptions.h"
#include "core/project/ListText.h"
#include "core/generate/Paths.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "core/project/ReportError.h"
#include "platform/CodePage.h"
#include "contract/LauncherContract.h"
#include "tests/support/PeFile.h"
#include "tests/support/ToolchainFixture.h"
#include "tests/support/VersionResource.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t VersionType = 16;
constexpr int SetLanguage = 1033;
// A string table entry stores its length as a 16-bit count of UTF-16 units, so 65535 is the most
// it can hold.
constexpr std::size_t StringLimit = 65535;

// An unset or empty variable gives the fallback. Text that is not a number gives 0, which for the
// case count means that no case runs.
unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

// Code points drawn from the kinds that broke or could break a launcher text.
class TextSource {
public:
    // The seed fixes the whole sequence of draws, but only with the same standard library, because
    // the standard leaves the distribution's algorithm open.
    explicit TextSource(std::uint64_t seed) : random_(seed) {}

    // Favours short texts: 14 draws in 20 give 0 to 11 units, 5 give 0 to 299, and one gives 0 to
    // `longest`. Empty texts are wanted, as they take a path of their own in the launcher.
    std::size_t Length(std::size_t longest) {
        const int kind = Pick(20);
        if (kind < 14) return Pick(12);
        if (kind < 19) return Pick(300);
        return Pick(longest + 1);
    }

    // UTF-16 code units; lone surrogates too, which the UTF-16 fields can hold.
    std::u16string Wide(std::size_t units) {
        // The result has exactly `units` code units; a draw that does not fit is replaced or drawn
        // again.
        std::u16string text;
        while (text.size() < units) {
            const char32_t c = CodePoint();
            // A code point above U+FFFF needs two units. U+1F600 less 0x10000 is 0xF600; its upper
            // bits give 0xD83D and its lower ten bits 0xDE00.
            if (c >= 0x10000 && text.size() + 2 <= units) {
                text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else if (c < 0x10000) {
                text += static_cast<char16_t>(c);
            } else if (Pick(2) == 0) {
                // Reached when one unit is left and the draw needs two. Half of the time a
                // surrogate fills the gap; otherwise the loop draws again.
                text += static_cast<char16_t>(0xD800 + Pick(0x800));  // a lone surrogate
            }
        }
        return text;
    }

    // Valid UTF-8 of about `units` UTF-16 code units.
    std::string Narrow(std::size_t units) {
        // Surrogates are replaced one for one, so the count of UTF-16 units stays the same while
        // the UTF-8 result may have up to three bytes for each.
        std::u16string wide = Wide(units);
        for (char16_t& unit : wide)
            if (unit >= 0xD800 && unit <= 0xDFFF) unit = u'?';  // pairs too: UTF-8 cannot hold halves
        return platform::Utf16ToAnsi(wide);
    }

    // Gives 0 to count - 1. The count must be at least 1, since 0 - 1 would wrap round to the
    // largest value.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

private:
    // Five kinds come up once in eight draws each; the remaining three in eight are printable
    // ASCII, 0x20 to 0x7E. Zero is never drawn.
    char32_t CodePoint() {
        // Characters with a meaning on the way to the launcher, such as quotes and backslashes in
        // resource scripts, the list separators "|" and ";", and the brackets of "<null>".
        static constexpr char32_t Awkward[] = {'"', '\\', '%', '\r', '\n', '\t', '|', ';', ' ', '<', '>', 'L'};
        switch (Pick(8)) {
        case 0:
            return Awkward[Pick(std::size(Awkward))];
        case 1:
            return static_cast<char32_t>(0x80 + Pick(0x780));  // two-byte UTF-8
        case 2: {
            // Covers 0x800 to 0xFFFF. The surrogate range inside it is swapped for the euro sign,
            // so lone surrogates come from Wide alone.
            const auto c = static_cast<char32_t>(0x800 + Pick(0xF800));
            return c >= 0xD800 && c <= 0xDFFF ? U'\u20AC' : c;
        }
        case 3:
            return static_cast<char32_t>(0x10000 + Pick(0x100000));  // a surrogate pair
        case 4:
            return static_cast<char32_t>(1 + Pick(31));  // controls, never zero
        default:
            return static_cast<char32_t>(0x20 + Pick(0x5F));
        }
    }

    // One engine serves every draw, so adding or removing a draw anywhere changes all later texts
    // for a given seed.
    std::mt19937_64 random_;
};

// One text setting: where it sits in the project and what the launcher should hold.
struct TextSetting {
    // The id in the language 0 string table.
    int id;
    const char* field;
    std::string Project::*member;
    // Turns the project's text into the text the launcher should hold. An empty result stands for
    // the "<null>" marker.
    std::function<std::string(const Project&, const std::string&)> stored;
};

std::string AsIs(const Project&, const std::string& text) { return text; }

const std::vector<TextSetting>& TextSettings() {
    namespace id = contract;
    // Lists are expected in flattened form. The expectation uses the program's own FlattenListText
    // and TranslateJvmOptions, so this test covers the way into the resources and not those
    // conversions themselves.
    const auto flat = [](const Project&, const std::string& text) { return FlattenListText(text, false); };
    static const std::vector<TextSetting> settings = {
        {id::JvmMinVer, "JvmMinVer", &Project::JvmMinVer, AsIs},
        {id::JvmDll, "JvmDll", &Project::JvmDll, AsIs},
        {id::JvmOptions, "JvmOptions", &Project::JvmOptions,
         [](const Project&, const std::string& text) { return TranslateJvmOptions(FlattenListText(text, true)); }},
        {id::Classpath, "Classpath", &Project::Classpath, flat},
        {id::JvmSearchOrder, "JvmSearchOrder", &Project::JvmSearchOrder, AsIs},
        {id::InstallCmd, "InstallCmd", &Project::InstallCmd, AsIs},
        {id::UninstallCmd, "UninstallCmd", &Project::UninstallCmd, AsIs},
        {id::AppDir, "AppDir", &Project::AppDir, AsIs},
        {id::AppOptions, "AppOptions", &Project::AppOptions, AsIs},
        {id::AppIniFile, "AppIniFile", &Project::AppIniFile, AsIs},
        {id::ServiceName, "ServiceName", &Project::ServiceName, AsIs},
        {id::ServiceDesc, "ServiceDesc", &Project::ServiceDesc, AsIs},
        {id::StartOptions, "StartOptions", &Project::StartOptions, AsIs},
        {id::StopOptions, "StopOptions", &Project::StopOptions, AsIs},
        {id::ServiceDependency, "ServiceDependency", &Project::ServiceDependency, flat},
        {id::RedirectStdOut, "RedirectStdOut", &Project::RedirectStdOut, AsIs},
        {id::RedirectStdErr, "RedirectStdErr", &Project::RedirectStdErr, AsIs},
        {id::SplashScreenTitle, "SplashScreenTitle", &Project::SplashScreenTitle, AsIs},
        {id::StaticAppOptions, "StaticAppOptions", &Project::StaticAppOptions, AsIs},
        {id::MultiInstanceInvokeArgs, "MultiInstanceInvokeArgs", &Project::MultiInstanceInvokeArgs, AsIs},
        {id::JvmErrUrl, "JvmErrUrl", &Project::JvmErrUrl, AsIs},
        {id::JvmErrExe, "JvmErrExe", &Project::JvmErrExe, AsIs},
    };
    // The table is static, so the returned reference stays valid for the whole run.
    return settings;
}

// Version values are UTF-16 in the project, unlike the UTF-8 settings, so they can carry lone
// surrogates.
struct VersionField {
    const char* name;
    std::u16string Project::*member;
};

const VersionField VersionFields[] = {
    {"CompanyName", &Project::CompanyName},
    {"FileDescription", &Project::FileDescription},
    {"FileVersion", &Project::FileVersion},
    {"InternalName", &Project::InternalName},
    {"LegalCopyright", &Project::LegalCopyright},
    {"LegalTrademarks", &Project::LegalTrademarks},
    {"ProductName", &Project::ProductName},
    {"ProductVersion", &Project::ProductVersion},
    {"Comments", &Project::Comments},
};

// The main class back from string 1012: hexadecimal pairs, XOR the key.
std::string DecodeClassName(const std::u16string& encoded) {
    std::string name;
    // Two digits make one byte; a single digit left at the end is ignored, and a pair that is not
    // hexadecimal makes stoul throw.
    for (std::size_t i = 0; i + 1 < encoded.size(); i += 2) {
        const auto digits = std::string{static_cast<char>(encoded[i]), static_cast<char>(encoded[i + 1])};
        const auto byte = static_cast<unsigned char>(std::stoul(digits, nullptr, 16));
        // One byte is added per pair, so name.size() is also the byte's position: the pair at i =
        // 6 is byte 3 and takes key byte 3 modulo the key's length.
        name += static_cast<char>(byte ^ contract::ClassNameKey[name.size() % contract::ClassNameKeyLength]);
    }
    return name;
}

// Generates nothing itself: it makes a project, predicts a refusal from the texts alone, and
// compares a finished launcher with the project. The test calls these in that order.
class ResourceTextProperty : public test::ToolchainFixture {
protected:
    void SetUp() override {
        if (!fs::exists(ToolFilePath("w64", "c.o"))) GTEST_SKIP() << "launcher runtime not built";
    }

    // A project with random texts everywhere; one field, at most, near its limit.
    Project RandomProject(TextSource& source) const {
        Project project;
        project.ProjectFile = folder_ / "p.cvp";
        project.TargetExe64 = "x.exe";
        project.IncludeVersion = 1;
        project.VerLang = SetLanguage;
        // The count leaves out AppClass, which takes one index more, so valid indexes run from 0
        // to `fields`.
        const std::size_t fields = TextSettings().size() + std::size(VersionFields) + MessageSet::MessageCount;
        // One case in four gets a long field. Otherwise the index is fields + 1, which no field
        // reaches.
        const std::size_t longField = source.Pick(4) == 0 ? source.Pick(fields + 1) : fields + 1;
        std::size_t index = 0;
        const auto length = [&](std::size_t limit) {
            // The chosen field gets limit - 2 to limit + 2 units, both sides of the boundary:
            // 65533 to 65537 for a setting. The index advances once per call, so each field must
            // ask for its length exactly once.
            return index++ == longField ? limit - 2 + source.Pick(5) : source.Length(40);
        };
        for (const TextSetting& setting : TextSettings()) project.*setting.member = source.Narrow(length(StringLimit));
        // Encoding doubles the length: 32767 bytes become 65534 digits and fit, 32768 become 65536
        // and do not. Text with multi-byte characters gets there with fewer units.
        project.AppClass = source.Narrow(length(StringLimit / 2));
        for (const VersionField& field : VersionFields) project.*field.member = source.Wide(length(32639));
        MessageSet set;
        set.SetLang = SetLanguage;
        // The closing zero takes one unit of the entry, which leaves 65534 for the text.
        for (std::u16string& message : set.Messages) message = source.Wide(length(StringLimit - 1));
        project.MessageSets = {set};
        return project;
    }

    // The field that should have been refused, if any, by the texts alone.
    static std::optional<std::string> OverlongSetting(const Project& project) {
        // Measures the stored form in UTF-16 units, because flattening and option translation can
        // change the length and UTF-8 bytes are not what the limit counts.
        for (const TextSetting& setting : TextSettings())
            if (platform::AnsiToUtf16(setting.stored(project, project.*setting.member)).size() > StringLimit)
                return setting.field;
        // Uses the byte count, as the encoding works on bytes and not on characters.
        if (project.AppClass.size() * 2 > StringLimit) return "AppClass (encoded)";
        for (int n = 1; n <= MessageSet::MessageCount; ++n)
            if (project.MessageSets[0].Messages[n - 1].size() > StringLimit - 1)
                return "MSG" + std::to_string(n) + " in [MSGS" + std::to_string(SetLanguage) + "]";
        return std::nullopt;
    }

    void ExpectLauncherHolds(const Project& project) const {
        const auto resources = test::ReadPeResources(folder_ / "x.exe");
        const auto settings = test::StringTable(resources, 0);
        // A missing id gives an empty text instead of an exception. No expected value below is
        // empty, so the gap still shows as a failed comparison that names the field.
        const auto textOf = [](const std::map<int, std::u16string>& table, int id) {
            const auto found = table.find(id);
            return found == table.end() ? std::u16string() : found->second;
        };
        for (const TextSetting& setting : TextSettings()) {
            const std::string stored = setting.stored(project, project.*setting.member);
            const std::u16string expected = stored.empty() ? u"<null>" : platform::AnsiToUtf16(stored);
            EXPECT_EQ(textOf(settings, setting.id), expected) << setting.field;
        }
        if (!project.AppClass.empty()) {
            EXPECT_EQ(DecodeClassName(textOf(settings, contract::AppClass)), project.AppClass);
        }
        const auto messages = test::StringTable(resources, SetLanguage);
        for (int n = 1; n <= MessageSet::MessageCount; ++n) {
            const std::u16string& own = project.MessageSets[0].Messages[n - 1];
            // A message left empty in the set is expected with the built-in text for its number.
            const std::u16string& expected = own.empty() ? BuiltInMessage(n) : own;
            EXPECT_EQ(textOf(messages, n), expected + u'\0') << "message " << n;
        }
        const auto version = test::FindResource(resources, VersionType, 1);
        // A failed assertion leaves only this helper, not the test; the loop's HasFailure check
        // then ends the run.
        ASSERT_TRUE(version);
        const auto values = test::VersionStrings(version->data);
        ASSERT_TRUE(values) << "the version resource does not parse";
        for (const VersionField& field : VersionFields) {
            const std::u16string& text = project.*field.member;
            const auto found = values->find(test::Utf16(field.name));
            // An empty version value must be absent altogether, unlike a setting, which leaves a
            // marker.
            if (text.empty()) {
                EXPECT_EQ(found, values->end()) << field.name;
            } else {
                EXPECT_TRUE(found != values->end() && found->second == text) << field.name;
            }
        }
    }
};

TEST_F(ResourceTextProperty, EveryTextReachesTheLauncherOrIsRefusedForItsLength) {
    const std::uint64_t seed = EnvironmentNumber("CORVANE_PROPERTY_SEED", 20261215);
    const unsigned long cases = EnvironmentNumber("CORVANE_PROPERTY_CASES", 200);
    TextSource source(seed);
    // Stops at the first failing case, so the report shows one seed and number and its trace is
    // not overwritten.
    for (unsigned long number = 0; number < cases && !HasFailure(); ++number) {
        // All cases draw from one source, so repeating case n needs the same seed and at least n +
        // 1 cases.
        SCOPED_TRACE("CORVANE_PROPERTY_SEED=" + std::to_string(seed) + ", case " + std::to_string(number));
        const Project project = RandomProject(source);
        // Removes the launcher of the case before, which would otherwise pass for this one's
        // result in the checks below.
        fs::remove(folder_ / "x.exe");
        // Predicted before generating, so the outcome cannot influence the expectation.
        const std::optional<std::string> overlong = OverlongSetting(project);
        try {
            project.Generate(nullptr);
        } catch (const RuntimeException& error) {
            // OverlongSetting does not predict the version resource's limit, so that refusal is
            // recognised by its message alone.
            const bool versionTooLong = error.message.find("in the version resource") != std::string::npos;
            EXPECT_TRUE(overlong || versionTooLong) << error.message;
            if (overlong) {
                // The message must begin with the name of the very field that was predicted, not
                // just mention some length.
                EXPECT_EQ(error.message.rfind(*overlong + " is too long for the launcher: ", 0), 0u) << error.message;
            }
            // A refused project must leave no launcher behind.
            EXPECT_FALSE(fs::exists(folder_ / "x.exe"));
            continue;
        } catch (const CppException& error) {
            // Any other error of the program, such as a tool rejecting the script, is a failure;
            // the trace shows what the tool printed.
            ADD_FAILURE() << ErrorText(error) << "\n" << Trace();
            continue;
        }
        // The message dereferences the optional only when the check fails, and then it holds a
        // name.
        EXPECT_FALSE(overlong) << *overlong << " was not refused";
        ExpectLauncherHolds(project);
    }
    // Checked once after the loop, so it covers refused and finished cases together.
    EXPECT_TRUE(WorkFolderIsEmpty());
}

}  // namespace
}  // namespace corvane
