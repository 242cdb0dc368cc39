/*
 * Exercises TCPSocket callbacks against a local HTTP test server. It also checks the error codes
 * for a write with no connection and for out-of-range ports. Those errors are delivered later
 * through the event loop, not from inside the failing call.
 */
#include "framework/net/TCPSocket.h"

#include "NetTestSupport.h"
#include "servers/TestHttpServer.h"

#include <gtest/gtest.h>

using fw::String;
using fw::TCPSocket;

TEST(TCPSocket, RawExchangeThenPeerCloseIsError102) {
    nettest::EnsureApp();
    testservers::TestHttpServer server;
    ASSERT_TRUE(server.Start());
    server.Serve("/", "hello");

    TCPSocket s;
    std::vector<std::string> events;
    std::string received;
    s.Connected = [&] {
        events.push_back("Connected");
        // The request goes out from Connected, so SendComplete must follow it.
        s.Write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    };
    s.SendComplete = [&](fw::Boolean aborted) { events.push_back(aborted ? "SendAborted" : "SendComplete"); };
    s.DataAvailable = [&] { received += s.ReadAll().str(); };
    s.Error = [&](fw::Integer code) { events.push_back("Error " + std::to_string(code)); };
    s.Address("127.0.0.1");
    s.Port(server.Port());
    s.Connect();
    ASSERT_TRUE(nettest::WaitFor([&] { return !events.empty() && events.back().rfind("Error", 0) == 0; }));
    // The server answers and then closes. The socket reports that close as error 102, after the
    // send has completed.
    EXPECT_EQ(events, (std::vector<std::string>{"Connected", "SendComplete", "Error 102"}));
    EXPECT_NE(received.find("\r\n\r\nhello"), std::string::npos);
    EXPECT_FALSE(s.IsConnected());
    // The code of the last error stays readable after the socket has closed.
    EXPECT_EQ(s.LastErrorCode(), 102);
}

TEST(TCPSocket, StateAndPortErrors) {
    nettest::EnsureApp();
    TCPSocket s;
    std::vector<int> codes;
    s.Error = [&](fw::Integer code) { codes.push_back(code); };

    // Exactly one error, 106, comes out of this write and the Address call below it.
    s.Write("nothing to write to");
    s.Address("127.0.0.1");
    EXPECT_TRUE(codes.empty()); // reported from the event loop, after the call returns
    ASSERT_TRUE(nettest::WaitFor([&] { return codes.size() == 1; }));
    // Ports 0 and 70000 each make Connect fail with 107. The wait counts to 2 and then 3, so each
    // error arrives before the next attempt starts.
    for (int port : {0, 70000}) {
        s.Port(port);
        s.Connect();
        ASSERT_TRUE(nettest::WaitFor([&] { return codes.size() == (port == 0 ? 2u : 3u); }));
    }
    EXPECT_EQ(codes, (std::vector<int>{106, 107, 107}));

    // A close before the queued error arrives silences it.
    s.Connect();
    s.Close();
    nettest::Settle(100);
    EXPECT_EQ(codes.size(), 3u);
}
