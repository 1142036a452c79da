#!/usr/bin/env python3
"""A small HTTPS server on 127.0.0.1 for the update tests.

Usage: https_server.py FOLDER CERTIFICATE KEY

Serves the files of FOLDER over TLS with the given certificate, and besides:
  /cut/NAME      announces the whole file NAME, sends half of it and hangs up;
  /slow/NAME     sends the file NAME at 40 KiB a second;
  /silent/...    reads the request and never answers;
  /endless/...   sends a body without announced length that never ends;
  /trickle/...   the same at 2 KiB a second.
A second port accepts connections and never says a word, not even TLS.
Prints "HTTPS_PORT SILENT_PORT" on one line once both listen, and ends
when its standard input closes, so it never outlives the test that runs it.
"""
import functools
import http.server
import os
import socket
import ssl
import sys
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/cut/"):
            self.send_half(self.path[len("/cut/"):])
        elif self.path.startswith("/slow/"):
            self.send_slowly(self.path[len("/slow/"):])
        elif self.path.startswith("/silent/"):
            time.sleep(3600)
        elif self.path.startswith("/endless/"):
            self.send_endless(0)
        elif self.path.startswith("/trickle/"):
            self.send_endless(0.5)
        else:
            super().do_GET()

    def announce(self, name):
        with open(os.path.join(self.directory, name), "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        return data

    def send_half(self, name):
        data = self.announce(name)
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True

    def send_slowly(self, name):
        data = self.announce(name)
        for start in range(0, len(data), 4096):
            self.wfile.write(data[start : start + 4096])
            self.wfile.flush()
            time.sleep(0.1)

    def send_endless(self, pause):
        self.send_response(200)
        self.end_headers()
        line = b"#" * 1023 + b"\n"
        try:
            while True:
                self.wfile.write(line)
                time.sleep(pause)
        except OSError:
            pass  # the client hung up

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # refused handshakes and hang-ups are what the tests provoke


def main():
    folder, certificate, key = sys.argv[1:4]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    # The handshake runs in the request's thread, so a client that never
    # finishes it holds up nobody else.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(16)
    print(server.server_address[1], silent.getsockname()[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.buffer.read()


if __name__ == "__main__":
    main()
