/*
 * Answers the pages' requests by passing them on to the main window or the stored preferences.
 * Being nested in TMainForm, it can reach the form's private members. It keeps nothing but a
 * reference to the form, which owns it and therefore outlives it.
 */
#pragma once

#include "editor/pages/ExecutablePage.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/TJvmSearchOrderForm.h"
#include "editor/pages/TLanguageForm.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

// What the pages ask of the window.
class TMainForm::Host final : public PageHost {
public:
    explicit Host(TMainForm& form) : form_(form) {}

    Project& WorkingProject() override { return form_.WorkingProject; }
    const Project& DefaultProject() const override { return form_.DefaultProject; }
    std::string BrowseFolder() const override { return form_.ProjectFolder(); }
    void RememberBrowseFolder(const std::string& folder) override { WriteCurrentDir(folder); }
    std::string ResolvePageFile(const std::string& name) const override { return form_.ResolvePageFile(name); }
    // Read from the page's controls, since WorkingProject may lag behind them; executable_ has to
    // be set before this is called.
    bool IsGraphicalApplication() const override { return !form_.executable_->IsConsole(); }
    bool AllowsService() const override { return form_.executable_->AllowsService(); }

    TLanguageForm& LanguageForm() override {
        // Made on the first request and then reused; the form is its parent, so Qt deletes it.
        if (!form_.languageForm_) form_.languageForm_ = new TLanguageForm(&form_);
        return *form_.languageForm_;
    }
    TJvmSearchOrderForm& JvmSearchOrderForm() override {
        if (!form_.jvmSearchOrderForm_) form_.jvmSearchOrderForm_ = new TJvmSearchOrderForm(&form_);
        return *form_.jvmSearchOrderForm_;
    }

private:
    TMainForm& form_;
};

}  // namespace corvane::editor
