#!/usr/bin/env python3
"""Serves the browser game's site folder over HTTP, for a browser on this machine or a phone on
the same network: every file with its type, the compressed copy (.gz) to a browser that takes
gzip, and no caching, so each load sees the latest build (the page's service worker keeps what
it needs for playing offline).

    serve.py SITE [--port N] [--bind ADDRESS]
"""
import argparse
import functools
import http.server
import os
import socket
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            self.send_response(302)
            self.send_header('Location', 'jigsaw.html')
            self.end_headers()
            return None
        kind = TYPES.get(os.path.splitext(path)[1])
        if kind is None or not os.path.isfile(path):
            self.send_error(404)
            return None
        packed = path + '.gz'
        takes_gzip = 'gzip' in self.headers.get('Accept-Encoding', '')
        use = packed if takes_gzip and os.path.isfile(packed) else path
        body = open(use, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', kind)
        if use == packed:
            self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        return body

    def log_message(self, *args):
        pass


def addresses(port):
    names = {'localhost'}
    try:
        for family, _, _, _, address in socket.getaddrinfo(socket.gethostname(), None):
            if family == socket.AF_INET and not address[0].startswith('127.'):
                names.add(address[0])
    except OSError:
        pass
    return ['http://%s:%d/jigsaw.html' % (name, port) for name in sorted(names)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--bind', default='0.0.0.0')
    options = parser.parse_args()
    handler = functools.partial(Handler, directory=options.site)
    server = http.server.ThreadingHTTPServer((options.bind, options.port), handler)
    if options.bind == '0.0.0.0':
        for address in addresses(server.server_port):
            print('web: the game is at', address, flush=True)
    else:
        print('web: the game is at http://%s:%d/jigsaw.html' % (options.bind, server.server_port),
              flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    sys.exit(main())
