#!/usr/bin/env python3
"""A small HTTP(S) server on 127.0.0.1 for the tests that talk to a web server.

Listens on an ephemeral port and prints "PORT <n>". For every connection it reads the request
up to the blank line and the body its Content-Length announces, stores the bytes received as
<log>/request-<n>.bin, then sends the bytes of the reply file (<reply>-<n> when that exists,
else <reply>; read at each connection) and closes. With --cert and --key it speaks TLS. With --pause-at K --pause S it sends
the first K bytes, waits S seconds, then sends the rest. It ends when its standard input closes,
so it never outlives the test that started it, even one that crashed.
"""
import argparse
import os
import ssl
import selectors
import socket
import sys
import time


def read_request(conn):
    data = b""
    conn.settimeout(5)
    try:
        while b"\r\n\r\n" not in data and len(data) < 65536:
            chunk = conn.recv(4096)
            if not chunk:
                break
            data += chunk
        head, _, body = data.partition(b"\r\n\r\n")
        length = 0
        for line in head.split(b"\r\n")[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value.strip() or 0)
        if length:
            while len(body) < length:
                chunk = conn.recv(4096)
                if not chunk:
                    break
                body += chunk
                data += chunk
        else:
            # Catch anything sent after the blank line.
            conn.settimeout(0.1)
            while True:
                chunk = conn.recv(4096)
                if not chunk:
                    break
                data += chunk
    except (socket.timeout, OSError):
        pass
    return data


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reply", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--pause-at", type=int, default=-1)
    parser.add_argument("--pause", type=float, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    tls = None
    if args.cert:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(args.cert, args.key)

    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(8)
    print("PORT %d" % server.getsockname()[1], flush=True)

    watched = selectors.DefaultSelector()
    watched.register(server, selectors.EVENT_READ)
    watched.register(sys.stdin.fileno(), selectors.EVENT_READ)
    count = 0
    while True:
        ready = [key.fileobj for key, _ in watched.select()]
        if sys.stdin.fileno() in ready and not os.read(sys.stdin.fileno(), 4096):
            return 0
        if server not in ready:
            continue
        conn, _ = server.accept()
        if tls:
            conn.settimeout(5)
            try:
                conn = tls.wrap_socket(conn, server_side=True)
            except (ssl.SSLError, OSError):
                # A client that refuses the certificate: nothing was requested.
                conn.close()
                continue
        count += 1
        request = read_request(conn)
        path = os.path.join(args.log, "request-%d.bin" % count)
        with open(path + ".part", "wb") as f:
            f.write(request)
        os.replace(path + ".part", path)
        try:
            numbered = "%s-%d" % (args.reply, count)
            with open(numbered if os.path.exists(numbered) else args.reply, "rb") as f:
                reply = f.read()
        except OSError:
            reply = b""
        try:
            conn.settimeout(10)
            if args.pause_at >= 0:
                conn.sendall(reply[: args.pause_at])
                time.sleep(args.pause)
                conn.sendall(reply[args.pause_at:])
            else:
                conn.sendall(reply)
        except OSError:
            pass
        conn.close()


if __name__ == "__main__":
    sys.exit(main())
