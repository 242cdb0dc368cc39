#!/usr/bin/python3
"""Loopback FTP/FTPS peer for the tests and benchmarks.

Listens on 127.0.0.1 at a free port and prints "PORT <n>" once ready. One
user with a root folder; --tls requires explicit TLS on control and data
connections. --fault switches on one misbehaviour (see FAULTS). Every command
received is appended to --log (passwords masked).
"""
import argparse
import logging
import os
import socket
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer

FAULTS = ("pasv-other-address", "bad-227", "pasv-dead-port", "data-425",
          "421-mid-transfer", "stor-550", "no-greeting", "stall-data", "throttle",
          "rnfr-550", "426-mid-transfer")


def dead_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--user", default="user")
    ap.add_argument("--password", default="secret")
    ap.add_argument("--anonymous", action="store_true")
    ap.add_argument("--tls", action="store_true")
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--log")
    ap.add_argument("--fault", choices=FAULTS)
    ap.add_argument("--rate", type=int, default=64 * 1024)
    args = ap.parse_args()
    fault = args.fault
    config_logging(level=logging.WARNING)

    if fault == "no-greeting":
        srv = socket.socket()
        srv.bind(("127.0.0.1", 0))
        srv.listen(8)
        print("PORT %d" % srv.getsockname()[1], flush=True)
        held = []
        while True:
            conn, _ = srv.accept()
            held.append(conn)  # never answered

    authorizer = DummyAuthorizer()
    perm = "elr" if fault == "stor-550" else "elradfmwMT"
    authorizer.add_user(args.user, args.password, args.root, perm=perm)
    if args.anonymous:
        authorizer.add_anonymous(args.root, perm="elr")

    log = open(args.log, "a", buffering=1) if args.log else None

    if args.tls:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
        base_handler, base_dtp = TLS_FTPHandler, TLS_DTPHandler
    else:
        base_handler, base_dtp = FTPHandler, DTPHandler
    if fault == "throttle":  # plain connections only
        class Throttled(ThrottledDTPHandler):
            read_limit = args.rate
            write_limit = args.rate

            def __init__(self, sock, cmd_channel):
                # A slow link holds little in flight: a small receive window
                # keeps the sender from parking megabytes in this buffer.
                sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 64 * 1024)
                super().__init__(sock, cmd_channel)
        dtp = Throttled
    else:
        dtp = base_dtp

    class Dtp(dtp):
        def handle_read(self):
            super().handle_read()
            if self.tot_bytes_received < 256 * 1024:
                return
            if fault == "421-mid-transfer":
                self.cmd_channel.respond("421 Service shutting down.")
                self.cmd_channel.close()
                self.close()
            elif fault == "426-mid-transfer" and not getattr(self, "_cut", False):
                # The data connection ends, the control connection stays.
                self._cut = True
                self._resp = ("426 Transfer cut by the test peer.", lambda *a, **k: None)
                self.close()
            elif fault == "stall-data" and not getattr(self, "_stalled", False):
                self._stalled = True
                self.ioloop.unregister(self._fileno)

        handle_read_event = handle_read

    # Only the faults that cut a transfer need the hook: it bypasses the TLS
    # layer's own read handling, which does the data connection's handshake.
    if fault not in ("421-mid-transfer", "426-mid-transfer", "stall-data"):
        Dtp = dtp

    if args.tls:
        class TlsDtp(Dtp):
            def readable(self):
                # A client may start the data connection's handshake before
                # its transfer command arrives (curl does): let it go on
                # rather than take the early bytes for a hang-up.
                if self._ssl_accepting:
                    return True
                return super().readable()
        Dtp = TlsDtp

    class Handler(base_handler):
        dtp_handler = Dtp
        banner = "Test FTP peer ready."
        passive_ports = None

        def pre_process_command(self, line, cmd, arg):
            if log:
                shown = "PASS ****" if cmd == "PASS" else line
                log.write(shown + "\n")
            if fault == "data-425" and cmd in ("STOR", "RETR", "LIST", "NLST"):
                self.respond("425 Can't open data connection.")
                return
            if fault == "rnfr-550" and cmd == "RNFR":
                self.respond("550 Renaming is not allowed here.")
                return
            if fault == "bad-227" and cmd == "PASV":
                self.respond("227 Entering Passive Mode (127,0,0).")
                return
            if fault == "pasv-dead-port" and cmd == "PASV":
                p = dead_port()
                self.respond("227 Entering Passive Mode (127,0,0,1,%d,%d)." % (p >> 8, p & 255))
                return
            return super().pre_process_command(line, cmd, arg)

    if args.tls:
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    Handler.authorizer = authorizer
    if fault == "pasv-other-address":
        Handler.masquerade_address = "127.0.0.2"

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
