// Project and page binding: every field to the pages and back, the splash,
// service and manifest conditions, list fields and message sets.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "EditorTestSupport.h"
#include "core/project/ProjectEnums.h"
#include "editor/pages/AppDetailsPage.h"
#include "editor/pages/ProjectPage.h"
#include "editor/shell/PageTable.h"
#include "core/project/ListText.h"
#include "platform/Locale.h"

using namespace corvane::editor;
using namespace corvane::editor::test;
namespace ApplicationKind = corvane::ApplicationKind;
namespace ManifestKind = corvane::ManifestKind;
using corvane::MessageSet;
using corvane::Project;

namespace {

// Every field away from its default, within what the pages can hold.
Project EveryFieldSet(const std::string& file) {
    // Round-trip cases depend on values that differ from the defaults: a page that drops a field
    // leaves the default in the receiving record, which is noticed only if the value here is
    // something else. A field added to Project needs a value here and a row in fieldChanges.
    Project p;
    p.ProjectFile = file;
    p.ApplicationType = ApplicationKind::Graphical;
    p.AllowAsService = 1;
    p.RedirectStdOutType = corvane::contract::Redirect::ToFile;
    p.RedirectStdErrType = corvane::contract::Redirect::Off;
    p.ProcessPriority = corvane::contract::Priority::High;
    // Zero is the value away from the default here; a record loaded from a file, which has no key
    // for this field, is expected to hold 1.
    p.JvmErrMsg = 0;
    p.StdOutAppend = 1;
    p.StdErrAppend = 1;
    p.AppIcon = "/elsewhere/app.ico";
    p.TargetExe = "shop.exe";
    p.TargetExe64 = "shop64.exe";
    p.TargetExeArm64 = "shop-arm64.exe";
    p.RedirectStdOut = "out.log";
    p.RedirectStdErr = "err.log";
    p.JvmSearchOrder = "5102";
    // The `|` marks a line break in the edit and the semicolon before it is part of the text, so
    // this shows as three lines, the first two still ending in `;`. Both slash directions are
    // used, so a page that normalised them would fail the comparison.
    p.Classpath = "lib\\a.jar;|lib/b.jar;|classes";
    p.EmbeddedJars = "embed/x.jar;|embed/y.jar";
    p.JvmDll = "jre\\bin\\client\\jvm.dll";
    p.JvmOptions = "-Xmx512m|-Dname=\"v a l\"";
    p.JvmMinVer = "1.8.0";
    p.JvmErrUrl = "https://example.org/java";
    p.JvmErrExe = "tools\\install.exe";
    p.DeleteJars = 1;
    p.ExtractJarsLocal = corvane::contract::JarExtraction::AppFolder;
    p.AllPathsRelative = 1;
    p.StayInCurrentDir = 1;
    p.AllowMultipleInstance = 1;
    p.MultiInstanceInvoke = MultiInstanceChoice::CallMainWithArguments;
    p.AppDir = "bin";
    p.AppClass = "com.example.Shop";
    p.AppOptions = "-open last";
    p.StaticAppOptions = "-static";
    p.AppIniFile = "shop.ini";
    p.MultiInstanceInvokeArgs = "-focus";
    p.ServiceName = "ShopService";
    p.ServiceDesc = "Runs the shop";
    p.ServiceDependency = "Tcpip;|Dnscache";
    p.StartOptions = "-start";
    p.StopOptions = "-stop";
    p.InstallCmd = "-add";
    p.UninstallCmd = "-remove";
    p.StopExit = 1;
    p.ServiceManual = 1;
    p.ServiceInteractWithDesktop = 1;
    p.RunAsServiceOnly = 1;
    p.SvcAllowCustomize = 1;
    p.SplashScreenBitmap = "splash.bmp";
    p.SplashScreenTitle = "Starting the shop...";
    p.SplashScreenWatch = 0;
    // Not zero, so the time-out box shows checked, and not 5, the number the page falls back to,
    // so a page that ignored the field would be caught.
    p.SplashScreenTimeout = 12;
    p.ManifestFileType = ManifestKind::CustomFile;
    p.ManifestFile = "custom.xml";
    p.IncludeVersion = 1;
    p.VerLang = 1031;
    p.FileVer = {2, 3, 4, 5};
    p.ProductVer = {6, 7, 8, 9};
    // The texts from here on mix umlauts, a dash, symbols, Japanese and Greek, so a conversion
    // through a narrow character set on the way to a page or a file would lose characters.
    p.CompanyName = u"Brenmoor Käse GmbH";
    p.FileDescription = u"Shop — launcher";
    p.FileVersion = u"2.3 (build 2024-05-01)";
    p.LegalCopyright = u"© 2024";
    p.LegalTrademarks = u"Shop™";
    p.InternalName = u"shop";
    p.ProductName = u"Shop 日本";
    p.ProductVersion = u"6.7";
    p.Comments = u"Ω";
    // A copy of the defaults with one message replaced, so the second set differs from the first
    // in its language and in two messages, 0 and 3. It is pushed last because push_back copies it
    // as it is then.
    MessageSet german = p.DefaultMessages;
    german.SetLang = 1031;
    german.Messages[3] = u"Keine passende Java-Laufzeit (mindestens %s) gefunden.";
    // Relies on a new Project already holding one message set.
    p.MessageSets[0].Messages[0] = u"Läuft schon.";
    p.MessageSets.push_back(german);
    return p;
}

// A record as a save would receive it: reset, with the message sets the page
// tabs stand for, so only what the pages store can make it equal.
Project Receiver(const Project& shown) {
    Project receiver;
    receiver.ProjectFile = shown.ProjectFile;
    // A new Project starts with one set, which is dropped so that the count comes from the shown
    // project alone. The sets must exist beforehand: storing fills the sets it finds and adds
    // none.
    receiver.MessageSets.clear();
    for (const MessageSet& set : shown.MessageSets) {
        MessageSet empty;
        // Only the language is copied. The messages stay as a new MessageSet has them, so their
        // text can come only from the grids.
        empty.SetLang = set.SetLang;
        receiver.MessageSets.push_back(empty);
    }
    return receiver;
}

// Defaults, with what every page needs to show and store all its fields: a
// graphical service with a custom manifest.
Project AloneBase() {
    // Service fields are stored only while AllowAsService is on, and ManifestFile only for a
    // custom manifest. Without these two settings, a change to one of those fields alone would
    // look lost although the page works as meant.
    Project p;
    p.ProjectFile = "/p/alone.cvp";
    p.AllowAsService = 1;
    p.ManifestFileType = ManifestKind::CustomFile;
    return p;
}

// A drop-down list and the field it holds, one of `count` values 0, 1, ...
struct DropDown {
    const char* control;
    void (*set)(Project&, int);
    int (*get)(const Project&);
    // Also the number of rows the list must have, so a value added to an enumeration without a row
    // on the page is noticed.
    int count;
};

// The field is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers in DropDown. The type of `p.*field` is a reference, which is stripped to get
// the type to cast to; the same template then serves fields of different integer types.
// DropDownOf<&Project::ServiceManual>("SvcStartupType", 2) gives a setter that writes 0 or 1 to
// ServiceManual and a getter that reads it as int.
template <auto field> DropDown DropDownOf(const char* control, int count) {
    using Value = std::remove_reference_t<decltype(std::declval<Project&>().*field)>;
    return {control, [](Project& p, int value) { p.*field = static_cast<Value>(value); },
            [](const Project& p) { return static_cast<int>(p.*field); }, count};
}

// One field away from AloneBase, the others left as they are.
struct FieldChange {
    // Used in the failure message, so it may also be a description, as for the last message of the
    // first set.
    const char* name;
    void (*change)(Project&);
};

// Takes one field's value from EveryFieldSet.
template <auto field> void FromEveryField(Project& p) { p.*field = EveryFieldSet({}).*field; }

// The first three rows write their values directly because EveryFieldSet has the same values as
// AloneBase for them: graphical, service allowed, custom manifest. Taking them from there would
// change nothing, and eachFieldAloneGoesToThePagesAndBack rejects a row that leaves the project
// equal to AloneBase. The row for the last message is there because the MessageSets row changes
// only messages 0 and 3.
const FieldChange fieldChanges[] = {
    {"ApplicationType", [](Project& p) { p.ApplicationType = ApplicationKind::Console; }},
    {"AllowAsService", [](Project& p) { p.AllowAsService = 0; }},
    {"ManifestFileType", [](Project& p) { p.ManifestFileType = ManifestKind::AdminAccess; }},
    {"RedirectStdOutType", FromEveryField<&Project::RedirectStdOutType>},
    {"RedirectStdErrType", FromEveryField<&Project::RedirectStdErrType>},
    {"ProcessPriority", FromEveryField<&Project::ProcessPriority>},
    {"JvmErrMsg", FromEveryField<&Project::JvmErrMsg>},
    {"StdOutAppend", FromEveryField<&Project::StdOutAppend>},
    {"StdErrAppend", FromEveryField<&Project::StdErrAppend>},
    {"AppIcon", FromEveryField<&Project::AppIcon>},
    {"TargetExe", FromEveryField<&Project::TargetExe>},
    {"TargetExe64", FromEveryField<&Project::TargetExe64>},
    {"TargetExeArm64", FromEveryField<&Project::TargetExeArm64>},
    {"RedirectStdOut", FromEveryField<&Project::RedirectStdOut>},
    {"RedirectStdErr", FromEveryField<&Project::RedirectStdErr>},
    {"JvmSearchOrder", FromEveryField<&Project::JvmSearchOrder>},
    {"Classpath", FromEveryField<&Project::Classpath>},
    {"EmbeddedJars", FromEveryField<&Project::EmbeddedJars>},
    {"JvmDll", FromEveryField<&Project::JvmDll>},
    {"JvmOptions", FromEveryField<&Project::JvmOptions>},
    {"JvmMinVer", FromEveryField<&Project::JvmMinVer>},
    {"JvmErrUrl", FromEveryField<&Project::JvmErrUrl>},
    {"JvmErrExe", FromEveryField<&Project::JvmErrExe>},
    {"DeleteJars", FromEveryField<&Project::DeleteJars>},
    {"ExtractJarsLocal", FromEveryField<&Project::ExtractJarsLocal>},
    {"AllPathsRelative", FromEveryField<&Project::AllPathsRelative>},
    {"StayInCurrentDir", FromEveryField<&Project::StayInCurrentDir>},
    {"AllowMultipleInstance", FromEveryField<&Project::AllowMultipleInstance>},
    {"MultiInstanceInvoke", FromEveryField<&Project::MultiInstanceInvoke>},
    {"AppDir", FromEveryField<&Project::AppDir>},
    {"AppClass", FromEveryField<&Project::AppClass>},
    {"AppOptions", FromEveryField<&Project::AppOptions>},
    {"StaticAppOptions", FromEveryField<&Project::StaticAppOptions>},
    {"AppIniFile", FromEveryField<&Project::AppIniFile>},
    {"MultiInstanceInvokeArgs", FromEveryField<&Project::MultiInstanceInvokeArgs>},
    {"ServiceName", FromEveryField<&Project::ServiceName>},
    {"ServiceDesc", FromEveryField<&Project::ServiceDesc>},
    {"ServiceDependency", FromEveryField<&Project::ServiceDependency>},
    {"StartOptions", FromEveryField<&Project::StartOptions>},
    {"StopOptions", FromEveryField<&Project::StopOptions>},
    {"InstallCmd", FromEveryField<&Project::InstallCmd>},
    {"UninstallCmd", FromEveryField<&Project::UninstallCmd>},
    {"StopExit", FromEveryField<&Project::StopExit>},
    {"ServiceManual", FromEveryField<&Project::ServiceManual>},
    {"ServiceInteractWithDesktop", FromEveryField<&Project::ServiceInteractWithDesktop>},
    {"RunAsServiceOnly", FromEveryField<&Project::RunAsServiceOnly>},
    {"SvcAllowCustomize", FromEveryField<&Project::SvcAllowCustomize>},
    {"SplashScreenBitmap", FromEveryField<&Project::SplashScreenBitmap>},
    {"SplashScreenTitle", FromEveryField<&Project::SplashScreenTitle>},
    {"SplashScreenWatch", FromEveryField<&Project::SplashScreenWatch>},
    {"SplashScreenTimeout", FromEveryField<&Project::SplashScreenTimeout>},
    {"ManifestFile", FromEveryField<&Project::ManifestFile>},
    {"IncludeVersion", FromEveryField<&Project::IncludeVersion>},
    {"VerLang", FromEveryField<&Project::VerLang>},
    {"FileVer", FromEveryField<&Project::FileVer>},
    {"ProductVer", FromEveryField<&Project::ProductVer>},
    {"CompanyName", FromEveryField<&Project::CompanyName>},
    {"FileDescription", FromEveryField<&Project::FileDescription>},
    {"FileVersion", FromEveryField<&Project::FileVersion>},
    {"LegalCopyright", FromEveryField<&Project::LegalCopyright>},
    {"LegalTrademarks", FromEveryField<&Project::LegalTrademarks>},
    {"InternalName", FromEveryField<&Project::InternalName>},
    {"ProductName", FromEveryField<&Project::ProductName>},
    {"ProductVersion", FromEveryField<&Project::ProductVersion>},
    {"Comments", FromEveryField<&Project::Comments>},
    {"first set's last message", [](Project& p) { p.MessageSets[0].Messages.back() = u"Nur als Dienst."; }},
    {"MessageSets", FromEveryField<&Project::MessageSets>},
};

// A control of the Service page changed alone by the user, and the field
// that must follow it.
struct ServiceControlChange {
    // The object name by which the control is found in the window, which need not match the field:
    // SvcStartupType stands for ServiceManual.
    const char* control;
    void (*expect)(Project&);
};

// The expected values mirror what eachServiceControlStoresItsOwnField does to a control: it types
// "typed" into an edit, clicks a box that starts unchecked, or picks row 1 of a list. A row added
// here has to fit one of these three actions.
const ServiceControlChange serviceControlChanges[] = {
    {"ServiceName", [](Project& p) { p.ServiceName = "typed"; }},
    {"ServiceDesc", [](Project& p) { p.ServiceDesc = "typed"; }},
    {"InstallCmd", [](Project& p) { p.InstallCmd = "typed"; }},
    {"UninstallCmd", [](Project& p) { p.UninstallCmd = "typed"; }},
    {"StartOptions", [](Project& p) { p.StartOptions = "typed"; }},
    {"StopOptions", [](Project& p) { p.StopOptions = "typed"; }},
    {"ServiceDependency", [](Project& p) { p.ServiceDependency = "typed"; }},
    {"SvcStartupType", [](Project& p) { p.ServiceManual = 1; }},
    {"SvcStopExit", [](Project& p) { p.StopExit = 1; }},
    {"SvcInteractDesktop", [](Project& p) { p.ServiceInteractWithDesktop = 1; }},
    {"RunAsServiceOnly", [](Project& p) { p.RunAsServiceOnly = 1; }},
    {"SvcAllowCustomize", [](Project& p) { p.SvcAllowCustomize = 1; }},
};

// What a check box, list or edit shows, as text.
QString ControlValue(const QWidget* control) {
    // Gives the different kinds of control one comparable form, so a test can ask whether a
    // control changed without knowing its type. A list gives its row number, not its caption. A
    // control that is none of the first three kinds is taken to be a multi-line edit, as
    // ServiceDependency is.
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* list = qobject_cast<const QComboBox*>(control)) return QString::number(list->currentIndex());
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    return qobject_cast<const QPlainTextEdit*>(control)->toPlainText();
}

// Tab n holds the messages of set n, and the tab's widget is the table itself, which is why a
// static cast is enough. Column 0 shows the message number counted from 1, column 1 its text.
QTableWidget* Grid(TMainForm& form, int tab) {
    return static_cast<QTableWidget*>(Find<QTabWidget>(form, "MessageTabs")->widget(tab));
}

}  // namespace

// Qt Test runs init before and cleanup after each test function, and again for each data row, so
// no test sees a project or a changed control left by another. ShowProject and PagesToProject are
// the two directions under test; most cases compare what went in with what came out.
class BindingTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        ShowForm(*form);
        // What the pages bind, once made; the cases of pages made later make a window of their own.
        form->MakeEveryPage();
    }
    void cleanup() {
        // The window goes first, so that a handler or dialog left over from closing it is counted
        // too. A failed QCOMPARE returns at once, and the window is already destroyed by then.
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // The start makes only the pages whose size the window takes; a page made
    // later shows the project shown last, and until then the working project
    // holds its fields, so storing loses nothing.
    void pagesMadeLaterShowTheProjectShownLast() {
        TMainForm fresh;
        ShowForm(fresh);
        // Node numbers start at 1 and sheets at 0, hence `row.node - 1`. A sheet without its page
        // has no ProjectPage child, so the search gives null for it.
        const auto* sheets = Find<QStackedWidget>(fresh, "TabSheets");
        for (const PageRow& row : PageTable())
            QVERIFY2((sheets->widget(row.node - 1)->findChild<ProjectPage*>() != nullptr) == row.sizesWindow,
                     row.caption);
        const Project last = EveryFieldSet("/work/shop/shop.cvp");
        // Two projects are shown in turn, so that a page made afterwards from the first one, or
        // from defaults, would give itself away.
        ShowProject(fresh, ValidProject("/work/first/first.cvp"));
        ShowProject(fresh, last);
        // Starts from the working project, not from a Receiver: the pages that do not exist cannot
        // store anything, and their fields must already be right in this copy.
        Project beforeMaking = fresh.WorkingProject;
        fresh.PagesToProject(beforeMaking);
        QVERIFY(beforeMaking == last);
        fresh.MakeEveryPage();
        // Now that all pages exist, an empty receiver is the stricter check: a page that was made
        // but not loaded would store its blank controls.
        Project stored = Receiver(last);
        fresh.PagesToProject(stored);
        QVERIFY(stored == last);
        fresh.WorkingProject.Modified = false;
    }

    // A page made as it is shown is on screen at once, not an event later:
    // whatever draws or measures the window next finds it there.
    void aPageMadeAsItIsShownIsVisibleAtOnce() {
        TMainForm fresh;
        ShowForm(fresh);
        ShowProject(fresh, ValidProject("/work/shop/shop.cvp"));
        // The test runs no events of its own between this call and the visibility check, so a page
        // shown by a queued call would still be hidden there.
        QVERIFY(fresh.ShowNode(ClasspathNode));
        auto* page = fresh.findChild<ProjectPage*>(QStringLiteral("Classes"));
        QVERIFY(page);
        QVERIFY(page->isVisible());
    }

    // The checks see what a page not made yet would show.
    void aPageNotMadeYetIsChecked() {
        TMainForm fresh;
        Project project = ValidProject("/work/shop/shop.cvp");
        project.SplashScreenBitmap = "gone.bmp";
        ShowProject(fresh, project);
        // Confirms the premise: with the page already made, the code below would prove nothing
        // about pages that do not exist. The same code is expected again once the page is there,
        // so making it neither hides the problem nor replaces it with another.
        QVERIFY(!fresh.findChild<ProjectPage*>(QStringLiteral("SplashScreen")));
        QCOMPARE(fresh.ProblemCode, 17);
        QVERIFY(fresh.ShowNode(SplashScreenNode));
        QVERIFY(fresh.findChild<ProjectPage*>(QStringLiteral("SplashScreen")));
        QCOMPARE(Find<QLineEdit>(fresh, "SplashScreenBitmap")->text(), QStringLiteral("gone.bmp"));
        QCOMPARE(fresh.ProblemCode, 17);
    }

    void everyFieldGoesToThePagesAndBack() {
        const Project original = EveryFieldSet("/work/shop/shop.cvp");
        ShowProject(*form, original);
        // A copy of the original would compare equal even if the pages stored nothing; the
        // Receiver starts from defaults, so each field has to come back from a control.
        Project stored = Receiver(original);
        form->PagesToProject(stored);
        QVERIFY(stored == original);
    }

    // A page stores what its own controls and the host say, never what another
    // page stored before it: any order of the pages stores the same record.
    void pagesStoreTheSameInAnyOrder() {
        const Project shown = EveryFieldSet("/work/shop/shop.cvp");
        ShowProject(*form, shown);
        const auto* sheets = Find<QStackedWidget>(*form, "TabSheets");
        QCOMPARE(sheets->count(), PageCount);
        Project forward = Receiver(shown);
        Project backward = Receiver(shown);
        // Goes to the pages directly instead of through PagesToProject, because the test needs to
        // choose the order in which they store.
        const auto pageAt = [sheets](int index) { return sheets->widget(index)->findChild<ProjectPage*>(); };
        // A page that took a condition such as AllowAsService from the record would read the reset
        // value when its turn came before the page that writes it, and the user's value when it
        // came after. One of the two directions would then lose fields.
        for (int page = 0; page < PageCount; ++page) pageAt(page)->Store(forward);
        for (int page = PageCount - 1; page >= 0; --page) pageAt(page)->Store(backward);
        QVERIFY(forward == shown);
        QVERIFY(backward == shown);
    }

    // A drop-down's rows carry the values they stand for: each value shows
    // on its own row and is stored back as itself.
    void dropDownsShowAndStoreEveryValue() {
        const DropDown dropDowns[] = {
            DropDownOf<&Project::ProcessPriority>("ProcessPriority", corvane::contract::Priority::Count),
            DropDownOf<&Project::StdOutAppend>("StdOutAppend", 2),
            DropDownOf<&Project::StdErrAppend>("StdErrAppend", 2),
            DropDownOf<&Project::ExtractJarsLocal>("ExtractJarsLocal", corvane::contract::JarExtraction::Count),
            DropDownOf<&Project::MultiInstanceInvoke>("MultiInstanceInvoke", corvane::contract::SecondStart::Count),
            DropDownOf<&Project::ServiceManual>("SvcStartupType", 2),
            DropDownOf<&Project::ManifestFileType>("ManifestFileType", ManifestKind::Count),
        };
        for (const DropDown& choice : dropDowns) {
            auto* list = Find<QComboBox>(*form, choice.control);
            // Checked before the values, so that a row beyond the known values fails as well; the
            // loop below would never reach it.
            QCOMPARE(list->count(), choice.count);
            for (int value = 0; value < choice.count; ++value) {
                // A new project for each value, so nothing from the previous value can carry over.
                Project shown = AloneBase();
                choice.set(shown, value);
                // Two files, so each redirection keeps its own mode.
                shown.RedirectStdOut = "out.log";
                shown.RedirectStdErr = "err.log";
                ShowProject(*form, shown);
                // Compares the data attached to the row, not its index, so the rows may be sorted
                // in a different order from the values.
                QVERIFY2(list->currentData().toInt() == value, choice.control);
                Project stored = Receiver(shown);
                form->PagesToProject(stored);
                QVERIFY2(choice.get(stored) == value, choice.control);
            }
        }
    }

    // A field loaded into or stored from another field's control shows only
    // when the two differ: every field goes through the pages on its own.
    // One window for all (a window per case would take a minute).
    void eachFieldAloneGoesToThePagesAndBack() {
        QStringList lost;
        // StdOutAppend and StdErrAppend show why this is needed: both are 1 in EveryFieldSet, so
        // two exchanged controls would still give back an equal record. Here one is 1 and the
        // other keeps its default, and the exchange shows.
        for (const FieldChange& change : fieldChanges) {
            Project shown = AloneBase();
            change.change(shown);
            // Guards the table: a row whose value equals the one in AloneBase would pass without
            // testing anything.
            QVERIFY2(!(shown == AloneBase()), change.name);
            ShowProject(*form, shown);
            Project stored = Receiver(shown);
            form->PagesToProject(stored);
            // Collected instead of failing here, so one run names all the fields that are lost.
            if (!(stored == shown)) lost << QString::fromLatin1(change.name);
        }
        QVERIFY2(lost.isEmpty(), qPrintable("lost: " + lost.join(", ")));
    }

    void eachServiceControlStoresItsOwnField() {
        QStringList wrong;
        for (const ServiceControlChange& change : serviceControlChanges) {
            const Project shown = AloneBase();
            ShowProject(*form, shown);
            QWidget* control = Find<QWidget>(*form, change.control);
            // Taken before the change and used twice: to prove that the user's action had an
            // effect, and later to prove that loading the unchanged project undoes it.
            const QString before = ControlValue(control);
            if (auto* box = qobject_cast<QCheckBox*>(control))
                Click(box);
            else if (auto* list = qobject_cast<QComboBox*>(control))
                list->setCurrentIndex(1);
            else
                Retype(control, QStringLiteral("typed"));
            const QString changed = ControlValue(control);
            QVERIFY2(changed != before, change.control);

            // The expected record is the shown one with a single field changed, and the whole
            // record is compared, so a control that also writes a neighbour's field fails just
            // like one that writes nothing.
            Project expected = shown;
            change.expect(expected);
            Project stored = Receiver(shown);
            form->PagesToProject(stored);
            // And loaded back into the same control.
            ShowProject(*form, shown);
            // Showing the old project first is what gives the next step its meaning. For
            // SvcStopExit the box goes from checked back to unchecked here; when the stored
            // project then checks it again, that can only come from loading StopExit, not from the
            // click left in the control.
            const bool reset = ControlValue(control) == before;
            ShowProject(*form, stored);
            if (!(stored == expected) || !reset || ControlValue(control) != changed)
                wrong << QString::fromLatin1(change.control);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable("wrong: " + wrong.join(", ")));
    }

    void pagesShowTheFieldsAsTheUserSeesThem() {
        ShowProject(*form, EveryFieldSet("/work/shop/shop.cvp"));
        // The `|` markers have become line breaks and the semicolons have stayed.
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(),
                 QStringLiteral("lib\\a.jar;\nlib/b.jar;\nclasses"));
        QCOMPARE(Find<QLineEdit>(*form, "JvmSearchOrder")->text(),
                 QStringLiteral("JAVA_HOME => JRE => Private => JDK (client)"));
        QVERIFY(Find<QRadioButton>(*form, "StdoutFile")->isChecked());
        QVERIFY(Find<QRadioButton>(*form, "StderrNone")->isChecked());
        QCOMPARE(Find<QComboBox>(*form, "ProcessPriority")->currentText(), QStringLiteral("High"));
        QVERIFY(Find<QCheckBox>(*form, "JvmErrUrlOpt")->isChecked());
        QCOMPARE(Find<QLineEdit>(*form, "JvmErrUrlText")->text(), QStringLiteral("https://example.org/java"));
        QVERIFY(Find<QRadioButton>(*form, "AllowAsServiceYes")->isChecked());
        QCOMPARE(Find<QComboBox>(*form, "SvcStartupType")->currentText(), QStringLiteral("Manual"));
        // One field feeds two controls: a time-out of 12 shows as a checked box and the number 12
        // beside it.
        QVERIFY(Find<QCheckBox>(*form, "SplashScreenTimeout")->isChecked());
        QCOMPARE(Find<QSpinBox>(*form, "SplashScreenTimeoutSecs")->value(), 12);
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->item(2, 1)->text(),
                 QStringLiteral("2.3 (build 2024-05-01)"));  // the stored text wins
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->item(6, 1)->text(), QStringLiteral("Shop 日本"));
        QCOMPARE(Find<QLineEdit>(*form, "VerLang")->text(), QStringLiteral("German (Germany) - 1031"));
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 2);
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->tabText(1), QStringLiteral("German (Germany)"));
        QCOMPARE(Grid(*form, 1)->objectName(), QStringLiteral("LCID1031"));
        QCOMPARE(Grid(*form, 0)->item(0, 1)->text(), QStringLiteral("Läuft schon."));
        // The message at index 3 is numbered 4 for the user.
        QCOMPARE(Grid(*form, 1)->item(3, 0)->text(), QStringLiteral("4"));
        // No `*` at the end: filling the controls from a project must not count as an edit.
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane - /work/shop/shop.cvp"));
    }

    void saveAndLoadKeepEveryField() {
        Folder folder;
        const std::string file = folder.StdPath("shop.cvp");
        Project original = EveryFieldSet(file);
        ShowProject(*form, original);
        form->SaveProjectFile(file);
        QCOMPARE(form->windowTitle(), QString::fromStdString("Corvane - " + file));

        // Loaded into a new record, so nothing but the file can supply the fields.
        Project loaded;
        loaded.Load(file);
        // The project file has no keys for these three.
        original.JvmErrMsg = 1;
        // From here the original is brought to what a loaded record can hold: defaults for the
        // fields without keys, and the same Modified flag on both sides, so the comparison turns
        // on the saved fields.
        original.JvmErrUrl.clear();
        original.JvmErrExe.clear();
        original.Modified = false;
        loaded.Modified = false;
        QVERIFY(loaded == original);
    }

    void consoleProjectKeepsItsSplashFields() {
        Project project = EveryFieldSet("/p/shop.cvp");
        project.ApplicationType = ApplicationKind::Console;
        ShowProject(*form, project);
        // For a console project the bitmap, title and watch controls show defaults in place of the
        // stored values, while the time-out is still loaded as 12.
        QCOMPARE(Find<QLineEdit>(*form, "SplashScreenBitmap")->text(), QString());
        QCOMPARE(Find<QLineEdit>(*form, "SplashScreenTitle")->text(), QStringLiteral("Loading application..."));
        QVERIFY(Find<QCheckBox>(*form, "SplashScreenWatch")->isChecked());
        QVERIFY(Find<QCheckBox>(*form, "SplashScreenTimeout")->isChecked());
        QCOMPARE(Find<QSpinBox>(*form, "SplashScreenTimeoutSecs")->value(), 12);

        // Starts from the project itself, because the point is what storing leaves alone. Had the
        // page stored what it shows, the bitmap would now be empty and the title "Loading
        // application...".
        Project stored = project;
        form->PagesToProject(stored);
        QCOMPARE(stored.SplashScreenBitmap, std::string("splash.bmp"));
        QCOMPARE(stored.SplashScreenTitle, std::string("Starting the shop..."));
        QCOMPARE(stored.SplashScreenWatch, 0);
    }

    void splashFieldsAreStoredOnlyForGraphicalProjects() {
        ShowProject(*form, EveryFieldSet("/p/shop.cvp"));
        // The project was loaded as graphical, so the page holds its real splash fields. Whether
        // they are stored has to follow the button as it is at the time of storing, not the type
        // that was loaded.
        Click(Find<QRadioButton>(*form, "ConsoleApp"));
        Retype(Find<QLineEdit>(*form, "SplashScreenTitle"), "changed");
        Project stored = EveryFieldSet("/p/shop.cvp");
        form->PagesToProject(stored);
        // The braces turn the constant into an int, since QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(stored.ApplicationType, int{ApplicationKind::Console});
        QCOMPARE(stored.SplashScreenTitle, std::string("Starting the shop..."));
    }

    void splashTimeoutZeroLoadsAsUncheckedFive() {
        Project project = ValidProject("/p/shop.cvp");
        project.SplashScreenTimeout = 0;
        ShowProject(*form, project);
        QVERIFY(!Find<QCheckBox>(*form, "SplashScreenTimeout")->isChecked());
        QCOMPARE(Find<QSpinBox>(*form, "SplashScreenTimeoutSecs")->value(), 5);
        Project stored = project;
        // A value that neither the project nor the page has, so the 0 below must have been written
        // by the page and not merely left in place.
        stored.SplashScreenTimeout = 99;
        form->PagesToProject(stored);
        QCOMPARE(stored.SplashScreenTimeout, 0);
        // Checking the box makes the 5 that was already in the spin box count, without the user
        // touching the number.
        Click(Find<QCheckBox>(*form, "SplashScreenTimeout"));
        form->PagesToProject(stored);
        QCOMPARE(stored.SplashScreenTimeout, 5);
    }

    void serviceFieldsAreStoredOnlyWhileAllowed() {
        Project project = EveryFieldSet("/p/shop.cvp");
        project.AllowAsService = 0;
        ShowProject(*form, project);
        QVERIFY(Find<QRadioButton>(*form, "AllowAsServiceNo")->isChecked());
        // With services off, the name, description, dependencies and stop box show blank although
        // the project has values for them; the command and the start type are loaded all the same.
        QCOMPARE(Find<QLineEdit>(*form, "ServiceName")->text(), QString());
        QCOMPARE(Find<QLineEdit>(*form, "ServiceDesc")->text(), QString());
        QCOMPARE(Find<QPlainTextEdit>(*form, "ServiceDependency")->toPlainText(), QString());
        QVERIFY(!Find<QCheckBox>(*form, "SvcStopExit")->isChecked());
        QCOMPARE(Find<QLineEdit>(*form, "InstallCmd")->text(), QStringLiteral("-add"));  // always loaded
        QCOMPARE(Find<QComboBox>(*form, "SvcStartupType")->currentIndex(), 1);

        Project stored = project;
        form->PagesToProject(stored);
        QCOMPARE(stored.AllowAsService, 0);
        // The blank controls were not written back, so the project's values outlive a save while
        // services are off.
        QCOMPARE(stored.ServiceName, std::string("ShopService"));
        QCOMPARE(stored.ServiceDependency, std::string("Tcpip;|Dnscache"));
        QCOMPARE(stored.StopExit, 1);

        // Once services are allowed, the page stores what it shows. The new name is kept, and the
        // dependencies, which were blank on the page, now replace the "Tcpip;|Dnscache" still in
        // the record.
        Click(Find<QRadioButton>(*form, "AllowAsServiceYes"));
        Retype(Find<QLineEdit>(*form, "ServiceName"), "Other");
        form->PagesToProject(stored);
        QCOMPARE(stored.AllowAsService, 1);
        QCOMPARE(stored.ServiceName, std::string("Other"));
        QCOMPARE(stored.ServiceDependency, std::string());
    }

    void servicePageDoesNotKeepThePreviousProject() {
        // Fills the controls first, so that a page that merely skipped loading them for the second
        // project would still show the dependencies and the checked box of this one.
        ShowProject(*form, EveryFieldSet("/p/shop.cvp"));
        ShowProject(*form, ValidProject("/p/other.cvp"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "ServiceDependency")->toPlainText(), QString());
        QVERIFY(!Find<QCheckBox>(*form, "RunAsServiceOnly")->isChecked());
    }

    void manifestFileOnlyForCustomManifests() {
        Project project = ValidProject("/p/shop.cvp");
        project.ManifestFileType = ManifestKind::AdminAccess;
        project.ManifestFile = "mine.xml";
        ShowProject(*form, project);
        QCOMPARE(Find<QLineEdit>(*form, "ManifestFile")->text(), QString());
        Project stored = project;
        form->PagesToProject(stored);
        // The edit was blank, so this name is still there only because the page leaves the field
        // alone for other manifest types.
        QCOMPARE(stored.ManifestFile, std::string("mine.xml"));
        QCOMPARE(stored.ManifestFileType, int{ManifestKind::AdminAccess});
    }

    void classpathLinesBecomeMarkers() {
        ShowProject(*form, ValidProject("/p/shop.cvp"));
        // The semicolon is typed by the user and is not added on storing; only the line break
        // turns into `|`.
        Retype(Find<QPlainTextEdit>(*form, "Classpath"), "a.jar;\nlib");
        Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        QCOMPARE(stored.Classpath, std::string("a.jar;|lib"));
        ShowProject(*form, stored);
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(), QStringLiteral("a.jar;\nlib"));
    }

    void typedMarkerComesBackAsLineBreak() {
        ShowProject(*form, ValidProject("/p/shop.cvp"));
        // A typed `|` cannot be told from the marker for a line break. It is stored unchanged and
        // comes back as two lines, so the text the user sees differs although the value is the
        // same.
        Retype(Find<QPlainTextEdit>(*form, "JvmOptions"), "-Da=1|-Db=2");
        Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        ShowProject(*form, stored);
        QCOMPARE(Find<QPlainTextEdit>(*form, "JvmOptions")->toPlainText(), QStringLiteral("-Da=1\n-Db=2"));
    }

    void editedMessageReachesItsSet() {
        ShowProject(*form, EveryFieldSet("/p/shop.cvp"));
        QTableWidget* german = Grid(*form, 1);
        Reveal(german);
        german->item(3, 1)->setText(QStringLiteral("Geändert"));
        QVERIFY(form->windowTitle().endsWith('*'));
        Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        QCOMPARE(stored.MessageSets[1].Messages[3], std::u16string(u"Geändert"));
        QCOMPARE(stored.MessageSets[1].SetLang, 1031);
        // EveryFieldSet changed only message 0 of the first set, so message 3 must still be the
        // default; an edit that landed in the wrong set would show here.
        QCOMPARE(stored.MessageSets[0].Messages[3], form->WorkingProject.DefaultMessages.Messages[3]);
    }

    void failedOpenKeepsPagesAndRecordInStep() {
        ShowProject(*form, EveryFieldSet("/p/shop.cvp"));
        Folder folder;
        MessageBoxSeen seen;
        // Arranged before the call, because the error box opens inside OpenProjectFile and has to
        // be answered there.
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        form->OpenProjectFile(folder.StdPath("missing.cvp"));
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QVERIFY2(seen.text.startsWith("Unable to read from file: "), qPrintable(seen.text));
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane - /p/shop.cvp"));

        // A save now stores both tabs into both sets.
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 2);
        QCOMPARE(form->WorkingProject.MessageSets.size(), std::size_t(2));
        // If the failed open had reset the record to a single set while the page kept both tabs,
        // this text would have no set to go to and would be missing from the saved file.
        Grid(*form, 1)->item(0, 1)->setText(QStringLiteral("zwei"));
        const std::string file = folder.StdPath("after.cvp");
        form->SaveProjectFile(file);
        Project loaded;
        loaded.Load(file);
        QCOMPARE(loaded.MessageSets.size(), std::size_t(2));
        QCOMPARE(loaded.MessageSets[1].Messages[0], std::u16string(u"zwei"));
    }

    void storingNeverAddressesMissingSets() {
        ShowProject(*form, EveryFieldSet("/p/shop.cvp"));
        Project fewer;  // one set only, while the page shows two tabs
        form->PagesToProject(fewer);
        // The second tab has no set in this record: its messages are dropped and no set is added,
        // while the first tab is stored as usual.
        QCOMPARE(fewer.MessageSets.size(), std::size_t(1));
        QCOMPARE(fewer.MessageSets[0].Messages[0], std::u16string(u"Läuft schon."));
    }

    void listTextConversions_data() {
        // The columns are what the user typed, what is stored, and what the edit shows when the
        // stored value is loaded. The last can differ from the first, as the line ends and the
        // typed marker show.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shownAgain");
        QTest::newRow("two lines") << "a.jar;\nb.jar"
                                   << "a.jar;|b.jar"
                                   << "a.jar;\nb.jar";
        // The pair counts as one break; treating the two characters separately would give
        // "a.jar;||b.jar".
        QTest::newRow("CR LF") << "a.jar;\r\nb.jar"
                               << "a.jar;|b.jar"
                               << "a.jar;\nb.jar";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a|b"
                                 << "a\nb";
        QTest::newRow("typed marker") << "a|b"
                                      << "a|b"
                                      << "a\nb";
        // Empty lines are kept one for one, neither merged nor trimmed, so two breaks give two
        // markers and come back as two breaks.
        QTest::newRow("empty lines") << "\n\n"
                                     << "||"
                                     << "\n\n";
        QTest::newRow("no break") << "plain"
                                  << "plain"
                                  << "plain";
    }
    void listTextConversions() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QString, shownAgain);
        QCOMPARE(QString::fromStdString(corvane::JoinLines(text.toStdString())), value);
        // Works from the expected value, not from the result of JoinLines, so a fault in one
        // conversion cannot be cancelled out by the other.
        QCOMPARE(QString::fromStdString(corvane::SplitLines(value.toStdString())), shownAgain);
    }

private:
    // Made by init and destroyed by cleanup, so it is set while a test runs and null in between.
    // Cases that need a window without all its pages make a local one and leave this alone.
    std::unique_ptr<TMainForm> form;
};

// The moc include after it is needed because a Q_OBJECT class is defined in this source file and
// not in a header; it has to follow the class, whose definition the generated code uses.
CORVANE_EDITOR_TEST_MAIN(BindingTest)
#include "tst_binding.moc"
