// Signing after generation: a launcher signed with osslsigncode verifies,
// loses its signature when a byte changes, and still starts its application
// with the JARs embedded in it, since the runtime reads them from its
// resources and not from the end of its file, where the signature goes.

#include <filesystem>
#include <fstream>

#include "core/generate/ClassName.h"
#include "core/project/Project.h"
#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

class SignedLauncherTest : public WineTest {
protected:
    void SetUp() override {
        WineTest::SetUp();
        // A self-signed code-signing certificate of this test's own.
        ProcessResult made = RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                         "-subj", "/CN=Corvane Test Signer", "-addext", "extendedKeyUsage=codeSigning",
                                         "-keyout", Path("key.pem"), "-out", Path("cert.pem")});
        ASSERT_EQ(made.exitCode, 0) << "openssl: " << made.err;
    }

    Project EmbeddingProject() {
        InstallTestJvm("jre");
        WriteFile(Path("lib/app.jar"), "app content");
        WriteFile(Path("lib/util.zip"), "util content");
        Project project;
        project.ProjectFile = Path("Signed.cvp");
        project.TargetExe = "signed32.exe";
        project.TargetExe64 = "signed64.exe";
        project.TargetExeArm64 = "signedarm64.exe";  // signed and verified alike; it cannot run here
        project.JvmDll = "jre\\bin\\server\\jvm.dll";
        project.JvmSearchOrder = "0";
        project.AppClass = "com.example.Signed";
        project.EmbeddedJars = Path("lib");
        project.ExtractJarsLocal = contract::JarExtraction::AppTempFolder;
        return project;
    }

    ProcessResult Sign(const std::string& unsignedExe, const std::string& signedExe) {
        return RunProgram({"osslsigncode", "sign", "-certs", Path("cert.pem"), "-key", Path("key.pem"), "-n",
                           "Corvane test", "-h", "sha256", "-in", unsignedExe, "-out", signedExe});
    }

    ProcessResult Verify(const std::string& exe) {
        return RunProgram({"osslsigncode", "verify", "-CAfile", Path("cert.pem"), "-in", exe});
    }
};

TEST_F(SignedLauncherTest, VerifiesAndStartsItsApplicationWithTheEmbeddedJars) {
    Project project = EmbeddingProject();
    project.Generate(nullptr);
    for (const char* name : {"signed32", "signed64", "signedarm64"}) {
        ProcessResult signing = Sign(Path(std::string(name) + ".exe"), Path(std::string(name) + "-signed.exe"));
        ASSERT_EQ(signing.exitCode, 0) << "osslsigncode sign: " << signing.out << signing.err;
        ProcessResult verified = Verify(Path(std::string(name) + "-signed.exe"));
        EXPECT_EQ(verified.exitCode, 0) << name << ": " << verified.out << verified.err;
    }

    LauncherRun run = Run(Path("signed64-signed.exe"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Value("main"), "com/example/Signed");
    const std::string folder = EncodeClassName(project.AppClass);
    EXPECT_EQ(ReadFile(Path(folder + "/app.jar")), "app content");
    EXPECT_EQ(ReadFile(Path(folder + "/util.zip")), "util content");
    std::string classPath = run.Values("option").at(0);
    EXPECT_NE(classPath.find(WindowsPath(Path(folder + "/app.jar"))), std::string::npos) << classPath;
    EXPECT_NE(classPath.find(WindowsPath(Path(folder + "/util.zip"))), std::string::npos) << classPath;
}

TEST_F(SignedLauncherTest, AChangedByteBreaksTheSignature) {
    EmbeddingProject().Generate(nullptr);
    const std::string signedExe = Path("signed64-signed.exe");
    ProcessResult signing = Sign(Path("signed64.exe"), signedExe);
    ASSERT_EQ(signing.exitCode, 0) << signing.out << signing.err;
    // The middle of the image, well before the signature at the end.
    {
        std::fstream file(signedExe, std::ios::binary | std::ios::in | std::ios::out);
        const auto middle = static_cast<std::streamoff>(fs::file_size(signedExe) / 2);
        file.seekg(middle);
        const char byte = static_cast<char>(file.get());
        file.seekp(middle);
        file.put(static_cast<char>(byte ^ 0x01));
    }
    ProcessResult verified = Verify(signedExe);
    EXPECT_NE(verified.exitCode, 0) << verified.out;
}

}  // namespace
}  // namespace corvane::test
