#include "process_setup.h"

#include <csignal>

namespace mindwell {

void SetUpProcess() {
    // Ignoring a signal that exists cannot fail.
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

}  // namespace mindwell
