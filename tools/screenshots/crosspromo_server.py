"""A stand-in cross-promotion service on loopback for the screenshots.

Answers any request under /ads/ with the advert's JSON and /ads/promo.png with
a picture drawn here. Binds a free port and prints it on the first line.
usage: python3 crosspromo_server.py
"""

import http.server
import json
import struct
import sys
import zlib

WIDTH, HEIGHT = 512, 256
PROMOTED_APP = "com.example.other"


def promo_png():
    """A sunset over hills with a sun: something a player sees as a picture."""
    rows = []
    for y in range(HEIGHT):
        row = bytearray([0])
        for x in range(WIDTH):
            t = y / HEIGHT
            r, g, b = int(255 - 60 * t), int(140 + 60 * t), int(90 + 130 * t)
            if (x - 360) ** 2 + (y - 90) ** 2 < 45 ** 2:
                r, g, b = 255, 230, 120
            hill = 190 + 30 * ((x / 64.0) % 2 - 1) ** 2
            if y > hill:
                r, g, b = 60, 150, 80
            row += bytes((r, g, b))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/ads/promo.png":
            self.answer("image/png", self.server.picture)
        elif path.startswith("/ads/"):
            address = "http://127.0.0.1:%d/ads/promo.png" % self.server.server_port
            self.answer("application/json", json.dumps({"ad": address, "url": PROMOTED_APP}).encode())
        else:
            self.send_error(404)

    def answer(self, kind, body):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def main():
    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    server.picture = promo_png()
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
