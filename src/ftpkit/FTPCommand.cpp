/*
 * Forms command lines for logs, masking a PASS command's argument.
 */
#include "FTPCommand.h"

namespace ftpkit {

fw::String FTPCommand::LoggedLine() const {
    if (m_verb == "PASS") return fw::String("PASS ****");
    return Line();
}

} // namespace ftpkit
