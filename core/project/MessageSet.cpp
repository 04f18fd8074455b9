#include "core/project/MessageSet.h"

#include <cassert>

namespace corvane {

const std::u16string& BuiltInMessage(int number) {
    static const std::array<std::u16string, MessageSet::MessageCount> texts = {
        u"An instance of this program is already running.",
        u"Error accessing file/directory: %s",
        u"Error writing to file/directory: %s",
        u"Unable to locate suitable Java Runtime (min %s) on this machine.",
        u"Unable to load JVM: %s",
        u"Unable to locate JNI interfaces in %s",
        u"Unable to create JVM instance using %s",
        u"Unable to attach thread to the JVM.",
        u"Error locating class: %s",
        u"Error locating method: %s",
        u"Error instantiating object: %s",
        u"Error assigning string argument: %s",
        u"Error invoking method: %s",
        u"Service installed: %s",
        u"Service uninstalled: %s",
        u"Service is already installed: %s",
        u"The %s service has started.",
        u"The %s service has stopped.",
        u"The %s service failed to start.",
        u"The %s service has timed out during a stop request and will be terminated.",
        u"This program can only be run as a service.",
    };
    assert(number >= 1 && number <= MessageSet::MessageCount);
    return texts[static_cast<std::size_t>(number - 1)];
}

}  // namespace corvane
