#include "launcher/Settings.h"

#include <windows.h>

#include "launcher/StringTable.h"

namespace corvane::runtime {

// Reading needs the module's resources; what is read is kept and parsed by
// Settings.cpp, which the host build of the portable pieces shares.
Settings Settings::Load() {
    Settings settings;
    for (int id = contract::FirstSettingId; id <= contract::LastSettingId; ++id) {
        WString text = ResourceString(id, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
        settings.Set(static_cast<contract::SettingId>(id), text);
    }
    return settings;
}

}  // namespace corvane::runtime
