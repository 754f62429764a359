#!/usr/bin/env python3
"""Serves the browser page's folder on this machine as a host should serve it.

    serve_page.py [--port PORT] [--bind ADDRESS] FOLDER

`make run-web` runs it. A file is sent as its compressed copy beside it (.br,
else .gz, as the page's build makes them) to a browser that accepts that
encoding. A request that carries the build's stamp (?b= and 16 hex digits, as
the page asks for its program and its font) names content that never changes
and may be kept for good; every other file, the page and its service worker
among them, is asked for again each time. PORT 0 takes a free port; the first
line printed gives the address.
"""
import argparse
import datetime
import email.utils
import http.server
import os
import re
import sys
import urllib.parse

KEPT_FOR_GOOD = 'public, max-age=31536000, immutable'
ASKED_AGAIN = 'no-cache'
STAMP = re.compile(r'b=[0-9a-f]{16}')
# The encodings of the copies, the one preferred first.
COPIES = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    """The encodings an Accept-Encoding header allows (q above 0)."""
    allowed, refused = set(), set()
    for item in header.split(','):
        name, *parameters = item.split(';')
        quality = 1.0
        for parameter in parameters:
            key, _, value = parameter.strip().partition('=')
            if key.strip().lower() == 'q':
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        (allowed if quality > 0 else refused).add(name.strip().lower())
    if '*' in allowed:
        allowed |= {encoding for encoding, _ in COPIES} - refused
    return allowed


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as a browser expects of a host.
    protocol_version = 'HTTP/1.1'
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.html': 'text/html; charset=utf-8',
        '.js': 'text/javascript',
        '.wasm': 'application/wasm',
        '.webmanifest': 'application/manifest+json',
    }

    def send_head(self):
        address = urllib.parse.urlsplit(self.path)
        path = self.translate_path(self.path)
        if os.path.isdir(path) and address.path.endswith('/'):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            # Folders without a slash, listings and what is not there.
            return super().send_head()

        wanted = accepted_encodings(self.headers.get('Accept-Encoding', ''))
        copies = [(encoding, path + suffix) for encoding, suffix in COPIES
                  if os.path.isfile(path + suffix)]
        # A copy older than its file is of an earlier build: the file is sent.
        encoding, served = next(
            ((encoding, copy) for encoding, copy in copies
             if encoding in wanted and os.path.getmtime(copy) >= os.path.getmtime(path)),
            (None, path))
        try:
            body = open(served, 'rb')
        except OSError:
            self.send_error(http.HTTPStatus.NOT_FOUND, 'File not found')
            return None
        status = os.fstat(body.fileno())
        unchanged = self.unchanged_since(status.st_mtime)
        self.send_response(http.HTTPStatus.NOT_MODIFIED if unchanged else http.HTTPStatus.OK)
        self.send_header('Cache-Control',
                         KEPT_FOR_GOOD if STAMP.fullmatch(address.query) else ASKED_AGAIN)
        if copies:
            self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Last-Modified', self.date_time_string(status.st_mtime))
        if unchanged:
            self.end_headers()
            body.close()
            return None
        self.send_header('Content-Type', self.guess_type(path))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(status.st_size))
        self.end_headers()
        return body

    def unchanged_since(self, modified):
        """Whether the browser's copy, of If-Modified-Since, is still this file."""
        since = self.headers.get('If-Modified-Since')
        if not since or 'If-None-Match' in self.headers:
            return False
        try:
            when = email.utils.parsedate_to_datetime(since)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        if when.tzinfo is None:
            when = when.replace(tzinfo=datetime.timezone.utc)
        return int(modified) <= when.timestamp()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('folder')
    arguments = parser.parse_args()
    folder = os.path.abspath(arguments.folder)
    if not os.path.isfile(os.path.join(folder, 'index.html')):
        sys.exit(f'serve_page.py: no index.html in {folder} (make web builds the page)')

    def handler(*handler_arguments):
        return PageHandler(*handler_arguments, directory=folder)

    with http.server.ThreadingHTTPServer((arguments.bind, arguments.port), handler) as server:
        host, port = server.server_address[:2]
        print(f'KWIBO in the browser: http://{host}:{port}/ (Ctrl+C stops the server)', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
