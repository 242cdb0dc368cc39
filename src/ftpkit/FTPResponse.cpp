#include "FTPResponse.h"

namespace ftpkit {

FTPResponse FTPResponse::FromLine(const fw::String& line) {
    const std::string& s = line.str();
    if (s.size() < 3 || !std::isdigit(static_cast<unsigned char>(s[0])) ||
        !std::isdigit(static_cast<unsigned char>(s[1])) || !std::isdigit(static_cast<unsigned char>(s[2])))
        return FTPResponse(0, line);
    const fw::Integer code = (s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0');
    if (s.size() == 3) return FTPResponse(code, fw::String());
    if (s[3] != ' ' && s[3] != '-') return FTPResponse(0, line);
    return FTPResponse(code, fw::String(s.substr(4)), s[3] == '-');
}

fw::String FTPResponse::Text() const {
    if (m_code == 0) return m_message;
    return fw::String(std::to_string(m_code) + (m_partial ? "-" : " ") + m_message.str());
}

} // namespace ftpkit
