#!/usr/bin/env python3
"""The installable page's service worker: the page's files, cached under a name
made from their contents, so that a change of any file is a new service worker,
a new cache, and the old one gone once it takes over.

    python3 scripts/make-service-worker.py TEMPLATE SITE-DIR OUTPUT FILE...
"""
import hashlib
import json
import os
import sys


def main():
    template, site, output, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode("utf-8") + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
    text = open(template, encoding="utf-8").read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(["./"] + sorted(files)))
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
