#!/usr/bin/env python3
"""Serves the web build's folder as a web server would: gzip where the browser
takes it (not for what is compressed already), the right types, no caching of
the page's own files by the browser (the service worker keeps them).

  serve.py ROOT [--host HOST] [--port PORT] [--ready FILE] [--hold NAME=SECONDS ...]

Prints the addresses to open; --ready writes the port chosen to FILE once
the server listens (port 0: any free one). --hold answers for the file NAME
only after SECONDS (tests of a slow server)."""
import argparse
import gzip
import http.server
import os
import socketserver
import subprocess
import sys
import time
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}


class Handler(http.server.BaseHTTPRequestHandler):
    root: Path = Path(".")
    zipped: dict = {}  # path -> (mtime, gzip bytes)
    held: dict = {}  # file name -> seconds to wait before answering

    def log_message(self, fmt, *args):  # one line a request is noise; errors still show
        pass

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)

    def answer(self, body: bool):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        file = (self.root / path.lstrip("/")).resolve()
        if self.root not in file.parents or not file.is_file():
            self.send_error(404, "no such file")
            return
        if file.name in self.held:
            time.sleep(self.held[file.name])
        data = file.read_bytes()
        suffix = file.suffix
        encoding = None
        if "gzip" in self.headers.get("Accept-Encoding", "") and suffix in TYPES and suffix != ".png":
            mtime = file.stat().st_mtime
            kept = self.zipped.get(file)
            if not kept or kept[0] != mtime:
                kept = (mtime, gzip.compress(data, 6))
                self.zipped[file] = kept
            data, encoding = kept[1], "gzip"
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if body:
            self.wfile.write(data)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A browser that leaves mid-download (a closed tab) is no fault of the server's.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


def lan_addresses():
    try:
        out = subprocess.run(["ip", "-o", "-4", "addr", "show", "scope", "global"], capture_output=True, text=True).stdout
    except OSError:
        return []
    return [line.split()[3].split("/")[0] for line in out.splitlines() if len(line.split()) > 3]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("root", type=Path)
    ap.add_argument("--host", default="0.0.0.0")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--ready", type=Path)
    ap.add_argument("--hold", action="append", default=[], metavar="NAME=SECONDS")
    args = ap.parse_args()
    Handler.root = args.root.resolve()
    for hold in args.hold:
        name, seconds = hold.split("=", 1)
        Handler.held[name] = float(seconds)
    server = Server((args.host, args.port), Handler)
    port = server.server_address[1]
    if args.host in ("0.0.0.0", ""):
        hosts = lan_addresses() or ["<this machine's address>"]
        print("Open on a phone on the same network:", flush=True)
        for h in hosts:
            print(f"  http://{h}:{port}/", flush=True)
        print(f"Here: http://localhost:{port}/ (Ctrl-C stops)", flush=True)
    else:
        print(f"Serving http://{args.host}:{port}/", flush=True)
    if args.ready:
        args.ready.write_text(str(port))
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
