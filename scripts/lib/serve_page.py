#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a built page (web/make_version.py's folder) as a host should: serve_page.py FOLDER PORT.

A file named by its content's hash never changes, so browsers keep it for a year without asking;
the page and the service worker are asked again at every visit (answered "not modified" when
they are not). The brotli or gzip copy beside a file is sent when the browser accepts it.
"""
import re
import sys
from functools import partial
from http import HTTPStatus
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

HASHED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")
# The copies make_version.py writes, best first, by their Content-Encoding.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class PageHandler(SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript; charset=utf-8",
        ".css": "text/css; charset=utf-8",
        ".html": "text/html; charset=utf-8",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        ".webp": "image/webp",
    }

    def accepted(self):
        header = self.headers.get("Accept-Encoding", "")
        return {part.split(";")[0].strip() for part in header.split(",")}

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if not path.is_file() or path.suffix in (".br", ".gz"):
            self.send_error(HTTPStatus.NOT_FOUND)
            return None
        copies = [(name, path.with_name(path.name + suffix)) for name, suffix in ENCODINGS]
        copies = [(name, copy) for name, copy in copies if copy.is_file()]
        accepted = self.accepted()
        encoding, body = next(((name, copy) for name, copy in copies if name in accepted),
                              (None, path))
        compressible = bool(copies)
        status = body.stat()
        etag = f'"{status.st_mtime_ns:x}-{status.st_size:x}"'
        if self.headers.get("If-None-Match") == etag:
            self.send_response(HTTPStatus.NOT_MODIFIED)
            self.send_common_headers(path, etag, compressible)
            self.end_headers()
            return None
        self.send_response(HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Length", str(status.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_common_headers(path, etag, compressible)
        self.end_headers()
        return body.open("rb")

    def send_common_headers(self, path, etag, compressible):
        self.send_header("ETag", etag)
        self.send_header("Cache-Control",
                         "public, max-age=31536000, immutable" if HASHED.search(path.name)
                         else "no-cache")
        if compressible:
            self.send_header("Vary", "Accept-Encoding")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: serve_page.py FOLDER PORT")
    folder, port = sys.argv[1], int(sys.argv[2])
    server = ThreadingHTTPServer(("127.0.0.1", port), partial(PageHandler, directory=folder))
    print(f"http://localhost:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
