#pragma once

#include <string>

namespace corvane {
class Project;
}

namespace corvane::editor {

class TJvmSearchOrderForm;
class TLanguageForm;

// What a page asks of the window that shows it. The pages know the window
// only through this, so they stay free of the shell.
class PageHost {
public:
    // The project being edited; its file names the folder that relative
    // paths start from. The Messages page adds and removes its sets at once.
    virtual corvane::Project& WorkingProject() = 0;

    // The never-edited record of defaults.
    virtual const corvane::Project& DefaultProject() const = 0;

    // The folder the browse dialogs open in, and remembering a chosen one.
    virtual std::string BrowseFolder() const = 0;
    virtual void RememberBrowseFolder(const std::string& folder) = 0;

    // The full path of a file a page names: a relative name is taken in the
    // project's folder, never in the process's current directory.
    virtual std::string ResolvePageFile(const std::string& name) const = 0;

    // Facts of the Executable page that decide what other pages store: the
    // splash fields belong to a graphical application only, the service
    // fields to one that may be installed as a service.
    virtual bool IsGraphicalApplication() const = 0;
    virtual bool AllowsService() const = 0;

    // The dialogs pages share, made when first asked for.
    virtual TLanguageForm& LanguageForm() = 0;
    virtual TJvmSearchOrderForm& JvmSearchOrderForm() = 0;

protected:
    ~PageHost() = default;
};

}  // namespace corvane::editor
