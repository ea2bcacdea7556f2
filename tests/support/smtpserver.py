#!/usr/bin/env python3
"""A real SMTP server on 127.0.0.1 for the mail tests (aiosmtpd).

Listens on an ephemeral port and prints "PORT <n>". Accepts one user (--user, --password)
with AUTH PLAIN and LOGIN. --starttls CERT KEY offers STARTTLS; --ssl CERT KEY speaks TLS
from the first byte; --plain-auth offers AUTH on an unencrypted connection too (with --ssl the server cannot
tell that its connections are encrypted, so AUTH is offered there as well). Every command
is appended to --dir/commands.log, one line each, AUTH without its data and with "ok" or
"failed", EHLO with "tls" once the connection is encrypted. Each mail received is written to
--dir as mail-<n>.eml with its envelope in mail-<n>.env (sender, then one recipient a line).
Every connection taken appends a line "CONNECT" to --dir/connections.log.
Troubles on request: --refuse-data answers the message with "552 5.3.4 Message size exceeds
fixed maximum message size" and keeps nothing; --drop-data closes the connection at DATA;
--hold-data takes the message but never answers it (and keeps nothing).

With --parse alone it reads a message from standard input and prints it as JSON through
Python's own MIME parser: the headers decoded, and every leaf part with its type, transfer
encoding, file name and decoded payload in base64.
"""
import argparse
import asyncio
import base64
import email
import email.header
import email.policy
import json
import os
import socket
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def parse():
    message = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
    parts = []
    for part in message.walk():
        if part.is_multipart():
            continue
        parts.append({
            "type": part.get_content_type(),
            "encoding": part.get("Content-Transfer-Encoding", ""),
            "filename": part.get_filename() or "",
            "payload": base64.b64encode(part.get_payload(decode=True) or b"").decode(),
        })
    headers = [[name, str(value)] for name, value in message.items()]
    json.dump({"headers": headers, "defects": len(message.defects), "parts": parts}, sys.stdout)


def main():
    if sys.argv[1:] == ["--parse"]:
        return parse()
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--starttls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--ssl", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--plain-auth", action="store_true")
    parser.add_argument("--refuse-data", action="store_true")
    parser.add_argument("--drop-data", action="store_true")
    parser.add_argument("--hold-data", action="store_true")
    args = parser.parse_args()

    log = open(os.path.join(args.dir, "commands.log"), "a", buffering=1)
    connections = open(os.path.join(args.dir, "connections.log"), "a", buffering=1)
    count = [0]

    def context(pair):
        if not pair:
            return None
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(pair[0], pair[1])
        return ctx

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            if args.refuse_data:
                return "552 5.3.4 Message size exceeds fixed maximum message size"
            if args.hold_data:
                log.write("HOLD\n")
                await asyncio.sleep(3600)
            count[0] += 1
            base = os.path.join(args.dir, "mail-%d" % count[0])
            with open(base + ".eml", "wb") as f:
                f.write(envelope.original_content)
            with open(base + ".env", "w") as f:
                f.write("\n".join([envelope.mail_from] + envelope.rcpt_tos) + "\n")
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, data):
        ok = (isinstance(data, LoginPassword)
              and data.login.decode() == args.user and data.password.decode() == args.password)
        log.write("AUTH %s %s\n" % (mechanism, "ok" if ok else "failed"))
        return AuthResult(success=ok, handled=False)

    class Server(SMTP):
        def connection_made(self, transport):
            connections.write("CONNECT\n")
            return super().connection_made(transport)

        def _encrypted(self):
            return self.transport is not None and self.transport.get_extra_info("sslcontext") is not None \
                or self._tls_protocol is not None

        async def smtp_EHLO(self, arg):
            log.write("EHLO %s%s\n" % (arg, " tls" if self._encrypted() else ""))
            return await super().smtp_EHLO(arg)

        async def smtp_STARTTLS(self, arg):
            log.write("STARTTLS\n")
            return await super().smtp_STARTTLS(arg)

        async def smtp_MAIL(self, arg):
            log.write("MAIL %s\n" % arg)
            return await super().smtp_MAIL(arg)

        async def smtp_RCPT(self, arg):
            log.write("RCPT %s\n" % arg)
            return await super().smtp_RCPT(arg)

        async def smtp_DATA(self, arg):
            log.write("DATA\n")
            if args.drop_data:
                # Under TLS a close waits for the peer; the connection is cut instead.
                raw = self.transport.get_extra_info("socket")
                if raw is not None:
                    raw.shutdown(socket.SHUT_RDWR)
                self.transport.abort()
                return
            return await super().smtp_DATA(arg)

        async def smtp_QUIT(self, arg):
            log.write("QUIT\n")
            return await super().smtp_QUIT(arg)

    def factory():
        return Server(Handler(), hostname="mail.test", tls_context=context(args.starttls),
                      authenticator=authenticator, auth_require_tls=not (args.plain_auth or args.ssl))

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(factory, "127.0.0.1", 0, ssl=context(args.ssl)))
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    try:
        loop.run_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
