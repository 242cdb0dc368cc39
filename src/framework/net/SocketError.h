#pragma once
// The framework's socket error codes, as the sockets report them through their
// Error event and LastErrorCode.
#include "framework/core/Types.h"

namespace fw::SocketError {

constexpr Integer kInitialisation = 100; // no usable network layer (resources, unsupported operation)
constexpr Integer kOpenConnection = 101; // could not open the connection: TLS, proxy, protocol, unknown
constexpr Integer kLostConnection = 102; // refused, dropped, or closed before the reply was complete
constexpr Integer kNameResolution = 103; // the host name could not be resolved
constexpr Integer kTimedOut = 104;       // no data moved for the idle time-out
constexpr Integer kAddressInUse = 105;
constexpr Integer kInvalidState = 106; // the operation is not possible in the socket's state
constexpr Integer kInvalidPort = 107;
constexpr Integer kReplyTooLarge = 108; // the reply's body passed the size limit set for it

} // namespace fw::SocketError
