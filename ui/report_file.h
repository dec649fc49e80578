// Saving the report: the text box's contents to a file the user named.
#pragma once

#include <QString>

#include "outcome.h"

namespace mindwell {

// Writes `crLfText` and one more CR LF to the file, as UTF-8, replacing it atomically: on any
// failure the file is left as it was. A name that exists but is no regular file (a FIFO, a
// device) is refused.
Outcome SaveReportFile(const QString& fileName, const QString& crLfText);

}  // namespace mindwell
