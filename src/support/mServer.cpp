/*
 * Maps one numeric code to an English message for the user. Codes 100 to 108 are socket errors,
 * 301 to 500 are HTTP statuses, and 10002 is a filter exclusion.
 */
#include "mServer.h"

#include <string>

namespace mServer {

// A switch over fixed codes. 104 and 106 have no text of their own, so they fall to the default
// like any unknown code.
fw::String ReturnSocketError(fw::Integer code) {
    switch (code) {
    case 100:
        return "Could not initialize drivers. Make sure Open Transport is installed and up to date.";
    case 101:
        return "Error opening connection.";
    case 102:
        return "Connection Dropped.";
    case 103:
        return "Domain for address not found. Make sure your server address is correct and that you are "
               "connected to the Intenet.";
    case 105:
        return "Address in use.";
    case 107:
        return "Invalid port specified. Make sure you have the privilages to bind it.";
    case 108:
        return "The server's reply was too large.";
    case 301:
        return "The url has been moved permanently to a new location.";
    case 302:
        return "The url has been moved temporarily to a new location.";
    case 403:
        return "You do not have authorization to access this URL.";
    case 404:
        return "The requested URL could not be found.";
    case 500:
        return "Internal server error. The server encountered an unexpected condition which prevented it "
               "from "
               "fulfilling the request.";
    case 10002:
        return "Excluded by filter";
    default:
        // The default gives the decimal text, with a minus sign for a negative code: 104 gives
        // "104" and -2 gives "-2".
        return fw::String(std::to_string(code));
    }
}

} // namespace mServer
