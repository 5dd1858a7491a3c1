#!/usr/bin/env python3
"""Serves the page (build-web/site/) on 127.0.0.1 only, for `make serve` and the browser test.

    web/serve.py [--port N] [--directory DIR]

Every answer says "no-cache", so a page rebuilt with `make web` is what the browser loads next.
Port 0 picks a free port; the first line printed names the address.
"""

import argparse
import functools
import http.server
import os
import sys

DEFAULT_SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'build-web', 'site')


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.data': 'application/octet-stream',
    }

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if self.server.quiet:
            return
        super().log_message(format, *args)


def make_server(directory, port=0, quiet=False):
    """A server of `directory` on 127.0.0.1:port (not yet serving)."""
    handler = functools.partial(PageHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    server.quiet = quiet
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--port', type=int, default=8080)
    parser.add_argument('--directory', default=DEFAULT_SITE)
    args = parser.parse_args()
    directory = os.path.abspath(args.directory)
    if not os.path.isfile(os.path.join(directory, 'index.html')):
        sys.exit(f'Nothing to serve in {directory}: run `make web` first.')
    server = make_server(directory, args.port)
    host, port = server.server_address[:2]
    print(f'Tumblekin is served on http://{host}:{port}/ (Ctrl-C stops)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == '__main__':
    main()
